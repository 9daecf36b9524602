#pragma once

#include "analysis/chart_data.h"
#include "analysis/chart_shapes.h"
#include "output/picture_output.h"

#include <QChart>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <optional>
#include <memory>

class QAction;
class QCheckBox;
class QChartView;
class QComboBox;
class QFrame;
class QMenu;
class QToolButton;
class QWidget;
class TnrWordCloud;
class ChartDepthItem;

// The table of the Coding Frequency window as the chart reads it: every row's cells (column 1 the code),
// which rows are selected, what the last count was made with and the document variables it counted in.
struct FrequencyChartTable
{
    QList<QStringList> cells;
    QList<bool> selected;
    QStringList documents;
};

// How the chart looks beyond its data: titles, the value axis' limits and grid, 3D and the bars' look.
// The options dialogs change it and the window draws it.
struct ChartLook
{
    QString title;
    QString valueTitle;
    QString itemsTitle;
    QString rightTitle;
    QFont titleFont;
    QFont valueTitleFont;
    QFont itemsTitleFont;
    QFont rightTitleFont;
    AxisScale scale;
    bool valueGrid = true;
    int gridStyle = 0;                 // "Solid line", "Dashed line", "Dotted line ", "Dash dot", "Dash dash dot"
    Chart3DOptions depth;
    int gradient = 0;                  // the "Gradient:" item, 0 "None"
};

// A slice of the pie or the donut as the window draws it: its angles, colour and label.
struct ChartSlice
{
    PieSlice angles;
    QColor color;
    QString label;
};

// "Chart": the distribution of codes as vertical bars, horizontal bars, a pie, a donut or a word cloud,
// from the rows chosen in Coding Frequency or from the codes of the main window's document. Made once at
// start-up and shown modally; saved, copied and printed through the output commands.
class TBarChartDlg : public QDialog, public OutputChart
{
    Q_OBJECT
public:
    explicit TBarChartDlg(QWidget *parent = nullptr);
    // Writes the bar settings to the program settings.
    ~TBarChartDlg() override;

    // Charts the rows the Coding Frequency window hands over.
    void DisplayFrequency(const FrequencyChartTable &table);
    // Charts the codes of the main window's document; sender must be the main window, any other gives
    // "no data source".
    void DisplayChart(QWidget *sender);
    // The measure lists after a count of the Coding Frequency window.
    void AdjustLists(bool coverage, bool words, bool pixels);
    // The codes "Retrieve segments..." retrieves and the documents to retrieve them in; the item stays
    // hidden while it is unset.
    std::function<void(const QString &codes, const QStringList &documents)> RetrieveSegments;

    // What the option dialogs read and change.
    ChartLook &Look() { return m_look; }
    BarChartSettings &Settings() { return m_settings; }
    ChartView View() const { return m_view; }
    ChartSource Source() const { return m_source; }
    int PaletteIndex() const { return m_settings.palette; }
    void SetPaletteIndex(int index);
    bool ColorEach() const { return m_colorEach; }
    void SetColorEach(bool colorEach);
    // Sorts the points by value or label and draws them again.
    void SortPoints(bool byLabel, bool ascending);
    // Draws the chart again from the look and the settings.
    void ApplyLook();
    QChart *Chart() const { return m_chart; }
    // The front of a point's bar, in the chart's coordinates; empty outside the bar views.
    QRectF BarFront(int index) const;
    // The item axis as drawn: its labels, ticks and title; nothing outside the bar views.
    ItemAxisPlaces ItemAxis() const;
    // The slices drawn in the pie and donut views; none in the other views.
    QList<ChartSlice> Slices() const;
    TnrWordCloud *Cloud() const { return nrWordCloud1; }
    // Builds the cloud again from the points (the tag-cloud options' font change).
    void RebuildCloud();
    const QList<ChartPoint> &Points() const { return m_data.points; }
    // The chart shows these points (the chart editor deleted or changed some).
    void SetPoints(const QList<ChartPoint> &points);
    // The colour a point is drawn in.
    QColor PointColor(int index) const;
    // "Edit descriptive chart": the chart editor on this chart, shown modally.
    void ChartEditor1Click();
    // Replaces the chart editor's colour dialog (tests answer without a window).
    std::function<std::optional<QColor>(const QColor &colour)> chooseEditorColor;

