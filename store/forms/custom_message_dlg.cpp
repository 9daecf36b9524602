/*
 * Shows a message as a dialog that fits its text, and turns each way of ending it into one result
 * code. Prepare has to run before the box is shown: it sets the mode flags, gets all the geometry
 * from LayoutMessage, and then fills either the label or the memo. LayoutMessage touches no widget
 * and takes the font and screen height as arguments, so its result depends on its inputs alone.
 * The buttons end the box through done, while Esc and an allowed close go through reject, which
 * reads the mode flags.
 */
#include "store/forms/custom_message_dlg.h"

#include "store/forms/control_sizing.h"
#include "store/forms/form_state.h"
#include "store/user_prompt.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr int kTextLeft = 16;
constexpr int kTextTop = 8;
constexpr int kWrapWidth = 550;
constexpr int kMinimumWidth = 200;
constexpr int kPanelWidth = 185;
constexpr int kCancelPanelWidth = 267;   // Yes, No and Cancel
constexpr int kPanelHeight = 34;

// CR LF pairs go first: if lone CRs were replaced first, each pair would become two line feeds and
// add a blank line.
QString withLineFeeds(const QString &text)
{
    QString result = text;
    result.replace(u"\r\n"_s, u"\n"_s);
    result.replace(u'\r', u'\n');
    return result;
}

// The lines of one paragraph wrapped at kWrapWidth; widest grows to the widest of them.
int wrapParagraph(const QString &paragraph, const QFont &font, int &widest)
{
    QTextLayout layout(paragraph, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    int lines = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(kWrapWidth);
        widest = std::max(widest, int(std::ceil(line.naturalTextWidth())));
        ++lines;
    }
    layout.endLayout();
    // An empty paragraph still counts as one line, so blank lines in the message keep their height
    // in the memo.
    return std::max(lines, 1);
}

// The box grows a pixel at a time until the text ends 10 pixels above the buttons; at least one pixel.
int grownHeight(int height, int textBottom)
{
    // With a text height of 16 the label case starts at 82 with the text ending at 24. One step
    // gives 83, and 34 is below 83 - 34 = 49, so the loop stops there.
    do
        ++height;
    while (textBottom + 10 >= height - kPanelHeight);
    return height;
}

int screenHeight()
{
    const QWidget *main = MainForm();
    QScreen *screen = main ? main->screen() : QGuiApplication::primaryScreen();
    // The available height leaves out task bars and docks; 768 stands in when there is no screen
    // at all.
    return screen ? screen->availableGeometry().height() : 768;
}

} // namespace

MessageLayout LayoutMessage(const QString &text, const QFont &font, int screenHeight, bool withCancel)
{
    const int panelWidth = withCancel ? kCancelPanelWidth : kPanelWidth;
    MessageLayout result;
    const QFontMetrics metrics(font);
    const QString lines = withLineFeeds(text);
    // For a text with line breaks this width means little, but the break alone already selects the
    // memo.
    int labelWidth = metrics.horizontalAdvance(lines);
    // A TAB takes the room up to the next tab stop, as the label draws it: a shortcut and its code's name.
    if (lines.contains(u'\t'))
        labelWidth = std::max(labelWidth, metrics.size(Qt::TextExpandTabs, lines).width());
    result.memo = labelWidth > kWrapWidth || lines.contains(u'\n');

    if (!result.memo) {
        const int labelHeight = metrics.height();
        result.client.setWidth(std::max(labelWidth + 2 * kTextLeft, kMinimumWidth));
        result.client.setHeight(grownHeight(4 * kTextTop + labelHeight + kPanelHeight, kTextTop + labelHeight));
        result.text = QRect(kTextLeft, kTextTop, labelWidth, labelHeight);
    } else {
        // Starting at the minimum keeps short texts with line breaks from making a tiny memo: it
        // is never narrower than 200 + 10.
        int widest = kMinimumWidth;
        result.lines = 0;
        for (const QString &paragraph : lines.split(u'\n'))
            result.lines += wrapParagraph(paragraph, font, widest);
        const int memoWidth = widest + 10;
        int memoHeight = result.lines * metrics.lineSpacing();
        int height = memoHeight + kPanelHeight + 4 * kTextTop;
        // The second operand keeps room for one text line and the buttons, even when the screen
        // height is very small.
        const int highest = std::max(screenHeight - 50, 4 * kTextTop + kPanelHeight + metrics.lineSpacing());
        if (height > highest) {
            height = highest;
            // On a screen 768 high the box stops at 718 and the memo gets 718 - 34 - 24 = 660. It
            // then ends at 668, 16 pixels above the panel at 684.
            memoHeight = height - kPanelHeight - 3 * kTextTop;
            result.scrollBar = true;
        } else {
            // Growing adds at least a pixel, so a box already at the limit would pass it without
            // this second bound.
            height = std::min(grownHeight(height, kTextTop + memoHeight), highest);
        }
        result.client = QSize(memoWidth + 2 * kTextLeft, height);
        result.text = QRect(kTextLeft, kTextTop, memoWidth, memoHeight);
    }
    // The three-button panel is wider than the smallest box; 267 + 16 = 283 keeps its left edge
    // from going negative.
    if (withCancel)
        result.client.setWidth(std::max(result.client.width(), panelWidth + kTextLeft));
    result.panel = QRect((result.client.width() - panelWidth) / 2, result.client.height() - kPanelHeight,
                         panelWidth, kPanelHeight);
    return result;
}

