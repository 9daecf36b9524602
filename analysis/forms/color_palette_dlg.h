#pragma once

#include <QDialog>

class QCheckBox;
class QChart;
class QChartView;
class QComboBox;
class QPieSeries;

// The colour palette chooser: the chart's palette from a list, shown on a small pie of the palette's
// colours; for the chart window's bars, "Color each" gives every bar its own colour. Changes act at once.
class TColorPaletteDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TColorPaletteDlg(QWidget *parent = nullptr);

    // Shows the chooser modally on palette index (1 to 21; 0, the chart's own, shows the first); mode 1 acts
    // on the chart window.
    int SetPalette(int mode, int index);

    QComboBox *ColorPalette = nullptr;
    QChartView *Chart1 = nullptr;
    QCheckBox *isColorEach = nullptr;

private:
    void ColorPaletteChange();
    void isColorEachClick();

    int m_paletteMode = 0;
    QPieSeries *m_preview = nullptr;
};

extern TColorPaletteDlg *ColorPaletteDlg;
