/*
 * Edits the look and the settings of the chart window's chart through four tabs: value axis,
 * titles, 3D view and style. SetChartConfig copies the chart's state into the controls and notes
 * whether its bars are horizontal or its view is round; it has to run before the user touches
 * anything, since the constructor leaves the controls unfilled. From then on each change goes
 * through ApplyChartConfig, apply3D or applyStyle, which write their group of controls back and
 * call ApplyLook on the chart. m_busy keeps these three silent while the controls are being
 * filled.
 */
#include "analysis/forms/chart_options_dlg.h"

#include "analysis/forms/bar_chart_dlg.h"
#include "platform/rtl/num_text.h"
#include "platform/widgets/color_combo.h"
#include "platform/widgets/num_edit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleValidator>
#include <QFontDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The range also limits what can reach the chart: setValue clamps a value outside it, and the
// apply methods read the clamped number back.
QSpinBox *spin(QWidget *parent, const char *name, int low, int high)
{
    auto *box = new QSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setRange(low, high);
    return box;
}

QLineEdit *numberEdit(QWidget *parent, const char *name)
{
    auto *edit = new TNumEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMaxLength(10);
    return edit;
}

// Ten significant digits hide binary rounding and drop trailing zeros: 0.1 + 0.2 shows as 0.3, and
// 2.5 as 2,5 where the separator is a comma. numberOf reads the same form back.
QString numberText(double value)
{
    return QString::number(value, 'g', 10).replace(u'.', LocaleDecimalSeparator());
}

std::optional<double> numberOf(const QString &text)
{
    bool ok = false;
    const double value = QString(text).replace(LocaleDecimalSeparator(), u'.').toDouble(&ok);
    return ok && std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

} // namespace

