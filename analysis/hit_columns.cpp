/*
 * Names the columns of a hit list and keeps the order the user gives them. A standard column has a
 * fixed key, by which entries are stored and compared, and a translated title that is made only
 * for display; a variable's column uses its own name for both. The order is one list of keys
 * headed by a placeholder entry, which the operations below keep in front and leave out of the
 * columns they report.
 */
#include "analysis/hit_columns.h"

#include "store/project/variables.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace {

// This is also the default order of a new list, and the order in which keys and titles are
// searched.
constexpr std::array AllColumns = {HitColumn::CaseNumber, HitColumn::Case,    HitColumn::Variable,
                                   HitColumn::Paragraph,  HitColumn::Sentence, HitColumn::Segment,
                                   HitColumn::HitCount,   HitColumn::Text};

// Indexed by the numeric value of HitColumn, so the strings must stand in the order of the enum's
// values. The macro only marks them for translation; the array holds the untranslated text.
constexpr const char *Keys[] = {
    QT_TRANSLATE_NOOP("TextRetrieval", "Case #"),    QT_TRANSLATE_NOOP("TextRetrieval", "Case"),
    QT_TRANSLATE_NOOP("TextRetrieval", "Variable"),  QT_TRANSLATE_NOOP("TextRetrieval", "Paragraph"),
    QT_TRANSLATE_NOOP("TextRetrieval", "Sentence"),  QT_TRANSLATE_NOOP("TextRetrieval", "Segment"),
    QT_TRANSLATE_NOOP("TextRetrieval", "Nb hits"),   QT_TRANSLATE_NOOP("TextRetrieval", "Text"),
};

QStringList StandardKeys()
{
    QStringList keys;
    for (const HitColumn column : AllColumns)
        keys.append(HitColumnKey(column));
    return keys;
}

} // namespace

QString HitColumnKey(HitColumn column)
{
    return QString::fromLatin1(Keys[int(column)]);
}

QString HitColumnTitle(HitColumn column)
{
    // Translated at each call, so the title follows the language in use at that moment.
    return QCoreApplication::translate("TextRetrieval", Keys[int(column)]);
}

int HitColumnOfKey(const QString &key)
{
    for (const HitColumn column : AllColumns) {
        if (HitColumnKey(column) == key)
            return int(column);
    }
    return -1;
}

// Matches titles of the current language only; one saved under another language gives -1.
int HitColumnOfTitle(const QString &title)
{
    for (const HitColumn column : AllColumns) {
        if (HitColumnTitle(column) == title)
            return int(column);
    }
    return -1;
}

QString HitColumnShownTitle(const QString &key)
{
    const int column = HitColumnOfKey(key);
    // A key that is no standard column, such as a variable's name, is its own title.
    return column < 0 ? key : HitColumnTitle(HitColumn(column));
}

QStringList UnitColumnKeys(RetrievalUnit unit)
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
    QStringList keys;
    for (const HitColumn column : columns)
        keys.append(HitColumnKey(column));
    return keys;
}

bool IsVariableTitle(const QString &title)
{
    // Anything without lower-case letters passes: "AGE" and "Q1" do, "Case #" does not.
    return !title.isEmpty() && title == title.toUpper();
}

QStringList BooleanVariableTitles(const QStringList &titles)
{
    QStringList booleans;
    for (const QString &title : titles) {
        // A standard key such as "Text" fails the case test and is never looked up as a variable.
        const int variable = IsVariableTitle(title) ? VarIndex(title) : -1;
        if (variable >= 0 && VariableList.at(variable).DataType == VarDataType::Boolean)
            booleans.append(title);
    }
    return booleans;
}

QString HitColumnOrder::Placeholder()
{
    return u"a a a"_s;
}

HitColumnOrder::HitColumnOrder()
{
    m_entries = QStringList{Placeholder()} + StandardKeys();
}

