/*
 * Lets the user keep a list of named word categories and pick one to refer to in an expression.
 * The thesaurus is a string list with one category per line, the name, a TAB, then the content.
 * The list dialog works on the caller's list, finds a category by its name, and rebuilds its
 * sorted view after a change. One child dialog, filled anew before each run, takes the name and
 * words for both adding and editing. Insert leaves a reference in ThesaurusInsertText and ends the
 * dialog as accepted, while Close ends it as rejected.
 */
#include "analysis/forms/thesaurus_dialogs.h"

#include "analysis/thesaurus.h"
#include "store/forms/control_sizing.h"
#include "store/message_boxes.h"
#include "store/program_state.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QValidator>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Category names: upper case, and nothing that would end the reference or the line of the file.
class CategoryNameValidator : public QValidator
{
public:
    using QValidator::QValidator;

    // A TAB separates name and content in the stored line, so white space inside a name would blur
    // where the name ends. The last test catches control characters that isSpace() does not count
    // as space.
    static bool IsRefused(QChar ch)
    {
        return ch.isSpace() || ch == u',' || ch == u';' || ch == u'|' || ch.unicode() < 0x20;
    }

    // Cleans the input in place instead of rejecting it, so pasted text keeps its usable
    // characters. An empty name passes as well; TThesaurusEditorDlg::RefreshButtons holds that
    // back by disabling OK.
    State validate(QString &input, int &pos) const override
    {
        QString clean;
        clean.reserve(input.size());
        int newPos = pos;
        for (qsizetype i = 0; i < input.size(); ++i) {
            const QChar ch = input.at(i);
            if (IsRefused(ch)) {
                // Only characters removed before the caret shift it: "ab,c" with the caret at 4
                // becomes "ABC" with the caret at 3.
                if (i < pos)
                    --newPos;
                continue;
            }
            clean.append(ch.toUpper());   // one character for one: the caret stays in place
        }
        input = clean;
        pos = std::clamp(newPos, 0, int(input.size()));
        return Acceptable;
    }
};

} // namespace

// ---- Content box --------------------------------------------------------------------------------

ThesaurusContentEdit::ThesaurusContentEdit(QWidget *parent)
    : QPlainTextEdit(parent)
{
}

bool ThesaurusContentEdit::IsRefused(QChar ch)
{
    return ch == u'(' || ch == u')' || ch == u',' || ch == u'@';
}

// Drops the whole key press if its text holds a refused character. Keys without text, such as the
// arrows, go on to the base class. Accepting the event keeps it from travelling up to the parent
// widget.
void ThesaurusContentEdit::keyPressEvent(QKeyEvent *event)
{
    const QString text = event->text();
    if (!text.isEmpty() && std::any_of(text.begin(), text.end(), IsRefused)) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

// Paste and drop do not pass through keyPressEvent, so the same characters are filtered here. They
// are cut out and the rest is kept: "(a, b)" arrives as "a b".
void ThesaurusContentEdit::insertFromMimeData(const QMimeData *source)
{
    if (!source || !source->hasText())
        return;
    QString text = source->text();
    text.removeIf(IsRefused);
    insertPlainText(text);
}

// ---- Category Editor ----------------------------------------------------------------------------

TThesaurusEditorDlg::TThesaurusEditorDlg(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"ThesaurusEditorDlg"_s);
    setWindowTitle(tr("Category Editor"));

    NameLabel = new QLabel(tr("Name:"), this);
    CatName = new QLineEdit(this);
    CatName->setObjectName(u"CatName"_s);
    // The line edit does not take ownership of a validator, so it is made a child of CatName and
    // is destroyed with it.
    CatName->setValidator(new CategoryNameValidator(CatName));
    NameLabel->setBuddy(CatName);

    ContentLabel = new QLabel(tr("Content:"), this);
    CatContent = new ThesaurusContentEdit(this);
    CatContent->setObjectName(u"CatContent"_s);
    CatContent->setTabChangesFocus(true);
    ContentLabel->setBuddy(CatContent);

    auto *buttons = new QDialogButtonBox(this);
    OKBtn = buttons->addButton(QDialogButtonBox::Ok);
    OKBtn->setObjectName(u"OKBtn"_s);
    CancelBtn = buttons->addButton(QDialogButtonBox::Cancel);
    CancelBtn->setObjectName(u"CancelBtn"_s);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(NameLabel);
    layout->addWidget(CatName);
    layout->addWidget(ContentLabel);
    layout->addWidget(CatContent, 1);
    layout->addWidget(buttons);
    resize(330, 300);

    connect(CatName, &QLineEdit::textChanged, this, &TThesaurusEditorDlg::RefreshButtons);
    connect(CatContent, &QPlainTextEdit::textChanged, this, &TThesaurusEditorDlg::RefreshButtons);
    // No textChanged signal has come yet, so the first state of OK, disabled for empty fields, is
    // set by hand.
    RefreshButtons();
}

