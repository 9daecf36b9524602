/*
 * Converts one variable of the case table to another type, in place or as another field.
 * TransformVariable checks the request, walks the records and collects a converted value for each
 * in memory, then passes the list and a field definition to StoreCaseValues. That function sets
 * the files aside, restructures the table, writes the values by record number and updates the
 * variable records, so the record numbers collected before must still hold after the restructure.
 * Until the values are written a failure puts the old files back. The helpers at the top classify
 * fields, filter missing numbers and keep the second names of the files.
 */
#include "casevars/variable_transform.h"

#include "casevars/restructure_road.h"
#include "casevars/variable_editing.h"
#include "casevars/variables_window.h"
#include "platform/rtl/rtl.h"
#include "platform/table/dbf_table.h"
#include "platform/richtext/rtf_writer.h"
#include "platform/table/table_files.h"
#include "store/message_boxes.h"
#include "store/progress.h"
#include "store/project/data_module.h"
#include "store/project/project_state.h"
#include "store/project/variables.h"

#include <QCollator>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Gives the free functions here a tr() with the translation context "VariableTransform".
struct VariableTransformText
{
    Q_DECLARE_TR_FUNCTIONS(VariableTransform)
};

enum class SourceClass { Other, Integer, Float, Date, String };

// Memo fields count as strings, so they can become documents or nominal codes. Kinds not listed
// end up as Other, which no transformation accepts.
SourceClass classOf(const TableField &field)
{
    switch (field.kind) {
    case FieldKind::Integer:
        return SourceClass::Integer;
    case FieldKind::Double:
    case FieldKind::Numeric:
    case FieldKind::Currency:
        return SourceClass::Float;
    case FieldKind::Date:
    case FieldKind::DateTime:
        return SourceClass::Date;
    case FieldKind::Character:
    case FieldKind::Memo:
        return SourceClass::String;
    default:
        return SourceClass::Other;
    }
}

// Both markers are tested whatever the field's type, so a floating-point field holding the integer
// marker counts as missing too.
bool isMissingNumber(double value)
{
    return value == double(MissingInteger) || value == MissingFloat;
}

// The number a numeric field holds; false for an empty field or a missing-value marker.
bool numberOf(const DbfTable &table, int field, double *number)
{
    const QVariant value = table.value(field);
    if (!value.isValid() || value.isNull())
        return false;
    bool ok = false;
    *number = value.toDouble(&ok);
    // The output may have been written even when the result is false, for instance with a marker,
    // so callers must test the result before using the number.
    return ok && !isMissingNumber(*number);
}

QString numberText(double value)
{
    return GeneralNumberText(value, u'.');
}

// The trimmed display text of the source for the nominal codes; '' for an empty or missing value.
QString displayText(const DbfTable &table, int field, SourceClass source)
{
    if (source == SourceClass::Integer || source == SourceClass::Float) {
        double number = 0;
        return numberOf(table, field, &number) ? numberText(number) : QString();
    }
    return Trim(table.asString(field));
}

