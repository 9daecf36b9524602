// The XML project import: the property definitions typed by their values, each unit a case, text
// properties documents with their codings.

#include "exchange/import/xml_project.h"

#include "platform/richtext/rich_text_document.h"
#include "platform/richtext/rtf_writer.h"
#include "store/coding/codebook_edit.h"
#include "store/coding/coding_marks.h"
#include "store/coding/import_codebook.h"
#include "store/ini_file.h"
#include "store/progress.h"
#include "store/project/project_session.h"
#include "store/random_id.h"
#include "store/text/text_routines.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QScopeGuard>

#include <climits>
#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Gives the free functions here a tr() in the translation context XmlProject, since they belong to
// no QObject class.
struct XmlProjectText
{
    Q_DECLARE_TR_FUNCTIONS(XmlProject)
};

// The colours of the codes the file gives none, in turn.
constexpr WinColor CodebookPalette[] = {16755148, 16509058, 7563197,  16733001, 891065,   9802381,  16208532, 15722640,
                                        9596590,  16741687, 1139892,  11822925, 15605838, 12968581, 12666000, 16756290,
                                        2061822,  16722730, 1879159,  16636341, 16242025, 3361458};

// The widest character field; longer texts make a long text variable.
constexpr int MaxCharacterWidth = 254;

// Takes at most one quote from each end, and each end on its own: "abc" with a quote only in front
// loses that one, and a value that is a single quote becomes empty. Quotes further in stay.
QString stripQuotes(QString value)
{
    if (value.startsWith(u'"'))
        value.remove(0, 1);
    if (value.endsWith(u'"'))
        value.chop(1);
    return value;
}

// Counts the characters after the first dot: "12.50" gives 2, "12" gives 0.
int decimalsOf(const QString &value)
{
    const qsizetype dot = value.indexOf(u'.');
    return dot < 0 ? 0 : int(value.size() - dot - 1);
}

// Reads the text with a dot first, and only if that fails with its commas turned into dots, so
// "3.25" and "3,25" both give 3.25. Empty or unreadable text gives no value rather than 0.
std::optional<double> numberOf(const QString &text)
{
    bool ok = false;
    double value = text.trimmed().toDouble(&ok);
    if (!ok)
        value = QString(text.trimmed()).replace(u',', u'.').toDouble(&ok);
    // Qt also reads "inf" and "nan" as numbers; the finite test turns them away.
    return ok && std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

// The first ten characters are enough for an ISO date, so a time behind it is ignored. "2024-3-5"
// has no leading zeros, fails there and is read by the second format. The result is an invalid
// QDate when both fail.
QDate dateOf(const QString &text)
{
    const QString value = text.trimmed();
    QDate date = QDate::fromString(value.left(10), Qt::ISODate);
    if (!date.isValid())
        date = QDate::fromString(value, u"yyyy-M-d"_s);
    return date;
}

// Tries the ISO forms before the looser date reading, so that a time in the text is not lost. A
// date that only dateOf can read, such as "2024-3-5", gets the first moment of that day.
QDateTime dateTimeOf(const QString &text)
{
    const QString value = text.trimmed();
    QDateTime when = QDateTime::fromString(value, Qt::ISODateWithMs);
    if (!when.isValid())
        when = QDateTime::fromString(value, Qt::ISODate);
    if (!when.isValid()) {
        const QDate date = dateOf(value);
        if (date.isValid())
            when = date.startOfDay();
    }
    return when;
}

// Text outside the two lists gives no value, so that the caller can leave the variable empty
// instead of storing false.
std::optional<bool> logicalOf(const QString &text)
{
    const QString value = text.trimmed().toUpper();
    if (value == u"T"_s || value == u"TRUE"_s || value == u"Y"_s || value == u"YES"_s || value == u"1"_s)
        return true;
    if (value == u"F"_s || value == u"FALSE"_s || value == u"N"_s || value == u"NO"_s || value == u"0"_s)
        return false;
    return std::nullopt;
}

// The day part of a coding's mark: a day number as written (with "." before a fraction), the day number of
// a date, else ''.
QString dayPartOf(const QString &date)
{
    const QString value = date.trimmed();
    if (value.isEmpty())
        return {};
    // The number is tried before the date. A value of three million or more in size, such as
    // 20240305, is not taken for a day number and goes on to the date reading.
    if (const std::optional<double> number = numberOf(value); number && std::abs(*number) < 3.0e6)
        return DayNumberText(*number);
    const QDateTime when = dateTimeOf(value);
    return when.isValid() ? QString::number(DateToDayNumber(when.date())) : QString();
}

// A coding id a mark can hold: the key when it is one, else a new id.
QString codingIdOf(const QString &key)
{
    // The key is tested after the cleaning, so one that has nothing left also gets a new id and no
    // coding ends up with an empty one.
    const QString cleaned = ReplaceRefusedNameChars(Trim(key), false);
    return cleaned.isEmpty() ? NewRandomId() : cleaned;
}

// A property definition typed by the values of every unit.
struct TypedField
{
    XmlPropertyDef definition;
    // Starting at 1 keeps a variable whose values are all empty from getting the width 0.
    int width = 1;          // character: the longest value in bytes of UTF-8
    // The largest number of decimals found in one value; it only grows during the scan.
    int decimals = 0;
    // Turns false for good at the first value that is not a whole number in the range of int; the
    // variable then becomes a Number.
    bool integerFits = true;
};

} // namespace

