#pragma once

#include <QDialog>
#include <QImage>

class QCheckBox;
class QRadioButton;
class QSpinBox;

// "Resize": resizes a picture by percentage or to an absolute size with Lanczos resampling. Made for one
// use. RotateGraphic turns a picture by 90, 180 or 270 degrees.
class TFrmResizeImage : public QDialog
{
    Q_OBJECT
public:
    explicit TFrmResizeImage(QWidget *parent = nullptr);

    // Shows the dialog for the picture and, on OK, replaces it by the resampled one. A target under
    // 1 × 1, over 32,767 a side or over 100 megapixels is refused with a message and the dialog stays.
    // False when nothing changed.
    bool ResizeGraphic(QImage &graphic);
    // Prepares the dialog for a picture of that size without showing it.
    void Prepare(QSize size);
    // The size OK would make.
    QSize TargetSize() const;

    void RefreshButtons();
    void seSizeChange(bool widthChanged);
    void chkMaintainClick();
    void sePercentChange();

    QRadioButton *ByPercentage = nullptr;
    QRadioButton *ByAbsoluteSize = nullptr;
    QSpinBox *sePercent = nullptr;
    QCheckBox *chkMaintain = nullptr;
    QSpinBox *seWidth = nullptr;
    QSpinBox *seHeight = nullptr;

    void accept() override;

private:
    QSize m_source;
    double m_aspect = 1.0;
};

// Turns the picture a quarter turn clockwise (90), counter-clockwise (270) or a half turn (180).
void RotateGraphic(QImage &graphic, int degrees);
