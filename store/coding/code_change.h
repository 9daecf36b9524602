#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Renaming, merging and deleting codes across the project: which coding marks and area coding lines a
// change of codes touches and how each document and picture is rewritten. The walk over the cases is
// ChangeCodesOverCases (store/coding/case_coding_walks.h); everything decided per document, mark name and
// area line is here.
//
// A coding mark's name begins with its code and ":" (store/coding/coding_marks.h); only that leading code
// is ever replaced: a comment holding "Old:" stays as written.

// Deleting codings also deletes the text they cover (Ctrl held with "Delete Code...").
extern bool DeleteCodedText;

// One change of codes: the codes whose codings change and the code they get ('' deletes them).
class CodeChange
{
public:
    // The code argument is one code's name, or a list "|" a "|" b "|" ... (recognised by holding "|").
    CodeChange(const QString &oldCodes, const QString &newCode, bool deleteText = false);

    bool isList() const { return m_list; }
    bool deletes() const { return m_newCode.isEmpty(); }
    bool deletesText() const { return m_deleteText; }
    const QString &newCode() const { return m_newCode; }
    const QStringList &oldCodes() const { return m_oldCodes; }

    // The code is one of the old codes (exactly, letter case included).
    bool matchesCode(const QString &code) const;
    // The mark is a coding (it holds ":") whose leading code is one of the old codes.
    bool matchesMark(const QString &markName) const;
    // The mark with its leading code replaced by the new code; the rest (day, coder, id, comment) stays.
    QString renamedMark(const QString &markName) const;

    // A single rename whose old and new names stand in stored RTF exactly as typed, so that the stored
    // bytes can be rewritten without reading the document.
    bool allowsByteRewrite() const { return m_byteRewrite; }

private:
    QStringList m_oldCodes;
    QString m_newCode;
    bool m_list = false;
    bool m_deleteText = false;
    bool m_byteRewrite = false;
};

// A name the RTF writer puts into the stored text as it is: printable ASCII without "\", "{" and "}".
bool StandsAsTypedInRtf(const QString &name);

// How a stored document is changed.
enum class DocumentRoute {
    Untouched,   // holds no coding of the old codes
    Bytes,       // the stored bytes are rewritten (a single rename of names that stand as typed)
    Document,    // the document is read, its marks changed and written again
};
// Decides from the stored bytes alone; a document that may hold a coding of the old codes is checked by
// its bookmark names (GetBookmarkNames), so that names the writer escapes are found too.
DocumentRoute ChooseDocumentRoute(const CodeChange &change, const QByteArray &stored);

// Rewrites the stored RTF of a single rename: every "\bkmkstart " and "\bkmkend " control word followed
// by the old code and ":" gets the new code. Text that merely reads "bkmkstart Old:" (an escaped
// backslash before it, or none) stays. Returns the number of mark objects renamed.
int RewriteStoredMarks(const CodeChange &change, QByteArray &stored);

// The stored document holds a coding of the old codes, by the names of its bookmarks.
bool HoldsCodingOf(const CodeChange &change, const QByteArray &stored);

// What changing one document gave.
struct DocumentChangeResult
{
    bool readable = true;   // false: the document could not be read whole and was left as stored
    int changedCodings = 0; // codings renamed or deleted
    QByteArray stored;      // the new stored bytes when changedCodings > 0
    QString problem;        // why it could not be read
};
// Reads the stored document into a scratch document (no window), deletes (with their text when the
// change says so) or renames the codings of the old codes and writes it as RTF again. A document that
// cannot be read whole is not changed: writing back what could be read would lose the rest.
DocumentChangeResult ChangeCodesInDocument(const CodeChange &change, const QByteArray &stored);

// The area coding lines of a picture's info text (line 0 is the size line and stays): from the last line
// to the second, each area line of an old code is deleted or gets the new code. Returns the number of
// lines changed.
int ChangeCodesInAreaLines(const CodeChange &change, QStringList &lines);

// The text without its lines that are empty after trimming; the lines left are joined by CR LF.
QString RemoveBlankLines(const QString &text);

// The list argument of the codes beneath a category: "|" and each name followed by "|".
QString CodeListArgument(const QStringList &names);
