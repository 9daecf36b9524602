#include "platform/widgets/color_combo.h"

#include <QColorDialog>
#include <QPixmap>
#include <QSignalBlocker>

using namespace Qt::StringLiterals;

namespace {

QIcon swatch(WinColor colour)
{
    QPixmap pixmap(14, 14);
    pixmap.fill(ColorFromWin(colour));
    return QIcon(pixmap);
}

} // namespace

TColorCombo::TColorCombo(QWidget *parent)
    : QComboBox(parent)
{
    const std::pair<const char *, WinColor> named[] = {
        {QT_TR_NOOP("Black"), WinRgb(0, 0, 0)},         {QT_TR_NOOP("Maroon"), WinRgb(128, 0, 0)},
        {QT_TR_NOOP("Green"), WinRgb(0, 128, 0)},       {QT_TR_NOOP("Olive"), WinRgb(128, 128, 0)},
        {QT_TR_NOOP("Navy"), WinRgb(0, 0, 128)},        {QT_TR_NOOP("Purple"), WinRgb(128, 0, 128)},
        {QT_TR_NOOP("Teal"), WinRgb(0, 128, 128)},      {QT_TR_NOOP("Gray"), WinRgb(128, 128, 128)},
        {QT_TR_NOOP("Silver"), WinRgb(192, 192, 192)},  {QT_TR_NOOP("Red"), WinRgb(255, 0, 0)},
        {QT_TR_NOOP("Lime"), WinRgb(0, 255, 0)},        {QT_TR_NOOP("Yellow"), WinRgb(255, 255, 0)},
        {QT_TR_NOOP("Blue"), WinRgb(0, 0, 255)},        {QT_TR_NOOP("Fuchsia"), WinRgb(255, 0, 255)},
        {QT_TR_NOOP("Aqua"), WinRgb(0, 255, 255)},      {QT_TR_NOOP("White"), WinRgb(255, 255, 255)},
    };
    for (const auto &[name, colour] : named)
        addItem(swatch(colour), tr(name), QVariant::fromValue<uint>(colour));
    m_customIndex = count();
    addItem(tr("Custom..."));
    chooseCustom = [this](const QColor &start) -> std::optional<QColor> {
        const QColor chosen = QColorDialog::getColor(start, this);
        if (!chosen.isValid())
            return std::nullopt;
        return chosen;
    };
    setColor(m_colour);
    connect(this, &QComboBox::activated, this, &TColorCombo::activatedAt);
}

void TColorCombo::setColor(WinColor colour)
{
    m_colour = colour;
    const QSignalBlocker blocker(this);
    for (int i = 0; i < m_customIndex; ++i) {
        if (itemData(i).toUInt() == colour) {
            setItemText(m_customIndex, tr("Custom..."));
            setItemIcon(m_customIndex, QIcon());
            setCurrentIndex(i);
            m_lastIndex = i;
            return;
        }
    }
    showCustom(colour);
}

void TColorCombo::showCustom(WinColor colour)
{
    setItemIcon(m_customIndex, swatch(colour));
    setItemText(m_customIndex, tr("Custom..."));
    setItemData(m_customIndex, QVariant::fromValue<uint>(colour));
    setCurrentIndex(m_customIndex);
    m_lastIndex = m_customIndex;
}

void TColorCombo::activatedAt(int index)
{
    if (index == m_customIndex) {
        const std::optional<QColor> chosen = chooseCustom ? chooseCustom(ColorFromWin(m_colour)) : std::nullopt;
        if (!chosen) {
            // Cancelled: the box shows the colour it had.
            const QSignalBlocker blocker(this);
            setCurrentIndex(m_lastIndex);
            return;
        }
        const WinColor colour = ColorToWin(*chosen);
        setColor(colour);
        Q_EMIT colorChanged(colour);
        return;
    }
    const WinColor colour = itemData(index).toUInt();
    m_lastIndex = index;
    if (colour == m_colour)
        return;
    m_colour = colour;
    Q_EMIT colorChanged(colour);
}
