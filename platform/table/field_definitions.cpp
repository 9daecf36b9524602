/*
 * Turns text lists of field definitions, field changes and field deletions into lists of
 * structures. Semicolons separate the items and commas the parts of an item. Definitions and
 * changes share one reader for everything after the name, so both accept the same type words,
 * numbers, NULL and position. Parsing keeps no state between calls. The first bad item empties the
 * result and ends the work with a message, while deletions cannot fail.
 */
#include "platform/table/field_definitions.h"

#include "platform/table/dbf_file.h"

#include <QCoreApplication>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Lets the free functions here look up their messages in the translation context DbfTable.
struct DbfTableText
{
    Q_DECLARE_TR_FUNCTIONS(DbfTable)
};

// Blank items are dropped, so "A,I;;B,L;" gives two items and a trailing semicolon does no harm.
QStringList items(const QString &list)
{
    QStringList out;
    const QStringList parts = list.split(u';');
    for (const QString &part : parts) {
        const QString item = part.trimmed();
        if (!item.isEmpty())
            out.append(item);
    }
    return out;
}

// Matches in any letter case; for an unknown word it returns false and leaves kind as it was.
bool kindOfWord(const QString &word, FieldKind *kind)
{
    static const struct { const char16_t *word; FieldKind kind; } words[] = {
        {u"C", FieldKind::Character}, {u"CHAR", FieldKind::Character}, {u"CHARACTER", FieldKind::Character},
        {u"I", FieldKind::Integer}, {u"INTEGER", FieldKind::Integer},
        {u"L", FieldKind::Logical}, {u"LOGICAL", FieldKind::Logical},
        {u"D", FieldKind::Date}, {u"DATE", FieldKind::Date},
        {u"TIMESTAMP", FieldKind::DateTime}, {u"DATETIME", FieldKind::DateTime},
        {u"DOUBLE", FieldKind::Double},
        {u"N", FieldKind::Numeric}, {u"NUMERIC", FieldKind::Numeric},
        {u"M", FieldKind::Memo}, {u"MEMO", FieldKind::Memo},
        {u"BINARY", FieldKind::Binary}, {u"BLOB", FieldKind::Binary},
        {u"IMAGE", FieldKind::Image},
    };
    const QString upper = word.toUpper();
    for (const auto &w : words) {
        if (upper == QStringView(w.word)) {
            *kind = w.kind;
            return true;
        }
    }
    return false;
}

