#include "analysis/hit_columns.h"

#include <QCoreApplication>

#include <array>

using namespace Qt::StringLiterals;

namespace {

constexpr std::array AllColumns = {HitColumn::CaseNumber, HitColumn::Case,    HitColumn::Variable,
                                   HitColumn::Paragraph,  HitColumn::Sentence, HitColumn::Segment,
                                   HitColumn::HitCount,   HitColumn::Text};

QStringList StandardTitles()
{
    QStringList titles;
    for (const HitColumn column : AllColumns)
        titles.append(HitColumnTitle(column));
    return titles;
}

} // namespace

QString HitColumnTitle(HitColumn column)
{
    switch (column) {
    case HitColumn::CaseNumber:
        return QCoreApplication::translate("TextRetrieval", "Case #");
    case HitColumn::Case:
        return QCoreApplication::translate("TextRetrieval", "Case");
    case HitColumn::Variable:
        return QCoreApplication::translate("TextRetrieval", "Variable");
    case HitColumn::Paragraph:
        return QCoreApplication::translate("TextRetrieval", "Paragraph");
    case HitColumn::Sentence:
        return QCoreApplication::translate("TextRetrieval", "Sentence");
    case HitColumn::Segment:
        return QCoreApplication::translate("TextRetrieval", "Segment");
    case HitColumn::HitCount:
        return QCoreApplication::translate("TextRetrieval", "Nb hits");
    case HitColumn::Text:
        return QCoreApplication::translate("TextRetrieval", "Text");
    }
    return QString();
}

int HitColumnOfTitle(const QString &title)
{
    for (const HitColumn column : AllColumns) {
        if (HitColumnTitle(column) == title)
            return int(column);
    }
    return -1;
}

QStringList UnitColumnTitles(RetrievalUnit unit)
{
    using enum HitColumn;
    QList<HitColumn> columns;
    switch (unit) {
    case RetrievalUnit::Documents:
        columns = {CaseNumber, Case, HitCount};
        break;
    case RetrievalUnit::Paragraphs:
        columns = {CaseNumber, Case, Variable, Paragraph, HitCount, Text};
        break;
    case RetrievalUnit::Sentence:
        columns = {CaseNumber, Case, Variable, Sentence, HitCount, Text};
        break;
    case RetrievalUnit::CodedSegments:
        columns = {CaseNumber, Case, Variable, Segment, HitCount, Text};
        break;
    }
    QStringList titles;
    for (const HitColumn column : columns)
        titles.append(HitColumnTitle(column));
    return titles;
}

bool IsVariableTitle(const QString &title)
{
    return !title.isEmpty() && title == title.toUpper();
}

QString HitColumnOrder::Placeholder()
{
    return u"a a a"_s;
}

HitColumnOrder::HitColumnOrder()
{
    m_entries = QStringList{Placeholder()} + StandardTitles();
}

void HitColumnOrder::setEntries(const QStringList &entries)
{
    QStringList kept{Placeholder()};
    for (const QString &entry : entries) {
        if (entry != Placeholder() && !entry.isEmpty() && !kept.contains(entry))
            kept.append(entry);
    }
    for (const QString &title : StandardTitles()) {
        if (!kept.contains(title))
            kept.append(title);
    }
    m_entries = kept;
}

void HitColumnOrder::syncVariables(const QStringList &checked, const QStringList &allVariables)
{
    m_entries.removeIf([&](const QString &entry) {
        return allVariables.contains(entry) && !checked.contains(entry) && HitColumnOfTitle(entry) < 0;
    });
    for (const QString &variable : checked) {
        if (!m_entries.contains(variable))
            m_entries.append(variable);
    }
}

QStringList HitColumnOrder::shownColumns(const QStringList &asked) const
{
    QStringList shown;
    for (const QString &entry : m_entries) {
        if (entry != Placeholder() && asked.contains(entry))
            shown.append(entry);
    }
    return shown;
}

void HitColumnOrder::moveAfter(const QString &title, const QString &leftNeighbour)
{
    const qsizetype from = m_entries.indexOf(title);
    if (from <= 0 || title == leftNeighbour)
        return;
    m_entries.removeAt(from);
    const qsizetype left = leftNeighbour.isEmpty() ? -1 : m_entries.indexOf(leftNeighbour);
    m_entries.insert(left < 0 ? 1 : left + 1, title);
}