void TThesaurusEditorDlg::SetCategory(const QString &name, const QString &content)
{
    CatName->setText(name);
    CatContent->setPlainText(content);
    CatName->setFocus();
    // textChanged stays silent when the new name equals the old one, so the state of OK is not
    // left to the signals.
    RefreshButtons();
}

void TThesaurusEditorDlg::RefreshButtons()
{
    // A content of blanks alone would make a category without words.
    OKBtn->setEnabled(!CatName->text().isEmpty() && !WordsToContent(CatContent->toPlainText()).isEmpty());
}

// ---- Thesaurus Editor ---------------------------------------------------------------------------

TThesaurusDlg::TThesaurusDlg(QStringList &thesaurus, QWidget *parent)
    : QDialog(parent)
    , m_thesaurus(thesaurus)
{
    setObjectName(u"ThesaurusDlg"_s);
    setWindowTitle(tr("Thesaurus Editor"));
    Editor = new TThesaurusEditorDlg(this);
    // Both NewBtnClick and EditBtnClick run the editor through this callable, and go on only if it
    // returns Accepted.
    RunEditor = [](TThesaurusEditorDlg &editor) { return editor.exec(); };

    auto *catLabel = new QLabel(tr("Categories:"), this);
    CatList = new QListWidget(this);
    CatList->setObjectName(u"CatList"_s);
    catLabel->setBuddy(CatList);
    auto *contentLabel = new QLabel(tr("Content:"), this);
    WordList = new QListWidget(this);
    WordList->setObjectName(u"WordList"_s);
    // The words are for reading only: they can't be selected and are drawn in the disabled text
    // colour, yet the list stays enabled and can be scrolled.
    WordList->setSelectionMode(QAbstractItemView::NoSelection);
    QPalette greyed = WordList->palette();
    greyed.setColor(QPalette::Text, greyed.color(QPalette::Disabled, QPalette::Text));
    WordList->setPalette(greyed);
    WordList->installEventFilter(this);

    NewBtn = new QPushButton(tr("New"), this);
    NewBtn->setObjectName(u"NewBtn"_s);
    DeleteBtn = new QPushButton(tr("Delete"), this);
    DeleteBtn->setObjectName(u"DeleteBtn"_s);
    EditBtn = new QPushButton(tr("Edit"), this);
    EditBtn->setObjectName(u"EditBtn"_s);
    InsertBtn = new QPushButton(tr("Insert"), this);
    InsertBtn->setObjectName(u"InsertBtn"_s);
    CloseBtn = new QPushButton(tr("&Close"), this);
    CloseBtn->setObjectName(u"CloseBtn"_s);
    // Push buttons in a QDialog are auto-default, so Enter pressed in the category list would
    // otherwise trigger one of them.
    for (QPushButton *button : {NewBtn, DeleteBtn, EditBtn, InsertBtn, CloseBtn})
        button->setAutoDefault(false);

    auto *buttons = new QVBoxLayout;
    buttons->addWidget(NewBtn);
    buttons->addWidget(EditBtn);
    buttons->addWidget(DeleteBtn);
    buttons->addStretch(1);
    buttons->addWidget(InsertBtn);
    buttons->addWidget(CloseBtn);

    auto *layout = new QGridLayout(this);
    layout->addWidget(catLabel, 0, 0);
    layout->addWidget(contentLabel, 0, 1);
    layout->addWidget(CatList, 1, 0);
    layout->addWidget(WordList, 1, 1);
    layout->addLayout(buttons, 1, 2);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 1);
    resize(460, 320);

    connect(NewBtn, &QPushButton::clicked, this, &TThesaurusDlg::NewBtnClick);
    connect(EditBtn, &QPushButton::clicked, this, &TThesaurusDlg::EditBtnClick);
    connect(DeleteBtn, &QPushButton::clicked, this, &TThesaurusDlg::DeleteBtnClick);
    connect(InsertBtn, &QPushButton::clicked, this, &TThesaurusDlg::InsertBtnClick);
    connect(CloseBtn, &QPushButton::clicked, this, &TThesaurusDlg::CloseBtnClick);
    connect(CatList, &QListWidget::currentItemChanged, this, &TThesaurusDlg::RefreshDialog);
    connect(CatList, &QListWidget::itemDoubleClicked, this, &TThesaurusDlg::EditBtnClick);
}

void TThesaurusDlg::FillCatList()
{
    // Clearing the list would emit currentItemChanged and refresh the dialog halfway through the
    // rebuild. The one refresh needed is made at the end.
    const QSignalBlocker blocker(CatList);
    CatList->clear();
    QStringList names;
    for (const QString &line : std::as_const(m_thesaurus)) {
        // Lines without a name are left out of the view but stay in the thesaurus. Together with
        // the sorting this means that a row number is not an index into m_thesaurus, so the
        // handlers look categories up by name.
        const QString name = ThesaurusCategoryName(line);
        if (!name.isEmpty())
            names.append(name);
    }
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    CatList->addItems(names);
    RefreshDialog();
}