// Puts the table files copied aside back after a failed write pass. The rewrite writes new files and
// puts them in place of the old ones, which it never changes: a second name (a hard link) for each old
// file keeps it as well as a copy would, without copying. Where the file system has no hard links the
// files are copied.
class FilesAside
{
public:
    bool copy(const QStringList &files, QString *error)
    {
        for (const QString &file : files) {
            // An empty name or a file that does not exist is passed over. It is not remembered
            // either, so restore() leaves it alone.
            if (file.isEmpty() || !QFile::exists(file))
                continue;
            const QString aside = file + u".~tr"_s;
            // Neither link() nor QFile::copy replaces an existing file, so a leftover with this
            // name would make both fail.
            QFile::remove(aside);
            const bool linked = ::link(QFile::encodeName(file).constData(), QFile::encodeName(aside).constData()) == 0;
            if (!linked && !QFile::copy(file, aside)) {
                *error = VariableTransformText::tr("The file %1 could not be copied aside.").arg(file);
                // Drops the second names already made for earlier files in the list; the files
                // themselves are untouched.
                discard();
                return false;
            }
            m_files << file;
        }
        return true;
    }
    bool restore()
    {
        bool ok = true;
        for (const QString &file : std::as_const(m_files)) {
            // QFile::rename refuses a target that exists, so the new file has to go first.
            QFile::remove(file);
            // The rename stands before "&& ok" so that it still runs for the remaining files after
            // one has failed.
            ok = QFile::rename(file + u".~tr"_s, file) && ok;
        }
        // With the list empty the destructor deletes nothing, so after a failed rename the old
        // contents stay on disk under the .~tr name.
        m_files.clear();
        return ok;
    }
    void discard()
    {
        for (const QString &file : std::as_const(m_files))
            QFile::remove(file + u".~tr"_s);
        m_files.clear();
    }
    // Covers the early returns of the user of this class. After restore() or discard() the list is
    // empty and this does nothing.
    ~FilesAside() { discard(); }

private:
    QStringList m_files;
};

} // namespace

QString TransformTargetTypeName(TransformKind kind)
{
    switch (kind) {
    case TransformKind::RealToInteger:
        return VariableTransformText::tr("Integer");
    case TransformKind::IntegerToReal:
        return VariableTransformText::tr("Float");
    case TransformKind::ToNominal:
        return VariableTransformText::tr("Nominal/Ordinal");
    case TransformKind::StringToDocument:
        return VariableTransformText::tr("Document");
    default:
        return VariableTransformText::tr("String");
    }
}

bool TransformMayOverwrite(TransformKind kind)
{
    // Relies on the numbers of the enum: 1 to 5 may replace their source. Renumbering the kinds or
    // inserting one changes the answer.
    return int(kind) >= 1 && int(kind) <= 5;
}

