/*
 * Lets the user build a row filter from a search expression, a number of codings and a set of
 * codes, each switched on by its own check box. Edits lead to RefreshButtons, which enables the
 * inputs of ticked conditions and allows Apply only for complete settings. Apply prepares a
 * RowFilter from Settings() and keeps it in m_filter, where IsExpressionInText uses it; Ignore
 * closes with its own result and leaves m_filter alone. Saved state is restored at the first show
 * only, while the code list is refilled at each show.
 */
#include "analysis/forms/row_filter_dialog.h"

#include "analysis/forms/retrieval_controls.h"
#include "store/forms/control_sizing.h"
#include "store/forms/form_state.h"
#include "store/main_window_services.h"
#include "store/message_boxes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TDragFilterDlg *DragFilterDlg = nullptr;

namespace {

// With 20 expressions held, inserting another at the top makes the combo drop its last one.
constexpr int HistorySize = 20;

} // namespace

TDragFilterDlg::TDragFilterDlg(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"DragFilterDlg"_s);
    setWindowTitle(tr("Filter Rows"));
    auto *layout = new QVBoxLayout(this);

    auto *textGroup = new QGroupBox(this);
    auto *text = new QGridLayout(textGroup);
    // Controls made through Kept carry the mark for keeping their value; SearchExpression,
    // CodeListBool and CodeList are made without it.
    IsTextSearch = Kept(new QCheckBox(tr("Search:"), textGroup));
    IsTextSearch->setObjectName(u"IsTextSearch"_s);
    IsTextSearch->setChecked(true);
    SearchExpression = new QComboBox(textGroup);
    SearchExpression->setObjectName(u"SearchExpression"_s);
    SearchExpression->setEditable(true);
    // Enter in the edit line must not add the text by itself: ApplyBtnClick adds an expression
    // once the filter has accepted it.
    SearchExpression->setInsertPolicy(QComboBox::NoInsert);
    SearchExpression->setMaxCount(HistorySize);
    SearchExpression->setMinimumWidth(300);
    WholeWord = Kept(new QCheckBox(tr("Whole words"), textGroup));
    WholeWord->setObjectName(u"WholeWord"_s);
    WholeWord->setChecked(true);
    CaseSensitive = Kept(new QCheckBox(tr("Case sensitive"), textGroup));
    CaseSensitive->setObjectName(u"CaseSensitive"_s);
    auto *options = new QHBoxLayout;
    options->addWidget(WholeWord);
    options->addSpacing(4);
    options->addWidget(CaseSensitive);
    options->addStretch(1);
    text->addWidget(IsTextSearch, 0, 0);
    text->addWidget(SearchExpression, 0, 1);
    text->addLayout(options, 1, 1);
    text->setColumnStretch(1, 1);
    layout->addWidget(textGroup);

    auto *countGroup = new QGroupBox(this);
    auto *count = new QHBoxLayout(countGroup);
    isCoding = Kept(new QCheckBox(tr("Number of codings:"), countGroup));
    isCoding->setObjectName(u"isCoding"_s);
    CodingTest = Kept(new QComboBox(countGroup));
    CodingTest->setObjectName(u"CodingTest"_s);
    // Settings() casts the index to CodingCountTest, so the order of these texts must follow the
    // values of that enum.
    CodingTest->addItems({tr("is less than"), tr("is equal to"), tr("is more than")});
    CodingTest->setCurrentIndex(int(CodingCountTest::LessThan));
    NbCodes = Kept(new QSpinBox(countGroup));
    NbCodes->setObjectName(u"NbCodes"_s);
    NbCodes->setRange(0, 10);
    count->addWidget(isCoding);
    count->addWidget(CodingTest);
    count->addWidget(NbCodes);
    count->addStretch(1);
    layout->addWidget(countGroup);

    auto *codesGroup = new QGroupBox(this);
    auto *codes = new QGridLayout(codesGroup);
    isSelectedCodes = Kept(new QCheckBox(tr("Selected codes:"), codesGroup));
    isSelectedCodes->setObjectName(u"isSelectedCodes"_s);
    CodeListBool = new QComboBox(codesGroup);
    CodeListBool->setObjectName(u"CodeListBool"_s);
    // Settings() reads index 1 as "is not", so these two must keep their order.
    CodeListBool->addItems({tr("is"), tr("is not")});
    CodeList = new QListWidget(codesGroup);
    CodeList->setObjectName(u"CodeList"_s);
    CodeList->setMinimumHeight(120);
    SpeedButton1 = new QToolButton(codesGroup);
    SpeedButton1->setObjectName(u"SpeedButton1"_s);
    SpeedButton1->setText(tr("..."));
    SpeedButton1->setToolTip(tr("Code selection"));
    codes->addWidget(isSelectedCodes, 0, 0);
    codes->addWidget(CodeListBool, 0, 1);
    codes->addWidget(CodeList, 1, 0, 1, 2);
    codes->addWidget(SpeedButton1, 1, 2, Qt::AlignTop);
    codes->setColumnStretch(1, 1);
    layout->addWidget(codesGroup, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    ApplyBtn = new QPushButton(tr("&Apply"), this);
    ApplyBtn->setObjectName(u"ApplyBtn"_s);
    ApplyBtn->setToolTip(tr("Apply the filter"));
    ApplyBtn->setDefault(true);
    IgnoreBtn = new QPushButton(tr("&Ignore"), this);
    IgnoreBtn->setObjectName(u"IgnoreBtn"_s);
    IgnoreBtn->setToolTip(tr("Disable the current filter"));
    // Keeps Enter on Apply even while Ignore has the focus.
    IgnoreBtn->setAutoDefault(false);
    buttons->addWidget(ApplyBtn);
    buttons->addWidget(IgnoreBtn);
    layout->addLayout(buttons);

    for (QCheckBox *box : {IsTextSearch, WholeWord, CaseSensitive, isCoding, isSelectedCodes})
        connect(box, &QCheckBox::toggled, this, &TDragFilterDlg::RefreshButtons);
    connect(SearchExpression, &QComboBox::editTextChanged, this, &TDragFilterDlg::RefreshButtons);
    connect(CodingTest, &QComboBox::currentIndexChanged, this, &TDragFilterDlg::RefreshButtons);
    connect(NbCodes, &QSpinBox::valueChanged, this, &TDragFilterDlg::RefreshButtons);
    connect(CodeListBool, &QComboBox::currentIndexChanged, this, &TDragFilterDlg::RefreshButtons);
    connect(CodeList, &QListWidget::itemChanged, this, &TDragFilterDlg::RefreshButtons);
    connect(SpeedButton1, &QToolButton::clicked, this, &TDragFilterDlg::SpeedButton1Click);
    connect(ApplyBtn, &QPushButton::clicked, this, &TDragFilterDlg::ApplyBtnClick);
    connect(IgnoreBtn, &QPushButton::clicked, this, &TDragFilterDlg::IgnoreBtnClick);
    // The connections are made after the initial values were set, so no signal has brought the
    // enabled states in line yet.
    RefreshButtons();
}

