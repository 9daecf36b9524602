#pragma once

#include "exchange/import/import_dispatch.h"
#include "store/project/project_creation.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// The Triple-S survey import: an XML definition (".sss") describes the variables of a survey and where
// each sits in the lines of a fixed-width data file; every data line is one respondent and becomes one
// case of a new project.
//
// Kinds of survey variable and the variables they give:
//   C character  one text variable ("size" characters from "start"); over 150 characters, or a value
//                over 254 bytes of UTF-8, a document variable holding the text as rich text
//   L logical    one logical variable, true where the column holds "1"
//   M multiple   one whole-number variable per value code k, named <name>_<k>: 1 where column
//                start + k - 1 holds "1", else 0, and empty where the whole position is blank (no answer
//                is no "no"); labelled 0 NO, 1 YES
//   X multiple with a spread: one whole-number variable per subfield k, named <name>_<k>, each "width"
//                columns wide; the first subfield holds the value labels, the others share them
//   Q quantity   one number variable, its decimals the most any of 2, the range and the codes have
//   S single     one whole-number variable read from the rightmost "size" columns of its position; when
//                its codes are not all whole numbers (Y/N, A1-A13), the codes are numbered 1, 2, ... in
//                their order with their labels following and the whole position is read, or, when the
//                data holds an answer that is no code, a text variable holding the answers as written
//                (without value labels; the import's notes say so and name the answer). An answer "0"
//                leaves the value empty, unless 0 is one of the variable's codes.
//   D date       one date variable read from YYYYMMDD; a text variable when an answer is no such date
//   T time       one text variable holding HH:MM:SS (from HHMMSS or HHMM), other answers as written
// A logical, single or quantity left blank holds no answer: its value stays empty. An answer of a
// number-coded single, a spread or a quantity that is no number leaves the value empty too (the variable
// keeps its kind and labels); the import's notes name the variable and the answer.
// Variables of any other kind are read and checked but give no variable; the import names them.
// A label, a value code or a value label longer than MaxTripleSLabel characters is refused as a fault of the
// definition (as a header cell of a delimited file is). A definition whose document type declares an
// internal entity is refused (no survey program writes one); an external entity is not read, and the
// import's notes say so.
//
// Positions are 1-based character positions of a data line. Characters are decoded per line (UTF-8,
// else Windows-1252); text widths of the case table are bytes of UTF-8, sized by the longest value.

// One survey variable as the definition describes it.
struct TripleSVariable
{
    struct Code
    {
        QString code;
        QString label;
    };

    QString name;
    QChar kind = u' ';      // C, L, M, Q, S, X (M with a spread), D, T, another letter or ' ' for none
    QString label;
    int start = 0;          // 0: none or not a number
    int finish = 0;
    int size = 0;
    int subfields = 0;      // X
    int width = 0;          // X: the columns of one subfield
    QString rangeFrom;      // Q
    QString rangeTo;
    QList<Code> codes;

    int fieldWidth() const { return finish - start + 1; }
    // A single variable whose codes are not all whole numbers.
    bool letterCoded() const;
};

// The longest label, value code or value label a definition may give.
inline constexpr int MaxTripleSLabel = 4096;

struct TripleSDefinition
{
    bool valid = false;     // the text is XML with an <sss> element
    QString error;          // not valid: what the reader found wrong ('' for a file without <sss>)
    QString href;           // the <record> element's data file, as written
    QList<TripleSVariable> variables;
    QStringList notes;      // the external entities of the definition, which are not read (ExternalEntityNotes)
};

// Reads the definition from its XML text: every <variable> element in order wherever it stands, with its
// <name>, <label>, <position>, <size>, <spread>, <range> and <value> codes. Attribute order, quoting,
// blanks and entities are as XML allows.
TripleSDefinition ReadTripleSDefinition(const QByteArray &xml);

// Checks every variable and returns the messages, one line each (none: the definition may be imported).
// Moves the start of a single variable to its rightmost size columns and gives a spread without a width
// the width its subfields share.
QStringList CheckTripleSVariables(QList<TripleSVariable> &variables);

