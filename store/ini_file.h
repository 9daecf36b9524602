#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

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
    // One line of the file; a key=value line knows where its key and value stand in its text, so
    // that a line is one string however it is read.
    struct Line
    {
        QString text;            // the line as it stands in the file
        qint32 keyStart = 0;     // the key as spelled; no key for a line that is not key=value
        qint32 keyLength = 0;
        qint32 valueStart = 0;   // the stored text after '=', blanks at both ends removed
        qint32 valueLength = 0;

        bool hasKey() const { return keyLength > 0; }
        QStringView key() const { return QStringView(text).sliced(keyStart, keyLength); }
        QStringView value() const { return QStringView(text).sliced(valueStart, valueLength); }
    };
    // A section's keys by their case folding: the hash of the folded key and the first line holding
    // it, in one flat table without a string of its own per key.
    class KeyIndex
    {
    public:
        // The line holding the key, -1 when none does; lines tells the keys of the lines.
        qsizetype find(QStringView key, const QList<Line> &lines) const;
        // Adds a key not yet held.
        void insert(QStringView key, qsizetype line);
        void rebuild(const QList<Line> &lines);

    private:
        struct Slot
        {
            quint32 hash = 0;
            qint32 line = -1;   // -1 for a free slot
        };
        void grow();
        std::vector<Slot> m_slots;   // a power of two of them, at most half used
        qsizetype m_count = 0;
    };
    struct Section
    {
        QString name;          // as spelled in the header
        QList<Line> lines;     // the lines after the header
        KeyIndex keys;         // folded key -> first line holding it
        bool hasHeader = true; // false for the lines before the first header
    };

    static QString fold(const QString &name);
    static Line parseLine(QString text);
    static Line keyLine(QStringView key, const QString &stored);
    void clear();
    void rebuildIndex();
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
