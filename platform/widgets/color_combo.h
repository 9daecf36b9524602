#pragma once

#include "platform/rtl/rtl.h"

#include <QComboBox>

#include <functional>
#include <optional>

// A colour box: the 16 basic colours with their names, and "Custom..." that opens the colour chooser.
// A colour that is not one of the 16 is listed as "Custom" with its swatch.
class TColorCombo : public QComboBox
{
    Q_OBJECT

public:
    explicit TColorCombo(QWidget *parent = nullptr);

    WinColor Selected() const;
    void SetSelected(WinColor colour);

    // Asks for a custom colour; the program's answer by default, tests put their own.
    std::function<std::optional<WinColor>(WinColor current)> AskColour;

Q_SIGNALS:
    void colourChanged(WinColor colour);

private:
    void onActivated(int index);
    int m_last = 0;
};
