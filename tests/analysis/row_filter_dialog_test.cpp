// "Filter Rows" driven offscreen: which settings let Apply be pressed, the coding count's minimum, an
// expression that cannot be read keeping the dialog open, Escape ignoring, the settings kept from one
// run to the next, and the codes offered from the project's codebook.

#include "analysis/forms/row_filter_dialog.h"

#include "store/coding/codebook_model.h"
#include "store/forms/form_state.h"
#include "store/main_window_services.h"

#include "support/scripted_answerer.h"
#include "support/state_scope.h"
#include "support/test_environment.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Only the codebook is asked of the main window here.
class CodebookOnlyWindow : public MainWindowServices
{
public:
    // Registers itself as the one main window that the dialog code asks, and the destructor sets
    // the pointer back to null so that it does not outlive the object. One such window can be
    // registered at a time.
    CodebookOnlyWindow() { SetMainWindowServices(this); }
    ~CodebookOnlyWindow() override { SetMainWindowServices(nullptr); }

    void MoveToRecord(int) override {}
    void ReadRecord(bool, int, bool) override {}
    QString GetDesc() const override { return {}; }
    void LoadRecordList(int) override {}
    void ReopenDataFile() override {}
    int CaseListCount() const override { return 0; }
    void ApplyCaseDescriptor(const QString &, const QString &, bool) override {}
    void ShowCurrentDocument() override {}
    QString CurrentDocumentVariable() const override { return {}; }
    void SetBulkScanActive(bool) override {}
    void SetCaseListBuilding(bool) override {}
    bool ShowCaseDocument(int, const QString &, QString *) override { return false; }
    const QTextDocument *ShownDocument() const override { return nullptr; }
    void SelectDocumentSpan(int, int) override {}
    bool CodeDocumentSpans(const QList<MarkPlacement> &, QString *) override { return false; }
    // Hands out the address of a member, so the codebook can be used only as long as this window
    // lives.
    const CodebookModel *ProjectCodebook() const override { return &codebook; }
    // Plays the user's part in the code tree: the list passed in is replaced by what the test put
    // in `chosen`, and true stands for a confirmed choice.
    bool SelectCodesInTree(QStringList &checked) override
    {
        checked = chosen;
        return true;
    }
    bool OpenTheFile(const QString &) override { return false; }
    void OpenDemonstrationPage() override {}

    CodebookModel codebook;
    QStringList chosen;
};

// Gives each test a fresh dialog over a codebook with one category and two codes. Tests reach the
// controls by object name, the way a user reaches them by sight.
class RowFilterDialog : public testing::Test
{
protected:
    void SetUp() override
    {
        // Comes first so that settings kept by an earlier test are not there when the dialog is
        // built; one test below checks that such settings do carry over.
        ResetTestHome();
        const auto item = [](const QString &text, int state) {
            CodebookItem made;
            made.text = text;
            made.state = state;
            return made;
        };
        // A parent of -1 puts the item at the top level, and the index returned is the parent for
        // the two codes. The category has state 0 and the codes state 2, and just the two codes
        // are expected in the dialog's list.
        const int category = m_window.codebook.addItem(-1, item(u"Topics"_s, 0));
        m_window.codebook.addItem(category, item(u"Work"_s, 2));
        m_window.codebook.addItem(category, item(u"Pay (net)"_s, 2));
        // Built last, when the window is registered and its codebook filled, so the dialog finds
        // the codes whenever it reads them.
        m_dialog = std::make_unique<TDragFilterDlg>();
    }

    // Reports a missing control by name and then returns null, so the line that asked for it is
    // the next to look at.
    template <typename T>
    T *child(const QString &name) const
    {
        T *found = m_dialog->findChild<T *>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }

    QPushButton *apply() const { return child<QPushButton>(u"ApplyBtn"_s); }
    void setExpression(const QString &text) { child<QComboBox>(u"SearchExpression"_s)->setEditText(text); }

    // Members are destroyed in reverse order: the dialog goes first, then the window it asks for
    // codes, then the state scope. Changing the order could leave a dialog alive without its
    // window.
    StateScope m_state;
    CodebookOnlyWindow m_window;
    std::unique_ptr<TDragFilterDlg> m_dialog;
};

struct ApplyCase
{
    const char *name;
    bool textSearch;
    const char *expression;
    bool selectedCodes;
    bool codeChecked;
    bool enabled;
};

