#pragma once

#include "store/coding/code_view_colours.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QRadioButton;
class TColorCombo;

// "Highlight Settings": the colours of the Highlight mode and the options of the Code colors mode. It opens
// at the settings in force; every change is shown at once (Changed), OK keeps them, Cancel gives the
// previous ones back.
class THighlightSettingsDlg : public QDialog
{
    Q_OBJECT

public:
    explicit THighlightSettingsDlg(const CodeHighlightSettings &settings, QWidget *parent = nullptr);

    // The settings the controls show.
    CodeHighlightSettings Settings() const;
    // OK: the settings the controls show become the kept ones.
    void BitBtn1Click();
    CodeHighlightSettings Kept() const { return m_kept; }

    // A control changed: the editor shows Settings() at once.
    std::function<void(const CodeHighlightSettings &settings)> Changed;

    TColorCombo *FontColor = nullptr;
    TColorCombo *BackgroundColor = nullptr;
    QRadioButton *isBackground = nullptr;
    QRadioButton *isFont = nullptr;
    QCheckBox *isBold = nullptr;

private:
    void isBackgroundClick();
    CodeHighlightSettings m_kept;
};
