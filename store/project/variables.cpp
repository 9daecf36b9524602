/*
 * Keeps VariableList, the description of the case table's fields, in step with two text files
 * beside the table: the structure file and the value-label file. LoadVarStructure builds the list
 * from the table's fields and lays the structure file over it. LoadValueLabels has to run after
 * it, since it attaches labels by variable name and drops them by data type. The save functions
 * write the whole list back and mark the project modified. Much of the rest reads the list to turn
 * stored values into labels or formatted numbers, and to find or add the code of a label.
 */
#include "store/project/variables.h"

#include "platform/rtl/markers.h"
#include "platform/rtl/rtl.h"
#include "platform/table/dbf_table.h"
#include "platform/table/table_dates.h"
#include "store/project/data_module.h"
#include "store/project/project_state.h"
#include "store/text/text_routines.h"
#include "store/text/utf8_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QScopeGuard>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

// The order carries meaning: LoadVarStructure lists the variables in the table's field order, and
// LabelLink holds a position in this list. Reordering, inserting or removing entries therefore
// breaks links unless they are resolved again by name (SnapshotSharedLabels, RestoreSharedLabels).
QList<VariableInfo> VariableList;

namespace {

// Gives tr() the translation context "Variables", the same one FormatVarValue names when it
// translates "(missing)".
struct VariablesText
{
    Q_DECLARE_TR_FUNCTIONS(Variables)
};

// First line of the structure file last loaded, kept so that a save writes it back unchanged.
QString s_structureHeader;
// One "<variable><TAB><variable whose labels it shares>" entry per link, held between
// SnapshotSharedLabels and RestoreSharedLabels.
QStringList s_sharedLabelSnapshot;

constexpr int StructureColumns = 18;
constexpr int MissingValueWidth = 20;

// Accepts capitals only, which is enough for FixVarName because it upper-cases the name first.
bool isAsciiLetter(QChar c)
{
    return c >= u'A' && c <= u'Z';
}

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

void setError(QString *error, const QString &message)
{
    if (error)
        *error = message;
}

QChar localeDecimalPoint()
{
    const QString point = QLocale().decimalPoint();
    return point.isEmpty() ? u'.' : point.at(0);
}

// Reads a whole number of a numeric column; false for anything else, including a number out of range.
bool readColumnNumber(const QString &text, qint64 low, qint64 high, qint64 *value)
{
    bool ok = false;
    const qint64 number = Trim(text).toLongLong(&ok);
    // On failure the target is left alone, so the field being read keeps the default it had.
    if (!ok || number < low || number > high)
        return false;
    *value = number;
    return true;
}

// A line of the value-label file that starts a block: "<name> TAB <count>" with no "=".
bool looksLikeLabelHeader(const QString &line)
{
    const qsizetype tab = line.indexOf(u'\t');
    if (tab < 0 || line.contains(u'='))
        return false;
    bool ok = false;
    Trim(line.mid(tab + 1)).toInt(&ok);
    return ok;
}

// Brings a label line into its quoted form; true when it changed.
bool repairLabelLine(QString &line)
{
    // A line without "=" has no place where the label could start, so it is left as it is.
    if (!line.contains(u'='))
        return false;
    if (!line.contains(u'\'')) {
        // The label starts after the blanks that follow "=" and ends before the blanks at the end, so that
        // the quoted line needs no repair at the next load.
        qsizetype start = line.indexOf(u'=') + 1;
        while (start < line.size() && line.at(start) == u' ')
            ++start;
        qsizetype end = line.size();
        while (end > start && line.at(end - 1) == u' ')
            --end;
        // Example: "1 = Yes  " has its label from position 4 up to 7 and becomes "1 = 'Yes'".
        line = line.left(start) + u'\'' + line.mid(start, end - start) + u'\'';
        return true;
    }
    // Blanks right before the closing quote.
    if (line.size() < 2)
        return false;
    const QChar last = line.back();
    qsizetype end = line.size() - 1;
    qsizetype start = end;
    while (start > 0 && line.at(start - 1) == u' ')
        --start;
    if (start == end)
        return false;
    // Example: "1 = 'Yes  '" becomes "1 = 'Yes'"; the last character is put back after the blanks
    // before it are cut.
    line = line.left(start) + last;
    return true;
}

// A label line as the file holds it: the quoted form, a TAB inside the label written as the one-line
// marker (a TAB on its own would read as a block header). A line being edited, "<code><TAB><label>",
// is quoted first; a line already quoted keeps its text.
QString labelLineForFile(const QString &line)
{
    const qsizetype tab = line.indexOf(u'\t');
    QString quoted = line;
    // The first TAB alone separates code from label: "3<TAB>Never" becomes "3 = 'Never'". Further
    // TABs belong to the label and turn into markers below.
    if (tab >= 0 && !line.left(tab).contains(u'='))
        quoted = line.left(tab) + u" = '"_s + Trim(line.mid(tab + 1)) + u'\'';
    return quoted.replace(u'\t', Marker::Tab);
}

// The order of the columns is the file format: LoadVarStructure reads them back by number, counted
// from 1. The two empty strings hold the places of columns 16 and 17, which keeps the long
// description in column 18.
QStringList structureColumns(const VariableInfo &v)
{
    QStringList columns;
    columns.reserve(StructureColumns);
    columns << v.Name << QString::number(v.NotString) << QString::number(v.ReadOnly) << QString::number(v.Size)
            << QString::number(v.Decimals) << v.Missing1 << QString::number(v.Flag1) << v.Missing2
            << QString::number(v.Flag2) << v.Missing3 << QString::number(v.LabelLink) << QString::number(v.Flag3)
            << v.Reserved4 << EncodeBreaksAndTabs(v.ShortDescription) << EncodeBreaksAndTabs(v.Formula) << QString()
            << QString() << EncodeBreaksAndTabs(v.LongDescription);
    // A TAB or a line break would split the line: the free texts travel encoded, the short columns
    // get a blank in their place.
    for (const int c : {5, 7, 9, 12}) {
        QString &text = columns[c];
        for (QChar &ch : text) {
            if (ch == u'\t' || ch == u'\r' || ch == u'\n')
                ch = u' ';
        }
    }
    return columns;
}

// Stores the document kind in the variable's Decimals, the fifth column of the structure file.
// Without a file name it changes the variable in memory, and an unknown name is passed over
// silently; with one it edits that file and leaves VariableList alone.
bool markDocumentKind(const QString &name, const QString &structureFile, int kind, QString *error)
{
    if (structureFile.isEmpty()) {
        if (VariableInfo *info = FindVarInfo(name))
            info->Decimals = std::uint8_t(kind);
        return true;
    }
    QStringList lines;
    if (QFileInfo::exists(structureFile) && !LoadUtf8Strings(lines, structureFile, error))
        return false;
    if (lines.isEmpty())
        lines << QString::fromUtf16(DefaultStructureHeader);
    bool found = false;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        QStringList columns = lines.at(i).split(u'\t');
        if (columns.first() != name)
            continue;
        // A short line is filled up to five columns so that the kind can be set at index 4.
        while (columns.size() < 5)
            columns << QString();
        columns[4] = QString::number(kind);
        lines[i] = columns.join(u'\t');
        found = true;
        break;
    }
    // Four TABs put the kind in the fifth column. The columns left empty make LoadVarStructure
    // keep the size and flags it took from the table.
    if (!found)
        lines << name + u"\t\t\t\t"_s + QString::number(kind);
    return SaveUtf8Strings(lines, structureFile, QString(), error);
}

