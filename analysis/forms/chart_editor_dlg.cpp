/*
 * Edits the points and titles of a bar chart while the chart stays the owner of the data. The
 * series page works on a copy of the chart's points: a change is made in the copy, handed back
 * through SetPoints and, where the list may be affected, followed by fillSeries, which rebuilds it
 * and reselects a row. Titles are written straight into the chart's look and take effect through
 * ApplyLook. The shared flag m_filling marks the times when the code itself sets the widgets, so
 * that the slots do not take this for user input. Changes apply at once; closing only ends the
 * dialog.
 */
#include "analysis/forms/chart_editor_dlg.h"

#include "analysis/forms/bar_chart_dlg.h"
#include "platform/rtl/rtl.h"
#include "platform/widgets/num_edit.h"

#include <QColorDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TChartEditorDlg::TChartEditorDlg(TBarChartDlg *chart, QWidget *parent)
    : QDialog(parent)
    , m_chart(chart)
{
    setObjectName(u"ChartEditor1"_s);
    setWindowTitle(tr("Edit descriptive chart"));
    // ColorBtnClick asks for a colour through this function. A cancelled QColorDialog returns an
    // invalid colour, which becomes nullopt, so the caller can tell it from a choice.
    chooseColor = [this](const QColor &colour) -> std::optional<QColor> {
        const QColor chosen = QColorDialog::getColor(colour, this, tr("Color"));
        return chosen.isValid() ? std::optional<QColor>(chosen) : std::nullopt;
    };
    Pager = new QTabWidget(this);
    Pager->setObjectName(u"Pager"_s);

    auto *seriesPage = new QWidget(Pager);
    SeriesList = new QListWidget(seriesPage);
    SeriesList->setObjectName(u"SeriesList"_s);
    DeleteBtn = new QPushButton(tr("Delete"), seriesPage);
    DeleteBtn->setObjectName(u"DeleteBtn"_s);
    DeleteBtn->setAutoDefault(false);
    SeriesTitle = new QLineEdit(seriesPage);
    SeriesTitle->setObjectName(u"SeriesTitle"_s);
    SeriesValue = new TNumEdit(seriesPage);
    SeriesValue->setObjectName(u"SeriesValue"_s);
    ColorBtn = new QPushButton(tr("Color..."), seriesPage);
    ColorBtn->setObjectName(u"ColorBtn"_s);
    ColorBtn->setAutoDefault(false);
    auto *fields = new QFormLayout;
    fields->addRow(tr("Title:"), SeriesTitle);
    fields->addRow(tr("Value:"), SeriesValue);
    fields->addRow(tr("Color:"), ColorBtn);
    auto *seriesSide = new QVBoxLayout;
    seriesSide->addLayout(fields);
    seriesSide->addWidget(DeleteBtn, 0, Qt::AlignLeft);
    seriesSide->addStretch(1);
    auto *seriesLayout = new QHBoxLayout(seriesPage);
    seriesLayout->addWidget(SeriesList, 1);
    seriesLayout->addLayout(seriesSide, 1);
    Pager->addTab(seriesPage, tr("Series"));

    auto *titlesPage = new QWidget(Pager);
    const auto titleEdit = [titlesPage](const QString &name) {
        auto *edit = new QLineEdit(titlesPage);
        edit->setObjectName(name);
        return edit;
    };
    ChartTitle = titleEdit(u"ChartTitle"_s);
    ValueTitle = titleEdit(u"ValueTitle"_s);
    ItemsTitle = titleEdit(u"ItemsTitle"_s);
    RightTitle = titleEdit(u"RightTitle"_s);
    auto *titles = new QFormLayout(titlesPage);
    titles->addRow(tr("Chart title:"), ChartTitle);
    titles->addRow(tr("Value axis title:"), ValueTitle);
    titles->addRow(tr("Items axis title:"), ItemsTitle);
    titles->addRow(tr("Right axis title:"), RightTitle);
    Pager->addTab(titlesPage, tr("Titles"));

    CloseBtn = new QPushButton(tr("Close"), this);
    CloseBtn->setObjectName(u"CloseBtn"_s);
    // Enter in a field applies it; only Close (or Escape) ends the editor.
    CloseBtn->setAutoDefault(false);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(CloseBtn);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Pager, 1);
    layout->addLayout(buttons);
    resize(520, 360);

    if (m_chart) {
        const QScopedValueRollback<bool> filling(m_filling, true);
        const ChartLook &look = m_chart->Look();
        ChartTitle->setText(look.title);
        ValueTitle->setText(look.valueTitle);
        ItemsTitle->setText(look.itemsTitle);
        RightTitle->setText(look.rightTitle);
    }
    // Also called without a chart: the list is then empty and showSeries disables the series
    // controls.
    fillSeries(0);

    connect(SeriesList, &QListWidget::currentRowChanged, this, &TChartEditorDlg::showSeries);
    connect(DeleteBtn, &QPushButton::clicked, this, &TChartEditorDlg::DeleteBtnClick);
    // These fields apply on Enter or when they lose the focus, not at each key: changeSeries
    // refills the list and the fields, which would disturb the typing.
    connect(SeriesTitle, &QLineEdit::editingFinished, this, &TChartEditorDlg::changeSeries);
    connect(SeriesValue, &QLineEdit::editingFinished, this, &TChartEditorDlg::changeSeries);
    connect(ColorBtn, &QPushButton::clicked, this, &TChartEditorDlg::ColorBtnClick);
    // textEdited comes from the user's typing and not from setText, so the chart follows a title
    // key by key.
    for (QLineEdit *edit : {ChartTitle, ValueTitle, ItemsTitle, RightTitle})
        connect(edit, &QLineEdit::textEdited, this, &TChartEditorDlg::changeTitles);
    connect(CloseBtn, &QPushButton::clicked, this, &QDialog::accept);
}