TDragFilterDlg::~TDragFilterDlg() = default;

QString TDragFilterDlg::Expression() const
{
    return SearchExpression->currentText();
}

void TDragFilterDlg::SetExpression(const QString &expression)
{
    SearchExpression->setEditText(expression);
}

RowFilterSettings TDragFilterDlg::Settings() const
{
    RowFilterSettings settings;
    settings.textSearch = IsTextSearch->isChecked();
    settings.expression = SearchExpression->currentText();
    settings.caseSensitive = CaseSensitive->isChecked();
    settings.wholeWords = WholeWord->isChecked();
    settings.codingCount = isCoding->isChecked();
    // A combo with nothing chosen has index -1, which becomes 0, the first test.
    settings.countTest = CodingCountTest(std::clamp(CodingTest->currentIndex(), 0, 2));
    settings.count = NbCodes->value();
    settings.selectedCodes = isSelectedCodes->isChecked();
    settings.codesPresent = CodeListBool->currentIndex() != 1;
    settings.codes = CheckedItems(CodeList);
    return settings;
}

void TDragFilterDlg::showEvent(QShowEvent *event)
{
    // Restoring once is enough: at later shows the controls still hold what the user left in them.
    if (m_firstShow) {
        m_firstShow = false;
        RestoreFormState(this);
    }
    QDialog::showEvent(event);
    FormActivate();
}