// The value's general text with either decimal separator, so that labels written under one locale
// are found under another.
QStringList codePrefixes(double value)
{
    // The blank at the end keeps code 1 from matching a line such as "12 = 'Often'". For 1.5 the
    // prefixes are "1.5 " and "1,5 "; for a whole number both are the same and one is returned.
    const QString point = GeneralNumberText(value, u'.') + u' ';
    const QString comma = GeneralNumberText(value, u',') + u' ';
    return point == comma ? QStringList{point} : QStringList{point, comma};
}

QString fixedNumberText(double value, int decimals)
{
    QString text = QString::number(value, 'f', std::clamp(decimals, 0, 20));
    const QChar point = localeDecimalPoint();
    if (point != u'.')
        text.replace(u'.', point);
    return text;
}

bool isMissingNumber(double value)
{
    return value == MissingMarkValue || value == double(MissingInteger) || value == MissingFloat;
}

int compareDoubles(double a, double b)
{
    return a < b ? -1 : (a > b ? 1 : 0);
}

// Text that is no date becomes MissingFloat, so two such texts compare as equal.
double dateTextValue(const QString &text)
{
    const QDateTime moment = ParseTableDateTime(Trim(text));
    if (moment.isValid())
        return DateTimeToDayNumber(moment);
    return MissingFloat;
}

} // namespace

