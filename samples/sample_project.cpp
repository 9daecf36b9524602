/*
 * Reads the text sources of a sample folder into a SampleProject and refuses what breaks their
 * rules. LoadSampleProject runs the loaders one after the other on the same project; the cases
 * come last, because their columns are matched with the variables and the codings in their
 * documents with the codebook. A loader stops at its first problem with a message that names the
 * file and, where known, the line. ParseSampleDocument knows only the markup, so loadDocument
 * compares the codes afterwards. The remaining functions map variable types to table fields and
 * find the sample folders.
 */
#include "samples/sample_project.h"

#include "platform/archive/zip_extract.h"
#include "platform/rtl/markers.h"
#include "platform/table/dbf_table.h"
#include "store/ini_file.h"
#include "store/project/variables.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QSet>
#include <QStringDecoder>

#include <algorithm>
#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Carries the translation context "SampleProjects" for the free functions of this source.
struct SampleProjectsText
{
    Q_DECLARE_TR_FUNCTIONS(SampleProjects)
};

// The constant false lets a check report and leave in one statement. A null error is allowed and
// loses the message.
bool fail(QString *error, const QString &message)
{
    if (error)
        *error = message;
    return false;
}

// "file:line: problem", the way compilers name a place in a source.
QString at(const QString &file, int line, const QString &problem)
{
    return line > 0 ? u"%1:%2: %3"_s.arg(file).arg(line).arg(problem) : u"%1: %2"_s.arg(file, problem);
}

// Reads a UTF-8 source file (a byte-order mark is allowed) into its lines; CR LF and LF both end a line,
// and the line end after the last line makes no empty line of its own.
bool readSourceLines(const QString &path, QStringList *lines, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(error, at(path, 0, SampleProjectsText::tr("cannot be read: %1").arg(file.errorString())));
    const QByteArray bytes = file.readAll();
    QStringDecoder decoder(QStringConverter::Utf8);
    QString text = decoder(bytes);
    // The decoder replaces malformed bytes and goes on, so the error state has to be asked for
    // after decoding; otherwise damaged text would pass into the project.
    if (decoder.hasError())
        return fail(error, at(path, 0, SampleProjectsText::tr("is not UTF-8 text")));
    if (text.startsWith(QChar::ByteOrderMark))
        text.remove(0, 1);
    text.replace(u"\r\n"_s, u"\n"_s);
    *lines = text.split(u'\n');
    // "a\nb\n" splits into "a", "b" and an empty string, which is dropped. Only one is dropped, so
    // a blank line at the end of the file stays, and an empty file gives no lines at all.
    if (!lines->isEmpty() && lines->constLast().isEmpty())
        lines->removeLast();
    return true;
}

bool isCommentOrBlank(const QString &line)
{
    // The "#" must be the very first character; an indented one is content. A line holding only
    // blanks and TABs counts as blank.
    return line.trimmed().isEmpty() || line.startsWith(u'#');
}

// Characters that a source text may not hold: controls other than TAB, and the characters the program
// uses as markers inside names, one-line fields and documents.
bool isForbiddenTextChar(QChar ch)
{
    return (ch.unicode() < 0x20 && ch != u'\t') || ch == QChar::ObjectReplacementCharacter
           || ch == Marker::LineBreak || ch == Marker::Tab || ch == Marker::BrokenBar;
}

// A codebook name that every reader of codebook lines and coding-mark names takes as it stands: no
// separator of a mark name (":", "&", "%"), no level prefix or field separator ("\", TAB), no "{" (a
// coding turns it into a blank), no marker character, no leading quote, "[" or blank.
QString codebookNameProblem(const QString &name)
{
    // An empty result means that the name is fine; otherwise it is the message to show. Names are
    // refused rather than repaired, so the name in the source is exactly the one in the project.
    if (name.isEmpty())
        return SampleProjectsText::tr("an empty name");
    if (name != name.trimmed())
        return SampleProjectsText::tr("blanks around the name \"%1\"").arg(name);
    if (name.startsWith(u'"') || name.startsWith(u'['))
        return SampleProjectsText::tr("the name \"%1\" starts with a character the codebook cannot keep").arg(name);
    for (const QChar ch : name) {
        if (ch.unicode() < 0x20 || QStringView(u":&%\\{}|").contains(ch) || ch == Marker::LineBreak
            || ch == Marker::Tab || ch == Marker::BrokenBar || ch == Marker::CommentEnd
            || ch == QChar::ObjectReplacementCharacter)
            return SampleProjectsText::tr("the name \"%1\" holds the character \"%2\", which codebook lines or coding marks "
                      "cannot hold").arg(name, ch);
    }
    return QString();
}

