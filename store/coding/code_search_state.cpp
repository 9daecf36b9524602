/*
 * Steps through the codings of one code with a position of three parts: case, chosen variable and
 * mark within the document. FindNext leaves the position on the coding it found, so the next call
 * goes on just behind it. SetSelectedDocs has to supply variables before a search can find
 * anything. When FindNext reports the end of the cases, AtEnd decides whether to offer a new
 * start, and RestartAtFirst carries it out.
 */
#include "store/coding/code_search_state.h"

#include "store/coding/codebook_edit.h"

#include <QCoreApplication>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QString trText(const char *text)
{
    // The context has to equal the one in the QT_TRANSLATE_NOOP further down, or the translation
    // is not found.
    return QCoreApplication::translate("TReplaceCodeDlg", text);
}

} // namespace

CodeSearchState::CodeSearchState(const QList<int> &records, int currentRecord) : m_records(records)
{
    const int at = int(records.indexOf(currentRecord));
    m_position = at >= 0 ? at : 0;
    // Started at the first case, the search sees every case before it ends: it never offers to wrap.
    m_startedAtFirst = m_position == 0;
}

// The case position, the found count and the wrap question stay as they are; StartOver is what
// resets the last two.
void CodeSearchState::Execute()
{
    m_markIndex = -1;   // the first coding of the current case is searched too
    m_replaceCount = 0;
    m_docIndex = -1;
    m_replacingAll = false;
    m_foundName.clear();
}

void CodeSearchState::SetSelectedDocs(const QStringList &variables)
{
    // Read before the list is replaced, because m_docIndex still refers to the old one.
    const QString current = CurrentVariable();
    m_selectedDocs = variables;
    if (m_docIndex < 0)
        return;
    // The search goes on in the variable it stood in when that is still chosen, else it starts over in
    // the first chosen one of this case.
    const int at = int(m_selectedDocs.indexOf(current));
    if (at >= 0) {
        m_docIndex = at;
    } else {
        m_docIndex = 0;
        m_markIndex = -1;
        m_foundName.clear();
    }
}

bool CodeSearchState::CanFind(const QString &code) const
{
    return !code.isEmpty() && !m_selectedDocs.isEmpty();
}

bool CodeSearchState::CanReplace(const QString &code, const QString &replacement) const
{
    // A replacement with a character that code names refuse (":" above all) would break the coding's name.
    return CanFind(code) && !replacement.trimmed().isEmpty() && !HasRefusedNameChars(replacement, true)
           && !m_foundName.isEmpty();
}

CodeSearchStep CodeSearchState::FindNext(const QString &code, const CodeSearchMarks &marks,
                                         const CodeSearchProgress &progress)
{
    m_foundName.clear();
    if (!CanFind(code))
        return CodeSearchStep::EndOfCases;
    if (m_docIndex < 0) {
        m_docIndex = 0;
        m_markIndex = -1;
    }
    // With the ":" the code "Work" does not match "Workday:1".
    const QString prefix = code + u':';
    int searched = 0;
    while (m_position < m_records.size()) {
        const int record = m_records.at(m_position);
        const QString &variable = m_selectedDocs.at(m_docIndex);
        // Asked for again on each call, so a coding renamed since the last find shows its new
        // name; the place to go on from is kept as an index.
        m_docMarks = marks(record, variable);
        for (int i = m_markIndex + 1; i < m_docMarks.size(); ++i) {
            if (!m_docMarks.at(i).startsWith(prefix))
                continue;
            m_markIndex = i;
            ++m_foundCount;
            m_foundName = m_docMarks.at(i);
            m_foundRecord = record;
            m_foundVariable = variable;
            m_foundOccurrence = 0;
            // Equal names are told apart by counting: in "A:1", "B:1", "A:1" the third mark gets
            // occurrence 1.
            for (int j = 0; j < i; ++j) {
                if (m_docMarks.at(j) == m_foundName)
                    ++m_foundOccurrence;
            }
            return CodeSearchStep::Found;
        }
        m_markIndex = -1;
        // The variables of a case run out before the next case starts. searched counts the cases
        // finished in this call, and after Stopped the position is already at the start of the
        // next case.
        if (++m_docIndex >= m_selectedDocs.size()) {
            m_docIndex = 0;
            ++m_position;
            ++searched;
            if (progress && !progress(searched, int(m_records.size())))
                return CodeSearchStep::Stopped;
        }
    }
    // The position stays behind the last case, so further calls end here at once until
    // RestartAtFirst or StartOver moves it.
    return CodeSearchStep::EndOfCases;
}

CodeSearchEnd CodeSearchState::AtEnd(const QString &code)
{
    static const char *question = QT_TRANSLATE_NOOP("TReplaceCodeDlg",
                                                    "Do you want to continue searching at the first case?");
    CodeSearchEnd end;
    // Both texts stay empty when something was found and no question may be asked.
    const bool mayAsk = !m_startedAtFirst && !m_askedToWrap;
    if (m_foundCount > 0) {
        if (mayAsk)
            end.question = trText(question);
    } else if (mayAsk) {
        end.question = NotFound(code) + u"\n"_s + trText(question);
    } else {
        end.message = NotFound(code);
    }
    if (!end.question.isEmpty())
        m_askedToWrap = true;
    return end;
}

// The found count and m_askedToWrap are kept, so a second arrival at the end does not ask again.
void CodeSearchState::RestartAtFirst()
{
    m_position = 0;
    m_docIndex = 0;
    m_markIndex = -1;
    m_foundName.clear();
}

void CodeSearchState::StartOver()
{
    // After a finished search the position is behind the last case; stepping back makes the new
    // search start on that case.
    if (!m_records.isEmpty() && m_position >= m_records.size())
        m_position = int(m_records.size()) - 1;
    m_docIndex = -1;
    m_markIndex = -1;
    m_foundName.clear();
    m_foundCount = 0;
    m_askedToWrap = false;
    m_startedAtFirst = m_position == 0;
}

QString CodeSearchState::NotFound(const QString &code)
{
    return QCoreApplication::translate("TReplaceCodeDlg", "%1 not found!").arg(code);
}

QString CodeSearchState::ReplacementName(const QString &replacement) const
{
    const qsizetype colon = m_foundName.indexOf(u':');
    // With "Old:1:x" found, "New" gives "New:1:x"; with nothing found the replacement comes back
    // alone.
    return replacement + (colon >= 0 ? m_foundName.mid(colon) : QString());
}

int CodeSearchState::CurrentRecord() const
{
    if (m_records.isEmpty())
        return 0;
    return m_records.at(std::min<qsizetype>(m_position, m_records.size() - 1));
}

QString CodeSearchState::CurrentVariable() const
{
    if (m_docIndex < 0 || m_docIndex >= m_selectedDocs.size())
        return {};
    return m_selectedDocs.at(m_docIndex);
}
