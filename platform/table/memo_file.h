#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// The memo file beside a table: FoxPro FPT (blocks of the header's size, each entry a type and a
// length), dBase III DBT (512-byte blocks, an entry ends at byte 0x1A) and dBase IV DBT (each entry a
// marker and a length). Entries are read only when asked for.
class MemoFile
{
public:
    enum class Format { Fpt, Dbase3, Dbase4 };
    // Entry types of an FPT block.
    static constexpr quint32 PictureEntry = 0;
    static constexpr quint32 TextEntry = 1;
    static constexpr quint32 ObjectEntry = 2;

    MemoFile() = default;
    ~MemoFile();
    MemoFile(const MemoFile &) = delete;
    MemoFile &operator=(const MemoFile &) = delete;

    // Opens an existing memo file; a damaged header gives false with a message.
    [[nodiscard]] bool open(const QString &path, Format format, bool writable, QString *error);
    // Creates an empty FPT file with the block size (replacing a file of that name).
    [[nodiscard]] bool create(const QString &path, int blockSize, QString *error);
    void close();
    bool isOpen() const { return m_file.isOpen(); }
    QString path() const { return m_file.fileName(); }
    int blockSize() const { return m_blockSize; }
    Format format() const { return m_format; }

    // Reads the entry at block; block 0 is the empty entry. type receives the FPT entry type (text for
    // DBT files). An entry that points outside the file gives false with a message.
    [[nodiscard]] bool read(quint32 block, QByteArray *data, QString *error, quint32 *type = nullptr);
    // The length of the entry at block without reading its data (0 for block 0).
    [[nodiscard]] bool entryLength(quint32 block, qint64 *length, QString *error);
    // Writes data as a new entry of the type, or over the entry at oldBlock when it fits there;
    // newBlock receives its block (0 for empty data, which needs no entry).
    [[nodiscard]] bool write(quint32 oldBlock, quint32 type, const QByteArray &data, quint32 *newBlock,
                             QString *error);
    // Writes the file's buffers to disk; false with a message on a write error.
    [[nodiscard]] bool flush(QString *error);
    // A batch of new entries (a new table being filled): until endBatch(), entries that go to the end of
    // the file are gathered and written in large pieces, and the header's next-free block is written once
    // at the end. A read or an entry written in place writes the gathered entries first. The file ends
    // the same as without a batch; close() ends a batch too (its error then goes unreported).
    void beginBatch() { m_batch = true; }
    [[nodiscard]] bool endBatch(QString *error);

private:
    bool fail(QString *error, const QString &message);
    bool writeNextFree(QString *error);
    bool writeGathered(QString *error);
    void appendEntry(QByteArray &out, quint32 type, const QByteArray &data) const;

    QFile m_file;
    Format m_format = Format::Fpt;
    int m_blockSize = 64;
    quint32 m_nextFree = 0;
    qint64 m_size = 0;
    bool m_writable = false;
    bool m_batch = false;
    QByteArray m_gathered;        // entries of the batch not yet written, from block m_gatheredFrom on
    qint64 m_gatheredFrom = 0;    // file offset of m_gathered
};