// Goes through the units twice. The first pass only measures the values, because the variables
// must have their final kind, width and decimals before the first case is stored; the second pass
// converts and stores. Both passes find a variable through fieldOf and strip the quotes in the
// same way, and they must stay alike, or values would no longer fit what was measured. Each
// failure returns at once with outcome.error or outcome.stopped set.
ImportOutcome ImportXmlProject(const QString &file, const QString &workFolder, const OutsideImportOptions &options)
{
    ImportOutcome outcome;
    // The flag is shared by the whole program, so a Stop left over from an earlier operation must
    // be cleared before the reading starts.
    CancelRequested = false;
    // Takes the progress box away at every return below, the early ones included.
    const auto hideProgress = qScopeGuard([] { ShowProgress(QString(), false, 0); });
    ShowProgress(XmlProjectText::tr("Reading the XML project"), true, 0);
    XmlProject project;
    {
        QFile input(file);
        if (!input.open(QIODevice::ReadOnly)) {
            outcome.error = XmlProjectText::tr("The file cannot be read: %1").arg(input.errorString());
            return outcome;
        }
        if (input.size() > MaxOutsideFileSize) {
            outcome.error = XmlProjectText::tr("The file is too large to be read (%1 bytes).").arg(input.size());
            return outcome;
        }
        // Reading fills the first half of the bar: a share of 0.5 shows 25 percent. Returning
        // false tells the reader to stop.
        const auto progress = [](double share) {
            ShowProgress(XmlProjectText::tr("Reading the XML project"), true, 50.0 * share);
            return !CancelRequested;
        };
        if (!ReadXmlProject(&input, project, &outcome.error, progress)) {
            // The reader returns false for a failure as well as for a Stop; the flag tells the two
            // apart.
            outcome.stopped = CancelRequested;
            return outcome;
        }
    }
    if (project.units.isEmpty()) {
        outcome.error = XmlProjectText::tr("The XML project holds no case.");
        return outcome;
    }
    ImportReport report;

    // Each property of a unit goes to the first definition of its name.
    QHash<QString, int> fieldOf;
    for (qsizetype i = 0; i < project.structure.size(); ++i) {
        if (!fieldOf.contains(project.structure.at(i).name))
            fieldOf.insert(project.structure.at(i).name, int(i));
    }
    // fields, project.structure, fieldNames and variables share one index. A later definition with
    // a name already taken keeps its place here and still becomes a variable, but its values stay
    // empty.
    QList<TypedField> fields;
    for (const XmlPropertyDef &definition : std::as_const(project.structure))
        fields.append({definition});
    bool picturesLeft = false;
    for (const QList<XmlProperty> &unit : std::as_const(project.units)) {
        for (const XmlProperty &property : unit) {
            // A property without a definition has no variable to go to and is passed over, here
            // and in the storing pass.
            const int index = fieldOf.value(property.name, -1);
            if (index < 0)
                continue;
            TypedField &field = fields[index];
            const QString value = stripQuotes(property.value);
            switch (field.definition.kind) {
            case XmlFieldKind::Character:
                // The width counts bytes, not characters: "é" takes 2.
                field.width = std::max(field.width, int(value.toUtf8().size()));
                break;
            case XmlFieldKind::Integer: {
                bool ok = false;
                const qlonglong number = value.trimmed().toLongLong(&ok);
                // A blank value does not count against the integer kind. "3000000000" parses as 64
                // bits but exceeds INT_MAX, and "12.5" does not parse at all; either one makes the
                // variable a Number, the second with 1 decimal.
                if (!value.trimmed().isEmpty() && (!ok || number < INT_MIN || number > INT_MAX))
                    field.integerFits = false;
                field.decimals = std::max(field.decimals, decimalsOf(value.trimmed()));
                break;
            }
            case XmlFieldKind::Double:
                field.decimals = std::max(field.decimals, decimalsOf(value.trimmed()));
                break;
            case XmlFieldKind::Image:
                picturesLeft = picturesLeft || !value.trimmed().isEmpty();
                break;
            default:
                break;
            }
        }
    }

    // The codebook: each category with its codes, the codes without a colour taking the palette's in turn.
    ImportCodebook codebook(false, ImportHueStep::AfterEachCode);
    QHash<QString, QString> codeNames;   // the name as written -> the codebook's
    // Consulted only after codeNames has failed. In both maps the first code with a given spelling
    // stays, and later ones do not replace it.
    QHash<QString, QString> codeNamesCaseAside;
    {
        QList<int> categories;   // the open category of each level; -1 where a category had no name
        int palette = 0;
        for (const XmlCodebookItem &item : std::as_const(project.codebook)) {
            if (!item.code) {
                // Closes the categories at this level and deeper. A category at level 1 after one
                // at level 2 leaves only the entry of level 0, which becomes its parent; at level
                // 0 nothing is left and the parent is -1.
                categories.resize(item.level);
                const int parent = categories.isEmpty() ? -1 : categories.last();
                // A category without a name is not added. Its level holds the parent's number
                // instead, so that the codes and categories under it move up to that parent.
                categories.append(item.name.isEmpty() ? parent : codebook.addCategory(item.name, parent));
                continue;
            }
            // A code belongs to the category open one level above it. A code at level 0 asks for
            // index -1 and gets the default -1, which stands for no category.
            const int category = item.level - 1 < categories.size() ? categories.value(item.level - 1, -1) : -1;
            bool ok = false;
            const qlonglong given = item.colour.trimmed().toLongLong(&ok);
            WinColor colour = ok && given >= 0 && given <= 0xFFFFFF ? WinColor(given) : WinColor(0);
            // A written 0 is a valid colour and is kept. Empty text, other unreadable text and
            // numbers beyond 24 bits take the palette's next colour.
            if (!ok || given < 0 || given > 0xFFFFFF) {
                colour = CodebookPalette[palette];
                // The palette moves on only when one of its colours is used, and starts again
                // after its last.
                palette = (palette + 1) % int(std::size(CodebookPalette));
            }
            // The codebook's own name for the code may differ from the written one, and the
            // codings refer to the written one; the two maps bridge the difference.
            const QString name = codebook.nameOf(codebook.addCode(item.name, category, item.description, colour));
            if (!codeNames.contains(item.name))
                codeNames.insert(item.name, name);
            if (!codeNamesCaseAside.contains(item.name.toUpper()))
                codeNamesCaseAside.insert(item.name.toUpper(), name);
        }
    }
    // Finds the codebook's name by exact spelling, then without regard to case. A code the
    // codebook does not list keeps its name as written, so its codings are still placed.
    const auto codeName = [&](const QString &written) {
        if (const auto found = codeNames.constFind(written); found != codeNames.constEnd())
            return *found;
        return codeNamesCaseAside.value(written.toUpper(), written);
    };

    // The variables.
    QStringList propertyNames;
    for (const TypedField &field : std::as_const(fields))
        propertyNames << field.definition.name;
    // The result is read by position below, so it must hold one name for each field in the same
    // order.
    const QStringList fieldNames = XmlFieldNames(propertyNames);
    QList<NewVariable> variables;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        TypedField &field = fields[i];
        NewVariable variable;
        variable.name = fieldNames.at(i);
        variable.description = field.definition.description;
        switch (field.definition.kind) {
        case XmlFieldKind::Character:
            // A longest value of 254 bytes still makes a Text variable; 255 bytes make a LongText.
            if (field.width > MaxCharacterWidth) {
                variable.kind = NewVariableKind::LongText;
                report.add(XmlProjectText::tr("%1 holds texts longer than %n bytes: it became a long text variable.", nullptr,
                                                  MaxCharacterWidth)
                               .arg(field.definition.name));
            } else {
                variable.kind = NewVariableKind::Text;
                variable.width = field.width;
            }
            break;
        case XmlFieldKind::Integer:
            // The decimals found in the scan matter when one value did not fit: "12.5" among whole
            // numbers gives a Number with 1 decimal.
            variable.kind = field.integerFits ? NewVariableKind::Integer : NewVariableKind::Number;
            variable.decimals = field.decimals;
            break;
        case XmlFieldKind::Double:
            variable.kind = NewVariableKind::Number;
            variable.decimals = field.decimals;
            break;
        case XmlFieldKind::Date: variable.kind = NewVariableKind::Date; break;
        case XmlFieldKind::DateTime: variable.kind = NewVariableKind::DateTime; break;
        case XmlFieldKind::Logical: variable.kind = NewVariableKind::Boolean; break;
        case XmlFieldKind::Document: variable.kind = NewVariableKind::Document; break;
        case XmlFieldKind::Image: variable.kind = NewVariableKind::Image; break;
        }
        variables.append(variable);
    }
    if (picturesLeft)
        report.add(XmlProjectText::tr("The values of picture variables name pictures of another project: they were left empty."));

    ImportSkeleton import(workFolder, outcome);
    WorkBaseBuilder &builder = import.base();
    if (!import.create(variables))
        return outcome;
    QString error;
    for (qsizetype u = 0; u < project.units.size(); ++u) {
        // Storing fills the second half of the bar: with 200 cases, case 101 shows 75 percent.
        ShowProgress(XmlProjectText::tr("Importing case %1").arg(u + 1), true, 50.0 + 50.0 * double(u) / double(project.units.size()));
        // Asked once per case. Stopping here returns before import.finish is reached.
        if (CancelRequested) {
            outcome.stopped = true;
            return outcome;
        }
        // Starts with an empty value for each variable, so a property missing from the unit stays
        // empty. If a unit names a property twice, the later value replaces the earlier.
        QVariantList values(fields.size());
        for (const XmlProperty &property : project.units.at(u)) {
            const int index = fieldOf.value(property.name, -1);
            if (index < 0)
                continue;
            // Goes by the kind chosen for the variable, not the one in the file: Character may
            // have become LongText, and Integer may have become Number.
            const NewVariableKind kind = variables.at(index).kind;
            const QString value = stripQuotes(property.value);
            QVariant stored;
            switch (kind) {
            case NewVariableKind::Text:
            case NewVariableKind::LongText:
                stored = value;
                break;
            case NewVariableKind::Integer: {
                bool ok = false;
                const int number = value.trimmed().toInt(&ok);
                // The scan left the Integer kind only where each non-blank value fits an int, so
                // it is the blank ones that become empty here.
                stored = ok ? QVariant(number) : QVariant();
                break;
            }
            case NewVariableKind::Number:
                if (const std::optional<double> number = numberOf(value))
                    stored = *number;
                break;
            case NewVariableKind::Date:
                if (const QDate date = dateOf(value); date.isValid())
                    stored = date;
                break;
            case NewVariableKind::DateTime:
                if (const QDateTime when = dateTimeOf(value); when.isValid())
                    stored = when;
                break;
            case NewVariableKind::Boolean:
                if (const std::optional<bool> logical = logicalOf(value))
                    stored = *logical;
                break;
            case NewVariableKind::Document: {
                RichTextDocument document;
                // The codings count offsets in property.content, while marks need positions in the
                // document; positions is indexed by the first and gives the second.
                const QList<int> positions = SetPlainTextWithPositions(&document, property.content);
                QList<MarkPlacement> placements;
                for (const XmlCoding &coding : property.codings) {
                    // A negative end means that the coding was never closed. Only this coding is
                    // left out; the text and its other codings are stored.
                    if (coding.end < 0) {
                        report.add(XmlProjectText::tr("Case %1, %2: the coding %3 of %4 has no end and was not placed")
                                       .arg(u + 1)
                                       .arg(property.name, coding.key, coding.code));
                        continue;
                    }
                    // A coding without a coder, or with a blank one, is credited to the coder
                    // given in the options.
                    const QString coder = Trim(coding.coder).isEmpty() ? options.coder : coding.coder;
                    placements.append({positions.at(coding.start), positions.at(coding.end),
                                       CodingMarkNameWithoutMemo(codeName(coding.code), dayPartOf(coding.date), coder,
                                                                 codingIdOf(coding.key))});
                }
                // The marks are collected first and inserted in one call, so all their positions
                // refer to the text as it was before any mark.
                if (!placements.isEmpty())
                    document.insertMarks(MarkKind::Bookmark, placements);
                // Latin-1 turns each byte of the RTF into exactly one character, so the conversion
                // to QString changes nothing in it.
                stored = QString::fromLatin1(WriteRtf(&document));
                break;
            }
            case NewVariableKind::Image:
                break;
            }
            values[index] = stored;
        }
        // One case that cannot be stored ends the import; the message counts cases from 1.
        if (!builder.appendCase(values, &error)) {
            outcome.error = XmlProjectText::tr("Case %1 cannot be stored: %2").arg(u + 1).arg(error);
            return outcome;
        }
    }

    QString settings = builder.dataFile();
    // The file must exist before IniFile loads it.
    if (!CreateSettingsIfMissing(settings, &error)) {
        outcome.error = error;
        return outcome;
    }
    IniFile ini(settings);
    // The chain ends at the first step that fails, so nothing is saved unless both entries were
    // written. A failing write gives no text of its own, hence the general message for an empty
    // error.
    if (!ini.load(&error) || !ini.writeString(u"OPTIONS"_s, u"File desc"_s, EncodeLineBreaks(project.description))
        || !ini.writeInteger(u"OPTIONS"_s, u"Case Tree"_s, 1) || !ini.save(&error)) {
        outcome.error = error.isEmpty() ? XmlProjectText::tr("The settings of the new project cannot be written.") : error;
        return outcome;
    }
    import.finish(codebook, report);
    // This return is the only one that comes after import.finish, which receives the codebook and
    // the report once all cases and the settings are stored.
    return outcome;
}