// Several field kinds share a type: Double and Numeric both become Float, Binary and Image both
// Blob. SmallInt, Word and Time do not come from here, though other functions accept them.
VarDataType VarDataTypeOf(const TableField &field)
{
    switch (field.kind) {
    case FieldKind::Character: return VarDataType::String;
    case FieldKind::Integer: return VarDataType::Integer;
    case FieldKind::Logical: return VarDataType::Boolean;
    case FieldKind::Date: return VarDataType::Date;
    case FieldKind::DateTime: return VarDataType::DateTime;
    case FieldKind::Double:
    case FieldKind::Numeric: return VarDataType::Float;
    case FieldKind::Currency: return VarDataType::Currency;
    case FieldKind::Memo: return VarDataType::Memo;
    case FieldKind::Binary:
    case FieldKind::Image: return VarDataType::Blob;
    }
    return VarDataType::Unknown;
}

bool IsIntegerVarType(VarDataType type)
{
    return type == VarDataType::SmallInt || type == VarDataType::Integer || type == VarDataType::Word;
}

bool IsNumericVarType(VarDataType type)
{
    return IsIntegerVarType(type) || type == VarDataType::Float || type == VarDataType::Currency;
}

void AddVarInfo(const QString &name, VarDataType fieldType, int size, int decimals)
{
    VariableInfo info;
    info.Name = name;
    info.DataType = fieldType;
    info.NotString = fieldType == VarDataType::String ? 0 : 1;
    // A memo takes the fixed size 8 here whatever width the caller passes.
    info.Size = fieldType == VarDataType::Memo ? 8 : size;
    info.Decimals = std::uint8_t(std::clamp(decimals, 0, 255));
    VariableList.append(info);
}

void ClearVarInfoList()
{
    VariableList.clear();
}

// The pointer leads into VariableList itself, so it must not be kept across a call that adds to
// the list or clears it.
VariableInfo *FindVarInfo(const QString &name)
{
    const int index = VarIndex(name);
    return index < 0 ? nullptr : &VariableList[index];
}

// Compares names exactly, including case, and returns the first match, or -1 when there is none.
int VarIndex(const QString &name)
{
    for (qsizetype i = 0; i < VariableList.size(); ++i) {
        if (VariableList.at(i).Name == name)
            return int(i);
    }
    return -1;
}

QString VarShortDescription(const QString &name)
{
    const int index = VarIndex(name);
    return index < 0 ? QString() : VariableList.at(index).ShortDescription;
}

// A link counts as having labels without a look at whether the linked variable's list holds any.
bool HasValueLabels(int index)
{
    if (index < 0 || index >= VariableList.size())
        return false;
    const VariableInfo &info = VariableList.at(index);
    return info.LabelLink >= 0 || !info.ValueLabels.isEmpty();
}

// Follows one link and no further: the linked variable's own list is returned even if that
// variable has a link too. A link out of range or to the variable itself falls back to its own
// list, so the result is null only for a bad index.
const QStringList *LabelsOf(int index)
{
    if (index < 0 || index >= VariableList.size())
        return nullptr;
    const int link = VariableList.at(index).LabelLink;
    if (link >= 0 && link < VariableList.size() && link != index)
        return &VariableList.at(link).ValueLabels;
    return &VariableList.at(index).ValueLabels;
}

// Example: "my var-name1" becomes "MY_VAR_NAM" and returns true. The first character is judged but
// not replaced, so "2nd" becomes "2ND" and returns false; the name is overwritten in both cases.
bool FixVarName(QString &name)
{
    QString fixed = name.toUpper().left(10);
    for (qsizetype i = 1; i < fixed.size(); ++i) {
        if (!isAsciiDigit(fixed.at(i)) && !isAsciiLetter(fixed.at(i)))
            fixed[i] = u'_';
    }
    name = fixed;
    return !fixed.isEmpty() && isAsciiLetter(fixed.at(0));
}

// Decides on the first byte of the table alone; a file that cannot be opened or is empty counts as
// not of this kind.
bool IsVfpTable(const QString &file)
{
    QFile table(CompanionFile(file, u".dbf"_s));
    if (!table.open(QIODevice::ReadOnly))
        return false;
    char version = 0;
    if (table.read(&version, 1) != 1)
        return false;
    const auto byte = static_cast<unsigned char>(version);
    return byte == 0x30 || byte == 0x31 || byte == 0x32;
}

