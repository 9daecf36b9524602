/*
 * Turns a survey definition and its data file into a new case table, with notes on what was
 * changed or dropped on the way. ImportTripleS checks the definition, finds the data file and
 * walks its lines once or twice: a first walk, when a variable needs it, measures the answers that
 * decide a field's type or width, and the last walk appends one case per line. The fields are
 * named between the two, each name being registered at once so that the next candidate is tested
 * against it. Both walks share one reader, which must be rewound in between. Once the skeleton
 * exists, stopping and failing go through it.
 */
#include "exchange/import/triple_s.h"

#include "exchange/import/import_skeleton.h"
#include "exchange/import/import_support.h"
#include "exchange/import/text_lines.h"
#include "platform/table/dbf_table.h"
#include "store/progress.h"
#include "store/project/case_table_schema.h"
#include "store/project/variables.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSet>

#include <algorithm>
#include <climits>

using namespace Qt::StringLiterals;

// The import of a survey: naming its variables among the table's, reading its data file twice and
// building the case table. The reading of definitions and lines is triple_s.cpp's.

namespace {

struct TripleSMessages
{
    Q_DECLARE_TR_FUNCTIONS(TripleS)
};

// The largest definition read: far beyond any survey, short of filling the memory.
constexpr qint64 MaxDefinitionBytes = 256LL * 1024 * 1024;

// Whether every name of a group is free (in VariableList and among the group itself).
bool groupFree(const QString &base, const QStringList &suffixes)
{
    // VariableList does not yet hold the group's own names, so the set is what catches two equal
    // suffixes within one group.
    QSet<QString> names;
    for (const QString &suffix : suffixes) {
        const QString name = base + suffix;
        // A field name holds at most 10 characters; one suffix that makes its name longer refuses
        // the base for the whole group.
        if (name.size() > 10 || VarIndex(name) >= 0 || names.contains(name))
            return false;
        names.insert(name);
    }
    return true;
}

// The base of a group of names: the name itself, else numbered 2 to 99 within the room the suffixes
// leave; '' when every one is taken.
QString freeGroupBase(const QString &base, const QStringList &suffixes, int room)
{
    if (groupFree(base, suffixes))
        return base;
    // The digits replace the end of the base instead of lengthening it. With the base "QUESTIO"
    // and room 7, number 2 gives "QUESTI2" and number 10 gives "QUEST10", so a three-character
    // suffix still fits in 10 characters.
    for (int number = 2; number <= 99; ++number) {
        const QString digits = QString::number(number);
        // At least one character of the base must remain. With room 2 the loop ends after 9, and
        // with room 1 no number is tried.
        if (digits.size() >= room)
            break;
        const QString candidate = base.left(room - digits.size()) + digits;
        if (groupFree(candidate, suffixes))
            return candidate;
    }
    return {};
}

// A unique name for a field that could not get its group's: the name itself made unique, else "VAR" and
// the survey position.
QString uniqueName(QString name, int position)
{
    // Three attempts, each with a simpler name: the wanted one, "VAR" with the position and "V"
    // with the position. The result is empty when all of them fail.
    if (MakeUniqueVarName(name))
        return name;
    name = u"VAR"_s + QString::number(position);
    if (MakeUniqueVarName(name))
        return name;
    name = u"V"_s + QString::number(position);
    return MakeUniqueVarName(name) ? name : QString();
}

// Shows the progress of a pass over the data; false when the user pressed Stop.
bool showProgress(double share, int pass, int passes)
{
    // The passes share one bar: halfway through pass 2 of 2 is 100 * (1 + 0.5) / 2 = 75 percent,
    // halfway through a single pass is 50.
    ShowProgress(TripleSMessages::tr("Importing the survey data"), true, 100.0 * (pass - 1 + share) / passes);
    // Read after the progress call, so a request to stop that arrives during that call takes
    // effect at once.
    return !CancelRequested;
}

// The answers that no number-coded variable could take, by survey variable: how many, and the first with
// its line. However many a file holds, this keeps one entry per variable.
class StrayAnswers
{
public:
    struct Variable
    {
        qint64 count = 0;
        QString first;
        qint64 line = 0;
    };