void HitColumnOrder::setEntries(const QStringList &entries)
{
    // The first of several equal entries keeps its place; later ones and empty ones are dropped.
    QStringList kept{Placeholder()};
    for (const QString &entry : entries) {
        if (entry != Placeholder() && !entry.isEmpty() && !kept.contains(entry))
            kept.append(entry);
    }
    // Standard columns the entries lack go to the end, so the list holds every one of them
    // whatever was passed in.
    for (const QString &key : StandardKeys()) {
        if (!kept.contains(key))
            kept.append(key);
    }
    m_entries = kept;
}

QStringList HitColumnOrder::shownEntries() const
{
    QStringList shown;
    for (const QString &entry : m_entries)
        shown.append(entry == Placeholder() ? entry : HitColumnShownTitle(entry));
    return shown;
}

void HitColumnOrder::restoreShown(const QStringList &kept)
{
    QStringList keys;
    bool sound = true;
    // The kept texts are titles as shownEntries() gives them, so they are turned back into keys
    // before anything is compared.
    for (const QString &text : kept) {
        if (text == Placeholder())
            continue;
        const int column = HitColumnOfTitle(text);
        const QString key = column >= 0 ? HitColumnKey(HitColumn(column)) : text;
        if (keys.contains(key))
            continue;
        // A title of another language, or a column twice under two names, cannot be placed.
        if (column < 0 && !IsVariableTitle(text))
            sound = false;
        keys.append(key);
    }
    // One text that cannot be placed rejects the whole kept order, and the present order stays
    // untouched.
    if (!sound || kept.isEmpty())
        return;
    // The columns the kept order lacks come first, by their titles' order, then the kept order.
    QStringList missing;
    for (const QString &entry : std::as_const(m_entries))
        if (entry != Placeholder() && !keys.contains(entry))
            missing.append(entry);
    std::sort(missing.begin(), missing.end(), [](const QString &a, const QString &b) {
        return HitColumnShownTitle(a).compare(HitColumnShownTitle(b), Qt::CaseSensitive) < 0;
    });
    // Only what the list holds takes a place: a variable kept from an earlier run is added when checked.
    keys.removeIf([this](const QString &key) { return !m_entries.contains(key); });
    // Among Case, Text and AGE, a kept order that names only Text gives AGE, Case, Text after the
    // placeholder.
    m_entries = QStringList{Placeholder()} + missing + keys;
}

void HitColumnOrder::syncVariables(const QStringList &checked, const QStringList &allVariables)
{
    // An entry goes only if it is a known variable that is no longer checked; the key test keeps a
    // standard column whose name a variable happens to share.
    m_entries.removeIf([&](const QString &entry) {
        return allVariables.contains(entry) && !checked.contains(entry) && HitColumnOfKey(entry) < 0;
    });
    // Variables already listed keep their place; newly checked ones are added at the end.
    for (const QString &variable : checked) {
        if (!m_entries.contains(variable))
            m_entries.append(variable);
    }
}

QStringList HitColumnOrder::shownColumns(const QStringList &asked) const
{
    QStringList shown;
    // The order comes from the list and asked only filters it, so an asked column without an entry
    // is left out.
    for (const QString &entry : m_entries) {
        if (entry != Placeholder() && asked.contains(entry))
            shown.append(entry);
    }
    return shown;
}

void HitColumnOrder::moveAfter(const QString &key, const QString &leftNeighbour)
{
    const qsizetype from = m_entries.indexOf(key);
    // Index 0 is the placeholder, which must not move, and -1 is an unknown key.
    if (from <= 0 || key == leftNeighbour)
        return;
    // Removed before the neighbour is looked up, so that the index found needs no correction:
    // moving A after C in placeholder, A, B, C finds C at 2 and inserts at 3. An empty or unknown
    // neighbour puts the key at 1, right behind the placeholder.
    m_entries.removeAt(from);
    const qsizetype left = leftNeighbour.isEmpty() ? -1 : m_entries.indexOf(leftNeighbour);
    m_entries.insert(left < 0 ? 1 : left + 1, key);
}
