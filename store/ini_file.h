#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// A settings file of the INI kind: the program settings file, the suite settings file and the project
// settings file all go through this class.
//
// - Sections and keys match without regard to case; the file's own spelling is kept.
// - The layout is kept: order, blank lines, comments and lines that are not key=value stay where they are.
// - A section may be a raw block of lines (the codebook's [CODES]); sectionLines() and setSectionLines()
//   read and replace such a block whole.
// - Values: a value that starts with a double quote (or with U+00A0) is written with U+00A0 in front
//   and read back without it; a value with blanks at either end is written in double quotes; a
//   value read in double quotes loses them (as older readers did). A line break inside a value is
//   written as U+2020, so that no value can spill into another line.
// - Files are written UTF-8 and replaced atomically; files from older versions in Windows-1252 are read.
//
// Reading and writing many keys: load once, read or write, save once.
class IniFile
{
public:
    explicit IniFile(const QString &fileName = QString());

    QString fileName() const { return m_fileName; }

    // Reads the file; a missing file gives an empty one and succeeds. On failure the content is empty.
    [[nodiscard]] bool load(QString *error = nullptr);
    // Replaces the file atomically with the content; the old file survives any failure.
    [[nodiscard]] bool save(QString *error = nullptr);
    // The content differs from what was loaded or saved last.
    bool isModified() const { return m_modified; }

    // The whole content as text, one line per line, and the reverse (for files held in memory).
    QString toText() const;
    void setText(const QString &text);

    bool hasSection(const QString &section) const;
    bool hasKey(const QString &section, const QString &key) const;
    // The section names in file order, as spelled in the file.
    QStringList sectionNames() const;
    // The keys of a section in file order, as spelled in the file.
    QStringList sectionKeys(const QString &section) const;

    // Returns the value, or defaultValue when the section or key is absent.
    QString readString(const QString &section, const QString &key, const QString &defaultValue = QString()) const;
    // Decimal (or "$"/"0x" hexadecimal) integer; defaultValue when absent or not a number.
    int readInteger(const QString &section, const QString &key, int defaultValue) const;
    // An integer other than 0 is true; defaultValue when absent or not a number.
    bool readBool(const QString &section, const QString &key, bool defaultValue) const;
    // A number with '.' or ',' as decimal separator; defaultValue when absent or not a number.
    double readFloat(const QString &section, const QString &key, double defaultValue) const;

    // Sets a key, adding the section at the end of the file and the key at the end of its section when
    // absent. Returns false (and changes nothing) for a section or key that cannot be written: empty,
    // holding a line break, a key holding '=' or starting with '[' or ';', a section holding ']'.
    [[nodiscard]] bool writeString(const QString &section, const QString &key, const QString &value);
    [[nodiscard]] bool writeInteger(const QString &section, const QString &key, int value);
    // Writes "1" or "0".
    [[nodiscard]] bool writeBool(const QString &section, const QString &key, bool value);
    // Writes the shortest text that reads back the same number, '.' as decimal separator.
    [[nodiscard]] bool writeFloat(const QString &section, const QString &key, double value);

    void deleteKey(const QString &section, const QString &key);
    // Removes the section with its header and every line of it.
    void eraseSection(const QString &section);

    // The non-empty lines of a section as they stand in the file (a raw block such as [CODES]); empty
    // when the section is absent.
    QStringList sectionLines(const QString &section) const;
    // Replaces a section by the header and the lines, at the end of the file (after an empty line).
    // A line that would read as a section header (starting with '[') is kept in with U+00A0 in front,
    // which sectionLines() removes again; a line break inside a line is written as U+2020.
    [[nodiscard]] bool setSectionLines(const QString &section, const QStringList &lines);

    // How values are stored in the file: the text after "key=" for a value, and the reverse.
    static QString encodeValue(const QString &value);
    static QString decodeValue(const QString &stored);

private:
    struct Line
    {
        QString text;   // the line as it stands in the file
        QString key;    // the key as spelled, empty for a line that is not key=value
        QString value;  // the stored text after '=', blanks at both ends removed
    };
    struct Section
    {
        QString name;                     // as spelled in the header
        QList<Line> lines;                // the lines after the header
        QHash<QString, qsizetype> keys;   // folded key -> first line holding it
        bool hasHeader = true;            // false for the lines before the first header
    };

    static QString fold(const QString &name);
    static Line parseLine(const QString &text);
    void clear();
    void rebuildIndex();
    static void indexSection(Section &section);
    const Section *findSection(const QString &section) const;
    Section *findSection(const QString &section);
    Section &sectionForWriting(const QString &section);
    const Line *findLine(const QString &section, const QString &key) const;

    QString m_fileName;
    QList<Section> m_sections;                 // the first one holds the lines before any header
    QHash<QString, qsizetype> m_sectionIndex;  // folded name -> first section of that name
    qsizetype m_lastWritten = 0;               // the section a key was written into last; 0 for none
    QString m_lastWrittenName;                 // its name as the caller gave it
    bool m_crlf = false;
    bool m_modified = false;
};