QString CompanionFile(const QString &file, const QString &extension)
{
    const QFileInfo info(file);
    const QString wanted = info.completeBaseName() + extension;
    const QDir dir = info.absoluteDir();
    const QString spelled = dir.filePath(wanted);
    if (QFileInfo::exists(spelled))
        return spelled;
    // On a file system that tells case apart, "study.str" would be missed when ".STR" is asked
    // for, so the folder is searched again without regard to case.
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden);
    for (const QString &name : names) {
        if (name.compare(wanted, Qt::CaseInsensitive) == 0)
            return dir.filePath(name);
    }
    // Nothing was found: the path as asked for is returned, so that a save can create the file
    // there.
    return spelled;
}

QString StructureFile()
{
    return DataFile.isEmpty() ? QString() : CompanionFile(DataFile, u".STR"_s);
}

QString ValueLabelFile()
{
    return DataFile.isEmpty() ? QString() : CompanionFile(DataFile, u".VLB"_s);
}

QString StructureHeader()
{
    return s_structureHeader.isEmpty() ? QString::fromUtf16(DefaultStructureHeader) : s_structureHeader;
}

bool LoadVarStructure(DbfTable &table, QStringList *problems)
{
    ClearVarInfoList();
    VariableList.reserve(table.fieldCount());
    QHash<QString, int> byName;
    for (int i = 0; i < table.fieldCount(); ++i) {
        const TableField &field = table.field(i);
        // These values stand for every variable the structure file does not mention. The 2 is the
        // default number of decimals.
        AddVarInfo(field.name, VarDataTypeOf(field), field.width, 2);
        byName.insert(field.name, i);
    }
    // Each project starts from its own header: a project without a structure file gets the default one.
    s_structureHeader = QString::fromUtf16(DefaultStructureHeader);
    const QString file = StructureFile();
    if (file.isEmpty() || !QFileInfo::exists(file))
        return true;

    table.disableControls();
    // The guard turns the controls on again on every way out, including the early returns for an
    // unreadable or empty file.
    const auto enable = qScopeGuard([&table] { table.enableControls(); });
    QStringList lines;
    QString error;
    // A failed read still leaves a usable list, built from the table's fields alone.
    if (!LoadUtf8Strings(lines, file, &error)) {
        if (problems)
            problems->append(error);
        return false;
    }
    if (lines.isEmpty())
        return true;
    s_structureHeader = lines.first();

    const auto report = [&](int lineNumber, int column, const QString &text) {
        if (problems)
            problems->append(VariablesText::tr("Line %1 of the structure file: column %2 holds \"%3\", which is not a valid "
                                "number; the default is kept.")
                                 .arg(lineNumber)
                                 .arg(column)
                                 .arg(text));
    };
    for (qsizetype n = 1; n < lines.size(); ++n) {
        const QStringList columns = lines.at(n).split(u'\t');
        const auto it = byName.constFind(columns.first());
        // Lines are matched by variable name, not by position; a line whose field is not in the
        // table is skipped.
        if (it == byName.cend())
            continue;
        VariableInfo &info = VariableList[it.value()];
        // Columns are counted from 1 here, and a column missing from a short line reads as empty.
        const auto column = [&columns](int c) { return c <= columns.size() ? columns.at(c - 1) : QString(); };
        const int lineNumber = int(n) + 1;
        // An empty column keeps the default. A value that is not a number from 0 to 255 is
        // reported and keeps it too, so one bad column does not stop the load.
        const auto readByte = [&](int c, std::uint8_t *target) {
            const QString text = column(c);
            if (text.isEmpty())
                return;
            qint64 value = 0;
            if (readColumnNumber(text, 0, 255, &value))
                *target = std::uint8_t(value);
            else
                report(lineNumber, c, text);
        };
        const auto readInt = [&](int c, std::int32_t *target) {
            const QString text = column(c);
            if (text.isEmpty())
                return;
            qint64 value = 0;
            if (readColumnNumber(text, std::numeric_limits<std::int32_t>::min(),
                                 std::numeric_limits<std::int32_t>::max(), &value))
                *target = std::int32_t(value);
            else
                report(lineNumber, c, text);
        };
        readByte(2, &info.NotString);
        readByte(3, &info.ReadOnly);
        readInt(4, &info.Size);
        readByte(5, &info.Decimals);
        readByte(7, &info.Flag1);
        readByte(9, &info.Flag2);
        readInt(11, &info.LabelLink);
        readByte(12, &info.Flag3);
        info.Missing1 = column(6).left(MissingValueWidth);
        info.Missing2 = column(8).left(MissingValueWidth);
        info.Missing3 = column(10).left(MissingValueWidth);
        info.Reserved4 = column(13).left(MissingValueWidth);
        info.ShortDescription = DecodeBreaksAndTabs(column(14));
        info.Formula = DecodeBreaksAndTabs(column(15));
        // A short description that begins with "=" serves as the formula when the formula column
        // is empty: "=A+B" gives the formula "A+B", and the description keeps its text.
        if (info.Formula.isEmpty() && info.ShortDescription.startsWith(u'='))
            info.Formula = info.ShortDescription.mid(1);
        if (!column(18).isEmpty())
            info.LongDescription = DecodeBreaksAndTabs(column(18));
    }
    // A link must name another variable of this list; anything else would send look-ups astray.
    for (qsizetype i = 0; i < VariableList.size(); ++i) {
        VariableInfo &info = VariableList[i];
        // The value -1 means no link and passes. This check has to wait until all lines are read,
        // because it covers the variables without a line as well.
        if (info.LabelLink < -1 || info.LabelLink >= VariableList.size() || info.LabelLink == i) {
            if (problems)
                problems->append(VariablesText::tr("The variable %1 shares the labels of a variable that does not exist (%2); "
                                    "the link is removed.")
                                     .arg(info.Name)
                                     .arg(info.LabelLink));
            info.LabelLink = -1;
        }
    }
    return true;
}