TChartOptions3::TChartOptions3(TBarChartDlg *chart, QWidget *parent)
    : QDialog(parent)
    , m_chart(chart)
{
    setObjectName(u"ChartOptions3"_s);
    setWindowTitle(tr("Chart options"));
    // Cancel in the font dialog gives nullopt, which chooseTitleFont takes as leaving the font
    // alone.
    chooseFont = [this](const QFont &font) -> std::optional<QFont> {
        bool ok = false;
        const QFont chosen = QFontDialog::getFont(&ok, font, this, tr("Font"));
        return ok ? std::optional<QFont>(chosen) : std::nullopt;
    };
    Pager = new QTabWidget(this);
    Pager->setObjectName(u"Pager"_s);

    auto *axisPage = new QWidget(Pager);
    auto *limits = new QGroupBox(tr("Limits"), axisPage);
    MinX = numberEdit(limits, "MinX");
    MaxX = numberEdit(limits, "MaxX");
    GapX = numberEdit(limits, "GapX");
    auto *limitsLayout = new QFormLayout(limits);
    limitsLayout->addRow(tr("&Minimum:"), MinX);
    limitsLayout->addRow(tr("Ma&ximum:"), MaxX);
    limitsLayout->addRow(tr("In&crement:"), GapX);
    auto *grid = new QGroupBox(tr("Grid"), axisPage);
    VertGrid = new QCheckBox(tr("&Show grid"), grid);
    VertGrid->setObjectName(u"VertGrid"_s);
    GridStyleX = new QComboBox(grid);
    GridStyleX->setObjectName(u"GridStyleX"_s);
    // The position in this list is the number kept in look.gridStyle, so the order of the items
    // must not change.
    GridStyleX->addItems({tr("Solid line"), tr("Dashed line"), tr("Dotted line "), tr("Dash dot"), tr("Dash dash dot")});
    auto *gridLayout = new QVBoxLayout(grid);
    gridLayout->addWidget(VertGrid);
    gridLayout->addWidget(GridStyleX);
    auto *axisLayout = new QHBoxLayout(axisPage);
    axisLayout->addWidget(limits);
    axisLayout->addWidget(grid);
    Pager->addTab(axisPage, tr("Left Axis"));

    auto *titlesPage = new QWidget(Pager);
    auto *titlesLayout = new QGridLayout(titlesPage);
    auto *radios = new QVBoxLayout;
    TopRadio = new QRadioButton(tr("&Top"), titlesPage);
    TopRadio->setObjectName(u"TopRadio"_s);
    BottomRadio = new QRadioButton(tr("&Bottom"), titlesPage);
    BottomRadio->setObjectName(u"BottomRadio"_s);
    LeftRadio = new QRadioButton(tr("&Left"), titlesPage);
    LeftRadio->setObjectName(u"LeftRadio"_s);
    RightRadio = new QRadioButton(tr("&Right"), titlesPage);
    RightRadio->setObjectName(u"RightRadio"_s);
    for (QRadioButton *radio : {TopRadio, BottomRadio, LeftRadio, RightRadio}) {
        radios->addWidget(radio);
        // toggled comes from the button that goes off as well as from the one that comes on.
        // showTitle works from the state of all four, so the extra call does no harm.
        connect(radio, &QRadioButton::toggled, this, &TChartOptions3::showTitle);
    }
    radios->addStretch(1);
    titlesLayout->addLayout(radios, 0, 0, 2, 1);
    // These four arrays share one order: top, bottom, left, right. showTitle and chooseTitleFont
    // rely on the same order, so a change here must be made there too.
    const char *memoNames[] = {"TopTitle", "BottomTitle", "LeftTitle", "RightTitle"};
    const char *fontNames[] = {"SB1", "SB2", "SB3", "SB4"};
    QPlainTextEdit **memos[] = {&TopTitle, &BottomTitle, &LeftTitle, &RightTitle};
    QToolButton **fonts[] = {&SB1, &SB2, &SB3, &SB4};
    for (int i = 0; i < 4; ++i) {
        *memos[i] = new QPlainTextEdit(titlesPage);
        (*memos[i])->setObjectName(QString::fromLatin1(memoNames[i]));
        // All four memos lie in the same grid cell, and the font buttons in the cell below;
        // showTitle leaves one pair visible.
        titlesLayout->addWidget(*memos[i], 0, 1);
        // textChanged also fires for setPlainText, unlike the textEdited of the limit boxes, so
        // filling the memos depends on m_busy.
        connect(*memos[i], &QPlainTextEdit::textChanged, this, &TChartOptions3::ApplyChartConfig);
        *fonts[i] = new QToolButton(titlesPage);
        (*fonts[i])->setObjectName(QString::fromLatin1(fontNames[i]));
        (*fonts[i])->setText(tr("Font..."));
        titlesLayout->addWidget(*fonts[i], 1, 1, Qt::AlignLeft);
        connect(*fonts[i], &QToolButton::clicked, this, [this, i] { chooseTitleFont(i); });
    }
    Pager->addTab(titlesPage, tr("Titles"));

    auto *depthPage = new QWidget(Pager);
    auto *depthLayout = new QFormLayout(depthPage);
    isOrthogonal = new QCheckBox(tr("Orthogonal"), depthPage);
    isOrthogonal->setObjectName(u"isOrthogonal"_s);
    Zoom3D = spin(depthPage, "Zoom3D", 1, 150);
    Pct3D = spin(depthPage, "Pct3D", 1, 100);
    Perspective3D = spin(depthPage, "Perspective3D", 0, 100);
    Dark3D = new QCheckBox(tr("Bar shadow"), depthPage);
    Dark3D->setObjectName(u"Dark3D"_s);
    BarWidth = spin(depthPage, "BarWidth", 1, 100);
    BarDepth = spin(depthPage, "BarDepth", 1, 100);
    // These labels are members because they change with the chart: they are hidden along with
    // their spin box or, for the depth, renamed.
    PerspectiveLabel = new QLabel(tr("Perspective:"), depthPage);
    BarWidthLabel = new QLabel(tr("Bar width:"), depthPage);
    BarDepthLabel = new QLabel(tr("Bar depth:"), depthPage);
    depthLayout->addRow(isOrthogonal);
    depthLayout->addRow(tr("Zoom:"), Zoom3D);
    depthLayout->addRow(tr("3D Percent:"), Pct3D);
    depthLayout->addRow(PerspectiveLabel, Perspective3D);
    depthLayout->addRow(Dark3D);
    depthLayout->addRow(BarWidthLabel, BarWidth);
    depthLayout->addRow(BarDepthLabel, BarDepth);
    Pager->addTab(depthPage, tr("3D View"));

    auto *stylePage = new QWidget(Pager);
    auto *styleLayout = new QFormLayout(stylePage);
    StyleList = new QComboBox(stylePage);
    StyleList->setObjectName(u"StyleList"_s);
    // The style's number travels as item data, so the order of the styles is free. Gradients and
    // grid styles, by contrast, are stored by their position in the list.
    for (const BarStyleItem &item : BarStyleItems())
        StyleList->addItem(item.text, int(item.style));
    GradientList = new QComboBox(stylePage);
    GradientList->setObjectName(u"GradientList"_s);
    GradientList->addItems(GradientItems());
    isOutline = new QCheckBox(tr("Visible"), stylePage);
    isOutline->setObjectName(u"isOutline"_s);
    OutlineColor = new TColorCombo(stylePage);
    OutlineColor->setObjectName(u"OutlineColor"_s);
    styleLayout->addRow(tr("Style:"), StyleList);
    styleLayout->addRow(tr("Gradient:"), GradientList);
    styleLayout->addRow(tr("Outline:"), isOutline);
    styleLayout->addRow(tr("Color:"), OutlineColor);
    Pager->addTab(stylePage, tr("Style"));

    SpeedButton1 = new QPushButton(tr("Advanced chart editing"), this);
    SpeedButton1->setObjectName(u"SpeedButton1"_s);
    // Push buttons in a QDialog are auto-default, so without this Enter in a limit box would press
    // the button and end the dialog.
    SpeedButton1->setAutoDefault(false);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(Pager, 1);
    auto *side = new QVBoxLayout;
    side->addWidget(SpeedButton1);
    side->addStretch(1);
    layout->addLayout(side);
    connect(SpeedButton1, &QPushButton::clicked, this, [this] { done(AdvancedEditing); });

    for (QLineEdit *edit : {MinX, MaxX, GapX})
        connect(edit, &QLineEdit::textEdited, this, &TChartOptions3::ApplyChartConfig);
    connect(VertGrid, &QCheckBox::toggled, this, &TChartOptions3::ApplyChartConfig);
    connect(GridStyleX, &QComboBox::activated, this, &TChartOptions3::ApplyChartConfig);
    // Connected after the ranges are set: raising the minimum to 1 moves a new spin box from 0 to
    // 1 and emits valueChanged, which would write unfilled controls into the chart.
    for (QSpinBox *box : {Zoom3D, Pct3D, Perspective3D, BarWidth, BarDepth})
        connect(box, &QSpinBox::valueChanged, this, &TChartOptions3::apply3D);
    connect(isOrthogonal, &QCheckBox::toggled, this, &TChartOptions3::apply3D);
    connect(Dark3D, &QCheckBox::toggled, this, &TChartOptions3::apply3D);
    connect(StyleList, &QComboBox::activated, this, [this] {
        // A style sets the gradient of its kind, and the gradient list shows none afterwards.
        const QSignalBlocker block(GradientList);
        // Has to come before applyStyle, which reads this list and stores its index as the chart's
        // gradient.
        GradientList->setCurrentIndex(0);
        applyStyle();
    });
    connect(GradientList, &QComboBox::activated, this, &TChartOptions3::applyStyle);
    connect(isOutline, &QCheckBox::toggled, this, &TChartOptions3::applyStyle);
    connect(OutlineColor, &TColorCombo::colorChanged, this, &TChartOptions3::applyStyle);
}