// A file name of the sample folder: no folder part, nothing that leaves the folder.
bool isPlainFileName(const QString &name)
{
    // The name must come back from SafeEntryPath unchanged; a name that it would alter is refused
    // instead of being used in altered form.
    return !name.isEmpty() && SafeEntryPath(name, false) == name && !name.contains(u'\\');
}

bool parseColour(const QString &text, WinColor *colour)
{
    if (text.size() != 7 || !text.startsWith(u'#'))
        return false;
    bool ok = false;
    // "#FF8000" gives 0xFF8000, which the shifts take apart into red 255, green 128 and blue 0.
    const uint rgb = text.mid(1).toUInt(&ok, 16);
    if (!ok)
        return false;
    *colour = WinRgb(int((rgb >> 16) & 0xFF), int((rgb >> 8) & 0xFF), int(rgb & 0xFF));
    return true;
}

// The word is matched without regard to case or surrounding blanks; an unknown word gives no
// value, which the caller must check before using the type.
std::optional<SampleVarType> varTypeOf(const QString &word)
{
    static const QHash<QString, SampleVarType> types{
        {u"text"_s, SampleVarType::Text},       {u"integer"_s, SampleVarType::Integer},
        {u"number"_s, SampleVarType::Number},   {u"logical"_s, SampleVarType::Logical},
        {u"date"_s, SampleVarType::Date},       {u"document"_s, SampleVarType::Document},
    };
    const auto it = types.constFind(word.trimmed().toLower());
    if (it == types.constEnd())
        return std::nullopt;
    return *it;
}

bool readInteger(const QString &text, int *value)
{
    bool ok = false;
    const int number = text.trimmed().toInt(&ok);
    // MissingInteger is refused although it is a valid int, because as a value it could not be
    // told from a missing one. value stays untouched on failure.
    if (!ok || number == MissingInteger)
        return false;
    *value = number;
    return true;
}

bool readNumber(const QString &text, double *value)
{
    bool ok = false;
    // The C locale makes "." the decimal point whatever the system's language is, so a sample
    // reads the same everywhere. Infinite values, NaN and MissingFloat are refused below.
    const double number = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(number) || number == MissingFloat)
        return false;
    *value = number;
    return true;
}

// The code of a value label as the label line writes it.
bool labelCode(const SampleVariable &variable, const QString &key, QString *code)
{
    // The code is written anew from the parsed value, so different spellings of one integer meet:
    // "007" and "7" both give "7", and the check for double labels finds them.
    if (variable.type == SampleVarType::Integer) {
        int value = 0;
        if (!readInteger(key, &value))
            return false;
        *code = QString::number(value);
        return true;
    }
    double value = 0;
    if (!readNumber(key, &value))
        return false;
    *code = GeneralNumberText(value, u'.');
    return true;
}

bool loadSampleIni(const QString &folder, SampleProject *project, QString *error)
{
    const QString path = QDir(folder).filePath(u"sample.ini"_s);
    IniFile ini(path);
    QString message;
    if (!QFileInfo::exists(path))
        return fail(error, at(path, 0, SampleProjectsText::tr("is missing")));
    if (!ini.load(&message))
        return fail(error, at(path, 0, message));
    // Blank counts as missing. The calls below are joined with "||", so the first missing key is
    // the one reported and the later ones are not read.
    const auto required = [&](const QString &key, QString *value) {
        *value = ini.readString(u"Sample"_s, key).trimmed();
        if (value->isEmpty())
            return fail(error, at(path, 0, SampleProjectsText::tr("[Sample] %1 is missing").arg(key)));
        return true;
    };
    QString codingDate;
    QString seed;
    if (!required(u"Name"_s, &project->name) || !required(u"Package"_s, &project->packageName)
        || !required(u"Archive"_s, &project->archiveName) || !required(u"CodingDate"_s, &codingDate)
        || !required(u"Coder"_s, &project->coder) || !required(u"Seed"_s, &seed))
        return false;
    if (!isPlainFileName(project->packageName) || !project->packageName.endsWith(u".tsp"_s, Qt::CaseInsensitive))
        return fail(error, at(path, 0, SampleProjectsText::tr("[Sample] Package must be a file name ending in \".tsp\"")));
    if (!isPlainFileName(project->archiveName))
        return fail(error, at(path, 0, SampleProjectsText::tr("[Sample] Archive must be a file name without a folder")));
    project->codingDate = QDate::fromString(codingDate, Qt::ISODate);
    if (!project->codingDate.isValid())
        return fail(error, at(path, 0, SampleProjectsText::tr("[Sample] CodingDate \"%1\" is not a date yyyy-MM-dd").arg(codingDate)));
    // The coder stands between "&" and "%" of every mark name; "+" joins several coders there.
    for (const QChar ch : std::as_const(project->coder)) {
        // TAB is tested separately because isForbiddenTextChar lets it pass.
        if (QStringView(u":&%+").contains(ch) || isForbiddenTextChar(ch) || ch == u'\t')
            return fail(error, at(path, 0, SampleProjectsText::tr("[Sample] Coder may not hold \"%1\"").arg(ch)));
    }
    bool ok = false;
    project->seed = seed.toUInt(&ok);
    if (!ok)
        return fail(error, at(path, 0, SampleProjectsText::tr("[Sample] Seed must be a whole number")));
    // Options are taken over as key and value in the order of sectionKeys, without a check of
    // their names or values.
    const QStringList keys = ini.sectionKeys(u"Options"_s);
    for (const QString &key : keys)
        project->options.append({key, ini.readString(u"Options"_s, key)});

    const QString descriptionPath = QDir(folder).filePath(u"description.txt"_s);
    if (QFileInfo::exists(descriptionPath)) {
        QStringList lines;
        if (!readSourceLines(descriptionPath, &lines, error))
            return false;
        // Lines of one paragraph run together; an empty line starts the next paragraph.
        QStringList paragraphs{QString()};
        // The lines "One", "two", an empty line and "three" become "One two" and "three", joined
        // at the end by an empty line with CR LF line ends.
        for (const QString &line : std::as_const(lines)) {
            const QString text = line.trimmed();
            if (text.isEmpty()) {
                // A new paragraph is begun only after one that has text, so several empty lines
                // act like one and empty lines at the top add nothing.
                if (!paragraphs.constLast().isEmpty())
                    paragraphs.append(QString());
            } else {
                QString &paragraph = paragraphs.last();
                paragraph += (paragraph.isEmpty() ? QString() : u" "_s) + text;
            }
        }
        // Empty lines at the end, or a file without text, leave an empty last paragraph; it must
        // go before the join or the description would end in line breaks.
        if (paragraphs.constLast().isEmpty())
            paragraphs.removeLast();
        project->description = paragraphs.join(u"\r\n\r\n"_s);
    }
    return true;
}