    // OutputChart
    QSize chartSize() const override;
    void paintChart(QPainter &painter) const override;
    bool chartBorder() const override;
    void setChartBorder(bool shown) override;
    bool writeChartFile(const QString &fileName, QString *error) const override;
    bool hasChartFile() const override { return false; }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormActivate();
    void ShowChart();
    void syncMeasureLists();
    // Draws the current view from the points kept, or counts again when it plots another measure.
    void redrawView();
    // Draws the points in the current view, none highlighted.
    void drawPoints();
    void buildSeries();
    // An empty chart with the window's look and its own drawing item.
    QChart *newChart();
    void fillMeasureList(QComboBox *list, const QList<ChartMeasure> &measures);
    ChartMeasure currentMeasure() const;
    void switchView(ChartView view);
    void isWordCloud2Click();
    // Lays the cloud's words out, showing the layout as it goes.
    void generateCloud();
    void nrWordCloud1Progress();
    void ComputeDocumentCounts();
    void LoadAllCodes();
    void RefreshButtons();
    void stepCase(int direction);
    void pointClicked(int index, Qt::MouseButton button, QPoint globalPosition);
    void ResetPalette();
    void Search1Click();
    void Hide1Click();
    void CopyAsBitmap();
    void CopyAsMetafile();
    void SaveChartClick();
    void PrintBtnClick();
    void SpeedButton1Click();
    void toggleMenus();
    QColor pointColor(int index) const;
    QColor pointColor(int index, const QList<WinColor> &palette) const;

public:
    QToolButton *isVbar = nullptr;
    QToolButton *isHBar = nullptr;
    QToolButton *isPie = nullptr;
    QToolButton *isDonut = nullptr;
    QToolButton *isWordCloud2 = nullptr;
    QFrame *DescPanel = nullptr;
    QComboBox *TheLeftAxis = nullptr;
    QComboBox *TheLeftAxis2 = nullptr;
    QCheckBox *isOthers = nullptr;
    QFrame *DocPanel = nullptr;
    QCheckBox *chkViewUncoded = nullptr;
    QCheckBox *isPercent = nullptr;
    QCheckBox *isAllCodes = nullptr;
    QToolButton *PreviousCaseBtn = nullptr;
    QToolButton *NextCaseBtn = nullptr;
    QToolButton *View3D = nullptr;
    QToolButton *ReorderBtn = nullptr;
    QToolButton *PaletteBtn = nullptr;
    QToolButton *isVertical = nullptr;
    QToolButton *SpeedButton1 = nullptr;
    QToolButton *CopyChart = nullptr;
    QToolButton *SaveChart = nullptr;
    QToolButton *PrintBtn = nullptr;
    QChartView *BarChart = nullptr;
    TnrWordCloud *nrWordCloud1 = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QMenu *PopupMenu2 = nullptr;
    QMenu *PopupMenu3 = nullptr;
    QAction *Search1 = nullptr;
    QAction *Hide1 = nullptr;

private:
    QWidget *m_toolbar = nullptr;
    QChart *m_chart = nullptr;
    std::unique_ptr<QChart> m_retiredChart;
    ChartDepthItem *m_depthItem = nullptr;
    ChartSource m_source = ChartSource::None;
    ChartView m_view = ChartView::VerticalBars;
    ChartView m_previousView = ChartView::VerticalBars;
    bool m_refreshPending = false;
    int m_savedPalette = 2;
    int m_clickedIndex = -1;
    QString m_selectedLabel;
    QString m_lastClickedWord;
    QElapsedTimer m_cloudPainted;   // since the cloud last showed a layout's progress
    int m_labelAngleMode = 0;
    CategoryLabelPlan m_labelPlan;   // how the item labels are drawn now
    bool m_colorEach = false;
    bool m_border = false;
    bool m_menusHidden = false;
    bool m_firstShow = true;
    ChartMeasureLists m_measures;
    QStringList m_savedRoundItems;
    FrequencyChartTable m_frequency;
    DocumentCounts m_documentCounts;
    QStringList m_allCodes;
    ChartData m_data;
    int m_dataColumn = -1;   // the column of the frequency table the points were read from
    ChartLook m_look;
    BarChartSettings m_settings;
    // 3D rotation by the mouse.
    bool m_rotating = false;
    bool m_rebuildQueued = false;   // a rebuild after a resize is on its way
    QPoint m_rotateStart;
    int m_startRotation = 0;
    int m_startElevation = 0;
};

extern TBarChartDlg *BarChartDlg;
