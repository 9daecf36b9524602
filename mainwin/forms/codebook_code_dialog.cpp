/*
 * Runs the form that adds codes to a codebook model or modifies one. Initialize must run before
 * the form is used: it calls LoadCats for the name and path lists that the checks rely on, fills
 * the fields and picks the visible buttons. OK and Add both go to OKBtnClick, which cleans the
 * fields, refuses bad characters, checks the new parts of the category path and then calls addCode
 * or modifyCode. When codes are added one after another the form stays open, so its lists are
 * rebuilt after each code.
 */
#include "mainwin/forms/codebook_code_dialog.h"

#include "mainwin/forms/codebook_subcat_dialog.h"
#include "platform/widgets/color_combo.h"
#include "platform/widgets/tree_combo.h"
#include "store/coding/codebook_edit.h"
#include "store/coding/codebook_model.h"
#include "store/message_boxes.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTime>
#include <QToolButton>
#include <QTreeWidget>
#include <QValidator>

#include <algorithm>
#include <exception>

using namespace Qt::StringLiterals;

bool ModifyMode = false;
bool SingleAdd = false;
QChar InitialShortcut;
WinColor LastCodeColor = 0x0000FF;

namespace {

// Takes the refused characters out of a name however they arrive (typed or pasted).
class NameValidator : public QValidator
{
public:
    NameValidator(bool codeName, QObject *parent) : QValidator(parent), m_codeName(codeName) {}
    // Corrects the text in place and accepts the result, so a paste with one refused character
    // keeps the rest of its text instead of being rejected whole.
    State validate(QString &input, int &pos) const override
    {
        const QString before = input;
        input = RemoveRefusedNameChars(input, m_codeName);
        // The cursor moves left by the number of characters removed before it: in "ab%cd" with the
        // cursor at 3, taking out the "%" puts it at 2, still in front of the "c". The cap keeps
        // it inside the shortened text.
        pos = std::min<int>(pos - int(before.left(pos).size() - RemoveRefusedNameChars(before.left(pos), m_codeName).size()),
                            int(input.size()));
        return Acceptable;
    }

private:
    bool m_codeName;
};

// The shortcut: one letter or digit, upper-cased; anything else leaves it empty.
class ShortcutValidator : public QValidator
{
public:
    using QValidator::QValidator;
    // The last letter or digit wins: "a7" becomes "7", "7a" becomes "A" and "-" becomes empty.
    State validate(QString &input, int &pos) const override
    {
        QString kept;
        for (const QChar ch : input) {
            if (ch.isLetterOrNumber())
                kept = ch.toUpper();
        }
        input = kept;
        pos = int(input.size());
        return Acceptable;
    }
};

} // namespace