void TThesaurusDlg::RefreshDialog()
{
    ApplyPageColor(this);
    const bool selected = CatList->currentItem() != nullptr;
    DeleteBtn->setEnabled(selected);
    EditBtn->setEnabled(selected);
    InsertBtn->setEnabled(selected);
    ShowContent();
}

// Clears first, so that a negative index, meaning no such category, leaves the word list empty.
void TThesaurusDlg::ShowContent()
{
    WordList->clear();
    const int index = FindThesaurusCategory(m_thesaurus, SelectedName());
    if (index >= 0)
        WordList->addItems(ContentToLines(ThesaurusCategoryContent(m_thesaurus.at(index))));
}

QString TThesaurusDlg::SelectedName() const
{
    const QListWidgetItem *item = CatList->currentItem();
    return item ? item->text() : QString();
}

// Needed after FillCatList, which drops the current item. Making the item current emits
// currentItemChanged, which updates the buttons and the words.
void TThesaurusDlg::selectName(const QString &name)
{
    const QList<QListWidgetItem *> items = CatList->findItems(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (!items.isEmpty())
        CatList->setCurrentItem(items.first());
}

void TThesaurusDlg::NewBtnClick()
{
    Editor->SetCategory(QString(), QString());
    if (RunEditor(*Editor) == QDialog::Accepted) {
        const QString name = Editor->CatName->text();
        const QString content = WordsToContent(Editor->CatContent->toPlainText());
        if (name.isEmpty() || content.isEmpty()) {
            // OK is disabled then; nothing to add.
        } else if (FindThesaurusCategory(m_thesaurus, name) >= 0) {
            // The entry is not kept: the editor is not reopened, and the next New starts with
            // empty fields.
            ShowInfo(tr("A category with this name already exists!"));
        } else {
            m_thesaurus.append(name + u'\t' + content);
            FillCatList();
            selectName(name);
        }
    }
    RefreshDialog();
}

// Also reached by a double click on a category. The index is found before the editor runs and
// stays valid, because the modal editor does not touch the thesaurus.
void TThesaurusDlg::EditBtnClick()
{
    const QString oldName = SelectedName();
    const int index = FindThesaurusCategory(m_thesaurus, oldName);
    if (index < 0)
        return;
    Editor->SetCategory(oldName, ContentToBlanks(ThesaurusCategoryContent(m_thesaurus.at(index))));
    if (RunEditor(*Editor) == QDialog::Accepted) {
        const QString name = Editor->CatName->text();
        const QString content = WordsToContent(Editor->CatContent->toPlainText());
        const int existing = FindThesaurusCategory(m_thesaurus, name);
        if (name.isEmpty() || content.isEmpty()) {
            // OK is disabled then; the category stays as it was.
        } else if (existing < 0 || existing == index) {
            m_thesaurus[index] = name + u'\t' + content;
            FillCatList();
            selectName(name);
        } else {
            ShowInfo(tr("A category with this name already exists"));
        }
    }
    RefreshDialog();
}

void TThesaurusDlg::DeleteBtnClick()
{
    const int index = FindThesaurusCategory(m_thesaurus, SelectedName());
    if (index < 0)
        return;
    m_thesaurus.removeAt(index);
    // The row must be read before FillCatList empties the list. The category that moves up into it
    // becomes current, or the new last one: deleting row 2 of three gives min(2, 1) = 1.
    const int row = CatList->currentRow();
    FillCatList();
    if (CatList->count() > 0)
        CatList->setCurrentRow(std::min(row, CatList->count() - 1));
    RefreshDialog();
}

void TThesaurusDlg::InsertBtnClick()
{
    const QString name = SelectedName();
    if (name.isEmpty())
        return;
    // Set before accept(), so the reference is ready once exec() returns. For a category CAT it is
    // "@CAT".
    ThesaurusInsertText = u'@' + name;
    accept();
}

void TThesaurusDlg::CloseBtnClick()
{
    // Closing inserts nothing, not even the reference of an earlier Insert.
    reject();
}

void TThesaurusDlg::WordListEnter()
{
    CatList->setFocus();
}

// Sends the focus on to the category list whenever the word list gets it, by mouse or by Tab. The
// event itself is still passed on to the base class.
bool TThesaurusDlg::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == WordList && event->type() == QEvent::FocusIn)
        WordListEnter();
    return QDialog::eventFilter(watched, event);
}

void TThesaurusDlg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    RefreshDialog();
}

// The dialog changes ThesaurusList directly, so added, edited and deleted categories remain
// whichever way it is closed. The result only tells whether a reference was chosen with Insert.
bool ExecuteThesaurusEditor(QWidget *parent)
{
    TThesaurusDlg dialog(ThesaurusList, parent);
    dialog.FillCatList();
    return dialog.exec() == QDialog::Accepted;
}