// Uses WithParamInterface because the fixture already derives from testing::Test, and
// TestWithParam would bring in that base a second time.
class RowFilterApplyEnabled : public RowFilterDialog, public testing::WithParamInterface<ApplyCase>
{
};

TEST_P(RowFilterApplyEnabled, NeedsAnExpressionAndACodeForTheTestsThatAreOn)
{
    const ApplyCase &c = GetParam();
    m_dialog->show();
    child<QCheckBox>(u"IsTextSearch"_s)->setChecked(c.textSearch);
    setExpression(QString::fromUtf8(c.expression));
    child<QCheckBox>(u"isSelectedCodes"_s)->setChecked(c.selectedCodes);
    auto *codes = child<QListWidget>(u"CodeList"_s);
    ASSERT_EQ(codes->count(), 2) << "every code of the codebook, no category";
    // Entry 1 is "Pay (net)". Setting the check state in code also works while the list is
    // disabled, which the case with a checked code and the codes test off depends on.
    codes->item(1)->setCheckState(c.codeChecked ? Qt::Checked : Qt::Unchecked);
    EXPECT_EQ(apply()->isEnabled(), c.enabled);
    // Each control follows its own check box, whether or not Apply can be pressed.
    EXPECT_EQ(child<QComboBox>(u"SearchExpression"_s)->isEnabled(), c.textSearch);
    EXPECT_EQ(codes->isEnabled(), c.selectedCodes);
}

// Each test that is on must have what it needs. Blanks count as no expression, and a checked code
// does not make up for one. With the keyword and codes tests both off nothing is required, so
// Apply is enabled.
INSTANTIATE_TEST_SUITE_P(
    Cases, RowFilterApplyEnabled,
    testing::Values(ApplyCase{"expression_given", true, "peace", false, false, true},
                    ApplyCase{"expression_blank", true, "  ", false, false, false},
                    ApplyCase{"keyword_test_off", false, "", false, false, true},
                    ApplyCase{"codes_test_without_code", false, "", true, false, false},
                    ApplyCase{"codes_test_with_code", false, "", true, true, true},
                    ApplyCase{"both_tests_code_missing", true, "peace", true, false, false},
                    ApplyCase{"code_checked_but_expression_missing", true, "", false, true, false}),
    [](const auto &info) { return std::string(info.param.name); });

// No row has fewer than 0 codes, so "is less than" with 0 would let nothing through. The lower
// limit of the number therefore depends on the comparison chosen.
TEST_F(RowFilterDialog, TheCodingCountCannotGoBelowOneWithIsLessThan)
{
    m_dialog->show();
    child<QCheckBox>(u"isCoding"_s)->setChecked(true);
    auto *test = child<QComboBox>(u"CodingTest"_s);
    auto *number = child<QSpinBox>(u"NbCodes"_s);
    ASSERT_EQ(test->currentText(), u"is less than"_s);
    EXPECT_EQ(number->minimum(), 1);
    EXPECT_EQ(number->value(), 1) << "the default 0 is raised";

    test->setCurrentIndex(2);   // "is more than"
    EXPECT_EQ(number->minimum(), 0);
    number->setValue(0);
    EXPECT_EQ(number->value(), 0);
    // Going back to "is less than" raises the minimum to 1, and the spin box lifts the 0 that was
    // allowed a moment ago along with it.
    test->setCurrentIndex(0);
    EXPECT_EQ(number->value(), 1);
    // The spin box clamps a value set below its minimum instead of refusing it, so 0 turns into 1.
    number->setValue(0);
    EXPECT_EQ(number->value(), 1);
    number->setValue(10);
    number->setValue(11);
    EXPECT_EQ(number->value(), 10) << "at most 10";
}