bool loadVariables(const QString &folder, SampleProject *project, QString *error)
{
    const QString path = QDir(folder).filePath(u"variables.ini"_s);
    if (!QFileInfo::exists(path))
        return fail(error, at(path, 0, SampleProjectsText::tr("is missing")));
    IniFile ini(path);
    QString message;
    if (!ini.load(&message))
        return fail(error, at(path, 0, message));
    // Starts with the case id's name so that no variable can take it. Names are compared in upper
    // case.
    QSet<QString> names{QString::fromUtf16(CaseIdFieldName).toUpper()};
    const QStringList sections = ini.sectionNames();
    for (const QString &section : sections) {
        SampleVariable variable;
        variable.name = section;
        // FixVarName works on a copy and may change it. The section name is accepted only when the
        // call succeeds and the copy is still the same, so a name is never silently corrected.
        QString fixed = section;
        if (!FixVarName(fixed) || fixed != section)
            return fail(error, at(path, 0, SampleProjectsText::tr("[%1] is no variable name: at most 10 characters A-Z, 0-9 and "
                                              "\"_\", starting with a letter").arg(section)));
        if (names.contains(section.toUpper()))
            return fail(error, at(path, 0, SampleProjectsText::tr("[%1] is given twice or is the case id").arg(section)));
        names.insert(section.toUpper());

        // The type is read ahead of the other keys because Width, Decimals, Missing and the labels
        // are checked against it, and the section may list them in any order.
        const auto type = varTypeOf(ini.readString(section, u"Type"_s));
        if (!type)
            return fail(error, at(path, 0, SampleProjectsText::tr("[%1] Type must be text, integer, number, logical, date or document")
                                               .arg(section)));
        variable.type = *type;
        const QStringList keys = ini.sectionKeys(section);
        for (const QString &key : keys) {
            const QString value = ini.readString(section, key);
            const QString lower = key.toLower();
            if (lower == u"type"_s) {
                continue;
            } else if (lower == u"width"_s) {
                bool ok = false;
                variable.width = value.toInt(&ok);
                if (variable.type != SampleVarType::Text || !ok || variable.width < 1 || variable.width > 254)
                    return fail(error, at(path, 0, SampleProjectsText::tr("[%1] Width is for text variables, 1 to 254").arg(section)));
            } else if (lower == u"decimals"_s) {
                bool ok = false;
                variable.decimals = value.toInt(&ok);
                if (variable.type != SampleVarType::Number || !ok || variable.decimals < 0 || variable.decimals > 15)
                    return fail(error, at(path, 0, SampleProjectsText::tr("[%1] Decimals is for number variables, 0 to 15").arg(section)));
            } else if (lower == u"description"_s) {
                variable.description = value;
            } else if (lower == u"long description"_s) {
                variable.longDescription = value;
            } else if (lower == u"read only"_s) {
                variable.readOnly = value.trimmed() == u"1"_s;
            } else if (lower == u"missing"_s) {
                // Empty parts are skipped and do not count towards the limit: "8,,9" holds two
                // values.
                const QStringList values = value.split(u',', Qt::SkipEmptyParts);
                if (values.size() > 3)
                    return fail(error, at(path, 0, SampleProjectsText::tr("[%1] Missing holds at most three values").arg(section)));
                for (const QString &missing : values) {
                    const QString text = missing.trimmed();
                    int integer = 0;
                    double number = 0;
                    // Integer and number variables need a value that parses, text variables take
                    // any text up to 20 characters, and the other types allow no missing values.
                    // The text is kept as written, not rewritten as label codes are.
                    const bool valid = text.size() <= 20
                                       && (variable.type == SampleVarType::Integer ? readInteger(text, &integer)
                                           : variable.type == SampleVarType::Number ? readNumber(text, &number)
                                                                                    : variable.type == SampleVarType::Text);
                    if (!valid)
                        return fail(error, at(path, 0, SampleProjectsText::tr("[%1] the missing value \"%2\" does not suit the variable")
                                                           .arg(section, text)));
                    variable.missing.append(text);
                }
            } else if (!key.isEmpty() && (key.at(0).isDigit() || key.at(0) == u'-')) {
                // The program keeps value labels only for numeric variables.
                if (variable.type != SampleVarType::Integer && variable.type != SampleVarType::Number)
                    return fail(error, at(path, 0, SampleProjectsText::tr("[%1] only integer and number variables have value labels")
                                                       .arg(section)));
                QString code;
                if (!labelCode(variable, key, &code))
                    return fail(error, at(path, 0, SampleProjectsText::tr("[%1] the label code \"%2\" is not a value of the variable")
                                                       .arg(section, key)));
                const QString label = value.trimmed();
                if (label.isEmpty() || std::any_of(label.cbegin(), label.cend(), isForbiddenTextChar))
                    return fail(error, at(path, 0, SampleProjectsText::tr("[%1] the label of %2 is empty or holds a control character")
                                                       .arg(section, code)));
                // The prefix includes " = " so that the code 1 is not found in a line that starts
                // with "10 = ". A finished line reads 1 = 'Yes'.
                const QString prefix = code + u" = "_s;
                if (std::any_of(variable.labels.cbegin(), variable.labels.cend(),
                                [&](const QString &line) { return line.startsWith(prefix); }))
                    return fail(error, at(path, 0, SampleProjectsText::tr("[%1] the code %2 has two labels").arg(section, code)));
                variable.labels.append(prefix + u'\'' + label + u'\'');
            } else {
                return fail(error, at(path, 0, SampleProjectsText::tr("[%1] unknown key \"%2\"").arg(section, key)));
            }
        }
        // Width 0 can only mean that the key was not given, since the check above refuses anything
        // below 1.
        if (variable.type == SampleVarType::Text && variable.width == 0)
            return fail(error, at(path, 0, SampleProjectsText::tr("[%1] a text variable needs a Width").arg(section)));
        // The list of keys is searched because a given "Decimals=0" must stay 0; only a section
        // without the key gets two decimals.
        if (variable.type == SampleVarType::Number && !keys.contains(u"Decimals"_s, Qt::CaseInsensitive))
            variable.decimals = 2;
        project->variables.append(variable);
    }
    if (project->variables.isEmpty())
        return fail(error, at(path, 0, SampleProjectsText::tr("defines no variable")));
    return true;
}