// Builds and connects the widgets only. An index outside the model is stored as -1, and with -1
// the dialog adds a code even when ModifyMode is set, because Initialize and OKBtnClick test both.
TEditCodeDlg::TEditCodeDlg(CodebookModel &model, int selected, int maxLevels, int *lastHue, bool cycleColor,
                           QWidget *parent)
    : QDialog(parent)
    , m_model(model)
    , m_selected(selected >= 0 && selected < model.count() ? selected : -1)
    , m_maxLevels(maxLevels)
    , m_lastHue(lastHue)
    , m_cycleColor(cycleColor)
{
    setObjectName(u"EditCodeDlg"_s);
    setWindowTitle(tr("Code definition"));
    auto *grid = new QGridLayout(this);

    grid->addWidget(new QLabel(tr("Code name:"), this), 0, 0);
    CodeName = new QLineEdit(this);
    CodeName->setObjectName(u"CodeName"_s);
    CodeName->setValidator(new NameValidator(true, CodeName));
    grid->addWidget(CodeName, 0, 1, 1, 2);

    grid->addWidget(new QLabel(tr("Category:"), this), 1, 0);
    CategoryName = new TTreeCombo(this);
    CategoryName->setObjectName(u"CategoryName"_s);
    CategoryName->lineEdit()->setValidator(new NameValidator(false, CategoryName));
    grid->addWidget(CategoryName, 1, 1);
    TreeButton = new QToolButton(this);
    TreeButton->setObjectName(u"TreeButton"_s);
    TreeButton->setText(u"..."_s);
    TreeButton->setToolTip(tr("Create Subcategory"));
    grid->addWidget(TreeButton, 1, 2);

    grid->addWidget(new QLabel(tr("Color:"), this), 2, 0);
    CodeColor = new TColorCombo(this);
    CodeColor->setObjectName(u"CodeColor"_s);
    grid->addWidget(CodeColor, 2, 1, 1, 2);

    grid->addWidget(new QLabel(tr("Description:"), this), 3, 0, Qt::AlignTop);
    CodeDescription = new QPlainTextEdit(this);
    CodeDescription->setObjectName(u"CodeDescription"_s);
    grid->addWidget(CodeDescription, 3, 1, 1, 2);
    // The keywords are kept with the code but not edited here.
    KeywordsLabel = new QLabel(tr("Keywords:"), this);
    CodeKeywords = new QLineEdit(this);
    CodeKeywords->setObjectName(u"CodeKeywords"_s);
    KeywordsLabel->hide();
    CodeKeywords->hide();

    auto *shortcutRow = new QHBoxLayout;
    shortcutRow->addWidget(new QLabel(tr("Shortcut: Ctrl+Shift+"), this));
    CodeShortCut = new QLineEdit(this);
    CodeShortCut->setObjectName(u"CodeShortCut"_s);
    CodeShortCut->setMaxLength(1);
    CodeShortCut->setFixedWidth(32);
    CodeShortCut->setValidator(new ShortcutValidator(CodeShortCut));
    CodeShortCut->installEventFilter(this);
    shortcutRow->addWidget(CodeShortCut);
    shortcutRow->addStretch();
    grid->addLayout(shortcutRow, 4, 1, 1, 2);

    auto *buttons = new QDialogButtonBox(this);
    OKBtn = buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    OKBtn->setObjectName(u"OKBtn"_s);
    AddBtn = buttons->addButton(tr("Add"), QDialogButtonBox::ActionRole);
    AddBtn->setObjectName(u"AddBtn"_s);
    CancelBtn = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    CancelBtn->setObjectName(u"CancelBtn"_s);
    CloseBtn = buttons->addButton(tr("Close"), QDialogButtonBox::RejectRole);
    CloseBtn->setObjectName(u"CloseBtn"_s);
    // With autoDefault left on, a push button in a dialog becomes the default button when it gets
    // the focus.
    for (QPushButton *button : {OKBtn, AddBtn, CancelBtn, CloseBtn})
        button->setAutoDefault(false);
    MissingHint = new QLabel(this);
    MissingHint->setObjectName(u"MissingHint"_s);
    MissingHint->setWordWrap(true);
    MissingHint->setForegroundRole(QPalette::PlaceholderText);
    grid->addWidget(MissingHint, 5, 0, 1, 3);
    grid->addWidget(buttons, 6, 0, 1, 3);
    resize(460, 320);

    connect(OKBtn, &QPushButton::clicked, this, &TEditCodeDlg::OKBtnClick);
    connect(AddBtn, &QPushButton::clicked, this, &TEditCodeDlg::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(CloseBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(TreeButton, &QToolButton::clicked, this, &TEditCodeDlg::TreeButtonClick);
    connect(CodeName, &QLineEdit::textChanged, this, &TEditCodeDlg::updateButtons);
    connect(CategoryName, &TTreeCombo::textChanged, this, &TEditCodeDlg::categoryChanged);
    // LoadCats builds the tree anew and leaves it collapsed, so it is expanded each time the list
    // opens.
    connect(CategoryName, &TTreeCombo::popupAboutToShow, this, [this] { CategoryName->Tree()->expandAll(); });
    // Enter in the name or the category adds while the Add button is there.
    for (QLineEdit *edit : {CodeName, CategoryName->lineEdit()}) {
        // The enabled state carries the rule set in updateButtons, so Enter cannot add a code that
        // lacks a name or a category.
        connect(edit, &QLineEdit::returnPressed, this, [this] {
            if (AddBtn->isVisible() && AddBtn->isEnabled())
                OKBtnClick();
        });
    }
}

TEditCodeDlg::~TEditCodeDlg() = default;

// CodeNames takes the codes and the categories, because a name may be used only once across both.
// The tree and CategoryName2 take only the items that are not codes.
void TEditCodeDlg::LoadCats()
{
    CodeNames.clear();
    CategoryName2.clear();
    QTreeWidget *tree = CategoryName->Tree();
    tree->clear();
    QList<QTreeWidgetItem *> stack;
    for (int i = 0; i < m_model.count(); ++i) {
        const CodebookItem &item = m_model.item(i);
        CodeNames.append(item.text.toUpper());
        if (item.isCode())
            continue;
        const int level = m_model.level(i);
        // The stack holds the chain of categories above the current item, so cutting it to the
        // item's level leaves the parent on top. With levels 0, 1, 1 the third category cuts the
        // stack from two entries to one and goes under the first. The minimum keeps resize from
        // adding null entries when a level is deeper than the stack.
        stack.resize(std::min<qsizetype>(level, stack.size()));
        QTreeWidgetItem *entry = stack.isEmpty() ? new QTreeWidgetItem(tree, QStringList{item.text})
                                                 : new QTreeWidgetItem(stack.constLast(), QStringList{item.text});
        stack.append(entry);
        CategoryName2.append(m_model.path(i));
    }
    // The binary searches in checkNewPath, modifyCode and addCode need this list sorted.
    CodeNames.sort();
}

void TEditCodeDlg::Initialize()
{
    LoadCats();
    m_originalName.clear();
    QString category;
    if (m_selected >= 0) {
        const CodebookItem &item = m_model.item(m_selected);
        const int up = m_model.parent(m_selected);
        // A code starts with its parent's path, or an empty one at the top level; a category
        // starts with its own path, so that new codes go into it.
        category = item.isCode() ? (up < 0 ? QString() : m_model.path(up)) : m_model.path(m_selected);
    }
    // Keeps setText from running categoryChanged, which could put a category's colour in place of
    // the code's own. The adding branch below calls categoryChanged itself.
    const QSignalBlocker blocker(CategoryName);
    CategoryName->setText(category);
    if (!ModifyMode || m_selected < 0) {
        clearFields();
        // The last colour is only a fallback: categoryChanged, called next, replaces it when the
        // category has a colour other than 0.
        CodeColor->setColor(LastCodeColor);
        categoryChanged(category);
    } else {
        const CodebookItem &item = m_model.item(m_selected);
        QString name = item.text;
        // A leading no-break space (U+00A0) is left out of the field, while originalName() returns
        // the stored text with it.
        if (name.startsWith(QChar(0xA0)))
            name.remove(0, 1);
        m_originalName = item.text;
        CodeName->setText(name);
        CodeColor->setColor(item.colour);
        CodeDescription->setPlainText(item.columns[DescriptionColumn]);
        CodeKeywords->setText(item.columns[KeywordsColumn]);
        CodeShortCut->setText(item.columns[ShortcutColumn]);
    }
    // Exactly one pair of buttons shows, OK with Cancel or Add with Close. Hiding Add also turns
    // off the Enter handlers set up in the constructor.
    const bool okCancel = ModifyMode || SingleAdd;
    OKBtn->setVisible(okCancel);
    CancelBtn->setVisible(okCancel);
    AddBtn->setVisible(!okCancel);
    CloseBtn->setVisible(!okCancel);
    updateButtons();
    CodeName->setFocus();
}

void TEditCodeDlg::clearFields()
{
    CodeName->clear();
    CodeDescription->clear();
    CodeKeywords->clear();
    CodeShortCut->clear();
}

// Sets the buttons, the hint and the tool tips together from the two fields, where blanks alone
// count as empty. The name is asked for first, so with both missing the hint speaks of the name
// only.
void TEditCodeDlg::updateButtons()
{
    const bool named = !CodeName->text().trimmed().isEmpty();
    const bool placed = !CategoryName->text().trimmed().isEmpty();
    OKBtn->setEnabled(named && placed);
    AddBtn->setEnabled(named && placed);
    // Every code belongs to a category: the dialog says so rather than leaving the buttons disabled unexplained.
    QString missing;
    if (!named)
        missing = tr("Type the name of the code.");
    else if (!placed)
        missing = tr("Choose or type a category: every code belongs to one.");
    MissingHint->setText(missing);
    for (QPushButton *button : {OKBtn, AddBtn})
        button->setToolTip(missing);
    const QString path = CategoryName->text();
    // Picking a parent makes sense only for a category that does not exist yet, so a path already
    // in the list turns the button off. So does a codebook without categories, where there is no
    // parent to pick.
    TreeButton->setEnabled(!path.trimmed().isEmpty() && !CategoryName2.contains(path) && !CategoryName2.isEmpty());
}

// Takes over the colour of the item whose path equals the text; a colour of 0 leaves the current
// one in place. It runs on each change of the text, so typing "Fruit\Apple" letter by letter
// passes through "Fruit" and picks up that category's colour on the way.
void TEditCodeDlg::categoryChanged(const QString &text)
{
    for (int i = 0; i < m_model.count(); ++i) {
        if (m_model.path(i) == text) {
            if (m_model.item(i).colour != 0)
                CodeColor->setColor(m_model.item(i).colour);
            break;
        }
    }
    updateButtons();
}

// Sees the shortcut field's key presses before the field does, and returning true keeps them from
// it. Tab, Escape, Enter and F2 are passed on so that they keep their usual work in the dialog;
// other combinations with Ctrl or Alt are swallowed, Ctrl+V among them.
bool TEditCodeDlg::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == CodeShortCut && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete) {
            CodeShortCut->clear();
            return true;
        }
        const QString text = key->text();
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab || key->key() == Qt::Key_Escape
            || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_F2)
            return QDialog::eventFilter(watched, event);
        // Replaces the old character. Left to itself the field, limited to one character, would
        // refuse a second one until the first was deleted.
        if (text.size() == 1 && text.at(0).isLetterOrNumber() && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            CodeShortCut->setText(text.toUpper());
        // Every other key leaves the shortcut as it is.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TEditCodeDlg::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F2 && (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0) {
        ShowInfo(CodebookShortcutList(m_model, tr("No shortcuts")));
        return;
    }
    QDialog::keyPressEvent(event);
}

