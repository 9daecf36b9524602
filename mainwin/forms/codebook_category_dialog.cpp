/*
 * Loads one category of a codebook model into a form and writes it back on OK. The constructor
 * copies the item's text, description and colour into the widgets, and OKBtnClick copies them into
 * the same item once the name has passed its checks. ColorChanged works apart from OK: it changes
 * the items beneath the category at once. Both end in the save callback, which may be empty. The
 * category is held as an index, so both handlers test it against the model's current count first.
 */
#include "mainwin/forms/codebook_category_dialog.h"

#include "platform/widgets/color_combo.h"
#include "store/coding/codebook_edit.h"
#include "store/coding/codebook_model.h"
#include "store/message_boxes.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

TCategoryEditDlg::TCategoryEditDlg(CodebookModel &model, int category, std::function<void()> saveCodebook,
                                   QWidget *parent)
    : QDialog(parent)
    , m_model(model)
    , m_category(category)
    , m_save(std::move(saveCodebook))
{
    setObjectName(u"CategoryEditDlg"_s);
    setWindowTitle(tr("Category Editor"));
    auto *form = new QFormLayout(this);
    CategoryName = new QLineEdit(this);
    CategoryName->setObjectName(u"CategoryName"_s);
    form->addRow(tr("Name:"), CategoryName);
    Description = new QPlainTextEdit(this);
    Description->setObjectName(u"Description"_s);
    form->addRow(tr("Description:"), Description);
    DefaultColor = new TColorCombo(this);
    DefaultColor->setObjectName(u"DefaultColor"_s);
    form->addRow(tr("Default color:"), DefaultColor);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(u"OKBtn"_s);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &TCategoryEditDlg::OKBtnClick);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // With an index outside the model the fields stay empty, and OK then only rejects.
    if (m_category >= 0 && m_category < m_model.count()) {
        const CodebookItem &item = m_model.item(m_category);
        setWindowTitle(tr("Modify category \"%1\"").arg(item.text));
        CategoryName->setText(item.text);
        Description->setPlainText(item.columns[DescriptionColumn]);
        DefaultColor->setColor(item.colour == 0 ? DefaultCodeColour : item.colour);
    }
    // Connected after the fields are filled, so that loading the stored colour cannot bring up the
    // question in ColorChanged.
    connect(DefaultColor, &TColorCombo::colorChanged, this, &TCategoryEditDlg::ColorChanged);
}

void TCategoryEditDlg::ColorChanged(WinColor colour)
{
    if (m_category < 0 || m_category >= m_model.count())
        return;
    if (!AskYesNo(tr("Do you want to set this color for all its codes and subcategories?")))
        return;
    const int level = m_model.level(m_category);
    // The items beneath are the run of deeper levels right after the category: with levels 1, 2,
    // 3, 2, 1 from the category on, the next three items change and the last one ends the loop.
    // The category itself takes its colour in OKBtnClick.
    for (int i = m_category + 1; i < m_model.count() && m_model.level(i) > level; ++i) {
        CodebookItem item = m_model.item(i);
        item.colour = colour;
        m_model.setItem(i, item);
    }
    if (m_save)
        m_save();
}

void TCategoryEditDlg::OKBtnClick()
{
    if (m_category < 0 || m_category >= m_model.count()) {
        reject();
        return;
    }
    const QString name = CategoryName->text().trimmed();
    if (name.isEmpty()) {
        ShowError(tr("Category name required"));
        CategoryName->setFocus();
        return;
    }
    if (name.contains(u'\\')) {
        ShowError(tr("A category cannot contain '\\'"));
        CategoryName->setFocus();
        return;
    }
    if (HasRefusedNameChars(name, false)) {
        ShowError(tr("A name cannot contain the characters % & : ; | { \\ or control characters"));
        CategoryName->setFocus();
        return;
    }
    // A name must be unique among codes and categories alike, whatever its case. The category's
    // own index is skipped, so an unchanged name passes.
    for (int i = 0; i < m_model.count(); ++i) {
        if (i != m_category && m_model.item(i).text.compare(name, Qt::CaseInsensitive) == 0) {
            ShowError(tr("Name already used!"));
            CategoryName->setFocus();
            return;
        }
    }
    // Edits a copy of the stored item, so that the fields this form does not show keep their
    // values.
    CodebookItem item = m_model.item(m_category);
    item.text = name;
    item.columns[DescriptionColumn] = Description->toPlainText();
    item.colour = DefaultColor->color();
    m_model.setItem(m_category, item);
    if (m_save)
        m_save();
    CodebookChanged = true;
    accept();
}
