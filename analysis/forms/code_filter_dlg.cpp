/*
 * Filters the cases by how many codings their document in one variable holds. Applying runs in a
 * fixed order: make sure the count field exists, count the codings into it, then set the condition
 * in the case filter, store the filter and rebuild the case list. A step that fails or is stopped
 * before the condition is set leaves the filter as it was and the dialog open. Ignoring clears the
 * code condition and leaves the rest of the case filter alone.
 */
#include "analysis/forms/code_filter_dlg.h"

#include "analysis/case_filter.h"
#include "analysis/case_walk.h"
#include "analysis/code_filter.h"
#include "casevars/restructure_road.h"
#include "platform/table/dbf_table.h"
#include "store/coding/image_store.h"
#include "store/forms/control_sizing.h"
#include "store/main_window_services.h"
#include "store/message_boxes.h"
#include "store/program_state.h"
#include "store/progress.h"
#include "store/project/case_filter_state.h"
#include "store/project/case_table_schema.h"
#include "store/project/data_module.h"
#include "store/project/rights.h"
#include "store/project/variables.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The variable chosen in the last window of the run.
QString s_lastVariable;
// How often the count reports its progress.
constexpr int ProgressEveryMs = 200;

// The values are positions in ConditionList, so they must follow the order in which the
// constructor adds its items; the tests array in OKBtnClick follows it too.
enum ConditionIndex { IsUncoded, IsCoded, HasLessThan, HasMoreThan };

} // namespace

TCodeFilteringDlg::TCodeFilteringDlg(VariablesWindow *window, QWidget *parent)
    : QDialog(parent), m_window(window)
{
    setObjectName(u"CodeFilteringDlg"_s);
    setWindowTitle(tr("Code filtering"));
    auto *layout = new QVBoxLayout(this);
    auto *row = new QHBoxLayout;
    layout->addLayout(row);
    row->addWidget(new QLabel(tr("Document variable:"), this));
    Var1 = new QComboBox(this);
    Var1->setObjectName(u"Var1"_s);
    Var1->setMinimumContentsLength(12);
    row->addWidget(Var1, 1);
    ConditionList = new QComboBox(this);
    ConditionList->setObjectName(u"ConditionList"_s);
    ConditionList->addItems({tr("is uncoded"), tr("is coded"), tr("has less than"), tr("has more than")});
    row->addWidget(ConditionList);
    NbCodes = new QSpinBox(this);
    NbCodes->setObjectName(u"NbCodes"_s);
    NbCodes->setRange(0, 5000);
    NbCodes->setValue(10);
    row->addWidget(NbCodes);
    CodeLabel = new QLabel(tr("code(s)"), this);
    CodeLabel->setObjectName(u"CodeLabel"_s);
    row->addWidget(CodeLabel);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    OKBtn = new QPushButton(tr("&Apply"), this);
    OKBtn->setObjectName(u"OKBtn"_s);
    OKBtn->setDefault(true);
    BitBtn2 = new QPushButton(tr("&Ignore"), this);
    BitBtn2->setObjectName(u"BitBtn2"_s);
    // Keeps Enter with "&Apply": an auto-default button would become the default one on getting
    // the focus.
    BitBtn2->setAutoDefault(false);
    buttons->addWidget(OKBtn);
    buttons->addWidget(BitBtn2);
    layout->addLayout(buttons);

    connect(ConditionList, &QComboBox::currentIndexChanged, this, &TCodeFilteringDlg::ConditionListChange);
    connect(OKBtn, &QPushButton::clicked, this, &TCodeFilteringDlg::OKBtnClick);
    connect(BitBtn2, &QPushButton::clicked, this, &TCodeFilteringDlg::BitBtn2Click);
    // The list was filled before its signal was connected, so the first state, with the number
    // hidden, is set by hand.
    ConditionListChange();
}

// Fills the list once, at the first showing, and only if ReloadLists was set before that.
// Otherwise Var1 stays empty and OKBtnClick does nothing.
void TCodeFilteringDlg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    ApplyPageColor(this);
    if (ReloadLists && !m_listsFilled) {
        m_listsFilled = true;
        FormActivate();
    }
}