// QDialog's accept and reject both come through here, so the colour is remembered after Cancel and
// Close too.
void TEditCodeDlg::done(int result)
{
    LastCodeColor = CodeColor->color();
    QDialog::done(result);
}

void TEditCodeDlg::TreeButtonClick()
{
    TSubCatDlg picker(m_model, m_maxLevels, this);
    picker.move(TreeButton->mapToGlobal(QPoint(0, TreeButton->height())));
    if (picker.exec() != QDialog::Accepted)
        return;
    // Only the last part of the typed path is kept and put behind the chosen parent: "A\B" with
    // the parent "X\Y\" becomes "X\Y\B".
    QString text = CategoryName->text();
    const qsizetype slash = text.lastIndexOf(u'\\');
    if (slash >= 0)
        text = text.mid(slash + 1);
    CategoryName->setText(SubCategoryPath + text);
}

// Returns true when the path may be used. An existing path passes at once, and so does an empty
// one, which addCode and modifyCode report themselves.
bool TEditCodeDlg::checkNewPath(const QString &path, const QString &codeName)
{
    if (path.isEmpty() || CategoryName2.contains(path, Qt::CaseInsensitive))
        return true;
    const QStringList names = path.split(u'\\');
    // One level is reserved for the code itself: with m_maxLevels at 4, "A\B\C" is allowed and
    // "A\B\C\D" is refused.
    if (names.size() > m_maxLevels - 1) {
        ShowInfo(tr("No more than %n levels are allowed!", nullptr, m_maxLevels));
        return false;
    }
    QString prefix;
    for (const QString &name : names) {
        // Grows the path name by name, so that the parts that exist already are skipped and only
        // new categories are checked. With "A" present, "A\B" has only "B" checked.
        prefix = prefix.isEmpty() ? name : prefix + u'\\' + name;
        if (CategoryName2.contains(prefix, Qt::CaseInsensitive))
            continue;
        if (name.isEmpty()) {
            ShowError(tr("Category name required"));
            return false;
        }
        if (std::binary_search(CodeNames.cbegin(), CodeNames.cend(), name.toUpper())) {
            ShowInfo(tr("Name %1 already exists!").arg(name.toUpper()));
            return false;
        }
        // The code being entered may not be in CodeNames yet, so the search above cannot catch a
        // clash between it and a new category.
        if (name.compare(codeName, Qt::CaseInsensitive) == 0) {
            ShowInfo(tr("Cannot create a code and a category with identical names!"));
            return false;
        }
    }
    return true;
}

