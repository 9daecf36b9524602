/*
 * Lets the user pick a list style and an indent level, and translates between the picked row and a
 * text list style. Row 0 means no list, and row n stands for entry n - 1 of the styles table, so
 * the table and the captions added in the constructor must keep the same order and length.
 * setStyle and style apply that shift in opposite directions, so a style from the table comes back
 * unchanged.
 */
#include "mainwin/forms/bullets_dialog.h"

#include "platform/richtext/paragraph_formats.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QListWidget>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The list's rows after "None", in order.
const QTextListFormat::Style styles[] = {
    QTextListFormat::ListDisc,       QTextListFormat::ListCircle,     QTextListFormat::ListSquare,
    QTextListFormat::ListDecimal,    QTextListFormat::ListLowerAlpha, QTextListFormat::ListUpperAlpha,
    QTextListFormat::ListLowerRoman, QTextListFormat::ListUpperRoman,
};

} // namespace

BulletsDialog::BulletsDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"BulletsDialog"_s);
    setWindowTitle(tr("Bullets"));
    auto *layout = new QVBoxLayout(this);
    StyleList = new QListWidget(this);
    StyleList->setObjectName(u"StyleList"_s);
    StyleList->addItem(tr("None"));
    const QString examples[] = {
        ListBulletText(QTextListFormat::ListDisc) + u"  "_s + tr("Bullet"),
        ListBulletText(QTextListFormat::ListCircle) + u"  "_s + tr("Circle"),
        ListBulletText(QTextListFormat::ListSquare) + u"  "_s + tr("Square"),
        tr("1. 2. 3."), tr("a. b. c."), tr("A. B. C."), tr("i. ii. iii."), tr("I. II. III."),
    };
    for (const QString &example : examples)
        StyleList->addItem(example);
    StyleList->setCurrentRow(1);
    layout->addWidget(StyleList);
    auto *form = new QFormLayout;
    Level = new QSpinBox(this);
    Level->setObjectName(u"Level"_s);
    Level->setRange(1, 9);
    form->addRow(tr("Indent level:"), Level);
    layout->addLayout(form);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A double click makes its row current first, so accepting here takes the row that was
    // clicked.
    connect(StyleList, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    layout->addWidget(buttons);
}

void BulletsDialog::setStyle(std::optional<QTextListFormat::Style> style, int level)
{
    int row = 0;
    if (style) {
        row = 1;   // an unknown style shows as the bullet
        // A match replaces the fallback: ListDecimal is entry 3, so row becomes 4, the "1. 2. 3."
        // line.
        for (int i = 0; i < int(std::size(styles)); ++i) {
            if (styles[i] == *style)
                row = i + 1;
        }
    }
    StyleList->setCurrentRow(row);
    // A level outside the range shows as the nearest end, so 0 reads back as 1.
    Level->setValue(std::clamp(level, 1, 9));
}

std::optional<QTextListFormat::Style> BulletsDialog::style() const
{
    const int row = StyleList->currentRow();
    // currentRow is -1 when no row is current, which counts as "None" like row 0. The upper bound
    // keeps the index inside the table.
    if (row <= 0 || row > int(std::size(styles)))
        return std::nullopt;
    return styles[row - 1];
}

int BulletsDialog::level() const
{
    return Level->value();
}
