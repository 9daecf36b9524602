// The Code retrieval window's coded-segment report: the hits in the order shown, written by
// BuildCodedSegmentReport into a Report window.

#include "analysis/forms/code_retrieval_window.h"

#include "analysis/code_retrieval_query.h"
#include "analysis/coded_segment_report.h"
#include "analysis/forms/report_options_dlg.h"
#include "analysis/forms/report_window.h"
#include "analysis/forms/retrieval_controls.h"
#include "analysis/grouped_hit_model.h"
#include "analysis/retrieval_hit_model.h"
#include "platform/richtext/editor/rich_text_editor.h"
#include "platform/rtl/rtl.h"
#include "platform/table/dbf_table.h"
#include "store/coding/codebook_model.h"
#include "store/coding/image_store.h"
#include "store/message_boxes.h"
#include "store/project/case_table_schema.h"
#include "store/project/data_module.h"
#include "store/text/text_routines.h"
#include "store/wait_cursor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QTextCursor>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// The coded area of a picture hit at its full size, read from the image store; the hit's thumbnail when
// the picture cannot be read. The table moves to the hit's case: the caller keeps the case walk.
QImage AreaPicture(const RetrievalHit &hit)
{
    if (DM && DM->Table1.isOpen() && DM->DB1.isOpen() && DM->MMTable.isOpen()
        && DM->Table1.gotoRecord(hit.locator.recordNumber)) {
        const QString reference = DM->Table1.asString(hit.locator.variable);
        ImageRows pictures(DM->DB1, DM->MMTable);
        const QStringList lines = SplitInfoText(pictures.ReadAreas(reference));
        // The picture is asked for only when its information has more than one line. Otherwise the
        // image stays null, and the thumbnail is returned below.
        const QImage area = lines.size() > 1 ? pictures.GetBitmap(hit.locator.markName, lines, 0) : QImage();
        if (!area.isNull())
            return area;
    }
    return hit.picture;
}

} // namespace

// The dialog's result is not looked at: ReportBtnClick loads the options afresh for each report.
void TCodeRetrieveDlg::Setup1Click()
{
    TReportOptionsDlg dialog(this);
    dialog.exec();
}

// Copies the hits, the query's description and the column layout into a ReportInput first, and
// builds the document from that copy alone, after the case table is back at its case.
void TCodeRetrieveDlg::ReportBtnClick()
{
    if (m_running || HitCount() == 0)
        return;
    const ReportOptions options = LoadReportOptions();
    const QStringList codes = CheckedItems(CodeList1);
    const QStringList documents = CheckedItems(MemoList);
    const CodebookModel *codebook = CurrentCodebook();
    // Without a codebook the list is empty, and the hits fall back on DefaultCodeColour.
    const ColorList colours = codebook ? codebook->CodeColours() : ColorList();

    ReportInput input;
    input.title = QueryDescription();
    input.manyCodes = codes.size() > 1;
    input.manyDocuments = documents.size() > 1;
    // Must stay the same test as variableColumn in RunBtnClick, because it decides which columns
    // the hits are taken to have.
    input.severalDocumentVariables = MemoList->count() >= 2;
    input.conditionTitle = m_conditionShown ? m_hits->titles().value(int(CodeHitColumn::Condition)) : QString();
    input.addedVariables = m_addedVariables;
    input.codeColours = Colortext->isChecked();
    // The added variables' cells follow the last fixed column, which is Variable when there is one
    // and Comment when there is not. Two added variables are read at firstAdded and firstAdded +
    // 1, in the order of m_addedVariables.
    const int firstAdded = int(input.severalDocumentVariables ? CodeHitColumn::Variable : CodeHitColumn::Comment) + 1;

    {
        // Picture hits move the case table; however the report ends, it is back at its case.
        const WaitCursor busy;
        const CaseWalkScope walk;
        // sourceOrder gives indexes into m_hits in the order of the view, so the user's sorting
        // and grouping carry over to the report.
        for (const int row : m_view->sourceOrder()) {
            const RetrievalHit &hit = m_hits->hit(row);
            const auto cell = [&hit](CodeHitColumn column) { return StripBold(hit.cells.value(int(column))); };
            ReportHit item;
            item.caseDescription = cell(CodeHitColumn::Case);
            item.code = cell(CodeHitColumn::Code);
            item.coder = cell(CodeHitColumn::Coder);
            item.date = cell(CodeHitColumn::Date);
            item.condition = cell(CodeHitColumn::Condition);
            // With a single document variable the hits have no Variable column, so the name comes
            // from the hit's locator.
            item.variable = input.severalDocumentVariables ? cell(CodeHitColumn::Variable) : hit.locator.variable;
            item.comment = cell(CodeHitColumn::Comment);
            for (int i = 0; i < input.addedVariables.size(); ++i)
                item.addedValues.append(StripBold(hit.cells.value(firstAdded + i)));
            item.picture = DM && IsImageField(DM->Table1, hit.locator.variable);
            if (item.picture)
                item.image = AreaPicture(hit);
            else
                item.text = cell(CodeHitColumn::Text);
            // Set for every hit, whether or not code colours are on; codeColours in the input
            // carries that choice to the report.
            item.colour = ColorFromWin(colours.colorOf(item.code, DefaultCodeColour));
            input.hits.append(item);
        }
    }

    // Made after the block above, so the wait cursor is gone before the window opens.
    TReportDlg report(this);
    (void)report.editor()->BuildDocument([&](QTextDocument *document) {   // the build cannot fail: it returns true
        BuildCodedSegmentReport(input, options, document);
        return true;
    });
    report.editor()->moveCursor(QTextCursor::Start);
    // The state is noted before the window steps aside. exec() returns when the report is closed,
    // and a window that was already minimized stays so.
    const bool wasMinimized = isMinimized();
    showMinimized();
    report.exec();
    if (!wasMinimized)
        showNormal();
}