void TChartEditorDlg::fillSeries(int selected)
{
    {
        // The inner scope ends the rollback before showSeries is called; with m_filling still
        // true, showSeries would return at once and leave the fields with the old series.
        const QScopedValueRollback<bool> filling(m_filling, true);
        SeriesList->clear();
        if (m_chart) {
            for (const ChartPoint &point : m_chart->Points())
                SeriesList->addItem(point.label);
        }
        // Keeps the selection inside the list. Deleting the last of three series calls this with
        // 2, the count is now 2, and row 1 is selected; an empty list gives -1, no selection.
        SeriesList->setCurrentRow(std::min(selected, SeriesList->count() - 1));
    }
    showSeries();
}

// Brings the fields in line with the selected row. Without a valid row they are cleared and
// disabled, together with the Delete and Color buttons.
void TChartEditorDlg::showSeries()
{
    if (m_filling)
        return;
    const int row = SeriesList->currentRow();
    const bool chosen = m_chart && row >= 0 && row < m_chart->Points().size();
    for (QWidget *control : std::initializer_list<QWidget *>{DeleteBtn, SeriesTitle, SeriesValue, ColorBtn})
        control->setEnabled(chosen);
    // Covers the clearing as well as the filling below, so neither can pass through changeSeries
    // into the chart.
    const QScopedValueRollback<bool> filling(m_filling, true);
    if (!chosen) {
        SeriesTitle->clear();
        SeriesValue->clear();
        return;
    }
    const ChartPoint &point = m_chart->Points().at(row);
    SeriesTitle->setText(point.label);
    SeriesValue->SetValue(point.value);
}

void TChartEditorDlg::DeleteBtnClick()
{
    const int row = SeriesList->currentRow();
    if (!m_chart || row < 0 || row >= m_chart->Points().size())
        return;
    QList<ChartPoint> points = m_chart->Points();
    points.removeAt(row);
    m_chart->SetPoints(points);
    // The same index now belongs to the series that followed the deleted one, so pressing Delete
    // again goes on down the list.
    fillSeries(row);
}

// Takes over title and value together, whichever field was left. The row is checked against the
// chart's points, since it indexes the copy directly.
void TChartEditorDlg::changeSeries()
{
    const int row = SeriesList->currentRow();
    if (m_filling || !m_chart || row < 0 || row >= m_chart->Points().size())
        return;
    QList<ChartPoint> points = m_chart->Points();
    ChartPoint &point = points[row];
    const QString title = SeriesTitle->text();
    // A title cleared away keeps the one it had: a series without a title could not be told apart.
    if (!Trim(title).isEmpty())
        point.label = title;
    point.value = SeriesValue->GetValue();
    // editingFinished also comes when a field merely loses the focus; with nothing changed, the
    // chart is not set again and the list is not rebuilt.
    if (points == m_chart->Points())
        return;
    m_chart->SetPoints(points);
    fillSeries(row);
}

void TChartEditorDlg::ColorBtnClick()
{
    const int row = SeriesList->currentRow();
    // The chooser is tested as well, because calling an empty std::function throws.
    if (!m_chart || !chooseColor || row < 0 || row >= m_chart->Points().size())
        return;
    QList<ChartPoint> points = m_chart->Points();
    // The chooser starts from the colour PointColor gives for this row; a cancelled choice returns
    // before the chart is touched.
    const std::optional<QColor> chosen = chooseColor(m_chart->PointColor(row));
    if (!chosen)
        return;
    points[row].color = ColorToWin(*chosen);
    // No refill follows, since the list shows labels and none of the fields shows the colour.
    m_chart->SetPoints(points);
}

void TChartEditorDlg::changeTitles()
{
    if (m_filling || !m_chart)
        return;
    // A reference, so the assignments below change the chart's own look. All four titles are
    // copied whichever was edited, and ApplyLook follows once they are all in.
    ChartLook &look = m_chart->Look();
    look.title = ChartTitle->text();
    look.valueTitle = ValueTitle->text();
    look.itemsTitle = ItemsTitle->text();
    look.rightTitle = RightTitle->text();
    m_chart->ApplyLook();
}
