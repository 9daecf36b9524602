#pragma once

#include "mainwin/picture_transform.h"

#include <QDialog>
#include <QList>

#include <functional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QSlider;
class QSpinBox;
class QToolButton;

// "Highlight & Framing options": renders the coded areas onto the shown picture (pixel effects inside
// or outside the areas, frames or contours around them) and is the dialog of those settings, kept with
// the form state. Its changes apply at once.
class TGrHighLight : public QDialog
{
    Q_OBJECT
public:
    explicit TGrHighLight(QWidget *parent = nullptr);
    ~TGrHighLight() override;

    void ClearAreas() { Areas.clear(); }
    void AddArea(int x1, int y1, int x2, int y2, const QString &code, WinColor colour);
    // Renders the areas onto image with the dialog's settings; a render that starts while another runs
    // returns at once. Without areas the picture stays as it is: there is nothing to set off, and an effect
    // "outside" them would grey the whole picture.
    void UpdateImage(QImage &image);
    // Applies the settings at once: enables the framing controls, then tells the view (OnApply) whether
    // "ON" is down, so that it sets "Show coded areas" and redraws.
    void ApplyChange();
    // Presses "ON" or "OFF" without applying.
    void SetOn(bool on);
    bool IsOn() const;
    HighlightSettings Settings() const;

    std::function<void(bool on)> OnApply;
    QList<HighlightArea> Areas;

    QToolButton *OnBtn = nullptr;
    QToolButton *OffBtn = nullptr;
    QGroupBox *EffectType = nullptr;
    QRadioButton *NoEffect = nullptr;
    QRadioButton *Brightness = nullptr;
    QRadioButton *Grayscale = nullptr;
    QGroupBox *Direction = nullptr;
    QRadioButton *Lighter = nullptr;
    QRadioButton *Darker = nullptr;
    QSlider *Strength = nullptr;
    QGroupBox *Location = nullptr;
    QRadioButton *Inside = nullptr;
    QRadioButton *Outside = nullptr;
    QGroupBox *FrameType = nullptr;
    QRadioButton *NoFrame = nullptr;
    QRadioButton *FrameBox = nullptr;
    QRadioButton *Contour = nullptr;
    QRadioButton *CodeContour = nullptr;
    QLabel *SizeLabel = nullptr;
    QSpinBox *FrameSize = nullptr;
    QGroupBox *ColourChoice = nullptr;
    QRadioButton *CodeColor = nullptr;
    QRadioButton *SingleColor = nullptr;
    QComboBox *ColorCombo = nullptr;

private:
    bool m_rendering = false;
};