    // The list gets its full size here and does not grow; an entry's index is the index of the
    // survey variable.
    explicit StrayAnswers(qsizetype variables) : m_variables(variables) {}

    void add(int variable, const QString &answer, qint64 line)
    {
        if (variable < 0 || variable >= m_variables.size())
            return;
        Variable &entry = m_variables[variable];
        // The count is compared before it is raised, so only the first answer stores its text and
        // line; later ones merely count.
        if (entry.count++ == 0) {
            // A wide position may hold a long text: the note shows its start.
            entry.first = answer.size() > MaxShownAnswer ? answer.left(MaxShownAnswer) + u"..."_s : answer;
            entry.line = line;
        }
    }
    const Variable &of(qsizetype variable) const { return m_variables.at(variable); }

private:
    static constexpr qsizetype MaxShownAnswer = 60;
    QList<Variable> m_variables;
};

} // namespace

// Fields of one survey variable must stand next to each other, since a group is found as a run of
// equal survey numbers. The variable list in force must be the new table's, because names are both
// tested against it and added to it.
void NameTripleSFields(QList<TripleSField> &fields)
{
    qsizetype i = 0;
    while (i < fields.size()) {
        qsizetype end = i + 1;
        while (end < fields.size() && fields.at(end).survey == fields.at(i).survey)
            ++end;
        // Survey variables are numbered from 0, the fallback names "VAR1", "VAR2" and so on from
        // 1.
        const int position = fields.at(i).survey + 1;
        const QString normal = NormalizeVarName(fields.at(i).variable.name);
        // The first field's suffix decides for the run. Without one only this field is named, so a
        // variable spread over several fields has to carry suffixes.
        if (fields.at(i).suffix.isEmpty()) {
            // One field of its own.
            const QString name = uniqueName(normal, position);
            fields[i].variable.name = name;
            // The entry only reserves the name, hence the unknown type; the type the table gets
            // stays in the field's own variable.
            AddVarInfo(name, VarDataType::Unknown, 1, 0);
        } else {
            QStringList suffixes;
            int longest = 0;
            for (qsizetype k = i; k < end; ++k) {
                suffixes << fields.at(k).suffix;
                longest = std::max(longest, int(fields.at(k).suffix.size()));
            }
            // The longest suffix sets the room for all, so that the group shares one base: with
            // "_12" the base gets 7 characters. The minimum of 1 keeps a base even beside a very
            // long suffix; groupFree then refuses the names by their length.
            const int room = std::max(1, 10 - longest);
            QString base = normal.left(room);
            // The cut can end on an underscore: "INCOME_GROUP" cut to 7 is "INCOME_", which
            // becomes "INCOME" and with the suffix "_1" gives "INCOME_1", not "INCOME__1".
            while (base.size() > 1 && base.endsWith(u'_'))
                base.chop(1);
            const QString free = freeGroupBase(base, suffixes, room);
            // Without a free base each field is made unique on its own, and the names of the group
            // may then no longer share their beginning.
            for (qsizetype k = i; k < end; ++k) {
                const QString name =
                    free.isEmpty() ? uniqueName(base + fields.at(k).suffix, position) : free + fields.at(k).suffix;
                fields[k].variable.name = name;
                AddVarInfo(name, VarDataType::Unknown, 1, 0);
            }
        }
        i = end;
    }
}