void TEditCodeDlg::OKBtnClick()
{
    const QString path = CleanCategoryPath(CategoryName->text());
    {
        // The cleaned path goes back into the field because addCode and modifyCode read it there.
        // Signals are blocked so that this does not run categoryChanged and replace the colour the
        // user picked.
        const QSignalBlocker blocker(CategoryName);
        CategoryName->setText(path);
    }
    const QString name = CleanCodeName(CodeName->text());
    CodeName->setText(name);
    // Names reach the marks and the codebook lines: a separator or a control character in them would
    // break both, so they are refused however they got into the field.
    if (HasRefusedNameChars(name, true) || HasRefusedNameChars(path, false)) {
        ShowError(tr("A name cannot contain the characters % & : ; | { \\ or control characters"));
        CodeName->setFocus();
        return;
    }
    if (!checkNewPath(path, name)) {
        CategoryName->lineEdit()->setFocus();
        return;
    }
    // Either method returns false after telling the user what is wrong, and the dialog then stays
    // open.
    const bool done = ModifyMode && m_selected >= 0 ? modifyCode() : addCode();
    if (!done)
        return;
    CodebookChanged = true;
    if (ModifyMode || SingleAdd) {
        accept();
        return;
    }
    // clearFields leaves the category and the colour alone for the next code. LoadCats has to
    // follow, so that the next check knows the categories just created.
    clearFields();
    LoadCats();
    updateButtons();
    CodeName->setFocus();
}