// Reads the parts after the name(s): the type word (may be empty when allowed), numbers, NULL and
// a position.
bool readDefinition(const QStringList &parts, qsizetype typeIndex, bool typeOptional, const QString &item,
                    FieldDefinition *out, QString *error)
{
    const auto fail = [&](const QString &why) {
        if (error)
            *error = DbfTableText::tr("Invalid field definition \"%1\": %2").arg(item, why);
        return false;
    };
    // Filled locally and copied to out only on success, so a failed item leaves out untouched.
    FieldDefinition d;
    d.field.name = parts.at(0).trimmed().toUpper();
    const QString typeWord = typeIndex < parts.size() ? parts.at(typeIndex).trimmed() : QString();
    if (typeWord.isEmpty()) {
        if (!typeOptional)
            return fail(DbfTableText::tr("the type is missing"));
        d.hasType = false;
    } else if (!kindOfWord(typeWord, &d.field.kind)) {
        return fail(DbfTableText::tr("unknown type %1").arg(typeWord));
    }
    QList<int> numbers;
    // Numbers, NULL and the position may come in any order; only the order of the numbers counts,
    // the first being the length and the second the decimals. Empty parts hold no place: "A,N,,2"
    // reads 2 as the length.
    for (qsizetype i = typeIndex + 1; i < parts.size(); ++i) {
        const QString part = parts.at(i).trimmed();
        if (part.isEmpty())
            continue;
        // Positions start at 1, and a later one replaces an earlier one.
        if (part.startsWith(u'(') && part.endsWith(u')')) {
            bool ok = false;
            const int position = part.mid(1, part.size() - 2).trimmed().toInt(&ok);
            if (!ok || position < 1)
                return fail(DbfTableText::tr("invalid position %1").arg(part));
            d.position = position;
            continue;
        }
        if (part.compare(u"NULL"_s, Qt::CaseInsensitive) == 0) {
            d.field.nullable = true;
            continue;
        }
        bool ok = false;
        const int number = part.toInt(&ok);
        if (!ok || number < 0 || numbers.size() >= 2)
            return fail(DbfTableText::tr("unexpected \"%1\"").arg(part));
        numbers.append(number);
    }
    // Without a type, NULL and a position are still accepted, but the empty type part must be
    // there: "OLD,NEW,,(2)" works, while "OLD,NEW,(2)" takes "(2)" for a type word.
    if (!d.hasType) {
        if (!numbers.isEmpty())
            return fail(DbfTableText::tr("a length without a type"));
        *out = d;
        return true;
    }
    const int length = numbers.value(0, 0);
    const int decimals = numbers.value(1, 0);
    TableField &f = d.field;
    // Numeric, Double, Integer and Logical fields become nullable even without the word NULL; the
    // other kinds need it. "DOUBLE,15,2" keeps only the decimals, and numbers given for kinds
    // without a length are ignored.
    switch (f.kind) {
    case FieldKind::Character:
        if (numbers.isEmpty())
            return fail(DbfTableText::tr("a character field needs a length"));
        f.width = std::max(1, length);
        break;
    case FieldKind::Numeric:
        // No number gives width 10, an explicit 0 gives 1.
        f.width = numbers.isEmpty() ? 10 : std::max(1, length);
        f.decimals = decimals;
        f.nullable = true;
        break;
    case FieldKind::Double:
        f.decimals = decimals;
        f.nullable = true;
        break;
    case FieldKind::Integer:
    case FieldKind::Logical:
        f.nullable = true;
        break;
    default:
        break;
    }
    *out = d;
    return true;
}

} // namespace

// A blank list succeeds with an empty result. Repeated names are not checked.
bool ParseFieldDefinitions(const QString &list, QList<FieldDefinition> *out, QString *error)
{
    out->clear();
    const QStringList all = items(list);
    for (const QString &item : all) {
        const QStringList parts = item.split(u',');
        const QString name = parts.at(0).trimmed();
        if (!IsValidFieldName(name)) {
            if (error)
                *error = DbfTableText::tr("Invalid field name \"%1\" in \"%2\".").arg(name, item);
            out->clear();
            return false;
        }
        FieldDefinition d;
        if (!readDefinition(parts, 1, false, item, &d, error)) {
            out->clear();
            return false;
        }
        out->append(d);
    }
    return true;
}

// Each item is the old name, the new name and optionally a definition. Only the new name is
// validated; the old one is just trimmed and upper-cased.
bool ParseFieldChanges(const QString &list, QList<FieldChange> *out, QString *error)
{
    out->clear();
    const QStringList all = items(list);
    for (const QString &item : all) {
        const QStringList parts = item.split(u',');
        if (parts.size() < 2) {
            if (error)
                *error = DbfTableText::tr("Invalid field change \"%1\": the new name is missing.").arg(item);
            out->clear();
            return false;
        }
        FieldChange change;
        change.oldName = parts.at(0).trimmed().toUpper();
        const QString newName = parts.at(1).trimmed();
        if (!IsValidFieldName(newName)) {
            if (error)
                *error = DbfTableText::tr("Invalid field name \"%1\" in \"%2\".").arg(newName, item);
            out->clear();
            return false;
        }
        // Dropping the old name gives the layout of a plain definition: "OLD,NEW,N,8,2" becomes
        // "NEW,N,8,2", with the type again at index 1.
        QStringList definitionParts = parts.mid(1);
        if (!readDefinition(definitionParts, 1, true, item, &change.definition, error)) {
            out->clear();
            return false;
        }
        out->append(change);
    }
    return true;
}

// Only the text before the first comma counts, so whole definitions can be passed too: "a,C,20;b"
// gives A and B.
QStringList ParseFieldDeletions(const QString &list)
{
    QStringList out;
    const QStringList all = items(list);
    for (const QString &item : all) {
        const QString name = item.section(u',', 0, 0).trimmed().toUpper();
        if (!name.isEmpty())
            out.append(name);
    }
    return out;
}