void TChartOptions3::SetChartConfig()
{
    if (!m_chart)
        return;
    // Without the flag the first setPlainText would run ApplyChartConfig, which would store the
    // still empty memos over the axis titles before they were read. The rollback restores the flag
    // on leaving.
    const QScopedValueRollback<bool> busy(m_busy, true);
    // Both flags are set here and nowhere else; the apply methods and chooseTitleFont depend on
    // them to pick the right fields.
    m_horizontal = m_chart->View() == ChartView::HorizontalBars;
    m_round = IsRoundView(m_chart->View());
    const ChartLook &look = m_chart->Look();
    const BarChartSettings &settings = m_chart->Settings();
    TopTitle->setPlainText(look.title);
    // The axis at the left and the one at the bottom swap with the horizontal bars.
    LeftTitle->setPlainText(m_horizontal ? look.itemsTitle : look.valueTitle);
    BottomTitle->setPlainText(m_horizontal ? look.valueTitle : look.itemsTitle);
    RightTitle->setPlainText(look.rightTitle);
    // The limits are those of the value axis wherever it lies, so with horizontal bars they belong
    // to the bottom axis and the tab is renamed below.
    MinX->setText(numberText(look.scale.minimum));
    MaxX->setText(numberText(look.scale.maximum));
    GapX->setText(numberText(look.scale.increment));
    VertGrid->setChecked(look.valueGrid);
    GridStyleX->setCurrentIndex(look.gridStyle);

    // Tabs are addressed by position, in the order the constructor adds them: 0 axis, 1 titles, 2
    // 3D view, 3 style.
    Pager->setTabEnabled(2, look.depth.view3D || m_chart->View3D->isChecked());
    if (m_horizontal)
        Pager->setTabText(0, tr("Bottom axis"));
    // A round view gets no axis tab, so the dialog moves on to the titles. The depth box stays in
    // use, for the pie.
    if (m_round) {
        Pager->setTabEnabled(0, false);
        Pager->setCurrentIndex(1);
        BarDepthLabel->setText(tr("Pie depth"));
    }
    Zoom3D->setValue(look.depth.zoom);
    Perspective3D->setValue(look.depth.perspective);
    Pct3D->setValue(look.depth.percent);
    isOrthogonal->setChecked(look.depth.orthogonal);
    // Repeated from apply3D, which returns early while m_busy is set and so cannot do it during
    // filling.
    PerspectiveLabel->setVisible(!look.depth.orthogonal);
    Perspective3D->setVisible(!look.depth.orthogonal);
    for (QWidget *widget : std::initializer_list<QWidget *>{Dark3D, BarWidth, BarWidthLabel})
        widget->setVisible(!m_round);
    isOutline->setChecked(settings.outline);
    OutlineColor->setColor(settings.outlineColor);
    Dark3D->setChecked(settings.dark3D);
    BarWidth->setValue(settings.barWidth);
    BarDepth->setValue(settings.barDepth);
    // findData gives -1 for a style that is not in the list; the first item is then shown.
    StyleList->setCurrentIndex(std::max(0, StyleList->findData(int(settings.style))));
    GradientList->setCurrentIndex(look.gradient);
    TopRadio->setChecked(true);
    // Called directly because setChecked emits nothing when the top button is already checked, as
    // on a second call.
    showTitle();
}