// The links are written as positions, so the list must be in the table's field order for the next
// load to read them correctly. The project is marked modified before the write and stays so when
// it fails.
bool SaveVarStructure(QString *error)
{
    ProjectModified = true;
    const QString file = StructureFile();
    if (file.isEmpty()) {
        setError(error, VariablesText::tr("No case table is open: the variable structure cannot be saved."));
        return false;
    }
    QStringList lines;
    lines.reserve(VariableList.size() + 1);
    lines << StructureHeader();
    for (const VariableInfo &info : std::as_const(VariableList))
        lines << structureColumns(info).join(u'\t');
    return SaveUtf8Strings(lines, file, QString(), error);
}

bool LoadValueLabels(QString *error)
{
    const QString file = ValueLabelFile();
    if (file.isEmpty() || !QFileInfo::exists(file))
        return true;
    QStringList lines;
    if (!LoadUtf8Strings(lines, file, error))
        return false;
    // Old labels are cleared after the file has been read, so a failed read leaves them in place.
    for (VariableInfo &info : VariableList)
        info.ValueLabels.clear();

    QHash<QString, int> byName;
    for (qsizetype i = 0; i < VariableList.size(); ++i)
        byName.insert(VariableList.at(i).Name, int(i));

    bool repaired = false;
    const qsizetype count = lines.size();
    qsizetype n = 0;
    while (n < count) {
        const QString &header = lines.at(n);
        const qsizetype tab = header.indexOf(u'\t');
        // A line without a TAB starts no block, and a header on the last line has no labels after
        // it.
        if (tab < 0 || n == count - 1) {
            ++n;
            continue;
        }
        const QString name = TrimSpaces(header.left(tab));
        bool ok = false;
        // A count that is negative or not a number becomes 0: the block is then empty and its
        // lines are looked at as possible headers.
        const int labelCount = std::max(0, TrimSpaces(header.mid(tab + 1)).toInt(&ok));
        ++n;
        const auto it = byName.constFind(name);
        VariableInfo *info = it == byName.cend() ? nullptr : &VariableList[it.value()];
        // The block ends after its count, at the end of the file or at the next block's header,
        // whichever comes first: a count that is too large never swallows another variable's labels.
        for (int taken = 0; taken < labelCount && n < count; ++taken, ++n) {
            QString line = lines.at(n);
            if (looksLikeLabelHeader(line))
                break;
            // Labels of an unknown variable are still stepped over, so that the next header is
            // found.
            if (!info)
                continue;
            if (repairLabelLine(line))
                repaired = true;
            info->ValueLabels.append(line.replace(Marker::Tab, u'\t'));
        }
        // Variables of these types keep no labels, even when the file lists some.
        if (info && (info->DataType == VarDataType::String || info->DataType == VarDataType::Memo
                     || info->DataType == VarDataType::Blob))
            info->ValueLabels.clear();
    }
    // The repaired form is written at once, so the next load finds nothing to repair. This goes
    // through SaveValueLabels and so also marks the project modified.
    if (repaired)
        return SaveValueLabels(error);
    return true;
}