// The data file of a definition: the <record> element's href when it names an existing file (a relative
// one is taken from the definition's folder), else the definition's name with the extension ".ASC", then
// ".DAT" (in any letter case); '' when there is none. A data file is read only from the definition's
// folder or below it, and only when it is a regular file: an existing file the href names elsewhere (an
// absolute path, a path through "..", a link leading out) or that is no regular file (a folder, a pipe,
// a device) gives '' and the message naming it in refused.
QString TripleSDataFile(const QString &definitionFile, const QString &href, QString *refused = nullptr);

// One variable of the new case table and how its value is read from a data line.
struct TripleSField
{
    NewVariable variable;   // its name: the survey name as it stands until NameTripleSFields
    QString suffix;         // "_<code>" or "_<subfield>"; '' for a one-variable kind
    int survey = 0;         // index of its survey variable
    QChar kind = u' ';
    int start = 0;          // 1-based first column
    int length = 0;         // columns read
    QStringList codes;      // a letter-coded single read as numbers: its codes, numbered from 1; read as
                            // text: its codes
    bool zeroIsCode = false;   // a single variable with a code 0: an answer 0 is kept
    int answerStart = 0;    // a multiple variable's member: the whole position of the answer, whose blank
    int answerLength = 0;   // leaves every member empty
};

// The longest value of every character variable, in characters and in UTF-8 bytes, and whether a
// letter-coded single or a date holds an answer its field could not take; from the data.
struct TripleSTextMeasure
{
    int characters = 0;
    int bytes = 0;
    bool asText = false;
    QString stray;          // asText: the first answer that made it so
};

// Whether a variable's answers are measured in the data before its field is made.
bool TripleSMeasured(const TripleSVariable &variable);
// Measures one data line's answer of a measured variable.
void MeasureTripleSAnswer(const TripleSVariable &variable, QStringView line, TripleSTextMeasure &measure);

// The fields of the new case table in survey order, given the measures of the character variables
// (indexed like variables; missing entries count as empty). More than 2029 fields: empty, with error set.
QList<TripleSField> TripleSFields(const QList<TripleSVariable> &variables, const QList<TripleSTextMeasure> &measures,
                                  QString *error);
// The text a character variable holds in a data line: size characters from start, blanks trimmed.
QString TripleSText(const TripleSVariable &variable, QStringView line);
// An answer that a number-coded field could not take: the field's index and the answer as written.
struct TripleSStrayAnswer
{
    int field = 0;
    QString answer;
};

// The values of one case, one per field: null where the line holds nothing the field can take. strays,
// when given, receives the answers of single, spread and quantity fields that are no number (their values
// are null).
QVariantList TripleSCaseValues(const QList<TripleSField> &fields, QStringView line,
                               QList<TripleSStrayAnswer> *strays = nullptr);

// Gives every field a valid variable name unique in VariableList (the caller's scope): the survey name
// made a variable name, for a group of fields cut so that its longest suffix still fits into 10
// characters, and numbered as a whole when taken; "VAR" and the survey position where no name can be
// made. The names are added to VariableList.
void NameTripleSFields(QList<TripleSField> &fields);

// What a survey import made: the outcome, whose notes name the variables left out, and the data file.
struct TripleSImportResult : ImportOutcome
{
    QString dataFile;       // the data file read; '' when there was none
    bool dataFileMissing = false;   // no data file was found: nothing was made, the error says which
};

// Builds the new project's case table, structure file and value-label file in workFolder from a
// definition and its data file: the one TripleSDataFile finds, or dataFile when the caller names one (the
// file the user picked). A definition with faults builds nothing; its messages are the error. When no data
// file is found, nothing is made and dataFileMissing is set, so that the caller may ask for one. Shows
// progress with a Stop button; a stopped or failed import leaves no member file.
TripleSImportResult ImportTripleS(const QString &definitionFile, const QString &workFolder,
                                  const QString &dataFile = QString());