bool loadCodebook(const QString &folder, SampleProject *project, QString *error)
{
    const QString path = QDir(folder).filePath(u"codebook.txt"_s);
    QStringList lines;
    if (!readSourceLines(path, &lines, error))
        return false;
    QSet<QString> names;
    // The kind of the latest item at each level, to find the parent of the next one.
    QList<bool> categoryAtLevel;
    for (int i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        const int lineNumber = i + 1;
        if (isCommentOrBlank(line))
            continue;
        // Only blanks count as indentation: 8 of them give level 2, while 6 or a TAB after them
        // are refused. The level thus never depends on an editor's tab width.
        qsizetype blanks = 0;
        while (blanks < line.size() && line.at(blanks) == u' ')
            ++blanks;
        if (blanks % 4 != 0 || (blanks < line.size() && line.at(blanks) == u'\t'))
            return fail(error, at(path, lineNumber, SampleProjectsText::tr("indent by four blanks per level")));
        SampleCodebookItem item;
        item.level = int(blanks / 4);
        const QString rest = line.mid(blanks);
        if (rest.startsWith(u"+ "_s))
            item.category = true;
        else if (!rest.startsWith(u"- "_s))
            return fail(error, at(path, lineNumber, SampleProjectsText::tr("an item starts with \"+ \" (category) or \"- \" (code)")));
        // The separator is the bar with a blank on each side. Fields after the colour belong to
        // the description and are joined again, so a description may contain " | ".
        const QStringList fields = rest.mid(2).split(u" | "_s);
        if (fields.size() < 2)
            return fail(error, at(path, lineNumber, SampleProjectsText::tr("an item needs a name and a colour")));
        item.name = fields.at(0);
        const QString problem = codebookNameProblem(item.name);
        if (!problem.isEmpty())
            return fail(error, at(path, lineNumber, problem));
        // Categories and codes share one set of names, compared in upper case, so a code cannot be
        // called like its category either.
        if (names.contains(item.name.toUpper()))
            return fail(error, at(path, lineNumber, SampleProjectsText::tr("\"%1\" is named twice in the codebook").arg(item.name)));
        names.insert(item.name.toUpper());
        if (!parseColour(fields.at(1).trimmed(), &item.colour))
            return fail(error, at(path, lineNumber, SampleProjectsText::tr("the colour \"%1\" is not #RRGGBB").arg(fields.at(1))));
        item.description = fields.mid(2).join(u" | "_s).trimmed();

        // A category starts the codebook or stands under a category one level up; a code stands under
        // a category one level up (codes at the top would read back as categories).
        if (item.level > categoryAtLevel.size() || (item.level > 0 && !categoryAtLevel.at(item.level - 1)))
            return fail(error, at(path, lineNumber, SampleProjectsText::tr("\"%1\" must stand one level below a category").arg(item.name)));
        if (!item.category && item.level == 0)
            return fail(error, at(path, lineNumber, SampleProjectsText::tr("the code \"%1\" stands outside any category").arg(item.name)));
        // Forgets the previous item at this level and everything below it. With category A at
        // level 0 and code x at level 1 the list is [true, false]; a category B at level 1 makes
        // it [true, true], so level 2 is then allowed. The level check above ensures that resize
        // never lengthens the list.
        categoryAtLevel.resize(item.level);
        categoryAtLevel.append(item.category);
        project->codebook.append(item);
    }
    // The program drops categories that hold no code at any depth: keep the sources honest about that.
    for (int i = 0; i < project->codebook.size(); ++i) {
        const SampleCodebookItem &item = project->codebook.at(i);
        if (!item.category)
            continue;
        bool holdsCode = false;
        // The items below a category follow it directly and have a higher level, so the scan ends
        // at the first item of the same or a lower level. A code at any depth in between is
        // enough.
        for (int j = i + 1; j < project->codebook.size() && project->codebook.at(j).level > item.level; ++j)
            holdsCode = holdsCode || !project->codebook.at(j).category;
        if (!holdsCode)
            return fail(error, at(path, 0, SampleProjectsText::tr("the category \"%1\" holds no code").arg(item.name)));
    }
    if (project->codebook.isEmpty())
        return fail(error, at(path, 0, SampleProjectsText::tr("holds no codes")));
    return true;
}