TCustomMessageDlg::TCustomMessageDlg(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(u"CustomMessageDlg"_s);
    setMinimumWidth(kMinimumWidth);

    Label1 = new QLabel(this);
    Label1->setObjectName(u"Label1"_s);
    Label1->setTextFormat(Qt::PlainText);   // a file name or a user's text is never read as markup
    Label1->move(kTextLeft, kTextTop);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(u"Memo1"_s);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    Memo1->document()->setDocumentMargin(0);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->move(kTextLeft, kTextTop);
    Memo1->hide();

    Panel1 = new QFrame(this);
    Panel1->setObjectName(u"Panel1"_s);
    Panel1->resize(kPanelWidth, kPanelHeight);

    // The buttons are children of Panel1, so their positions are relative to it and they move with
    // it. Yes and No, or OK alone, fit the 185 pixel panel; Cancel ends at 184 + 75 = 259 and
    // needs the 267 pixel one.
    const auto makeButton = [this](const QString &name, const QString &caption, int left, int result) {
        auto *button = new QPushButton(caption, Panel1);
        button->setObjectName(name);
        button->setGeometry(left, 3, 75, 25);
        connect(button, &QPushButton::clicked, this, [this, result] { done(result); });
        return button;
    };
    YesBtn = makeButton(u"YesBtn"_s, tr("&Yes "), 8, mrYes);
    NoBtn = makeButton(u"NoBtn"_s, tr("&No "), 96, mrNo);
    OkBtn = makeButton(u"OkBtn"_s, tr("OK"), 55, mrOk);
    CancelBtn = makeButton(u"CancelBtn"_s, tr("Cancel"), 184, mrCancel);
}

void TCustomMessageDlg::Prepare(const QString &text, const QString &caption, bool yesNo, bool withCancel)
{
    m_yesNo = yesNo;
    // Cancel counts only for a question; in OK mode the request is dropped, so layout, buttons and
    // reject agree.
    m_withCancel = yesNo && withCancel;
    // Only a box that Cancel answers may be closed by its close button.
    setWindowFlag(Qt::WindowCloseButtonHint, m_withCancel);
    setWindowTitle(caption);
    m_layout = LayoutMessage(text, font(), screenHeight(), m_withCancel);

    if (m_layout.memo) {
        Label1->hide();
        Memo1->setPlainText(withLineFeeds(text));
        Memo1->setGeometry(m_layout.text);
        Memo1->setVerticalScrollBarPolicy(m_layout.scrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        Memo1->show();
    } else {
        Memo1->hide();
        // The text can go in unchanged, since any CR or LF in it would have chosen the memo.
        Label1->setText(text);
        Label1->setGeometry(m_layout.text);
        Label1->show();
    }
    // The size must be fixed before the box is centred below, because move uses width() and
    // height().
    setFixedSize(m_layout.client);
    Panel1->setGeometry(m_layout.panel);

    YesBtn->setVisible(yesNo);
    NoBtn->setVisible(yesNo);
    OkBtn->setVisible(!yesNo);
    CancelBtn->setVisible(m_withCancel);
    YesBtn->setDefault(yesNo);
    OkBtn->setDefault(!yesNo);
    (yesNo ? YesBtn : OkBtn)->setFocus();

    // Centred on the owner across, on the screen from top to bottom.
    const QWidget *owner = parentWidget() ? parentWidget()->window() : MainForm();
    QScreen *screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->availableGeometry();
        // A hidden owner has no useful position, so the middle of the screen is used instead.
        const int centreX = owner && owner->isVisible() ? owner->frameGeometry().center().x() : area.center().x();
        move(centreX - width() / 2, area.top() + (area.height() - height()) / 2);
    }
}

void TCustomMessageDlg::FormActivate()
{
    ApplyPageColor(this);
}

// QDialog sends Esc here, and so does its closeEvent for a visible box. The nested choice gives
// the mildest answer on offer: Cancel if there is one, else No, else OK.
void TCustomMessageDlg::reject()
{
    done(m_withCancel ? mrCancel : m_yesNo ? mrNo : mrOk);
}

void TCustomMessageDlg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormActivate();
    raise();
    activateWindow();
}

void TCustomMessageDlg::closeEvent(QCloseEvent *event)
{
    // The box ends through its buttons; a question is never answered by closing the window, except that
    // closing a question with Cancel cancels (reject).
    if (m_yesNo && !m_withCancel) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}
