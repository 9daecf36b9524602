/*
 * Keeps each colour's value as the data of its combo box item. Indices 0 to 15 are the fixed
 * colours, at most one custom colour sits at 16, and "Custom..." stays last. A user's choice
 * reaches onActivated, which records it in m_last or passes the answer of AskColour to
 * SetSelected, then emits colourChanged. SetSelected on its own does not emit that signal.
 */
#include "platform/widgets/color_combo.h"

#include <QColorDialog>
#include <QPainter>
#include <QPixmap>

#include <array>

using namespace Qt::StringLiterals;

namespace {

struct BasicColour
{
    WinColor colour;
    const char *name;
};

// Red is in the low byte: 0x0000FF is Red and 0xFF0000 is Blue.
constexpr std::array<BasicColour, 16> BasicColours{{
    {0x000000, QT_TRANSLATE_NOOP("TColorCombo", "Black")},   {0x000080, QT_TRANSLATE_NOOP("TColorCombo", "Maroon")},
    {0x008000, QT_TRANSLATE_NOOP("TColorCombo", "Green")},   {0x008080, QT_TRANSLATE_NOOP("TColorCombo", "Olive")},
    {0x800000, QT_TRANSLATE_NOOP("TColorCombo", "Navy")},    {0x800080, QT_TRANSLATE_NOOP("TColorCombo", "Purple")},
    {0x808000, QT_TRANSLATE_NOOP("TColorCombo", "Teal")},    {0x808080, QT_TRANSLATE_NOOP("TColorCombo", "Gray")},
    {0xC0C0C0, QT_TRANSLATE_NOOP("TColorCombo", "Silver")},  {0x0000FF, QT_TRANSLATE_NOOP("TColorCombo", "Red")},
    {0x00FF00, QT_TRANSLATE_NOOP("TColorCombo", "Lime")},    {0x00FFFF, QT_TRANSLATE_NOOP("TColorCombo", "Yellow")},
    {0xFF0000, QT_TRANSLATE_NOOP("TColorCombo", "Blue")},    {0xFF00FF, QT_TRANSLATE_NOOP("TColorCombo", "Fuchsia")},
    {0xFFFF00, QT_TRANSLATE_NOOP("TColorCombo", "Aqua")},    {0xFFFFFF, QT_TRANSLATE_NOOP("TColorCombo", "White")},
}};

QIcon swatch(WinColor colour)
{
    QPixmap pixmap(16, 12);
    pixmap.fill(ColorFromWin(colour));
    QPainter painter(&pixmap);
    painter.setPen(Qt::gray);
    // drawRect with a one-pixel pen reaches one pixel past the given width and height, so 15 by 11
    // frames the 16 by 12 pixmap.
    painter.drawRect(0, 0, 15, 11);
    return QIcon(pixmap);
}

} // namespace

TColorCombo::TColorCombo(QWidget *parent)
    : QComboBox(parent)
{
    for (const BasicColour &basic : BasicColours)
        addItem(swatch(basic.colour), tr(basic.name), QVariant::fromValue(uint(basic.colour)));
    // This entry has no data; onActivated knows it by its last position.
    addItem(tr("Custom..."));
    AskColour = [this](WinColor current) -> std::optional<WinColor> {
        const QColor chosen = QColorDialog::getColor(ColorFromWin(current), this);
        if (!chosen.isValid())
            return std::nullopt;
        return ColorToWin(chosen);
    };
    connect(this, &QComboBox::activated, this, &TColorCombo::onActivated);
}

WinColor TColorCombo::Selected() const
{
    return WinColor(currentData().toUInt());
}

void TColorCombo::SetSelected(WinColor colour)
{
    int index = findData(QVariant::fromValue(uint(colour)));
    if (index < 0) {
        // One custom entry, in front of "Custom...".
        const int customAt = int(BasicColours.size());
        // Without a custom entry the count is 17; 18 means an earlier one sits at index 16 and
        // must go first.
        if (count() > customAt + 1)
            removeItem(customAt);
        insertItem(customAt, swatch(colour), tr("Custom"), QVariant::fromValue(uint(colour)));
        index = customAt;
    }
    setCurrentIndex(index);
    m_last = index;
}

void TColorCombo::onActivated(int index)
{
    if (index == count() - 1) {
        // "Custom..." is already current here, so the colour to start from is read through m_last.
        const std::optional<WinColor> chosen = AskColour ? AskColour(WinColor(itemData(m_last).toUInt())) : std::nullopt;
        if (!chosen) {
            setCurrentIndex(m_last);
            return;
        }
        SetSelected(*chosen);
    } else {
        m_last = index;
    }
    Q_EMIT colourChanged(Selected());
}