bool readCaseValue(const SampleVariable &variable, const QString &cell, QVariant *value)
{
    const QString text = cell.trimmed();
    // An empty cell is valid for every type read here and becomes an invalid QVariant, which marks
    // the missing value.
    if (text.isEmpty()) {
        *value = QVariant();
        return true;
    }
    switch (variable.type) {
    case SampleVarType::Text:
        // Width limits the UTF-8 bytes, not the characters: "Größe" has 5 characters but needs a
        // width of 7. The untrimmed cell is measured, although the trimmed text is stored.
        if (cell.toUtf8().size() > variable.width || std::any_of(cell.cbegin(), cell.cend(), isForbiddenTextChar))
            return false;
        *value = text;
        return true;
    case SampleVarType::Integer: {
        int number = 0;
        if (!readInteger(text, &number))
            return false;
        *value = number;
        return true;
    }
    case SampleVarType::Number: {
        double number = 0;
        if (!readNumber(text, &number))
            return false;
        *value = number;
        return true;
    }
    case SampleVarType::Logical:
        if (text.compare(u"yes"_s, Qt::CaseInsensitive) == 0)
            *value = true;
        else if (text.compare(u"no"_s, Qt::CaseInsensitive) == 0)
            *value = false;
        else
            return false;
        return true;
    case SampleVarType::Date: {
        const QDate date = QDate::fromString(text, Qt::ISODate);
        if (!date.isValid())
            return false;
        *value = date;
        return true;
    }
    // Document cells are resolved by loadCases, which needs the folder and the project for it;
    // here the type is refused.
    case SampleVarType::Document:
        break;
    }
    return false;
}

