#pragma once

#include "exchange/document_conversion.h"

#include <QString>
#include <QStringList>

class QTextDocument;
class ZipReader;

// Bounds of an EPUB book: members are read in memory, never unpacked.
inline constexpr int kLargestEpubPartCount = 10000;                     // parts in the reading order
inline constexpr qint64 kLargestEpubMember = 64LL * 1024 * 1024;         // one member's bytes
inline constexpr qint64 kLargestEpubTotal = 512LL * 1024 * 1024;         // all members read together, at most
inline constexpr qint64 kLeastEpubBudget = 32LL * 1024 * 1024;           // all members together, at least
inline constexpr qint64 kEpubInflation = 100;                            // else the file's size times this

// An EPUB book read from its zip package: the container names the package document (OPF), whose
// manifest and spine give the reading order (a part named twice is read once); each part is read through
// the HTML route.
class TEpubBook
{
public:
    // Reads the book into document (appending part after part); false with Error set when it cannot.
    bool LoadBook(const QString &fileName, QTextDocument *document);

    QStringList ReadingOrder;   // member names inside the package, in reading order
    QString Title, Creator, Language, Subject, Publisher, Description, Date, Identifier;
    QString Error;

private:
    bool readMember(ZipReader &zip, const QString &name, QByteArray *data, qint64 *budget);
};

// Reads an EPUB file into document.
DocumentConversionResult ImportEpubFile(const QString &fileName, QTextDocument *document);

// The member name href points at from folder (both inside the package), percent-decoded and without
// fragment; empty when it leaves the package or is no relative reference.
QString ResolveEpubHref(const QString &folder, const QString &href);
