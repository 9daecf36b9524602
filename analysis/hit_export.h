#pragma once

#include "store/project/project_creation.h"

#include <QCoreApplication>
#include <QHash>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class DbfTable;

// The export of retrieved segments to a new project: every coding of the retrieved codes, in every case
// and checked document variable, becomes one case of a new project, with nominal variables (labelled by
// value labels) for its category, code, case, coder and document variable, its date, its size in words or
// pixels, the coded text as a document, its coded area as a picture, its comment and the values of the
// added variables. As the retrieval's grid lists the codings of the codes, the export takes every coding
// of the codes checked: the conditions and the rows deleted from the list do not narrow it.
class HitExport
{
    Q_DECLARE_TR_FUNCTIONS(HitExport)

public:
    // The variable names that stand for the fixed fields, translated where the interface language has
    // its own, each a valid variable name.
    struct Names
    {
        QString record, category, code, caseName, coder, codeDate, contentVar, words, percentWords, segment,
            pixels, percentPixels, imageArea, comment;
        QStringList all() const;
    };
    static Names FieldNames();
    // The first added variable whose name is one of the fixed names (compared as written); '' for none.
    static QString ConflictingVariable(const QStringList &addedVariables);
};

// A document variable to export.
struct HitExportDocument
{
    QString name;
    bool picture = false;
    int position = 0;   // 1-based, in the list of the document variables (CONTENTVAR)
};

// A variable of the open project whose values each case takes.
struct HitExportVariable
{
    QString name;
    NewVariableKind kind = NewVariableKind::Text;
    int width = 1;
    QStringList valueLabels;
};

struct HitExportSetup
{
    DbfTable *table = nullptr;                 // the open project's case table; its record is put back
    QList<HitExportDocument> documents;        // the checked document variables, in their order
    QStringList documentLabels;                // every document variable of the list (CONTENTVAR labels)
    QStringList codes;                         // every code of the list (CODE labels)
    QStringList checkedCodes;                  // the codes exported
    QHash<QString, QString> categories;        // upper-case code -> its category
    QStringList categoryList;                  // the labels of CATEGORY, CASE and CODER
    QStringList caseList;
    QStringList coderList;
    QList<HitExportVariable> addedVariables;
    // The area lines of an image reference (line 0 the size line); empty when unknown.
    std::function<QStringList(const QString &reference)> readAreas;
    // The picture of an image reference; null when it cannot be read.
    std::function<QImage(const QString &reference)> loadPicture;
    // The current case's description.
    std::function<QString()> describeCase;
    // Keeps of the mark names those the coder may see.
    std::function<void(QStringList &names)> filterNames;
    std::function<bool(int done, int total)> progress;
};

struct HitExportResult
{
    bool ok = false;
    bool stopped = false;
    QString error;
    int cases = 0;
    QStringList notes;   // codings written in part, with why
};

// A list's values sorted without regard to case, each once.
QStringList SortedLabels(const QStringList &values);

// Writes the new project's member files (case table, structure, value labels and, for pictures, the
// side database) into folder, which must hold no project. Nothing is packed.
HitExportResult BuildHitExport(const HitExportSetup &setup, const QString &folder);
