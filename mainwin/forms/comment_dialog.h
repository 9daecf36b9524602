#pragma once

#include "platform/rtl/rtl.h"

#include <QDialog>
#include <QPlainTextEdit>
#include <QPointer>

#include <array>
#include <functional>

class QLabel;
class QLineEdit;
class QToolButton;

// The comment box: takes any text but "{", typed or pasted (a brace would break the RTF the comment is
// stored in), and stamps the date and time with Ctrl+D.
class TCommentMemo : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit TCommentMemo(QWidget *parent = nullptr);
    // The clock of the stamp; tests put their own.
    std::function<QDateTime()> Now;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;
};

// "Comment": edits the comment and memo type of one coding. A sizeable tool window that stays on top and
// has no OK button: the comment is taken when it closes.
class TCommentDlg : public QDialog
{
    Q_OBJECT

public:
    explicit TCommentDlg(QWidget *parent = nullptr);
    ~TCommentDlg() override;

    int MemoType() const { return m_memoType; }
    // Sets the memo type as a swatch click does.
    void SetMemoType(int memoType);
    // The six swatch hints, types 0 to 5.
    void SetMemoHints(const QStringList &labels);
    // Without the rights to change codings the comment is shown only.
    void SetReadOnly(bool readOnly);

    // The labels of the memo types (the memo labels dialog's); the activation refreshes the hints from it.
    std::function<QStringList()> MemoLabels;
    // The button beside the swatches: edits the labels (modally).
    std::function<void()> EditMemoLabels;

    TCommentMemo *Memo1 = nullptr;
    QWidget *TitlePanel = nullptr;
    QLabel *TitleLabel = nullptr;
    std::array<QToolButton *, 6> Shape{};
    QToolButton *LabelsBtn = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void activate();
    void labelsClick();
    int m_memoType = 0;
    bool m_readOnly = false;
};

// "Memo labels": the six labels of the memo types, read from the program settings at start-up. OK keeps
// them in the program settings and in the open project's; Cancel changes nothing.
class TMemoTypeDlg : public QDialog
{
    Q_OBJECT

public:
    explicit TMemoTypeDlg(QWidget *parent = nullptr);

    // Reads [MEMOS] "L1" to "L6" of the program settings, then of the open project's settings.
    void ReadMemoLabels();
    QStringList Labels() const;
    // The label of the memo type given as "0" to "5"; '' for any other character.
    QString GetMemoLabel(QChar memoType) const;
    // Copies the labels into the comment dialog's swatch hints.
    void GetMemoHints();
    // OK: the hints follow, the labels are written to both settings files.
    void KeepMemoLabels();

    // The comment dialog it belongs to while one is open: it places itself over it.
    QPointer<TCommentDlg> CommentDlg;
    std::array<QLineEdit *, 6> M{};

protected:
    void showEvent(QShowEvent *event) override;

private:
    QStringList m_shown;   // the labels when it opened, given back by Cancel
};
