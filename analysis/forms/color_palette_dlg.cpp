/*
 * Offers the chart palettes by name and previews the chosen one as a pie. SetPalette loads the
 * current state into the controls and then runs the dialog modally. While it is open, the two
 * handlers push each choice straight into the bar chart window when the mode is 1; in another mode
 * only the preview changes.
 */
#include "analysis/forms/color_palette_dlg.h"

#include "analysis/chart_data.h"
#include "analysis/forms/bar_chart_dlg.h"

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPieSeries>
#include <QPieSlice>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TColorPaletteDlg *ColorPaletteDlg = nullptr;

TColorPaletteDlg::TColorPaletteDlg(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"ColorPaletteDlg"_s);
    setWindowTitle(tr("Chart colors"));
    ColorPalette = new QComboBox(this);
    ColorPalette->setObjectName(u"ColorPalette"_s);
    ColorPalette->addItems(ChartPaletteNames());
    auto *chart = new QChart;
    chart->legend()->hide();
    chart->setMargins(QMargins(0, 0, 0, 0));
    m_preview = new QPieSeries(chart);
    chart->addSeries(m_preview);
    Chart1 = new QChartView(chart, this);
    Chart1->setObjectName(u"Chart1"_s);
    Chart1->setRenderHint(QPainter::Antialiasing);
    Chart1->setMinimumSize(180, 180);
    isColorEach = new QCheckBox(tr("Color each"), this);
    isColorEach->setObjectName(u"isColorEach"_s);
    isColorEach->hide();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Chart colors:"), this));
    layout->addWidget(ColorPalette);
    layout->addWidget(Chart1, 1);
    layout->addWidget(isColorEach);
    // QComboBox::activated fires for the user's choices only, so the setCurrentIndex call in
    // SetPalette does not reach this handler. That is why SetPalette fills the preview itself.
    connect(ColorPalette, &QComboBox::activated, this, &TColorPaletteDlg::ColorPaletteChange);
    connect(isColorEach, &QCheckBox::clicked, this, &TColorPaletteDlg::isColorEachClick);
}

int TColorPaletteDlg::SetPalette(int mode, int index)
{
    m_paletteMode = mode;
    isColorEach->setVisible(mode == 1 && BarChartDlg && !IsRoundView(BarChartDlg->View()));
    if (BarChartDlg)
        isColorEach->setChecked(BarChartDlg->ColorEach());
    // Palette numbers start at 1 and combo rows at 0: index 5 selects row 4, index 0 gives -1 and
    // is clamped to row 0, and a number past the end selects the last row.
    ColorPalette->setCurrentIndex(std::clamp(index - 1, 0, ColorPalette->count() - 1));
    m_preview->clear();
    for (const WinColor color : ChartPaletteColors(ColorPalette->currentIndex() + 1))
        m_preview->append(QString(), 100)->setColor(ColorFromWin(color));
    return exec();
}

void TColorPaletteDlg::ColorPaletteChange()
{
    const int index = ColorPalette->currentIndex() + 1;
    m_preview->clear();
    // Each colour gets the same value, 100, so the slices come out equal.
    for (const WinColor color : ChartPaletteColors(index))
        m_preview->append(QString(), 100)->setColor(ColorFromWin(color));
    if (m_paletteMode == 1 && BarChartDlg)
        BarChartDlg->SetPaletteIndex(index);
}

void TColorPaletteDlg::isColorEachClick()
{
    if (m_paletteMode == 1 && BarChartDlg)
        BarChartDlg->SetColorEach(isColorEach->isChecked());
}