// Builds one block per variable that has its own labels: a header with name and count, then the
// label lines. A variable that merely links to another's labels gets no block, as its link is kept
// in the structure file.
QString ValueLabelFileText()
{
    QStringList lines;
    for (const VariableInfo &info : std::as_const(VariableList)) {
        if (info.ValueLabels.isEmpty())
            continue;
        lines << info.Name + u'\t' + QString::number(info.ValueLabels.size());
        for (const QString &line : info.ValueLabels)
            lines << labelLineForFile(line);
    }
    lines << QString();
    return ListFileText(lines);
}

// The file is written first, then the same text goes into the side database if one is open. A
// failure there returns false with the file already replaced.
bool SaveValueLabels(QString *error)
{
    ProjectModified = true;
    const QString file = ValueLabelFile();
    if (file.isEmpty()) {
        setError(error, VariablesText::tr("No case table is open: the value labels cannot be saved."));
        return false;
    }
    const QString text = ValueLabelFileText();
    if (!WriteFileAtomically(file, text.toUtf8(), error))
        return false;
    if (DM && DM->SideDatabaseOpen())
        return DM->StoreMiscData(MiscTypeValueLabels, text, error);
    return true;
}

bool MarkImageVar(const QString &name, const QString &structureFile, QString *error)
{
    return markDocumentKind(name, structureFile, DocumentKindImage, error);
}

bool MarkDocumentVar(const QString &name, const QString &structureFile, QString *error)
{
    return markDocumentKind(name, structureFile, DocumentKindDocument, error);
}

// Call this before the list of variables changes and RestoreSharedLabels once it is rebuilt. Names
// outlast the change, positions do not: a link to position 5 has to become 4 when an earlier
// variable is removed.
void SnapshotSharedLabels()
{
    s_sharedLabelSnapshot.clear();
    for (const VariableInfo &info : std::as_const(VariableList)) {
        if (info.LabelLink >= 0 && info.LabelLink < VariableList.size())
            s_sharedLabelSnapshot << info.Name + u'\t' + VariableList.at(info.LabelLink).Name;
    }
}

bool RestoreSharedLabels(QString *error)
{
    for (const QString &pair : std::as_const(s_sharedLabelSnapshot)) {
        const qsizetype tab = pair.indexOf(u'\t');
        const int index = VarIndex(pair.left(tab));
        if (index < 0)
            continue;
        const int shared = VarIndex(pair.mid(tab + 1));
        // A shared variable that is gone yields -1 from VarIndex, which is the value for no link.
        VariableList[index].LabelLink = shared == index ? -1 : shared;
    }
    s_sharedLabelSnapshot.clear();
    return SaveVarStructure(error);
}

// Writes a number in its shortest form with up to 15 significant digits, so 0.1 + 0.2 gives "0.3".
// Label codes are matched against this text, so a change of form would lose existing labels.
QString GeneralNumberText(double value, QChar decimalPoint)
{
    if (!std::isfinite(value))
        return QString::number(value);
    if (value == 0)
        return u"0"_s;
    // 15 significant digits as mantissa and exponent.
    const QString scientific = QString::number(value, 'e', 14);
    const qsizetype e = scientific.indexOf(u'e');
    const int exponent = scientific.mid(e + 1).toInt();
    QString digits = scientific.left(e);
    const bool negative = digits.startsWith(u'-');
    if (negative)
        digits.remove(0, 1);
    digits.remove(u'.');
    while (digits.size() > 1 && digits.endsWith(u'0'))
        digits.chop(1);
    QString text;
    // Very large and very small values keep an exponent: 1e15 gives "1E15" and 0.0000015 gives
    // "1.5E-6".
    if (exponent >= 15 || std::fabs(value) < 0.00001) {
        text = digits.left(1);
        if (digits.size() > 1)
            text += decimalPoint + digits.mid(1);
        text += u'E' + QString::number(exponent);
    } else if (exponent < 0) {
        // Example: 0.05 has exponent -2 and digits "5", so one zero goes between the point and the
        // digit.
        text = u"0"_s + decimalPoint + QString(-exponent - 1, u'0') + digits;
    } else if (digits.size() <= exponent + 1) {
        // Closing zeros cut off above come back here: 1500 has digits "15" and exponent 3, so two
        // zeros are added.
        text = digits + QString(exponent + 1 - digits.size(), u'0');
    } else {
        // Example: "12345" with exponent 3 splits after four digits into "1234.5".
        text = digits.left(exponent + 1) + decimalPoint + digits.mid(exponent + 1);
    }
    return negative ? u'-' + text : text;
}