void TCodeFilteringDlg::keyPressEvent(QKeyEvent *event)
{
    // Esc is the "&Ignore" button.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // QDialog's own handling of Esc would reject the dialog and leave the condition in force.
        BitBtn2->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Offers the table's blob fields. The choice falls on the variable of the last run, then on the
// main window's current document variable, then on the first one. With no blob field the index
// stays -1 and "&Apply" is disabled.
void TCodeFilteringDlg::FormActivate()
{
    Var1->clear();
    if (DM && DM->Table1.isOpen()) {
        const DbfTable &table = DM->Table1;
        for (int i = 0; i < table.fieldCount(); ++i) {
            if (table.field(i).isBlob())
                Var1->addItem(table.field(i).name);
        }
    }
    const MainWindowServices *main = MainServices();
    int index = Var1->findText(s_lastVariable);
    if (index < 0 && main)
        index = Var1->findText(main->CurrentDocumentVariable());
    Var1->setCurrentIndex(index >= 0 ? index : 0);
    OKBtn->setEnabled(Var1->count() > 0);
    ConditionListChange();
}

// Raising the minimum also moves the value: a 0 entered for "has more than" becomes 1 on switching
// to "has less than".
void TCodeFilteringDlg::ConditionListChange()
{
    const int condition = ConditionList->currentIndex();
    const bool counted = condition == HasLessThan || condition == HasMoreThan;
    NbCodes->setVisible(counted);
    CodeLabel->setVisible(counted);
    // "has less than 0" would keep no case: at least the uncoded ones pass.
    NbCodes->setMinimum(condition == HasLessThan ? 1 : 0);
}

// Needs the lent window, since the restructure works through it. The result depends on the field
// being in the table at the end, so a structure file that could not be saved is told but does not
// stop the count.
bool TCodeFilteringDlg::addCountField()
{
    if (!m_window) {
        ShowError(tr("The case table has no field %1.").arg(QString::fromUtf16(CodingCountFieldName)));
        return false;
    }
    RestructureRoad road(*m_window, {.fieldPositionsChange = false, .closeIndexes = true, .fullReopen = true});
    if (!road.Restructure(QString::fromUtf16(CodingCountFieldDefinition), QString(), QString()))
        return false;   // the road said why; the table is as it was
    // The counts stay a variable of the project, in its structure file too.
    QString error;
    const bool stored = SaveVarStructure(&error);
    // Finish runs whether or not the save worked, and the error is shown only after it.
    road.Finish();
    if (!stored)
        ShowError(error);
    return DM && DM->Table1.hasField(QString::fromUtf16(CodingCountFieldName));
}

// Uses DM unchecked: OKBtnClick has made sure that it exists and that its table is open.
bool TCodeFilteringDlg::countCodings(const QString &variable)
{
    DbfTable &table = DM->Table1;
    CodingCountSetup setup;
    setup.table = &table;
    setup.variable = variable;
    setup.picture = IsImageField(table, variable);
    // The scope holds the coder's name and the right to see other users' codings, so the stored
    // counts can differ with who applies the filter.
    setup.scope = {CoderName, HasRight(RightViewOtherUsersCodings)};
    ImageRows pictureRows(DM->DB1, DM->MMTable);
    // Captures pictureRows by reference, so that object must outlive the count; both are locals of
    // this method.
    setup.readAreas = [&pictureRows](const QString &reference) {
        return SplitInfoText(pictureRows.ReadAreas(reference));
    };
    setup.progress = WalkProgress(tr("Counting codings..."), ProgressEveryMs);

    CodingCountResult result;
    {
        // The inner block ends the quiet state before an error box can open.
        const QuietCaseViews quiet;
        result = StoreCodingCounts(setup);
    }
    if (!result.error.isEmpty()) {
        ShowError(tr("The codings of %1 could not be counted; the code filter was not changed.").arg(variable)
                  + u"\r\n\r\n"_s + result.error);
        return false;
    }
    // A stop by the user gives no message, only false.
    return !result.stopped;
}

void TCodeFilteringDlg::showFilteredCases()
{
    MainWindowServices *main = MainServices();
    if (!main || !DM)
        return;
    main->LoadRecordList(DM->Table1.isOpen() ? DM->Table1.recordNumber() : 0);
    main->ReadRecord(false, 0, true);
}

void TCodeFilteringDlg::OKBtnClick()
{
    if (!DM || !DM->Table1.isOpen() || Var1->currentIndex() < 0)
        return;
    const QString variable = Var1->currentText();
    // Remembered before the count, so a stopped or failed run still offers this variable next
    // time.
    s_lastVariable = variable;
    if (!DM->Table1.hasField(QString::fromUtf16(CodingCountFieldName)) && !addCountField())
        return;
    if (!countCodings(variable))
        return;

    const CodeFilterTest tests[] = {CodeFilterTest::Uncoded, CodeFilterTest::Coded, CodeFilterTest::LessThan,
                                    CodeFilterTest::MoreThan};
    const int condition = std::clamp(ConditionList->currentIndex(), 0, 3);
    // The number is passed for all four conditions, even where its box is hidden. Position 2 with
    // 5 in the box gives LessThan and 5.
    DM->CaseFilter.codeCondition = CodeFilterCondition(tests[condition], NbCodes->value());
    StoreFilterExpression(DM->CaseFilter);   // a failed write is recorded and told by the next save
    showFilteredCases();
    done(Applied);
}

void TCodeFilteringDlg::BitBtn2Click()
{
    // Without a code condition there is nothing to take away, so the case list is not rebuilt. The
    // count field stays in the table in either case.
    if (DM && !DM->CaseFilter.codeCondition.isEmpty()) {
        DM->CaseFilter.codeCondition.clear();
        StoreFilterExpression(DM->CaseFilter);   // a failed write is recorded and told by the next save
        showFilteredCases();
    }
    done(Ignored);
}
