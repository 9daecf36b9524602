#pragma once

#include "analysis/tag_cloud_settings.h"
#include "platform/rtl/rtl.h"

#include <QDialog>
#include <QFont>

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QToolButton;
class TColorCombo;
class TnrWordCloud;

// "Tag Cloud Options": the chart window's word cloud coloured from a palette or a gradient (three colours,
// four preset schemes), its font, shadow, shape and where its words start. Changes act on the cloud at
// once; the colours, the font and the shadow size are kept in the program settings between runs.
// "Advance editing" ends the dialog with AdvancedEditing, "Close dialog" accepts it.
class TTagOptionsDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TTagOptionsDlg(QWidget *parent = nullptr);
    // The result of "Advance editing": the chart window then opens the chart editor.
    static constexpr int AdvancedEditing = 8;
    // Writes the settings.
    ~TTagOptionsDlg() override;

    // Gives a cloud the colouring and the font kept here.
    void ApplyTo(TnrWordCloud *cloud) const;
    // The settings as the controls hold them.
    TagCloudSettings Settings() const;
    // Asks for a font; the font dialog unless replaced (tests answer without a window).
    std::function<std::optional<QFont>(const QFont &font)> chooseFont;

    QTabWidget *Pager = nullptr;
    QRadioButton *isColorEach = nullptr;
    QComboBox *ColorPalette = nullptr;
    QRadioButton *isGradient = nullptr;
    QComboBox *ColorScheme = nullptr;
    TColorCombo *oEndColor = nullptr;
    QCheckBox *IsMiddle = nullptr;
    TColorCombo *oMiddleColor = nullptr;
    TColorCombo *oStartColor = nullptr;
    QToolButton *ChangeFont = nullptr;
    QLabel *Label3 = nullptr;
    QSpinBox *ShadowSize = nullptr;
    QCheckBox *isShadow = nullptr;
    QRadioButton *isRectangular = nullptr;
    QRadioButton *isEllipse = nullptr;
    QRadioButton *isFromCenter = nullptr;
    QRadioButton *isRandom = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void ColorSchemeChange();
    void colorChanged();
    void isGradientClick();
    void isColorEachClick();
    void ColorPaletteChange();
    void ChangeFontClick();
    void shapeClick();
    void showFont();
    TnrWordCloud *cloud() const;

    QFont m_font;
    WinColor m_fontColor = 0;
    bool m_loading = false;
};

extern TTagOptionsDlg *TagOptionsDlg;