QString BooleanValueText(bool value)
{
    return value ? VariablesText::tr("True") : VariablesText::tr("False");
}

// Only the exact English texts "True" and "False" are translated; other text is shown as stored.
QString ShownBooleanText(const QString &stored)
{
    if (stored == u"True"_s)
        return BooleanValueText(true);
    if (stored == u"False"_s)
        return BooleanValueText(false);
    return stored;
}

QString ValueLabelText(int index, double value)
{
    if (index < 0 || index >= VariableList.size())
        return QString();
    VariableInfo &info = VariableList[index];
    if (info.DataType == VarDataType::String)
        return QString();
    // This changes the variable itself. FormatVarValue and FormatFieldValue read Decimals after
    // this call, so 7 shows as "7" and not with the default two decimals.
    if (IsIntegerVarType(info.DataType))
        info.Decimals = 0;
    if (const QStringList *labels = LabelsOf(index)) {
        const QStringList prefixes = codePrefixes(value);
        for (const QString &line : *labels) {
            if (!std::any_of(prefixes.cbegin(), prefixes.cend(),
                             [&line](const QString &prefix) { return line.startsWith(prefix); }))
                continue;
            const qsizetype at = line.indexOf(u" = "_s);
            // For "1 = 'Yes'" the text after " = " is "'Yes'", and one quote is taken from each
            // end.
            QString label = at < 0 ? QString() : line.mid(at + 3);
            if (label.startsWith(u'\''))
                label.remove(0, 1);
            if (label.endsWith(u'\''))
                label.chop(1);
            return label;
        }
    }
    // With no label, dates, times and booleans still get a text. Numbers return empty, which tells
    // the callers to format the value themselves.
    switch (info.DataType) {
    case VarDataType::Boolean:
        return BooleanValueText(value == 1);
    case VarDataType::Date:
        // The whole part of the value is the day; rounding down drops the time.
        return QLocale().toString(DayNumberToDate(int(std::floor(value))), ProgramShortDateFormat);
    case VarDataType::Time:
        return QLocale().toString(DayNumberToDateTime(value).time(), QLocale::ShortFormat);
    case VarDataType::DateTime:
        return QLocale().toString(DayNumberToDateTime(value), ProgramShortDateFormat + u' '
                                                                  + QLocale().timeFormat(QLocale::ShortFormat));
    default:
        return QString();
    }
}

// Text of a variable that is not numeric, or of a bad index, comes back unchanged. A missing value
// shows as a word here, while FormatFieldValue leaves it empty.
QString FormatVarValue(int index, const QString &valueText)
{
    if (index < 0 || index >= VariableList.size() || !IsNumericVarType(VariableList.at(index).DataType))
        return valueText;
    const double value = StrToFloatAnySep(valueText);
    if (isMissingNumber(value))
        return QCoreApplication::translate("Variables", "(missing)");
    // The label has to be looked up before Decimals is read below, since the look-up can set
    // Decimals to 0.
    const QString label = ValueLabelText(index, value);
    if (!label.isEmpty())
        return label;
    return fixedNumberText(value, VariableList.at(index).Decimals);
}

// Differs from FormatVarValue in taking a field name, and in returning empty text for an unknown
// variable and for a missing value.
QString FormatFieldValue(const QString &fieldName, const QString &valueText)
{
    const int index = VarIndex(fieldName);
    if (index < 0)
        return QString();
    if (!IsNumericVarType(VariableList.at(index).DataType))
        return valueText;
    const double value = StrToFloatAnySep(valueText);
    if (isMissingNumber(value))
        return QString();
    const QString label = ValueLabelText(index, value);
    if (!label.isEmpty())
        return label;
    return fixedNumberText(value, VariableList.at(index).Decimals);
}