TEST_F(RowFilterDialog, AnUnbalancedExpressionIsShownAndTheDialogStaysOpen)
{
    ScriptedAnswerer answerer;
    m_dialog->show();
    setExpression(u"(peace OR war"_s);
    apply()->click();
    EXPECT_EQ(answerer.texts(), QStringList{u"Missing closing parenthesis"_s});
    EXPECT_TRUE(m_dialog->isVisible());
    // The result is 0 both before a dialog finishes and after a plain rejection, so the visibility
    // check above is what shows that it is still open.
    EXPECT_EQ(m_dialog->result(), 0);

    answerer.clear();
    // The same dialog is used again, which shows that a refused expression leaves nothing behind
    // to stop the next one.
    setExpression(u"peace war"_s);
    apply()->click();
    EXPECT_TRUE(answerer.texts().isEmpty());
    EXPECT_FALSE(m_dialog->isVisible());
    EXPECT_EQ(m_dialog->result(), int(QDialog::Accepted));
    // Two words side by side both have to be there.
    EXPECT_TRUE(m_dialog->IsExpressionInText(u"War and Peace"_s));
    // "peace talks" holds only one of the two words. The dialog still answers after it has closed,
    // so the caller can filter rows with it then.
    EXPECT_FALSE(m_dialog->IsExpressionInText(u"peace talks"_s));
    EXPECT_EQ(child<QComboBox>(u"SearchExpression"_s)->itemText(0), u"peace war"_s) << "kept in the list";
}

TEST_F(RowFilterDialog, EscapeIgnoresTheFilter)
{
    m_dialog->show();
    QTest::keyClick(m_dialog.get(), Qt::Key_Escape);
    EXPECT_FALSE(m_dialog->isVisible());
    // Escape has to end with the dialog's own result value, which the caller can compare by name.
    EXPECT_EQ(m_dialog->result(), TDragFilterDlg::IgnoreResult);
}

TEST_F(RowFilterDialog, TheTestsAndOptionsAreKeptForTheNextRunAndTheCodesComeFromTheCodebook)
{
    m_dialog->show();
    child<QCheckBox>(u"IsTextSearch"_s)->setChecked(false);
    child<QCheckBox>(u"CaseSensitive"_s)->setChecked(true);
    child<QCheckBox>(u"isCoding"_s)->setChecked(true);
    // Entry 1 is the equality test, which Settings() gives back as CodingCountTest::EqualTo below.
    child<QComboBox>(u"CodingTest"_s)->setCurrentIndex(1);
    child<QSpinBox>(u"NbCodes"_s)->setValue(3);
    child<QCheckBox>(u"isSelectedCodes"_s)->setChecked(true);
    // "..." picks the codes in the codebook's tree.
    m_window.chosen = {u"Pay (net)"_s};
    // The click asks the main window for codes, gets "Pay (net)" back and checks that entry in the
    // list. Since the keyword test is off, this one code is enough for Apply.
    child<QToolButton>(u"SpeedButton1"_s)->click();
    auto *codes = child<QListWidget>(u"CodeList"_s);
    EXPECT_EQ(codes->item(1)->checkState(), Qt::Checked);
    EXPECT_TRUE(apply()->isEnabled());
    apply()->click();
    const RowFilterSettings settings = m_dialog->Settings();
    EXPECT_EQ(settings.codes, QStringList{u"Pay (net)"_s});
    EXPECT_EQ(settings.countTest, CodingCountTest::EqualTo);
    EXPECT_EQ(settings.count, 3);

    // The new dialog is constructed before the assignment destroys the old one. Anything its
    // constructor reads must therefore have been stored by then, not in the old dialog's
    // destructor.
    m_dialog = std::make_unique<TDragFilterDlg>();
    m_dialog->show();
    EXPECT_FALSE(child<QCheckBox>(u"IsTextSearch"_s)->isChecked());
    // Whole words was never touched above, so this is the default, still on next to the changed
    // settings.
    EXPECT_TRUE(child<QCheckBox>(u"WholeWord"_s)->isChecked());
    EXPECT_TRUE(child<QCheckBox>(u"CaseSensitive"_s)->isChecked());
    EXPECT_TRUE(child<QCheckBox>(u"isCoding"_s)->isChecked());
    EXPECT_EQ(child<QComboBox>(u"CodingTest"_s)->currentIndex(), 1);
    EXPECT_EQ(child<QSpinBox>(u"NbCodes"_s)->value(), 3);
    EXPECT_TRUE(child<QCheckBox>(u"isSelectedCodes"_s)->isChecked());
}

// Operators and quotes come back exactly as given. What the project stores is the typed form, not
// the form the evaluator reads.
TEST_F(RowFilterDialog, TheExpressionIsWhatTheProjectKeeps)
{
    m_dialog->SetExpression(u"truce OR \"cease fire\""_s);
    EXPECT_EQ(m_dialog->Expression(), u"truce OR \"cease fire\""_s);
}

} // namespace