void TChartOptions3::showTitle()
{
    const QRadioButton *radios[] = {TopRadio, BottomRadio, LeftRadio, RightRadio};
    QPlainTextEdit *memos[] = {TopTitle, BottomTitle, LeftTitle, RightTitle};
    QToolButton *fonts[] = {SB1, SB2, SB3, SB4};
    for (int i = 0; i < 4; ++i) {
        memos[i]->setVisible(radios[i]->isChecked());
        fonts[i]->setVisible(radios[i]->isChecked());
    }
}

// Runs at every keystroke and reads the axis and title tabs as a whole, so it has to cope with
// numbers that are only half typed.
void TChartOptions3::ApplyChartConfig()
{
    if (m_busy || !m_chart)
        return;
    ChartLook &look = m_chart->Look();
    look.title = TopTitle->toPlainText();
    (m_horizontal ? look.itemsTitle : look.valueTitle) = LeftTitle->toPlainText();
    (m_horizontal ? look.valueTitle : look.itemsTitle) = BottomTitle->toPlainText();
    look.rightTitle = RightTitle->toPlainText();
    // Limits that do not make an axis are left as they were.
    const std::optional<double> minimum = numberOf(MinX->text());
    const std::optional<double> maximum = numberOf(MaxX->text());
    const std::optional<double> increment = numberOf(GapX->text());
    // The two limits are stored together or not at all. With a minimum of 10, retyping the maximum
    // as 120 passes through 1, which is refused, then 12 and 120, which are both stored.
    if (minimum && maximum && *maximum > *minimum) {
        look.scale.minimum = *minimum;
        look.scale.maximum = *maximum;
    }
    // Judged apart from the limits: a step of zero or less keeps the old one, even when new limits
    // were just taken.
    if (increment && *increment > 0)
        look.scale.increment = *increment;
    look.valueGrid = VertGrid->isChecked();
    look.gridStyle = std::max(0, GridStyleX->currentIndex());
    m_chart->ApplyLook();
}

