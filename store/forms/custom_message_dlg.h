#pragma once

#include <QDialog>
#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>

class QCloseEvent;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// Where the parts of a message box go, in the box's client coordinates.
struct MessageLayout
{
    bool memo = false;        // the text is shown wrapped in a memo rather than on one label line
    bool scrollBar = false;   // the memo is cut to the screen and scrolls
    int lines = 1;            // lines the text takes after wrapping
    QRect text;               // the label or the memo
    QRect panel;              // the button panel, centred at the bottom
    QSize client;             // the box
};

// Lays a message out: one label line when the text is at most 550 pixels wide and has no line break;
// otherwise a memo with the text wrapped at 550 pixels, as wide as its widest line + 10 (at least 210)
// and as high as its lines, the box at most screenHeight - 50 high (the memo then scrolls). With Cancel the
// button panel holds three buttons and the box is at least wide enough for it.
MessageLayout LayoutMessage(const QString &text, const QFont &font, int screenHeight, bool withCancel = false);

// The program's message box ("CustomMessageDlg"): the text, and Yes and No or OK. Yes is the default
// and Esc answers No; in OK mode Enter and Esc close it. The window's close button is disabled. A question
// whose No discards the user's work has Cancel as well: Esc and the window's close button answer Cancel.
class TCustomMessageDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TCustomMessageDlg(QWidget *parent = nullptr);

    // Fills and lays out the box for one message.
    void Prepare(const QString &text, const QString &caption, bool yesNo, bool withCancel = false);
    void FormActivate();
    const MessageLayout &layoutUsed() const { return m_layout; }

    QLabel *Label1 = nullptr;
    QPlainTextEdit *Memo1 = nullptr;
    QFrame *Panel1 = nullptr;
    QPushButton *YesBtn = nullptr;
    QPushButton *NoBtn = nullptr;
    QPushButton *OkBtn = nullptr;
    QPushButton *CancelBtn = nullptr;

public Q_SLOTS:
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    bool m_yesNo = false;
    bool m_withCancel = false;
    MessageLayout m_layout;
};