double WholeNumber(double value, bool truncate)
{
    if (truncate)
        return std::trunc(value);
    // Halves go to the even neighbour by way of the floor: 2.5 has floor 2, which is even, and
    // gives 2; 3.5 has floor 3 and gives 4; -2.5 has floor -3 and gives -2.
    const double floor = std::floor(value);
    const double diff = value - floor;
    if (diff > 0.5)
        return floor + 1;
    if (diff < 0.5)
        return floor;
    return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

void WorkingValueList::Add(const QString &text)
{
    const QString value = Trim(text);
    if (value.isEmpty())
        return;
    // The folded form serves as the key while the trimmed original is stored: "Yes" followed by "
    // yes " leaves the one item "Yes".
    const QString folded = value.toCaseFolded();
    if (m_keys.contains(folded))
        return;
    m_keys.insert(folded);
    m_items << value;
}

QStringList WorkingValueList::Ordered(Order order) const
{
    // Sorts a copy, so the list itself stays in the order met. The sorts are stable, which leaves
    // values that compare equal in that order as well.
    QStringList items = m_items;
    switch (order) {
    case Order::Text: {
        QCollator collator;
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        std::stable_sort(items.begin(), items.end(),
                         [&collator](const QString &a, const QString &b) { return collator.compare(a, b) < 0; });
        break;
    }
    case Order::Numbers:
        std::stable_sort(items.begin(), items.end(),
                         [](const QString &a, const QString &b) { return CompareNumberTexts(a, b) < 0; });
        break;
    case Order::Dates:
        std::stable_sort(items.begin(), items.end(),
                         [](const QString &a, const QString &b) { return CompareDateTexts(a, b) < 0; });
        break;
    }
    return items;
}

QString ValueToLabelText(const QStringList &labelLines, const QString &value)
{
    bool ok = false;
    // Codes are compared as numbers, not as texts, so a value "1.0" finds the line with code 1.
    // The first matching line wins.
    const double number = Trim(value).toDouble(&ok);
    if (!ok || isMissingNumber(number))
        return QString();
    for (const QString &line : labelLines) {
        bool codeOk = false;
        const double code = LabelLineCode(line).toDouble(&codeOk);
        if (codeOk && code == number)
            return UnquoteLabel(line);
    }
    return Trim(value);
}

int StringWidthFor(const QStringList &texts)
{
    // Counts UTF-8 bytes, not characters: "né" needs 3. An empty list or empty texts give 1, and a
    // text of 1200 bytes still gives 1000.
    qsizetype width = 1;
    for (const QString &text : texts)
        width = std::max(width, text.toUtf8().size());
    return int(std::min<qsizetype>(width, 1000));
}

TransformOutcome StoreCaseValues(VariablesWindow &window, const ValueTarget &target, const QList<CaseValue> &values,
                                 const std::function<void(VariableInfo &)> &adjust, QString *error)
{
    auto fail = [error](const QString &message) {
        if (error)
            *error = message;
        return TransformOutcome::Failed;
    };
    if (!DM || !DM->Table1.isOpen())
        return fail(VariableTransformText::tr("The case table is not open."));
    DbfTable &table = DM->Table1;
    // Lives until the function returns, so it also spans the reopening on the failure path.
    const CaseRewriteScope rewriting(window);
    // The pieces form one field request. For AGE as an integer at place 3 it reads
    // "AGE,INTEGER,4,NULL,(3)"; without a position the last part is left out.
    QString addList = target.name + u',' + target.definition;
    if (target.position > 0)
        addList += u",("_s + QString::number(target.position) + u')';
    const QString deleteList = target.replaced;
    const QString targetName = target.name;
    const QString dataFile = table.fileName();
    const QStringList files{dataFile, table.memoFileName()};

    // The labels of a replaced field and the variables that use them, by name: the reopen reads the
    // replaced field anew.
    QStringList oldLabels;
    QStringList labelUsers;
    // Users are remembered by name because their indexes may differ after the reopen. Without
    // labels on the replaced variable the inner loop collects nobody.
    if (const int replaced = target.replaced.isEmpty() ? -1 : VarIndex(target.replaced); replaced >= 0) {
        oldLabels = VariableList.at(replaced).ValueLabels;
        for (int i = 0; i < VariableList.size() && !oldLabels.isEmpty(); ++i) {
            if (i != replaced && VariableList.at(i).LabelLink == replaced)
                labelUsers << VariableList.at(i).Name;
        }
    }

    FilesAside aside;
    RestructureRoad road(window, {.fieldPositionsChange = false, .closeIndexes = true, .fullReopen = true});
    if (window.CurrentDocumentVariable().compare(targetName, Qt::CaseInsensitive) == 0)
        window.DetachDocumentEditor();
    // The files are set aside inside this callback, directly before the structure change; when
    // that fails, the table is not restructured at all.
    const bool restructured = road.Restructure([&](const TableProgress &progress, QString *why) {
        if (!aside.copy(files, why))
            return false;
        return RestructureTable(dataFile, addList, deleteList, QString(), why, progress);
    });
    if (!restructured) {
        // Callers can therefore get Failed with an empty message, which means the user has already
        // been told.
        if (error)
            error->clear();   // the road showed the engine's message
        return TransformOutcome::Failed;
    }

    // Values after: every case gets its converted value.
    QString failure;
    // Looked up afresh, since field numbers from before the restructure may no longer apply.
    const int targetField = table.fieldIndex(targetName);
    if (targetField < 0)
        failure = VariableTransformText::tr("The variable %1 was not made.").arg(targetName);
    QElapsedTimer shown;
    shown.start();
    // The loop ends at the first failure, because the whole table is then put back anyway.
    for (int i = 0; i < values.size() && failure.isEmpty(); ++i) {
        // Progress is reported at most about four times a second, so that it does not slow down
        // the writing.
        if (shown.elapsed() > 250) {
            ShowProgress(VariableTransformText::tr("Computing data"), false, 100.0 * i / values.size());
            shown.restart();
        }
        const CaseValue &item = values.at(i);
        if (!item.value.isValid())
            continue;   // the new field starts empty
        // Each step runs only if the one before succeeded: go to the record, open it for editing,
        // set the value, post. The type of the value picks the blob or the plain setter.
        const bool ok = table.gotoRecord(item.record) && table.edit()
                        && (item.value.typeId() == QMetaType::QByteArray ? table.setBlob(targetField, item.value.toByteArray())
                                                                          : table.setValue(targetField, item.value))
                        && table.post();
        if (!ok) {
            // Read before cancel(), so that the cancelling cannot replace the message.
            failure = table.lastError();
            table.cancel();
            if (failure.isEmpty())
                failure = VariableTransformText::tr("The cases could not be written.");
        }
    }
    ShowProgress(QString(), false, 0);
    if (!failure.isEmpty()) {
        (void)table.close();   // the files are put back from the copies aside next
        // The order matters: the table is closed first because its files are replaced on disk, and
        // reopened afterwards so that it reads the old contents.
        if (!aside.restore())
            failure += u'\n' + VariableTransformText::tr("The table files copied aside could not be put back.");
        window.ReopenDataFile();   // the table as it was, the variables read back
        road.Abandon();
        return fail(failure);
    }
    // From here on the old files are gone. Trouble with saving the variable files below is shown
    // to the user, but the outcome is still Done.
    aside.discard();

    const int index = VarIndex(targetName);
    if (index >= 0) {
        // Has to run before the label comparison below, which looks at the labels the target ends
        // up with.
        if (adjust)
            adjust(VariableList[index]);
        // Variables that used the replaced field's labels keep them: the first takes a copy, the others
        // link to it.
        if (!labelUsers.isEmpty() && VariableList.at(index).ValueLabels != oldLabels) {
            // Index of the variable that takes over the labels. With users B, C and D in that
            // order, B gets its own copy and link -1, and C and D are linked to B.
            int heir = -1;
            for (const QString &user : std::as_const(labelUsers)) {
                const int i = VarIndex(user);
                // Skips a user that can no longer be found and the target itself, whose labels
                // were settled by adjust.
                if (i < 0 || i == index)
                    continue;
                if (heir < 0) {
                    heir = i;
                    VariableList[i].ValueLabels = oldLabels;
                    VariableList[i].LabelLink = -1;
                } else {
                    VariableList[i].LabelLink = heir;
                }
            }
        }
        QString saveError;
        // When saving the structure fails, the labels are not saved either, and saveError holds
        // the first failure.
        if (!SaveVarStructure(&saveError) || !SaveValueLabels(&saveError))
            ShowError(saveError);
    }
    ProjectModified = true;
    // Once Restructure has succeeded, the road is ended either here or by Abandon() on the failure
    // path.
    road.Finish();
    return TransformOutcome::Done;
}

TransformOutcome CheckNewVariableTarget(const QString &source, bool overwrite, const QString &newName,
                                        QString *error)
{
    auto refuse = [error](TransformOutcome outcome, const QString &message) {
        if (error)
            *error = message;
        return outcome;
    };
    // When overwriting, newName is not looked at. Otherwise validity is tested before the clash
    // with the source, and the comparison ignores case.
    if (!overwrite) {
        if (!CheckNewVariableName(newName).isEmpty())
            return refuse(TransformOutcome::InvalidName, VariableTransformText::tr("Invalid variable name"));
        if (newName.compare(source, Qt::CaseInsensitive) == 0)
            return refuse(TransformOutcome::NameConflict, VariableTransformText::tr("Conflict in variable names"));
    }
    if (!DM || !DM->Table1.isOpen())
        return refuse(TransformOutcome::Failed, VariableTransformText::tr("The case table is not open."));
    return TransformOutcome::Done;
}

QString CheckTransformRequest(const TransformRequest &request, TransformOutcome *outcome)
{
    auto refuse = [outcome](TransformOutcome why, const QString &text) {
        if (outcome)
            *outcome = why;
        return text;
    };
    // Looks at the request alone and not at the table, so it can run before the table is open.
    // CheckNewVariableName answers with an empty text for a valid name.
    if (!request.overwrite) {
        if (!CheckNewVariableName(request.newName).isEmpty())
            return refuse(TransformOutcome::InvalidName, VariableTransformText::tr("Invalid variable name"));
        if (request.newName.compare(request.source, Qt::CaseInsensitive) == 0)
            return refuse(TransformOutcome::NameConflict, VariableTransformText::tr("Conflict in variable names"));
    } else if (!TransformMayOverwrite(request.kind)) {
        return refuse(TransformOutcome::Failed, VariableTransformText::tr("This transformation only makes a new variable."));
    }
    if (outcome)
        *outcome = TransformOutcome::Done;
    return QString();
}

TransformOutcome TransformVariable(VariablesWindow &window, const TransformRequest &request, QString *error)
{
    auto fail = [error](const QString &message) {
        if (error)
            *error = message;
        return TransformOutcome::Failed;
    };
    TransformOutcome refused = TransformOutcome::Done;
    const QString refusal = CheckTransformRequest(request, &refused);
    if (!refusal.isEmpty()) {
        if (error)
            *error = refusal;
        return refused;
    }
    if (!DM || !DM->Table1.isOpen())
        return fail(VariableTransformText::tr("The case table is not open."));
    DbfTable &table = DM->Table1;
    const int sourceField = table.fieldIndex(request.source);
    if (sourceField < 0)
        return fail(VariableTransformText::tr("There is no variable %1.").arg(request.source));
    // Takes the spelling from the table, which may differ in case from the request. It becomes the
    // target name when overwriting.
    const QString sourceName = table.field(sourceField).name;
    const SourceClass source = classOf(table.field(sourceField));
    // May be negative when the field has no variable record; the source then has no labels and 2
    // decimals.
    const int sourceIndex = VarIndex(sourceName);
    const QStringList sourceLabels = sourceIndex >= 0 && LabelsOf(sourceIndex) ? *LabelsOf(sourceIndex) : QStringList();
    const int decimals = sourceIndex >= 0 ? VariableList.at(sourceIndex).Decimals : 2;

    // Stays false for a kind the switch does not handle, so such a request is refused.
    bool sourceFits = false;
    switch (request.kind) {
    case TransformKind::RealToInteger:
    case TransformKind::RealToString:
        sourceFits = source == SourceClass::Float;
        break;
    case TransformKind::IntegerToReal:
    case TransformKind::IntegerToString:
    case TransformKind::NominalToString:
        sourceFits = source == SourceClass::Integer;
        break;
    case TransformKind::DateToString:
        sourceFits = source == SourceClass::Date;
        break;
    case TransformKind::ToNominal:
        sourceFits = source != SourceClass::Other;
        break;
    case TransformKind::StringToDocument:
        sourceFits = source == SourceClass::String;
        break;
    }
    if (!sourceFits)
        return fail(VariableTransformText::tr("%1 cannot be transformed this way.").arg(sourceName));

    const QString targetName = request.overwrite ? sourceName : request.newName;
    // Stays -1 for a change in place, so the question below is asked just when a new name meets an
    // existing field.
    const int existing = request.overwrite ? -1 : table.fieldIndex(targetName);
    if (existing >= 0 && !AskYesNo(VariableTransformText::tr("Do you want to overwrite %1").arg(table.field(existing).name)))
        return TransformOutcome::Declined;

    const CaseRewriteScope rewriting(window);
    const int keptRecord = table.recordNumber();
    const int records = table.physicalRecordCount();

    // The label of each code, looked up once (the first line of a code gives it, as ValueToLabelText).
    QHash<double, QString> labelOfCode;
    for (const QString &line : sourceLabels) {
        bool ok = false;
        const double code = LabelLineCode(line).toDouble(&ok);
        // Keeps the first line of a repeated code; a plain insert would let the last one win.
        if (ok && !labelOfCode.contains(code))
            labelOfCode.insert(code, UnquoteLabel(line));
    }

    // Values first: nothing is written before the structure changed.
    QList<CaseValue> values;
    QStringList texts;   // kind 3: the display texts in case order; strings: the values written
    WorkingValueList distinct;
    // The loop runs on after a value is found too large, and the error is returned once the
    // progress display, the controls and the record position are restored.
    bool tooLarge = false;
    QElapsedTimer shown;
    shown.start();
    // Must be matched by Table1EnableControls after the loop, so nothing inside the loop may
    // return.
    DM->Table1DisableControls();
    for (int record = 1; record <= records; ++record) {
        if (shown.elapsed() > 250) {
            ShowProgress(VariableTransformText::tr("Computing data"), false, 100.0 * record / records);
            shown.restart();
        }
        // A record that cannot be reached gets no entry in either values or texts, which keeps the
        // two lists parallel for the nominal codes.
        if (!table.gotoRecord(record))
            continue;
        double number = 0;
        const bool hasNumber = (source == SourceClass::Integer || source == SourceClass::Float)
                               && numberOf(table, sourceField, &number);
        QVariant target;
        switch (request.kind) {
        case TransformKind::RealToInteger:
            if (hasNumber) {
                const double whole = WholeNumber(number, request.truncate);
                // Tested after rounding, so 2147483647.4 still fits. A result equal to the
                // missing-value marker is refused too, as it would read back as missing.
                if (std::abs(whole) > 2147483647.0 || whole == double(MissingInteger))
                    tooLarge = true;
                else
                    target = int(whole);
            }
            break;
        case TransformKind::IntegerToReal:
            if (hasNumber)
                target = number;
            break;
        case TransformKind::ToNominal: {
            // The text is kept for each case while distinct collects the different ones; codes can
            // be given only after the last record has been read.
            const QString text = displayText(table, sourceField, source);
            distinct.Add(text);
            texts << text;
            break;
        }
        case TransformKind::NominalToString:
            if (hasNumber) {
                const auto label = labelOfCode.constFind(number);
                // A code without a label is written as its number, so the case does not lose its
                // value.
                target = label != labelOfCode.constEnd() ? *label : numberText(number);
            }
            break;
        case TransformKind::RealToString:
            // Uses the source's decimals: with 2 of them, 3.14159 becomes "3.14".
            if (hasNumber)
                target = QString::number(number, 'f', decimals);
            break;
        case TransformKind::IntegerToString:
            if (hasNumber)
                target = numberText(number);
            break;
        case TransformKind::DateToString:
            // The target is a valid value even when the text is empty, so StoreCaseValues writes
            // it instead of skipping the case.
            target = Trim(table.asString(sourceField));
            break;
        case TransformKind::StringToDocument: {
            // The text becomes a document of its own: plain paragraphs, stored as the editor stores them.
            const QString text = table.asString(sourceField);
            // A blank text leaves the target invalid, so the field stays empty instead of holding
            // an empty document.
            if (!Trim(text).isEmpty()) {
                QTextDocument document;
                document.setPlainText(text);
                target = WriteRtf(&document);
            }
            break;
        }
        }
        // For nominal codes the target is still invalid here, so the test below adds no second
        // text and texts.at(i) belongs to values.at(i).
        values << CaseValue{record, target};
        if (target.typeId() == QMetaType::QString)
            texts << target.toString();
    }
    ShowProgress(QString(), false, 0);
    DM->Table1EnableControls();
    if (keptRecord > 0)
        (void)table.gotoRecord(keptRecord);   // back to the case the user was on, when it is still there
    if (tooLarge)
        return fail(VariableTransformText::tr("Some values of %1 are too large for an integer variable.").arg(sourceName));

    // Kind 3: the codes of the distinct values in their order.
    QStringList ordered;
    if (request.kind == TransformKind::ToNominal) {
        ordered = distinct.Ordered(source == SourceClass::Date    ? WorkingValueList::Order::Dates
                                   : source == SourceClass::String ? WorkingValueList::Order::Text
                                                                    : WorkingValueList::Order::Numbers);
        // The callback gets the list by reference, and the order it leaves decides the codes.
        // Stopping here changes nothing, as the table has only been read so far.
        if (source == SourceClass::String && request.orderValues && !request.orderValues(ordered))
            return TransformOutcome::Declined;
        // Keyed by the case-folded text, as in WorkingValueList, so that each spelling finds the
        // code of the one kept.
        QHash<QString, int> codes;
        for (int i = 0; i < ordered.size(); ++i)
            codes.insert(ordered.at(i).toCaseFolded(), i + 1);
        for (int i = 0; i < values.size(); ++i) {
            // Codes start at 1, so 0 means not found, as with a blank text, and leaves the field
            // empty. With the order Female, Male, the text "male" gets 2.
            const int code = codes.value(texts.at(i).toCaseFolded(), 0);
            if (code > 0)
                values[i].value = code;
        }
    }

    QString definition;
    switch (request.kind) {
    case TransformKind::RealToInteger:
        definition = u"INTEGER,4,NULL"_s;
        break;
    case TransformKind::ToNominal:
        // A date field keeps its place as a floating-point field of codes.
        definition = source == SourceClass::Date && request.overwrite ? u"DOUBLE,8,NULL"_s : u"INTEGER,4,NULL"_s;
        break;
    case TransformKind::IntegerToReal:
        definition = u"DOUBLE,8,2,NULL"_s;
        break;
    case TransformKind::StringToDocument:
        definition = u"BINARY,10"_s;
        break;
    default:
        // For these kinds texts holds the strings to be written, so the field is as wide as the
        // longest: 12 bytes give "CHAR,12".
        definition = u"CHAR,"_s + QString::number(StringWidthFor(texts));
        break;
    }

    ValueTarget where;
    where.name = targetName;
    where.definition = definition;
    // In place, the new field also takes the old one's position, counted from 1: field index 4
    // gives 5. Another existing field is replaced without a position.
    if (request.overwrite) {
        where.replaced = sourceName;
        where.position = sourceField + 1;
    } else if (existing >= 0) {
        where.replaced = table.field(existing).name;
    }
    const bool overwrite = request.overwrite;
    const bool nominal = request.kind == TransformKind::ToNominal;
    const bool document = request.kind == TransformKind::StringToDocument;
    // StoreCaseValues calls this before it returns, so capturing the local variables by reference
    // holds.
    return StoreCaseValues(window, where, values, [&](VariableInfo &info) {
        if (nominal) {
            // The variable gets labels of its own, numbered as the cases were coded: "1 =
            // 'Female'", "2 = 'Male'".
            info.LabelLink = -1;
            info.ValueLabels.clear();
            for (int i = 0; i < ordered.size(); ++i)
                info.ValueLabels << QString::number(i + 1) + u" = '"_s + ordered.at(i) + u'\'';
        } else if (overwrite) {
            // Labels made for the old codes do not fit the converted values. Other variables
            // linked to them are looked after in StoreCaseValues.
            info.LabelLink = -1;
            info.ValueLabels.clear();
        }
        // For a document variable Decimals holds the kind of document instead of a number of
        // places.
        if (document)
            info.Decimals = DocumentKindDocument;
    }, error);
}