bool TEditCodeDlg::modifyCode()
{
    const QString name = CodeName->text();
    const QString shortcut = CodeShortCut->text();
    if (name.trimmed().isEmpty()) {
        ShowError(tr("Code name required"));
        CodeName->setFocus();
        return false;
    }
    CodebookItem item = m_model.item(m_selected);
    // The code's own name is in CodeNames, so the search runs only when the new name differs by
    // more than case.
    if (name.compare(item.text, Qt::CaseInsensitive) != 0
        && std::binary_search(CodeNames.cbegin(), CodeNames.cend(), name.toUpper())) {
        ShowError(tr("Code name already exists!"));
        CodeName->setFocus();
        return false;
    }
    // A shortcut equal to InitialShortcut is kept without a search. For another one, finding this
    // same code as its user is no clash; the comparison uses the stored name, as the new one is
    // not written yet.
    if (!shortcut.isEmpty() && shortcut.at(0) != InitialShortcut) {
        const QString user = m_model.ShortCutToCodeName(shortcut.at(0));
        if (!user.isEmpty() && user != item.text) {
            ShowInfo(tr("Code shortcut already used for %1!").arg(user));
            CodeShortCut->setFocus();
            return false;
        }
    }
    const QString path = CategoryName->text();
    if (path.trimmed().isEmpty()) {
        ShowError(tr("Category name required"));
        CategoryName->lineEdit()->setFocus();
        return false;
    }
    // All checks are behind this point, so a refusal leaves the model untouched.
    item.text = name;
    item.columns[DescriptionColumn] = CodeDescription->toPlainText();
    item.hint = item.columns[DescriptionColumn];
    item.colour = CodeColor->color();
    item.columns[KeywordsColumn] = CodeKeywords->text();
    item.columns[ShortcutColumn] = shortcut;
    m_model.setItem(m_selected, item);
    m_resultIndex = m_selected;

    const int up = m_model.parent(m_selected);
    // The code moves only when the path differs from its present parent's.
    if (up < 0 || m_model.path(up) != path) {
        int target = FindCategoryPath(m_model, path);
        if (target < 0) {
            target = CreateCategoryPath(m_model, path);
        } else {
            // An existing category that receives the code also takes the code's colour.
            CodebookItem category = m_model.item(target);
            category.colour = CodeColor->color();
            m_model.setItem(target, category);
        }
        // The index moves when the new categories come before it.
        int code = -1;
        // Finding the code by its name relies on code names being unique and on the new name
        // having been written above.
        for (int i = 0; i < m_model.count() && code < 0; ++i) {
            if (m_model.item(i).isCode() && m_model.item(i).text == name)
                code = i;
        }
        target = FindCategoryPath(m_model, path);
        const int moved = code >= 0 && target >= 0 ? MoveCodebookItem(m_model, code, target) : -1;
        // When nothing was moved, the result is the index at which the code was just found.
        m_resultIndex = moved >= 0 ? moved : code;
    }
    return true;
}

