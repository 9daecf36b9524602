#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The modeless Find and Replace dialogs of the document view ("dlgFind", "dlgReplace"): a find text,
// with Replace a replacement, the options "Match whole word only" and "Match case", and for Find the
// direction. They stay open between searches; the main window does the searching when they ask.
class TFindReplaceDlg : public QDialog
{
    Q_OBJECT

public:
    enum class Kind { Find, Replace };

    TFindReplaceDlg(Kind kind, QWidget *parent = nullptr);

    Kind kind() const { return m_kind; }
    QString FindText() const;
    void SetFindText(const QString &text);
    QString ReplaceText() const;
    bool MatchCase() const;
    bool WholeWord() const;
    // Searching down the document (the Replace dialog always searches down).
    bool Down() const;
    // True while OnReplace runs for Replace All.
    bool ReplaceAll() const { return m_replaceAll; }

    QLineEdit *FindEdit = nullptr;
    QLineEdit *ReplaceEdit = nullptr;          // Replace only
    QCheckBox *WholeWordBox = nullptr;
    QCheckBox *MatchCaseBox = nullptr;
    QRadioButton *UpButton = nullptr;          // Find only
    QRadioButton *DownButton = nullptr;        // Find only
    QPushButton *FindNextButton = nullptr;
    QPushButton *ReplaceButton = nullptr;      // Replace only
    QPushButton *ReplaceAllButton = nullptr;   // Replace only
    QPushButton *CancelButton = nullptr;

Q_SIGNALS:
    // Find Next.
    void OnFind();
    // Replace or Replace All (ReplaceAll() tells which).
    void OnReplace();
    // The dialog was closed.
    void OnClose();

protected:
    void done(int result) override;

private:
    void updateButtons();
    void replaceRequested(bool all);

    Kind m_kind;
    bool m_replaceAll = false;
};