// An empty dataFile asks for the search that starts from the definition; a given one is used as it
// is. The flag dataFileMissing is set only when that search found nothing, which tells this case
// from the other errors.
TripleSImportResult ImportTripleS(const QString &definitionFile, const QString &workFolder, const QString &dataFile)
{
    TripleSImportResult result;
    // A request to stop left over from an earlier run would otherwise end this one at its first
    // progress call.
    CancelRequested = false;
    // Runs on each way out, so no return below has to hide the progress itself.
    const auto hideProgress = qScopeGuard([] { ShowProgress(QString(), false, 0); });

    QFile input(definitionFile);
    if (!QFileInfo(definitionFile).isFile() || !input.open(QIODevice::ReadOnly)) {
        result.error = TripleSMessages::tr("The file %1 cannot be read: %2").arg(QDir::toNativeSeparators(definitionFile), input.errorString());
        return result;
    }
    // Tested before readAll, which takes the whole file into memory.
    if (input.size() > MaxDefinitionBytes) {
        result.error = TripleSMessages::tr("This is not a valid Triple-s file");
        return result;
    }
    TripleSDefinition definition = ReadTripleSDefinition(input.readAll());
    input.close();
    if (!definition.valid) {
        result.error = TripleSMessages::tr("This is not a valid Triple-s file");
        if (!definition.error.isEmpty())
            result.error += u"\r\n"_s + definition.error;
        return result;
    }
    const QStringList messages = CheckTripleSVariables(definition.variables);
    if (!messages.isEmpty()) {
        result.error = messages.join(u"\r\n"_s);
        return result;
    }
    const QList<TripleSVariable> &variables = definition.variables;
    if (dataFile.isEmpty()) {
        QString refused;
        // Two ways to fail: a text in refused means that the name was turned down and says why,
        // while an empty path without it means that no such file was found.
        result.dataFile = TripleSDataFile(definitionFile, definition.href, &refused);
        if (!refused.isEmpty()) {
            result.error = refused;
            return result;
        }
        if (result.dataFile.isEmpty()) {
            const QFileInfo definitionInfo(definitionFile);
            // Without a name in the definition the data file is expected beside it under the same
            // base name: "wave.2.sss" leads to "wave.2.ASC", as completeBaseName cuts only the
            // last extension.
            const QString expected = definition.href.isEmpty() ? definitionInfo.completeBaseName() + u".ASC"_s
                                                               : definition.href;
            // The folder searched: the definition's, or the one an absolute name points into.
            const QString searched = QDir::isAbsolutePath(expected) ? QFileInfo(expected).absolutePath()
                                                                    : definitionInfo.absolutePath();
            result.dataFileMissing = true;
            result.error = TripleSMessages::tr("The data file %1 was not found in the folder %2.")
                               .arg(QDir::toNativeSeparators(QDir::isAbsolutePath(expected) ? QFileInfo(expected).fileName()
                                                                                           : expected),
                                    QDir::toNativeSeparators(searched));
            return result;
        }
    } else if (!QFileInfo(dataFile).isFile()) {
        // A pipe or a device would never end.
        result.error = TripleSMessages::tr("The data file %1 is not a regular file and was not read.").arg(QDir::toNativeSeparators(dataFile));
        return result;
    } else {
        result.dataFile = QFileInfo(dataFile).absoluteFilePath();
    }

    QFile data(result.dataFile);
    if (!data.open(QIODevice::ReadOnly)) {
        result.error = TripleSMessages::tr("The file %1 cannot be read: %2").arg(QDir::toNativeSeparators(result.dataFile), data.errorString());
        return result;
    }
    const qint64 dataSize = data.size();
    TextLineReader reader(&data);
    const bool measure = data.isOpen() && std::any_of(variables.cbegin(), variables.cend(), TripleSMeasured);
    const int passes = measure ? 2 : 1;

    // First pass: the longest value of every character variable sizes its field; an answer that is no
    // code of a letter-coded single, or no date, makes its variable text.
    QList<TripleSTextMeasure> measures(variables.size());
    // When no variable needs measuring the entries keep their defaults, but there is still one per
    // variable, so the lookups by index further down hold.
    if (measure) {
        const LineWalkEnd end = WalkLines(
            reader, dataSize,
            [&](const QString &line) {
                for (qsizetype v = 0; v < variables.size(); ++v) {
                    if (TripleSMeasured(variables.at(v)))
                        MeasureTripleSAnswer(variables.at(v), line, measures[v]);
                }
                return true;
            },
            [passes](double share) { return showProgress(share, 1, passes); });
        // No table has been started at this point, so there is nothing to undo.
        if (end == LineWalkEnd::Stopped) {
            result.stopped = true;
            return result;
        }
        // The second pass needs the reader back on the first line; a failed rewind counts as a
        // failed read.
        if (end == LineWalkEnd::Failed || !reader.rewind()) {
            result.error = reader.error().isEmpty() ? data.errorString() : reader.error();
            return result;
        }
    }

    QString error;
    QList<TripleSField> fields = TripleSFields(variables, measures, &error);
    if (!error.isEmpty()) {
        result.error = TripleSMessages::tr("Unable to create data file: %1").arg(error);
        return result;
    }
    ImportSkeleton import(workFolder, result);
    {
        // The variable list is that of the new table only inside these braces. The case id is
        // added first, so that a survey variable of the same name finds it taken and is given
        // another.
        const WorkBaseVariablesScope scope(import.base().dataFile());
        AddVarInfo(QString::fromUtf16(CaseIdFieldName), VarDataType::String, 10, 0);
        NameTripleSFields(fields);
    }
    // The columns follow the order of fields, and TripleSCaseValues builds its values from the
    // same list, so that list must not be reordered from here on.
    QList<NewVariable> newVariables;
    newVariables.reserve(fields.size());
    for (const TripleSField &field : std::as_const(fields))
        newVariables << field.variable;
    if (!import.create(newVariables, TripleSMessages::tr("Unable to create data file: %1")))
        return result;

    // Second pass: one case per data line.
    StrayAnswers strays(variables.size());
    if (data.isOpen()) {
        QList<TripleSStrayAnswer> lineStrays;
        // This is always the last pass, hence passes as its number: 2 of 2 after measuring, else 1
        // of 1.
        const LineWalkEnd end = WalkLines(
            reader, dataSize,
            [&](const QString &line) {
                lineStrays.clear();
                const QVariantList values = TripleSCaseValues(fields, line, &lineStrays);
                // A stray names its field, but the count is kept per survey variable, so the
                // fields of one group add to the same entry.
                for (const TripleSStrayAnswer &stray : std::as_const(lineStrays))
                    strays.add(fields.at(stray.field).survey, stray.answer, reader.lineNumber());
                return import.append(values, [&](const QString &why) {
                    return TripleSMessages::tr("Line %1 cannot be stored: %2").arg(reader.lineNumber()).arg(why);
                });
            },
            [passes](double share) { return showProgress(share, passes, passes); });
        if (end == LineWalkEnd::Stopped) {
            import.stop();
            return result;
        }
        // A walk also ends early when append refuses a case. The reader then has no error of its
        // own, and the text already in result.error is passed on.
        if (end != LineWalkEnd::Finished) {
            import.fail(reader.error().isEmpty() ? result.error : reader.error());
            return result;
        }
    }
    if (!import.finish())
        return result;
    QStringList leftOut;
    for (const TripleSVariable &variable : variables) {
        // These letters decide only the note, not what is imported; a kind that TripleSFields
        // learns to handle must be added here too, or it would be reported as left out.
        if (!QStringLiteral("CLMQSXDT").contains(variable.kind))
            leftOut << variable.name;
    }
    if (!leftOut.isEmpty())
        result.notes << TripleSMessages::tr("Variables of a kind the import does not know, left out: %1").arg(leftOut.join(u", "_s));
    for (qsizetype v = 0; v < variables.size(); ++v) {
        const TripleSVariable &variable = variables.at(v);
        if (!measures.at(v).asText)
            continue;
        if (variable.kind == u'S')
            result.notes << TripleSMessages::tr("%1 was imported as text, its answers as written and without its value labels: the "
                                                "answer \"%2\" is none of its codes.")
                                .arg(variable.name, measures.at(v).stray);
        else if (variable.kind == u'D')
            result.notes << TripleSMessages::tr("%1 was imported as text, its answers as written: the answer \"%2\" is no date.")
                                .arg(variable.name, measures.at(v).stray);
    }
    ImportReport stray;
    for (qsizetype v = 0; v < variables.size(); ++v) {
        const StrayAnswers::Variable &answers = strays.of(v);
        if (answers.count == 0)
            continue;
        // The plural form of tr takes an int, so a larger count is shown as INT_MAX: 3000000000
        // becomes 2147483647.
        const int count = int(std::min<qint64>(answers.count, INT_MAX));
        stray.add(TripleSMessages::tr("%1: %n answer(s), the first \"%2\" on line %3", nullptr, count)
                      .arg(variables.at(v).name, answers.first)
                      .arg(answers.line));
    }
    result.notes << stray.notes(TripleSMessages::tr("Answers that are no number were left empty:"));
    result.notes << definition.notes;
    return result;
}