// The model changes only after every check has passed. The category is found or created before the
// code, because AddNewCode needs its index.
bool TEditCodeDlg::addCode()
{
    const QString name = CodeName->text();
    const QString shortcut = CodeShortCut->text();
    if (!shortcut.isEmpty()) {
        const QString user = m_model.ShortCutToCodeName(shortcut.at(0));
        if (!user.isEmpty()) {
            ShowInfo(tr("Code shortcut already used for %1!").arg(user));
            CodeShortCut->setFocus();
            return false;
        }
    }
    if (name.trimmed().isEmpty()) {
        ShowError(tr("Code name required"));
        // A blank name empties the description, the keywords and the shortcut as well.
        clearFields();
        CodeName->setFocus();
        return false;
    }
    const QString path = CategoryName->text();
    if (path.trimmed().isEmpty()) {
        ShowError(tr("Category name required"));
        CategoryName->lineEdit()->setFocus();
        return false;
    }
    if (std::binary_search(CodeNames.cbegin(), CodeNames.cend(), name.toUpper())) {
        ShowError(tr("Code name already exists!"));
        CodeName->setFocus();
        return false;
    }
    int target = FindCategoryPath(m_model, path);
    if (target < 0)
        target = CreateCategoryPath(m_model, path);
    m_resultIndex = AddNewCode(m_model, target, name, CodeDescription->toPlainText(), CodeKeywords->text(), shortcut,
                               CodeColor->color(), QTime::currentTime());
    // Brings the name list up to date before codeAdded is emitted, since OKBtnClick rebuilds the
    // lists only afterwards.
    CodeNames.append(name.toUpper());
    CodeNames.sort();
    // The code is stored already, so the new hue is for the next one. It is written through the
    // caller's pointer, which must stay valid as long as the dialog can add codes.
    if (m_cycleColor && m_lastHue) {
        *m_lastHue = NextCodeHue(*m_lastHue);
        CodeColor->setColor(CodeColourOfHue(*m_lastHue));
    }
    Q_EMIT codeAdded(m_resultIndex);
    return true;
}