// Stores the 3D tab, partly in the look and partly in the bar settings, and keeps the perspective
// row hidden while the view is orthogonal.
void TChartOptions3::apply3D()
{
    if (m_busy || !m_chart)
        return;
    ChartLook &look = m_chart->Look();
    look.depth.zoom = Zoom3D->value();
    look.depth.percent = Pct3D->value();
    look.depth.perspective = Perspective3D->value();
    look.depth.orthogonal = isOrthogonal->isChecked();
    PerspectiveLabel->setVisible(!look.depth.orthogonal);
    Perspective3D->setVisible(!look.depth.orthogonal);
    BarChartSettings &settings = m_chart->Settings();
    // Shadow and width are hidden for a round view, so the stored bar settings are left untouched;
    // the depth below is written for both kinds.
    if (!m_round) {
        settings.dark3D = Dark3D->isChecked();
        settings.barWidth = BarWidth->value();
    }
    settings.barDepth = BarDepth->value();
    m_chart->ApplyLook();
}

void TChartOptions3::applyStyle()
{
    if (m_busy || !m_chart)
        return;
    BarChartSettings &settings = m_chart->Settings();
    // The item data is the style's number, converted back to the enum here.
    settings.style = BarStyleFromSetting(StyleList->currentData().toInt());
    settings.outline = isOutline->isChecked();
    settings.outlineColor = OutlineColor->color();
    // The gradient belongs to the look, not to the bar settings; the max turns an empty selection,
    // -1, into 0.
    m_chart->Look().gradient = std::max(0, GradientList->currentIndex());
    m_chart->ApplyLook();
}

// which is the position in the constructor's order, 0 to 3 for top, bottom, left and right.
void TChartOptions3::chooseTitleFont(int which)
{
    if (!m_chart || !chooseFont)
        return;
    ChartLook &look = m_chart->Look();
    // Axis fonts swap as the axis titles do: for which = 1, the bottom, horizontal bars give
    // valueTitleFont and other views itemsTitleFont.
    QFont *fonts[] = {&look.titleFont, m_horizontal ? &look.valueTitleFont : &look.itemsTitleFont,
                      m_horizontal ? &look.itemsTitleFont : &look.valueTitleFont, &look.rightTitleFont};
    if (const std::optional<QFont> chosen = chooseFont(*fonts[which])) {
        *fonts[which] = *chosen;
        m_chart->ApplyLook();
    }
}
