#pragma once

#include <QDialog>
#include <QWidget>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QTreeWidget;
class TnrDBWPRichText;

// A title and a description, edited in one small box ("EditDescDlg"); the side database names and
// describes a stored word cloud with it.
class TEditDescDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TEditDescDlg(QWidget *parent = nullptr);

    // Shows the box with title and description; only when it closes with OK are both replaced by what
    // it holds (every description line followed by CR LF). Returns true for OK.
    bool EditDescription(QString &title, QString &description);

    // Fills the box; what it holds, as EditDescription hands it back.
    void setContent(const QString &title, const QString &description);
    void content(QString &title, QString &description) const;

    void FormActivate();

    QLineEdit *Title = nullptr;
    QPlainTextEdit *Description = nullptr;
    QPushButton *OkButton = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
};

// The never-shown holder ("TT") that lends a tree, a grid and two rich-text editors to other units as
// scratch space: TempTree builds the page tree of a new output table, TempGrid stages a grid for
// spreadsheet export, the editors convert rich text during imports.
class TTT : public QWidget
{
    Q_OBJECT
public:
    explicit TTT(QWidget *parent = nullptr);

    QTreeWidget *TempTree = nullptr;
    QTableWidget *TempGrid = nullptr;
    TnrDBWPRichText *WPRichText1 = nullptr;
    TnrDBWPRichText *WPRichText2 = nullptr;
};

// The single instances, made at their first use and kept until the program ends.
TEditDescDlg *EditDescDlg();
TTT *TT();
