#pragma once

#include "exchange/document_conversion.h"

#include <QHash>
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
// the HTML route, with the style sheets the part links from inside the package (never one outside it).
class TEpubBook
{
public:
    // Reads the book into document (appending part after part); false with Error set when it cannot, and
    // Stopped as well when progress (or, without it, the Stop of the box it shows) stopped it. A long part is
    // read where Stop ends it (LoadHtmlInto).
    bool LoadBook(const QString &fileName, QTextDocument *document, const TextProgress &progress = {});

    QStringList ReadingOrder;   // member names inside the package, in reading order
    QString Title, Creator, Language, Subject, Publisher, Description, Date, Identifier;
    QString Error;
    bool Stopped = false;

private:
    // A missing member fails unless optional (then data is empty and the answer true).
    bool readMember(ZipReader &zip, const QString &name, QByteArray *data, qint64 *budget, bool optional = false);
    // The part's HTML with the style sheets it links from inside the package set in as its own styles.
    bool withOwnStyles(ZipReader &zip, const QString &partName, QString *html, qint64 *budget);

    QHash<QString, QString> m_styleSheets;   // member name -> its rules, each read once
};

// The rules of a style sheet as a part's own: nothing in them may fetch a file (url(), @import), and they
// cannot end the style element they are set into.
QString EpubStyleRules(const QString &css);

// Reads an EPUB file into document; progress hears how far, in thousandths, and stops it.
DocumentConversionResult ImportEpubFile(const QString &fileName, QTextDocument *document,
                                        const TextProgress &progress = {});

// The member name href points at from folder (both inside the package), percent-decoded and without
// fragment; empty when it leaves the package or is no relative reference.
QString ResolveEpubHref(const QString &folder, const QString &href);