// Needs the codebook loaded. On success the document is appended to the project and index receives
// its position there; on failure neither changes.
bool loadDocument(const QString &folder, const QString &fileName, SampleProject *project, int *index,
                  QString *error)
{
    const QString path = QDir(folder).filePath(fileName);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(error, at(path, 0, SampleProjectsText::tr("cannot be read: %1").arg(file.errorString())));
    QStringDecoder decoder(QStringConverter::Utf8);
    const QString text = decoder(file.readAll());
    if (decoder.hasError())
        return fail(error, at(path, 0, SampleProjectsText::tr("is not UTF-8 text")));
    SampleDocument document;
    if (!ParseSampleDocument(text, path, &document, error))
        return false;
    // The project keeps the plain file name, while messages use the full path.
    document.fileName = fileName;

    // Categories are left out, so a passage cannot be coded with one. The comparison is exact,
    // including upper and lower case.
    QSet<QString> codes;
    for (const SampleCodebookItem &item : std::as_const(project->codebook)) {
        if (!item.category)
            codes.insert(item.name);
    }
    for (const SampleParagraph &paragraph : std::as_const(document.paragraphs)) {
        for (const SamplePiece &piece : paragraph.pieces) {
            // Checking the opening piece is enough, since the parser copies its code into the
            // closing piece.
            if (piece.kind == SamplePiece::Kind::CodingStart && !codes.contains(piece.code))
                return fail(error, at(path, 0, SampleProjectsText::tr("the code \"%1\" is not a code of the codebook").arg(piece.code)));
        }
    }
    *index = int(project->documents.size());
    project->documents.append(document);
    return true;
}

bool loadCases(const QString &folder, SampleProject *project, QString *error)
{
    const QString path = QDir(folder).filePath(u"cases.txt"_s);
    QStringList lines;
    if (!readSourceLines(path, &lines, error))
        return false;
    // Maps the position of a variable to its column, with -1 for not seen yet. This lets cases.txt
    // order its columns differently from variables.ini.
    QList<int> columnOfVariable(project->variables.size(), -1);
    bool headerRead = false;
    QSet<QString> documentFiles;
    for (int i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        const int lineNumber = i + 1;
        // This also skips a line of TABs alone, so a case needs at least one value, and a case
        // whose first cell starts with "#" is taken as a comment.
        if (isCommentOrBlank(line))
            continue;
        const QStringList cells = line.split(u'\t');
        // The first line that is neither blank nor a comment is the header, and its names must
        // match the variables exactly, including case.
        if (!headerRead) {
            for (int column = 0; column < cells.size(); ++column) {
                const QString name = cells.at(column).trimmed();
                const auto found = std::find_if(project->variables.cbegin(), project->variables.cend(),
                                                [&](const SampleVariable &v) { return v.name == name; });
                if (found == project->variables.cend())
                    return fail(error, at(path, lineNumber, SampleProjectsText::tr("\"%1\" is not a variable").arg(name)));
                const qsizetype index = found - project->variables.cbegin();
                if (columnOfVariable.at(index) >= 0)
                    return fail(error, at(path, lineNumber, SampleProjectsText::tr("\"%1\" has two columns").arg(name)));
                columnOfVariable[index] = column;
            }
            // Together with the checks for unknown and repeated names this leaves exactly one
            // column for each variable, so further down no column index is -1.
            for (int v = 0; v < project->variables.size(); ++v) {
                if (columnOfVariable.at(v) < 0)
                    return fail(error, at(path, lineNumber, SampleProjectsText::tr("the variable %1 has no column").arg(project->variables.at(v).name)));
            }
            headerRead = true;
            continue;
        }
        if (cells.size() > project->variables.size())
            return fail(error, at(path, lineNumber, SampleProjectsText::tr("more cells than variables")));
        SampleCase sampleCase;
        for (int v = 0; v < project->variables.size(); ++v) {
            const SampleVariable &variable = project->variables.at(v);
            // value() gives an empty string beyond the end of the line, so a line may leave out
            // its last cells and those variables are missing.
            const QString cell = cells.value(columnOfVariable.at(v));
            QVariant value;
            if (variable.type == SampleVarType::Document) {
                const QString fileName = cell.trimmed();
                if (!fileName.isEmpty()) {
                    if (!isPlainFileName(fileName))
                        return fail(error, at(path, lineNumber, SampleProjectsText::tr("the document \"%1\" must be a file of the sample's "
                                                                   "folder").arg(fileName)));
                    // A document belongs to one case only; the set covers all document variables
                    // of all lines, so two variables of the same case cannot share a file either.
                    if (documentFiles.contains(fileName))
                        return fail(error, at(path, lineNumber, SampleProjectsText::tr("the document \"%1\" belongs to another case "
                                                                   "already").arg(fileName)));
                    documentFiles.insert(fileName);
                    if (!QFileInfo(QDir(folder).filePath(fileName)).isFile())
                        return fail(error, at(path, lineNumber, SampleProjectsText::tr("the document \"%1\" does not exist").arg(fileName)));
                    int index = -1;
                    if (!loadDocument(folder, fileName, project, &index, error))
                        return false;
                    // The cell's value is the document's position in project->documents, not its
                    // name or text. An empty cell leaves the value invalid.
                    value = index;
                }
            } else if (!readCaseValue(variable, cell, &value)) {
                return fail(error, at(path, lineNumber, SampleProjectsText::tr("\"%1\" is no value of the variable %2").arg(cell, variable.name)));
            }
            // Values are stored in the order of project->variables, not of the columns, so the
            // same index serves both lists.
            sampleCase.values.append(value);
        }
        project->cases.append(sampleCase);
    }
    if (project->cases.isEmpty())
        return fail(error, at(path, 0, SampleProjectsText::tr("holds no case")));
    return true;
}

} // namespace

