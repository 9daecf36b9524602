#pragma once

#include "analysis/search_expression.h"

#include <QString>
#include <QStringList>

#include <memory>

struct CodingTableRow;

// The coding table's row filter: which rows stay shown. Three tests, each on or off: a keyword expression
// the row's text must satisfy (the search expression engine of text retrieval, with its phrases, operator
// words in the interface language and implicit AND: "peace war" reads "peace AND war"), the number of the
// row's code and relation lines, and whether the row carries one of chosen codes.

enum class CodingCountTest { LessThan = 0, EqualTo = 1, MoreThan = 2 };

struct RowFilterSettings
{
    bool textSearch = true;
    QString expression;
    bool caseSensitive = false;
    bool wholeWords = true;

    bool codingCount = false;
    CodingCountTest countTest = CodingCountTest::LessThan;
    int count = 0;

    bool selectedCodes = false;
    bool codesPresent = true;   // "is": the row carries one of codes; "is not": none of them
    QStringList codes;
};

// The smallest number the coding count may be set to: 1 with "is less than", else 0.
int MinimumCodingCount(CodingCountTest test);
// Whether the settings can be applied: an active keyword test needs an expression that is not blank, an
// active codes test a chosen code.
bool RowFilterSettingsComplete(const RowFilterSettings &settings);

// The filter made ready for many rows.
class RowFilter
{
public:
    RowFilter();
    ~RowFilter();
    RowFilter(const RowFilter &) = delete;
    RowFilter &operator=(const RowFilter &) = delete;

    // Prepares the keyword expression (when the keyword test is on). False, with ErrorMessage() set
    // ("Missing open parenthesis at " + position, "Missing closing parenthesis", or the evaluator's
    // message), when it cannot be read.
    [[nodiscard]] bool Prepare(const RowFilterSettings &settings, int languageId);
    QString ErrorMessage() const { return m_error; }

    // The keyword verdict for one text (bold markup is not removed here).
    bool IsExpressionInText(const QString &text);
    // Whether the row passes every active test.
    bool Passes(const CodingTableRow &row);

private:
    RowFilterSettings m_settings;
    std::unique_ptr<CompiledSearch> m_search;
    QString m_error;
};

// The verdict of a row on the coding-count test alone: the number of its lines (relation lines
// included) against the number.
bool CodingCountPasses(int lines, CodingCountTest test, int count);
