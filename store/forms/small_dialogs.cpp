/*
 * Implements a small title-and-description box and a widget of scratch controls, each reached
 * through an accessor that creates it on first use. EditDescription fills the box, runs it modally
 * and reads it back, converting line breaks on the way: line feeds inside the box, CR LF outside.
 * The accessors share one clean-up routine that deletes both instances when the application ends.
 */
#include "store/forms/small_dialogs.h"

#include "platform/richtext/editor/rich_text_editor.h"
#include "store/forms/control_sizing.h"
#include "store/forms/form_state.h"

#include <QApplication>
#include <QBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace {

// These pointers turn null when the widget is deleted elsewhere, as a parent does with its
// children. The clean-up then deletes null, which does nothing, and a later accessor call makes a
// new instance.
QPointer<TEditDescDlg> s_editDescDlg;
QPointer<TTT> s_tt;
bool s_cleanupRegistered = false;

void deleteInstances()
{
    delete s_editDescDlg.data();
    delete s_tt.data();
}

void registerCleanup()
{
    if (s_cleanupRegistered)
        return;
    // Qt runs post routines while the application object is being destroyed, when widgets can
    // still be deleted. The flag keeps the second accessor from registering the routine again.
    qAddPostRoutine(deleteInstances);
    s_cleanupRegistered = true;
}

} // namespace

// There is no Cancel button: Escape or the window's close button rejects the box.
TEditDescDlg::TEditDescDlg(QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(u"EditDescDlg"_s);
    setWindowTitle(QString());
    setMinimumSize(400, 240);
    resize(459, 327);

    auto *layout = new QVBoxLayout(this);
    auto *titleLabel = new QLabel(tr("Title:"), this);
    Title = new QLineEdit(this);
    Title->setObjectName(u"Title"_s);
    titleLabel->setBuddy(Title);
    auto *descriptionLabel = new QLabel(tr("Description"), this);
    Description = new QPlainTextEdit(this);
    Description->setObjectName(u"Description"_s);
    descriptionLabel->setBuddy(Description);
    OkButton = new QPushButton(tr("OK"), this);
    OkButton->setObjectName(u"OkButton"_s);
    OkButton->setDefault(true);
    layout->addWidget(titleLabel);
    layout->addWidget(Title);
    layout->addWidget(descriptionLabel);
    layout->addWidget(Description, 1);
    layout->addWidget(OkButton, 0, Qt::AlignHCenter);
    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
}

void TEditDescDlg::setContent(const QString &title, const QString &description)
{
    Title->setText(title);
    QString text = description;
    // CR LF has to go first. Replacing single CRs first would turn each pair into two line feeds
    // and add an empty line after every line.
    text.replace(u"\r\n"_s, u"\n"_s);
    text.replace(u'\r', u'\n');
    Description->setPlainText(text);
}

void TEditDescDlg::content(QString &title, QString &description) const
{
    title = Title->text();
    // Lines a and b come out as a, CR LF, b, CR LF, with or without a final line break in the box.
    // An empty box splits into one empty line, which is dropped, so the description is empty and
    // not a lone CR LF.
    QStringList lines = Description->toPlainText().split(u'\n');
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();   // a final line break opens no line of its own
    description.clear();
    for (const QString &line : std::as_const(lines))
        description += line + u"\r\n"_s;
}

bool TEditDescDlg::EditDescription(QString &title, QString &description)
{
    setContent(title, description);
    CenterOnMainMonitor(this);
    if (exec() != QDialog::Accepted)
        return false;
    content(title, description);
    return true;
}

void TEditDescDlg::FormActivate()
{
    ApplyPageColor(this);
}

void TEditDescDlg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormActivate();
}

TTT::TTT(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"TT"_s);
    TempTree = new QTreeWidget(this);
    TempTree->setObjectName(u"TempTree"_s);
    TempGrid = new QTableWidget(this);
    TempGrid->setObjectName(u"TempGrid"_s);
    TempGrid->verticalHeader()->setDefaultSectionSize(21);
    TempGrid->setShowGrid(true);
    TempGrid->setSelectionMode(QAbstractItemView::ContiguousSelection);
    TempGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);

    const auto makeEditor = [this](const QString &name) {
        auto *editor = new TnrDBWPRichText(this);
        editor->setObjectName(name);
        editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The mark passed in is ignored, so each mark gets the same green underline.
        editor->SetMarkColouring([](const TextMark &, QTextCharFormat &format) {
            format.setFontUnderline(true);
            format.setUnderlineColor(Qt::green);
            return true;
        });
        return editor;
    };
    WPRichText1 = makeEditor(u"WPRichText1"_s);
    WPRichText2 = makeEditor(u"WPRichText2"_s);
}

TEditDescDlg *EditDescDlg()
{
    if (!s_editDescDlg) {
        s_editDescDlg = new TEditDescDlg(MainForm());
        registerCleanup();
    }
    return s_editDescDlg;
}

TTT *TT()
{
    if (!s_tt) {
        // Has no parent to delete it, so it depends on the clean-up routine.
        s_tt = new TTT();
        registerCleanup();
    }
    return s_tt;
}