int CompareNumberTexts(const QString &a, const QString &b)
{
    return compareDoubles(StrToFloatAnySep(a), StrToFloatAnySep(b));
}

int CompareDateTexts(const QString &a, const QString &b)
{
    return compareDoubles(dateTextValue(a), dateTextValue(b));
}

// Both positions must lie within the list; they are not checked.
int CompareAsNumbers(const QStringList &list, int i, int j)
{
    return CompareNumberTexts(list.at(i), list.at(j));
}

int CompareAsDates(const QStringList &list, int i, int j)
{
    return CompareDateTexts(list.at(i), list.at(j));
}

// Finds the code without regard to case or outer blanks: " no " finds "2 = 'No'" and returns "2".
// When nothing matches, the label itself is returned, so a caller who must tell the two apart has
// to pass found.
QString CodeOfLabel(int index, const QString &label, bool *found)
{
    if (found)
        *found = false;
    const QString wanted = Trim(label).toUpper();
    if (wanted.isEmpty())
        return QString();
    const QStringList *labels = LabelsOf(index);
    if (!labels)
        return label;
    // The quotes make the whole label count: 'YES' does not match "1 = 'Yes, often'".
    const QString quoted = u'\'' + wanted + u'\'';
    for (const QString &line : *labels) {
        // A line still in its edited form, code and label parted by a TAB, is quoted first so that
        // it can match as well.
        if (!labelLineForFile(line).toUpper().contains(quoted))
            continue;
        if (found)
            *found = true;
        return LabelLineCode(line);
    }
    return label;
}

// Adds the label in memory; SaveValueLabels must follow for it to reach the file.
QString CodeOfLabelOrAdd(int index, const QString &label)
{
    const QString trimmed = Trim(label);
    if (trimmed.isEmpty() || index < 0 || index >= VariableList.size())
        return QString();
    bool found = false;
    const QString existing = CodeOfLabel(index, trimmed, &found);
    if (found)
        return existing;
    QStringList &labels = VariableList[index].ValueLabels;
    QSet<QString> used;
    used.reserve(labels.size());
    for (const QString &line : std::as_const(labels))
        used.insert(LabelLineCode(line));
    // Short lists fill gaps: codes 1, 2 and 4 give 3. From 50 labels on the search starts above
    // the count, so 50 labels try 51 first.
    qint64 candidate = labels.size() >= 50 ? labels.size() : 0;
    do {
        ++candidate;
    } while (used.contains(QString::number(candidate)));
    const QString code = QString::number(candidate);
    labels.append(code + u" = '"_s + trimmed + u'\'');
    return code;
}

// Unlike CodeOfLabelOrAdd it stores the label untrimmed and does not start at 1: with codes 1, 2
// and 4 it tries 4, finds it taken and gives 5.
QString AppendLabel(int index, const QString &label)
{
    if (index < 0 || index >= VariableList.size())
        return QString();
    bool found = false;
    const QString existing = CodeOfLabel(index, label, &found);
    if (found)
        return existing;
    QStringList &labels = VariableList[index].ValueLabels;
    QSet<QString> used;
    used.reserve(labels.size());
    for (const QString &line : std::as_const(labels))
        used.insert(LabelLineCode(line));
    qint64 candidate = labels.size() + 1;
    while (used.contains(QString::number(candidate)))
        ++candidate;
    const QString code = QString::number(candidate);
    labels.append(code + u" = '"_s + label + u'\'');
    return code;
}

// Takes what follows the first quote, less a closing one, so "1 = 'Don't know'" gives "Don't
// know". A line without a quote comes back whole.
QString UnquoteLabel(const QString &line)
{
    QString text = line.mid(line.indexOf(u'\'') + 1);
    if (text.endsWith(u'\''))
        text.chop(1);
    return text;
}

// The code ends at the first TAB or "=", whichever comes first, so "3<TAB>Never" and "3 = 'Never'"
// both give "3". With neither, the whole line is the code.
QString LabelLineCode(const QString &line)
{
    const qsizetype tab = line.indexOf(u'\t');
    const qsizetype equals = line.indexOf(u'=');
    qsizetype end = line.size();
    if (tab >= 0)
        end = tab;
    if (equals >= 0 && equals < end)
        end = equals;
    return Trim(line.left(end));
}