void TDragFilterDlg::keyPressEvent(QKeyEvent *event)
{
    // Escape is "&Ignore".
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // QDialog would answer Escape with reject(); going through IgnoreBtnClick gives the caller
        // IgnoreResult instead.
        IgnoreBtnClick();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TDragFilterDlg::done(int result)
{
    // Apply, Ignore and closing the window all pass through here, so the state is saved whichever
    // way the dialog ends.
    SaveFormState(this);
    QDialog::done(result);
}

void TDragFilterDlg::FormActivate()
{
    ApplyPageColor(this);
    const MainWindowServices *services = MainServices();
    // The ticks are read before the list is cleared, so they survive the refill; a code that has
    // left the codebook disappears along with its tick. Without services the list becomes empty.
    FillCheckList(CodeList, CodeNames(services ? services->ProjectCodebook() : nullptr), CheckedItems(CodeList));
    // Needed because FillCheckList blocks itemChanged: losing the last ticked code can change
    // whether Apply is allowed.
    RefreshButtons();
}

void TDragFilterDlg::RefreshButtons()
{
    const bool text = IsTextSearch->isChecked();
    for (QWidget *control : std::initializer_list<QWidget *>{SearchExpression, WholeWord, CaseSensitive})
        control->setEnabled(text);
    const bool count = isCoding->isChecked();
    CodingTest->setEnabled(count);
    NbCodes->setEnabled(count);
    const bool codes = isSelectedCodes->isChecked();
    for (QWidget *control : std::initializer_list<QWidget *>{CodeList, CodeListBool, SpeedButton1})
        control->setEnabled(codes);

    const RowFilterSettings settings = Settings();
    // The lowest count allowed depends on the chosen test, so it is worked out again on every
    // refresh.
    const int minimum = MinimumCodingCount(settings.countTest);
    if (NbCodes->minimum() != minimum) {
        // Raising the value would send valueChanged and enter this method again from within
        // itself.
        const QSignalBlocker block(NbCodes);
        NbCodes->setMinimum(minimum);   // raises a smaller value
    }
    ApplyBtn->setEnabled(RowFilterSettingsComplete(settings));
}

void TDragFilterDlg::SpeedButton1Click()
{
    MainWindowServices *services = MainServices();
    QStringList checked = CheckedItems(CodeList);
    if (!services || !services->SelectCodesInTree(checked))
        return;
    CheckItems(CodeList, checked);
    // CheckItems sends no itemChanged, so the refresh has to be asked for here.
    RefreshButtons();
}

void TDragFilterDlg::ApplyBtnClick()
{
    // The button's enabled state serves as the test for complete settings, so it is brought up to
    // date before it is read.
    RefreshButtons();
    if (!ApplyBtn->isEnabled())
        return;
    // Prepared apart from m_filter: when Prepare refuses the settings, the filter applied before
    // stays in force.
    auto filter = std::make_unique<RowFilter>();
    if (!filter->Prepare(Settings(), LanguageId)) {
        ShowInfo(filter->ErrorMessage());   // the dialog stays open for the correction
        return;
    }
    m_filter = std::move(filter);
    const QString expression = SearchExpression->currentText();
    // Compared with case, so "Trust" and "trust" are two entries. An expression already listed
    // keeps its place and is not moved to the top.
    if (IsTextSearch->isChecked() && SearchExpression->findText(expression, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0) {
        // Inserting and choosing the entry would otherwise send editTextChanged and start a
        // needless refresh.
        const QSignalBlocker block(SearchExpression);
        SearchExpression->insertItem(0, expression);
        SearchExpression->setCurrentIndex(0);
    }
    accept();
}

void TDragFilterDlg::IgnoreBtnClick()
{
    // m_filter still holds the last applied filter after this, so a caller must go by the result
    // code to know that filtering is off.
    done(IgnoreResult);
}

bool TDragFilterDlg::IsExpressionInText(const QString &text)
{
    // Before the first Apply, or with the text condition unticked, every text counts as a match,
    // so this condition holds back no row.
    return !m_filter || !IsTextSearch->isChecked() || m_filter->IsExpressionInText(text);
}
