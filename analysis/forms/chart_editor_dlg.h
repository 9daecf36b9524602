#pragma once

#include <QColor>
#include <QDialog>

#include <functional>
#include <optional>

class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class TBarChartDlg;
class TNumEdit;

// "Edit descriptive chart": the chart window's series and titles. Each series is one bar (one slice, one
// word of the cloud) with its title, value and colour; a series can be deleted or changed. The titles are
// the chart's and its axes'. Every change acts on the chart at once; Close ends the dialog.
class TChartEditorDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TChartEditorDlg(TBarChartDlg *chart, QWidget *parent = nullptr);

    // Asks for a colour starting from colour; the colour dialog unless replaced (tests answer without a
    // window).
    std::function<std::optional<QColor>(const QColor &colour)> chooseColor;

    QTabWidget *Pager = nullptr;
    // "Series"
    QListWidget *SeriesList = nullptr;
    QPushButton *DeleteBtn = nullptr;
    QLineEdit *SeriesTitle = nullptr;
    TNumEdit *SeriesValue = nullptr;
    QPushButton *ColorBtn = nullptr;
    // "Titles"
    QLineEdit *ChartTitle = nullptr;
    QLineEdit *ValueTitle = nullptr;
    QLineEdit *ItemsTitle = nullptr;
    QLineEdit *RightTitle = nullptr;
    QPushButton *CloseBtn = nullptr;

    // Deletes the selected series from the chart.
    void DeleteBtnClick();
    // Gives the selected series the title and value of the edit boxes.
    void changeSeries();
    void ColorBtnClick();
    // Gives the chart the titles of the edit boxes.
    void changeTitles();

private:
    void fillSeries(int selected);
    void showSeries();

    TBarChartDlg *m_chart = nullptr;
    bool m_filling = false;
};
