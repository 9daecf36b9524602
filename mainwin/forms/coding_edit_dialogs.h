#pragma once

#include "mainwin/coding_edit_rules.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QTimer;
class QToolButton;
class TnrDBWPRichText;

// "Delete segment codes": the codes of the shown document with their numbers of codings, to check the
// codes whose codings "&Delete" removes. Its size and checks are kept with the form state.
class TDelCodeDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TDelCodeDlg(QWidget *parent = nullptr);

    // Fills the list with one entry per code; with allChecked every entry starts checked.
    void Fill(const QList<CodeCodingCount> &counts, bool allChecked);
    // The codes of the checked entries, in list order.
    QStringList CheckedCodes() const;
    void SetAllChecked(bool checked);
    void UpdateDeleteEnabled();

    QListWidget *SegmentList = nullptr;
    QMenu *SegmentMenu = nullptr;
    QPushButton *DeleteBtn = nullptr;
    QPushButton *CloseBtn = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
};

// "Resize": moves the edges of the editor's selection, a coded segment, with two arrow buttons for each
// edge. A press is one step (ten with Ctrl); a button held down repeats its step on every tick of Timer1
// after the tenth.
class TResizeDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TResizeDlg(TnrDBWPRichText *editor, QWidget *parent = nullptr);

    // One step of the button on the editor's selection, ten with ctrl.
    void Step(ResizeButton button, bool ctrl);
    // A tick of the repeat timer while a button is held.
    void Timer1Timer();

    QToolButton *StartLeftBtn = nullptr;
    QToolButton *StartRightBtn = nullptr;
    QToolButton *EndLeftBtn = nullptr;
    QToolButton *EndRightBtn = nullptr;
    QTimer *Timer1 = nullptr;
    int DialogTop = -1;   // the top on screen taken on activation; -1 leaves it

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    TnrDBWPRichText *m_editor = nullptr;
    QToolButton *m_held = nullptr;
    int m_ticks = 0;
    bool m_pressCtrl = false;
    ResizeButton buttonOf(const QToolButton *button) const;
};