QString SampleTypeLetter(SampleVarType type)
{
    switch (type) {
    case SampleVarType::Text:
        return u"C"_s;
    case SampleVarType::Integer:
        return u"I"_s;
    case SampleVarType::Number:
        return u"B"_s;
    case SampleVarType::Logical:
        return u"L"_s;
    case SampleVarType::Date:
        return u"D"_s;
    case SampleVarType::Document:
        return u"T"_s;
    }
    // Reached only with a value outside the enumeration. The switch has no default, which lets the
    // compiler warn when a new type is not handled.
    return QString();
}

// Only a text field takes its width from the variable; the other types have fixed widths. The 0 at
// the end is for a value outside the enumeration.
int SampleFieldWidth(const SampleVariable &variable)
{
    switch (variable.type) {
    case SampleVarType::Text:
        return variable.width;
    case SampleVarType::Integer:
        return 4;
    case SampleVarType::Number:
    case SampleVarType::Date:
        return 8;
    case SampleVarType::Logical:
        return 1;
    case SampleVarType::Document:
        return 10;
    }
    return 0;
}

// Each line becomes one paragraph. Codings may run over several lines, but bold text must close on
// its own line. The document's paragraphs and coding count are reset here, and after a failure
// they hold only what was read up to that point.
bool ParseSampleDocument(const QString &text, const QString &fileName, SampleDocument *document, QString *error)
{
    QString body = text;
    if (body.startsWith(QChar::ByteOrderMark))
        body.remove(0, 1);
    body.replace(u"\r\n"_s, u"\n"_s);
    QStringList lines = body.split(u'\n');
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    if (lines.isEmpty())
        return fail(error, at(fileName, 0, SampleProjectsText::tr("is empty")));

    // An opened coding that waits for its "]]". The line serves the message if it is never closed,
    // and textBefore the check that it holds text.
    struct Open
    {
        QString code;
        int line = 0;
        qsizetype textBefore = 0;   // characters of text written before the coding opened
    };
    // Used as a stack: "]]" closes the coding opened last, so codings can nest but not cross each
    // other.
    QList<Open> open;
    // Counts text characters over the whole document, without markup and line ends, so that a
    // coding spanning paragraphs can be checked too.
    qsizetype textWritten = 0;
    document->paragraphs.clear();
    document->codingCount = 0;

    for (int i = 0; i < lines.size(); ++i) {
        const int lineNumber = i + 1;
        QStringView line(lines.at(i));
        SampleParagraph paragraph;
        // In a document "# " marks a heading, not a comment as in the other text sources. The two
        // characters are cut off and do not reach the text.
        if (line.startsWith(u"# ")) {
            paragraph.heading = true;
            line = line.mid(2);
        }
        bool bold = false;
        QString buffer;
        // Turns the collected characters into one piece with the current bold state. It has to run
        // before each marker is handled: otherwise the text would land behind the marker, and
        // textWritten would be out of date.
        const auto flush = [&] {
            if (buffer.isEmpty())
                return;
            SamplePiece piece;
            piece.text = buffer;
            piece.bold = bold;
            paragraph.pieces.append(piece);
            textWritten += buffer.size();
            buffer.clear();
        };
        qsizetype pos = 0;
        while (pos < line.size()) {
            // At the last character this view is only one long and matches no marker, so a single
            // "[", "]" or "*" stays ordinary text.
            const QStringView two = line.mid(pos, 2);
            if (two == u"[[") {
                flush();
                // Only the current line is searched, so a coding's head cannot run over a line
                // end. The first bar ends the head, so its comment cannot contain one.
                const qsizetype bar = line.indexOf(u'|', pos + 2);
                if (bar < 0)
                    return fail(error, at(fileName, lineNumber, SampleProjectsText::tr("a coding opened by \"[[\" needs \"|\" after its code")));
                QString header = line.mid(pos + 2, bar - pos - 2).toString();
                SamplePiece piece;
                piece.kind = SamplePiece::Kind::CodingStart;
                const qsizetype brace = header.indexOf(u'{');
                if (brace >= 0) {
                    if (!header.endsWith(u'}'))
                        return fail(error, at(fileName, lineNumber, SampleProjectsText::tr("a comment \"{...}\" must end the coding's head")));
                    // Takes what stands between the braces: in "Joy{ok}" (7 characters, brace at
                    // 3) that is 2 characters from position 4.
                    QString comment = header.mid(brace + 1, header.size() - brace - 2);
                    // A digit from 0 to 5 and a colon at the start give the memo type: "{2:very
                    // glad}" has type 2 and the comment "very glad". Without them the whole text
                    // is the comment and memoType keeps its default.
                    if (comment.size() >= 2 && comment.at(0) >= u'0' && comment.at(0) <= u'5' && comment.at(1) == u':') {
                        piece.memoType = comment.at(0).digitValue();
                        comment.remove(0, 2);
                    }
                    piece.comment = comment.trimmed();
                    if (piece.comment.isEmpty() || std::any_of(piece.comment.cbegin(), piece.comment.cend(), isForbiddenTextChar))
                        return fail(error, at(fileName, lineNumber, SampleProjectsText::tr("a comment is empty or holds a control character")));
                    header.truncate(brace);
                }
                piece.code = header;
                // Catches a head whose own bar is missing and that therefore ran on to the bar of
                // a later coding, as in "[[Joy text]] and [[Sad|more]]".
                if (header.contains(u"]]"_s) || header.contains(u"[["_s))
                    return fail(error, at(fileName, lineNumber, SampleProjectsText::tr("a coding's head holds \"[[\" or \"]]\"")));
                const QString problem = codebookNameProblem(header);
                if (!problem.isEmpty())
                    return fail(error, at(fileName, lineNumber, problem));
                paragraph.pieces.append(piece);
                // textWritten is current because of the flush above, so text in front of the
                // coding does not count as its content.
                open.append(Open{piece.code, lineNumber, textWritten});
                ++document->codingCount;
                pos = bar + 1;
            } else if (two == u"]]") {
                flush();
                if (open.isEmpty())
                    return fail(error, at(fileName, lineNumber, SampleProjectsText::tr("\"]]\" closes no coding")));
                const Open closing = open.takeLast();
                // Compares characters, not pieces: a coding that holds only other markers is
                // refused, while a single blank counts as text.
                if (textWritten == closing.textBefore)
                    return fail(error, at(fileName, lineNumber, SampleProjectsText::tr("the coding of \"%1\" holds no text").arg(closing.code)));
                SamplePiece piece;
                piece.kind = SamplePiece::Kind::CodingEnd;
                piece.code = closing.code;
                paragraph.pieces.append(piece);
                pos += 2;
            } else if (two == u"**") {
                // The text so far must be written with the old state before it is switched; "****"
                // switches twice and leaves no piece.
                flush();
                bold = !bold;
                pos += 2;
            } else {
                const QChar ch = line.at(pos);
                if (isForbiddenTextChar(ch))
                    return fail(error, at(fileName, lineNumber, SampleProjectsText::tr("the character U+%1 cannot stand in a document")
                                                                    .arg(uint(ch.unicode()), 4, 16, QChar(u'0'))));
                buffer.append(ch);
                ++pos;
            }
        }
        // Writes the text after the last marker while this line's paragraph and bold state still
        // exist. An empty line has nothing to write and becomes a paragraph without pieces.
        flush();
        if (bold)
            return fail(error, at(fileName, lineNumber, SampleProjectsText::tr("bold text (\"**\") is not closed on its line")));
        document->paragraphs.append(paragraph);
    }
    // Checked only after the last line, as a coding may close in a later paragraph. The message
    // names the coding opened last and the line where it began.
    if (!open.isEmpty())
        return fail(error, at(fileName, open.constLast().line,
                              SampleProjectsText::tr("the coding of \"%1\" opened here is never closed").arg(open.constLast().code)));
    return true;
}

bool LoadSampleProject(const QString &folder, SampleProject *project, QString *error)
{
    *project = SampleProject();
    // Set after the reset above, which clears anything left from an earlier load. A failing loader
    // stops the chain, and the project then stays partly filled and should not be used.
    project->folder = folder;
    return loadSampleIni(folder, project, error) && loadVariables(folder, project, error)
           && loadCodebook(folder, project, error) && loadCases(folder, project, error);
}

QStringList SampleFolders(const QString &root)
{
    QStringList folders;
    const QDir dir(root);
    // Sorting by name makes the order of the samples independent of the file system. Only folders
    // directly below root are considered, and a root that does not exist gives an empty list.
    const QStringList names = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &name : names) {
        if (QFileInfo::exists(dir.filePath(name + u"/sample.ini"_s)))
            folders.append(dir.filePath(name));
    }
    return folders;
}
