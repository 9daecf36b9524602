#pragma once

#include "exchange/export_table.h"

#include <QCoreApplication>
#include <QList>
#include <QMap>
#include <QString>

#include <cstdint>
#include <vector>

class QAbstractItemModel;

// Accented letters of the Western code page replaced by their base letters ("\u00C9t\u00E9" gives "Ete").
QString FoldAccents(const QString &text);

// The program's kinds of a Stata variable.
enum StataKind : std::uint8_t {
    StataKindString = 0,     // fixed string str#
    StataKindStrL = 1,       // long string
    StataKindByte = 2,
    StataKindLong = 3,
    StataKindInt = 4,
    StataKindFloat = 5,
    StataKindDate = 6,       // a numeric storage type with a date format
    StataKindDateTime = 7,   // a numeric storage type with a date-and-time format
    StataKindDouble = 8,
};

// One variable of a Stata data file.
struct TVarInfo
{
    QString LabelSetName;      // '' for none
    std::uint8_t Kind = StataKindString;
    QString VarLabel;
    QString Format;            // the display format ("%8.0g", "%td", "%tc" ...)
    QString Name;
    int Width = 0;             // bytes the variable takes in an observation
    std::uint16_t TypeCode = 0;     // type code of formats 117 and 118
    std::uint8_t OldTypeCode = 0;   // type code of formats 113-115
};

// One value label.
struct VLabels
{
    std::int32_t Value = 0;
    QString Text;
};
using TLabelList = QList<VLabels>;

// Reader and writer of Stata data files (.dta) over ReadStat.
//
// Reading takes formats 113, 114 and 115 and the tagged formats 117 and 118, in either byte order. The
// dictionary and the value labels are held; observations are parsed a block at a time while First and
// Next walk them, so that memory stays bounded by a block whatever the file's size. Texts of formats
// before 118 are read as Windows-1252, those of 118 as UTF-8.
//
// Writing (ExportGrid) turns a table into format 113, 117 or 118: it infers each column's type, codes
// text columns of few values as labelled numbers and makes the names valid and unique. The file is
// replaced only when it was written whole.
class TStataObj
{
    Q_DECLARE_TR_FUNCTIONS(TStataObj)

public:
    TStataObj();
    ~TStataObj();
    TStataObj(const TStataObj &) = delete;
    TStataObj &operator=(const TStataObj &) = delete;

    // Reads the dictionary and the value labels of fileName; false with a message when the file cannot
    // be read or is not of a version read here ("Invalid file or version."; a format newer than 118 is named).
    bool OpenFile(const QString &fileName);
    // Positions on the first observation; AtEnd is true for a file without observations.
    void First();
    // Moves to the next observation; after the last one AtEnd becomes true.
    void Next();
    // The value of variable index (0-based) in the current observation as text: strings as they are,
    // dates in the program's short date format, date-and-times with their time when not midnight, numbers
    // as numbers; '' for a missing value or an index outside the variables.
    QString GetValue(int index) const;
    // The value of a byte, int or long variable; MissingInteger for a missing value or another kind.
    std::int32_t GetInteger(int index) const;
    // The value of a numeric variable as a double; MissingFloat for a missing value or a text variable.
    double GetFloat(int index) const;
    // Closes the file and forgets its dictionary, labels and observations.
    void CloseFile();

    // Writes grid (row 0 the names) as a Stata file: version below 13 writes format 113, 13 writes 117,
    // above 13 writes 118; text columns wider than maxStrWidth become long strings in 117 and 118. The
    // file name gets the extension ".dta". Returns whether the file was written; failures and
    // adjustments are told in the program's message box. The grid is not changed.
    bool ExportGrid(const ExportTable &grid, const QString &fileName, int maxStrWidth, int version);
    bool ExportGrid(const QAbstractItemModel &grid, GridNames names, const QString &fileName, int maxStrWidth,
                    int version);

    // A header made a Stata name: "%" becomes "PCT", accents are folded, a name not starting with a
    // letter or '_' gets a leading '_', other signs become '_' (one for a run), at most 32 characters.
    // Letters and digits beyond ASCII stay only with unicodeLetters (format 118).
    static QString CleanName(const QString &header, bool unicodeLetters);
    // Names made valid and unique: an empty name becomes "Var" and its 1-based number, a word Stata
    // reserves gets a trailing '_' (a name starting like a string type, "str5", a leading one), and a name met before gets the lowest suffix 2, 3 ... that makes it
    // unlike every other name (cut so that it keeps 32 characters).
    static QStringList MakeNamesUnique(const QStringList &names);

    // What went wrong in the last OpenFile or ExportGrid, '' when nothing did (a walk that could not read
    // on says so here too).
    QString ErrorText() const { return m_errorText; }
    // Whether reading failures are shown in the program's message box; an importer that reports them
    // itself clears it.
    bool ShowReadMessages = true;

    // 8 for formats 113-115, 13 for 117, 14 for 118.
    int Version = 0;
    // The file's format number (113-115, 117, 118).
    int FileFormat = 0;
    int VarCount = 0;
    std::int64_t ObsCount = 0;
    QList<TVarInfo> Vars;
    // Value-label set name -> its labels, sorted by name.
    QMap<QString, TLabelList> LabelSets;
    // 1-based number of the current observation, 0 before First.
    std::int64_t CurrentObs = 0;
    bool AtEnd = false;
    QString InputFileName;
    QString OutputFileName;

    struct Cell
    {
        double Number = 0;
        QString Text;
        bool Missing = true;
        bool FromFloat = false;
    };
    // Rows of observations parsed per block, given the number of variables (about 4 MiB of cells); files
    // with long strings take larger blocks.
    static std::int64_t BlockRows(int varCount);
    // Characters of text a walk of a file of fileSize bytes may hand out: what its fixed strings can hold
    // and ample room for long strings that many cells share; beyond it the walk stops with a message.
    static std::int64_t TextBudget(std::int64_t fileSize);

private:
    bool Fail(const QString &message);
    bool LoadBlock(std::int64_t firstRow);
    const Cell *CellAt(int index) const;

    QString m_errorText;
    std::int64_t m_fileSize = 0;
    std::int64_t m_blockStart = 0;     // 0-based row of m_block's first row
    std::int64_t m_blockRows = 0;
    std::int64_t m_rowsPerBlock = 0;
    std::vector<Cell> m_block;         // m_blockRows x VarCount cells
    bool m_blockFailed = false;
    std::int64_t m_textLeft = 0;       // characters the walk may still hand out
};
