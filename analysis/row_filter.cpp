/*
 * Decides which rows of the coding table stay shown. Prepare stores the settings and compiles the
 * keyword expression once; Passes then runs the active tests on one row after another and stops at
 * the first that fails. Prepare has to succeed before rows are tested, since the compiled search
 * it leaves behind is what the keyword test asks.
 */
#include "analysis/row_filter.h"

#include "analysis/coding_table.h"

using namespace Qt::StringLiterals;

int MinimumCodingCount(CodingCountTest test)
{
    // No row has fewer than 0 lines, so "less than 0" would hide them all.
    return test == CodingCountTest::LessThan ? 1 : 0;
}

bool RowFilterSettingsComplete(const RowFilterSettings &settings)
{
    // The fields of a test that is off are not looked at.
    if (settings.textSearch && settings.expression.trimmed().isEmpty())
        return false;
    return !(settings.selectedCodes && settings.codes.isEmpty());
}

bool CodingCountPasses(int lines, CodingCountTest test, int count)
{
    switch (test) {
    case CodingCountTest::LessThan:
        return lines < count;
    case CodingCountTest::EqualTo:
        return lines == count;
    case CodingCountTest::MoreThan:
        return lines > count;
    }
    return false;
}

RowFilter::RowFilter() = default;
RowFilter::~RowFilter() = default;

bool RowFilter::Prepare(const RowFilterSettings &settings, int languageId)
{
    m_settings = settings;
    m_error.clear();
    m_search.reset();
    if (!settings.textSearch)
        return true;
    auto search = std::make_unique<CompiledSearch>();
    if (!search->Prepare(settings.expression, CodingTableFilterOptions(settings.caseSensitive, settings.wholeWords, languageId))) {
        m_error = search->ErrorMessage();
        return false;
    }
    // Kept only once it compiled; without a search IsExpressionInText answers true.
    m_search = std::move(search);
    return true;
}

bool RowFilter::IsExpressionInText(const QString &text)
{
    return m_search ? m_search->IsExpressionInText(text) : true;
}

bool RowFilter::Passes(const CodingTableRow &row)
{
    if (m_settings.textSearch && !IsExpressionInText(RowPlainText(row)))
        return false;
    if (m_settings.codingCount && !CodingCountPasses(int(row.lines.size()), m_settings.countTest, m_settings.count))
        return false;
    if (m_settings.selectedCodes) {
        bool present = false;
        for (const CodeLine &line : row.lines)
            present = present || (line.isCodeLine() && m_settings.codes.contains(line.code));
        // With codesPresent false the test turns round: one chosen code on the row is enough to
        // drop it.
        if (present != m_settings.codesPresent)
            return false;
    }
    return true;
}
