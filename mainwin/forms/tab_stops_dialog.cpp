/*
 * Edits a list of tab stops that are stored in pixels and shown in centimetres. m_stops is kept
 * sorted by position, and row i of StopList stands for element i, so each change to m_stops is
 * followed by fillList. Selecting a row loads its stop into the controls through showStop;
 * SetClick goes the other way and writes the controls into m_stops. The caller passes the stops in
 * with setStops and reads them back with stops().
 */
#include "mainwin/forms/tab_stops_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Counts 96 pixels to the inch of 2.54 cm: 48 pixels are 1.27 cm.
double PixelsToCentimetres(qreal pixels) { return pixels / 96.0 * 2.54; }
qreal CentimetresToPixels(double centimetres) { return centimetres / 2.54 * 96.0; }

// The order must be that of the texts in StopAlignment, because a combo box index is used directly
// as an index here.
const QTextOption::TabType alignments[] = {QTextOption::LeftTab, QTextOption::CenterTab, QTextOption::RightTab,
                                           QTextOption::DelimiterTab};

int AlignmentIndex(QTextOption::TabType type)
{
    for (int i = 0; i < 4; ++i) {
        if (alignments[i] == type)
            return i;
    }
    // A type not in the table is shown as the first one, left.
    return 0;
}

} // namespace

TabStopsDialog::TabStopsDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"TabStopsDialog"_s);
    setWindowTitle(tr("Tab Stops"));
    auto *layout = new QHBoxLayout(this);
    auto *left = new QVBoxLayout;
    Position = new QDoubleSpinBox(this);
    Position->setObjectName(u"Position"_s);
    Position->setRange(0, 55);
    // The box rounds to hundredths, which is why SetClick compares positions with a tolerance of
    // half a hundredth.
    Position->setDecimals(2);
    Position->setSingleStep(0.25);
    Position->setSuffix(tr(" cm"));
    StopList = new QListWidget(this);
    StopList->setObjectName(u"StopList"_s);
    left->addWidget(new QLabel(tr("Tab stop position:"), this));
    left->addWidget(Position);
    left->addWidget(StopList);
    layout->addLayout(left);

    auto *right = new QVBoxLayout;
    auto *form = new QFormLayout;
    StopAlignment = new QComboBox(this);
    StopAlignment->setObjectName(u"StopAlignment"_s);
    StopAlignment->addItems({tr("Left"), tr("Centered"), tr("Right"), tr("Decimal")});
    Leader = new QComboBox(this);
    Leader->setObjectName(u"Leader"_s);
    // The position of each text must equal the number of its TabLeader value, since the two are
    // converted by a plain cast.
    Leader->addItems({tr("None"), tr("Dots ......"), tr("Hyphens ------"), tr("Underline ____"), tr("Thick line"),
                      tr("Equals ======")});
    form->addRow(tr("Alignment:"), StopAlignment);
    form->addRow(tr("Leader:"), Leader);
    right->addLayout(form);
    SetButton = new QPushButton(tr("Set"), this);
    SetButton->setObjectName(u"SetButton"_s);
    ClearButton = new QPushButton(tr("Clear"), this);
    ClearButton->setObjectName(u"ClearButton"_s);
    ClearAllButton = new QPushButton(tr("Clear All"), this);
    ClearAllButton->setObjectName(u"ClearAllButton"_s);
    right->addWidget(SetButton);
    right->addWidget(ClearButton);
    right->addWidget(ClearAllButton);
    right->addStretch();
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Vertical, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    right->addWidget(buttons);
    layout->addLayout(right);

    connect(SetButton, &QPushButton::clicked, this, &TabStopsDialog::SetClick);
    connect(ClearButton, &QPushButton::clicked, this, &TabStopsDialog::ClearClick);
    connect(ClearAllButton, &QPushButton::clicked, this, &TabStopsDialog::ClearAllClick);
    connect(StopList, &QListWidget::currentRowChanged, this, &TabStopsDialog::showStop);
    fillList();
}

void TabStopsDialog::setStops(const QList<TabStop> &stops)
{
    m_stops = stops;
    // Stops at the same position keep the order in which they were passed in.
    std::stable_sort(m_stops.begin(), m_stops.end(),
                     [](const TabStop &a, const TabStop &b) { return a.position < b.position; });
    fillList(m_stops.isEmpty() ? -1 : 0);
}

// Rebuilds the rows from m_stops, which must already be sorted. Setting the current row also loads
// the controls through showStop; with -1 no row is chosen.
void TabStopsDialog::fillList(int select)
{
    StopList->clear();
    for (const TabStop &stop : std::as_const(m_stops)) {
        // A left stop at 96 pixels reads "2.54 cm  Left", and with dots "2.54 cm  Left  Dots
        // ......".
        QString line = u"%1 cm  %2"_s.arg(PixelsToCentimetres(stop.position), 0, 'f', 2)
                           .arg(StopAlignment->itemText(AlignmentIndex(stop.type)));
        if (stop.leader != TabLeader::None)
            line += u"  "_s + Leader->itemText(int(stop.leader));
        StopList->addItem(line);
    }
    if (select >= 0 && select < StopList->count())
        StopList->setCurrentRow(select);
    ClearButton->setEnabled(!m_stops.isEmpty());
    ClearAllButton->setEnabled(!m_stops.isEmpty());
}

void TabStopsDialog::showStop(int row)
{
    // The list reports -1 when it has no current row; the controls then keep their values.
    if (row < 0 || row >= m_stops.size())
        return;
    const TabStop &stop = m_stops.at(row);
    Position->setValue(PixelsToCentimetres(stop.position));
    StopAlignment->setCurrentIndex(AlignmentIndex(stop.type));
    Leader->setCurrentIndex(int(stop.leader));
}

void TabStopsDialog::SetClick()
{
    TabStop stop;
    stop.position = CentimetresToPixels(Position->value());
    // A combo box without a selection reports -1, which the clamp turns into the first entry.
    stop.type = alignments[std::clamp(StopAlignment->currentIndex(), 0, 3)];
    stop.leader = TabLeader(std::clamp(Leader->currentIndex(), 0, 5));
    // A stop at the same place (to the hundredth of a centimetre shown) is changed, not doubled.
    int row = -1;
    for (int i = 0; i < m_stops.size(); ++i) {
        // A stop at 100 pixels is 2.6458 cm and is shown as 2.65. The difference of 0.0042 still
        // counts as the same place, so pressing Set on a loaded stop changes that stop. If several
        // match, the last one is replaced.
        if (std::abs(PixelsToCentimetres(m_stops.at(i).position) - Position->value()) < 0.005)
            row = i;
    }
    if (row >= 0)
        m_stops[row] = stop;
    else
        m_stops.append(stop);
    std::stable_sort(m_stops.begin(), m_stops.end(),
                     [](const TabStop &a, const TabStop &b) { return a.position < b.position; });
    // The sort may have moved the stop, so its row is looked up before it is selected.
    fillList(int(m_stops.indexOf(stop)));
}

void TabStopsDialog::ClearClick()
{
    const int row = StopList->currentRow();
    if (row < 0 || row >= m_stops.size())
        return;
    m_stops.removeAt(row);
    // The next stop moves up into the selection. Removing row 2 of three selects row 1; removing
    // the only one gives -1, no selection.
    fillList(std::min(row, int(m_stops.size()) - 1));
}

void TabStopsDialog::ClearAllClick()
{
    m_stops.clear();
    fillList();
}
