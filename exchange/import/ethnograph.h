#pragma once

#include "exchange/import/import_dispatch.h"
#include "exchange/import/import_support.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class QTextDocument;

// The Ethnograph import: every numbered-lines file (".NUM") of the folder of the file the user chose
// becomes a case whose document holds its lines, one paragraph each; the code file (".COD") beside it
// gives the coded segments, which become codings over whole lines; the codebook holds one category,
// "Codebook", with every code met.
//
// File formats (numbers little-endian, lines counted from 1):
//   .NUM  records of 43 bytes, one per line: byte 2 the length of the line's text (at most 40), bytes 3
//         on the text.
//   .COD  records of 170 bytes, one per segment: bytes 0-1 the start line; ten code slots, slot k with a
//         length byte at 2 + 11k (at most 10) and the code at 3 + 11k, an empty slot having length 0;
//         bytes 134 + 2k and 135 + 2k the end line of slot k's coding.
// A length byte beyond its field is read as the field's size; a last record shorter than its size ends
// the reading and is reported. Text is Windows-1252 unless the file's text is UTF-8.

inline constexpr int EthnographLineRecordSize = 43;
inline constexpr int EthnographLineTextSize = 40;
inline constexpr int EthnographCodeRecordSize = 170;
inline constexpr int EthnographCodeSlots = 10;
inline constexpr int EthnographCodeNameSize = 10;

// One coding of a code file: a code (trimmed, never empty) over the lines from start to end.
struct EthnographCoding
{
    QString code;
    int startLine = 0;
    int endLine = 0;

    bool operator==(const EthnographCoding &other) const = default;
};

// What one document's files hold.
struct EthnographFiles
{
    QStringList lines;
    QList<EthnographCoding> codings;
    QStringList problems;   // what could not be read, one line each, naming the file
};

// The lines of a numbered-lines file; problems receives what could not be read (naming fileName).
QStringList ReadEthnographLines(const QByteArray &bytes, const QString &fileName, QStringList *problems);
// The codings of a code file, in file order, the slots of a segment in slot order; empty slots are left out.
QList<EthnographCoding> ReadEthnographCodings(const QByteArray &bytes, const QString &fileName,
                                              QStringList *problems);
// Reads a numbered-lines file and, when there is one, the code file of the same name beside it (its
// extension matched without regard to case).
EthnographFiles ReadEthnographFiles(const QString &numFile);

// The span of a coding over whole lines of a document whose paragraphs are the lineCount lines: from the
// first character of the start line to the end of the end line's text. False for a line outside the
// document or an end line before the start line.
bool EthnographLineSpan(const QTextDocument *document, int lineCount, int startLine, int endLine, int &from,
                        int &to);

// The Ethnograph import (the new-project dialog's ".FFD" route): builds the new project's member files in
// workFolder from the ".NUM" files of the folder that holds chosenFile (the files sorted by name). Codings
// that cannot be placed are listed in the outcome's notes. Shows progress with Stop; a stopped or failed
// import leaves no member file.
ImportOutcome ImportE5(const QString &chosenFile, const QString &workFolder, const OutsideImportOptions &options);
