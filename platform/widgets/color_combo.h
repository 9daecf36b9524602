#pragma once

#include "platform/rtl/rtl.h"

#include <QColor>
#include <QComboBox>

#include <functional>
#include <optional>

// A colour box: the sixteen named basic colours and a custom colour chosen in the colour dialog. The
// colour travels as a Windows colour value ($BBGGRR), as the codebook and the settings store it.
class TColorCombo : public QComboBox
{
    Q_OBJECT

public:
    explicit TColorCombo(QWidget *parent = nullptr);

    WinColor color() const { return m_colour; }
    // Selects the named colour of that value, or shows it as the custom colour.
    void setColor(WinColor colour);

    // Asks for a custom colour starting from the current one; nothing when cancelled. The colour dialog
    // unless replaced (tests answer without a window).
    std::function<std::optional<QColor>(const QColor &)> chooseCustom;

Q_SIGNALS:
    // The user chose another colour.
    void colorChanged(WinColor colour);

private:
    void activatedAt(int index);
    void showCustom(WinColor colour);

    WinColor m_colour = 0x0000FF;
    int m_customIndex = -1;
    int m_lastIndex = -1;
};
