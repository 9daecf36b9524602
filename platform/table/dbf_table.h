#pragma once

// The case table engine: Visual FoxPro tables (DBF) with their memo files (FPT), read and written by
// this program and readable by other DBF readers.
//
// Files this engine writes
//   Header type 0x30 (0x32 only when a table read elsewhere holds V, Q or W fields), code-page mark 0
//   (character and memo text are UTF-8), the 263-byte backlink area after the field descriptors, a
//   record per case with the deleted flag '*' in its first byte, and the end-of-file byte 0x1A. Fields
//   that accept NULL have a bit in the hidden system field _NullFlags (type '0', flags 0x05), in field
//   order. The memo file is an FPT file with blocks of 64 bytes; each entry is a big-endian type and
//   length followed by the data.
//
// On-disk mapping of the definition words (see field_definitions.h for the words)
//   definition word            type  width  flags             memo entry   read back as
//   C, CHAR, CHARACTER <w>      C     w      0x02 with NULL                 FieldKind::Character
//   I, INTEGER                  I     4      0x02                           FieldKind::Integer
//   L, LOGICAL                  L     1      0x02                           FieldKind::Logical
//   D, DATE                     D     8      0x02 with NULL                 FieldKind::Date
//   TIMESTAMP, DATETIME         T     8      0x02 with NULL                 FieldKind::DateTime
//   DOUBLE <w>,<d>              B     8      0x02             (decimals d)  FieldKind::Double
//   N, NUMERIC <w>,<d>          N     w      0x02                           FieldKind::Numeric
//   M, MEMO                     M     4      0x02 with NULL    1 (text)     FieldKind::Memo
//   BINARY, BLOB (documents)    M     4      0x04 (+0x02)      2 (object)   FieldKind::Binary
//   IMAGE (pictures)            P     4      0x04 (+0x02)      0 (picture)  FieldKind::Image
// Documents and pictures thus stay apart when a table is read back: a binary memo is a document
// field, a picture field is an image field. Python's dbfread reads M text as text, binary M and P as
// bytes; LibreOffice reads binary M and P as binary columns; Python's dbf reads all of them. Readers
// that guess the code page from the mark need to be told UTF-8 (dbfread: encoding='utf-8').
// Character fields wider than 255 bytes keep the high byte of their width in the decimals byte, as
// dbfread and Clipper read it; readers that do not know this cannot read such a table.
//
// Files this engine reads
//   Visual FoxPro (0x30, 0x31, 0x32) with FPT, FoxPro 2.x (0xF5, 0x03, 0xFB) with FPT, dBase III (0x03,
//   0x83) with DBT and dBase IV (0x8B) with DBT; besides the types above N and F (numbers), Y
//   (currency), V (varchar), Q (varbinary), G and W (blobs) and dBase's B (binary memo). A table whose
//   code-page mark names a Windows or DOS code page is read and written in that code page.

#include "platform/table/dbf_file.h"
#include "platform/table/memo_file.h"
#include "platform/table/table_field.h"
#include "platform/table/table_storage.h"
#include "platform/table/xbase_expression.h"

#include <QByteArray>
#include <QDate>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

// A value that could not be read whole: damaged bytes in the record or its memo entry read as NULL.
struct TableReadError
{
    int recordNumber = 0; // physical, 1-based; 0 for a record being appended
    QString fieldName;
    QString message;
};

// The hidden case id field that restructures keep in the first place.
inline constexpr char16_t CaseIdFieldName[] = u"R3C_N0";

// One open table with its current record: navigation, editing, filter and orders, and the events
// the data module hooks into. A table is opened exclusively: another program that holds the file makes
// open() fail with "in use by another program", another DbfTable of this program with "this program has
// it open already" (the holder has to close it first).
class DbfTable
{
public:
    enum class State { Inactive, Browse, Edit, Insert };
    enum class OpenMode { ReadWrite, ReadOnly };
    using Event = std::function<void(DbfTable &)>;

    // Called in this order around the operations: post (BeforePost, AfterPost); moving to another record
    // (BeforeScroll, AfterScroll, also around append and after delete); delete (BeforeDelete first,
    // AfterDelete last and only when the record was deleted); close (BeforeClose first).
    struct Events
    {
        Event beforePost;
        Event afterPost;
        Event beforeScroll;
        Event afterScroll;
        Event beforeDelete;
        Event afterDelete;
        Event beforeClose;
    };

    DbfTable();
    ~DbfTable();
    DbfTable(const DbfTable &) = delete;
    DbfTable &operator=(const DbfTable &) = delete;

    Events &events() { return m_events; }

    // Data-aware views: the handler runs after every change of the current record, its values or the
    // table's state, unless notifications are disabled. Disabling nests: each enable undoes one
    // disable, and the last one runs the handler once when anything changed meanwhile.
    void setNotificationHandler(std::function<void()> handler) { m_notify = std::move(handler); }
    void disableControls() { ++m_disableCount; }
    void enableControls();
    bool controlsDisabled() const { return m_disableCount > 0; }

    // Opens the table and its memo file and goes to the first record. Fails with a message for a
    // missing, damaged or truncated file, a missing memo file, or a table in use.
    [[nodiscard]] bool open(const QString &fileName, OpenMode mode = OpenMode::ReadWrite);
    // Closes the table: BeforeClose, then a modified record being edited is posted. Returns false when
    // that post failed (the table is closed all the same and lastError says why).
    bool close();
    bool isOpen() const { return m_state != State::Inactive; }
    bool isReadOnly() const { return m_readOnly; }
    QString fileName() const { return m_fileName; }
    QString memoFileName() const { return m_memo.isOpen() ? m_memo.path() : QString(); }
    // The message of the last failure.
    QString lastError() const { return m_error; }
    // Values read as NULL because their bytes were damaged, since the table was opened or the list was
    // cleared: each record and field once, at most 1000. A caller that asks tells damage from an empty
    // value this way.
    const QList<TableReadError> &readErrors() const { return m_readErrors; }
    void clearReadErrors();

    // Structure. Fields are counted without the hidden system fields.
    int fieldCount() const { return int(m_visible.size()); }
    const TableField &field(int index) const { return m_layout.fields.at(m_visible.at(index)); }
    // The 0-based index of the field, -1 when the table has no field of that name (any letter case).
    int fieldIndex(const QString &name) const;
    bool hasField(const QString &name) const { return fieldIndex(name) >= 0; }
    QStringList fieldNames() const;
    int codePageMark() const { return m_layout.codePageMark; }
    int tableType() const { return m_layout.version; }

    // Counts: records not deleted, filter ignored; records the navigation visits (not deleted, passing
    // the filter when it is on, in the active custom order when there is one); all records.
    int recordCount() const;
    int filteredRecordCount();
    int physicalRecordCount() const { return int(m_count); }
    // The physical 1-based number of the current record; 0 when there is none or one is being appended.
    int recordNumber() const { return m_state == State::Insert ? 0 : m_current; }
    bool bof() const { return m_bof; }
    bool eof() const { return m_eof; }
    bool isEmpty() const { return m_current == 0 && m_state != State::Insert; }

    // Navigation in the active order, skipping deleted records and records the filter hides. A
    // pending edit is posted first; false when that failed.
    [[nodiscard]] bool first();
    [[nodiscard]] bool last();
    [[nodiscard]] bool next();
    [[nodiscard]] bool prior();
    // Goes to a physical record (even one the filter hides); false for a deleted or missing record.
    [[nodiscard]] bool gotoRecord(int recordNumber);

    // Editing.
    State state() const { return m_state; }
    [[nodiscard]] bool edit();          // on an empty table it appends
    [[nodiscard]] bool append();        // a new record with every nullable field NULL
    [[nodiscard]] bool post();
    void cancel();
    bool isModified() const { return m_modified; }
    // Filling a table with many records: from beginAppendBatch() until endAppendBatch() (or close()), a
    // post writes the record and its memo entries without updating the headers (the record count, the end
    // mark, the memo file's next free block) and without flushing, so that the files are written in large
    // pieces; endAppendBatch() writes the rest and the headers. The files end the same as without a
    // batch; in between they are not whole, and a write error may show only at a later post or at the end.
    // With AppendedRecords::Dropped the records the batch appends are written and not kept in memory
    // (a table filled with more records than memory should hold: an import): the last one appended stays
    // at hand, and the first read of any other of them reads them all back from the file. What the table
    // shows and writes is the same either way.
    enum class AppendedRecords { Kept, Dropped };
    void beginAppendBatch(AppendedRecords appended = AppendedRecords::Kept);
    [[nodiscard]] bool endAppendBatch();
    // Marks the current record deleted (it is hidden from then on) and moves to the next one.
    [[nodiscard]] bool deleteRecord();
    // Rewrites the table and memo file without deleted records; record numbers close up. The current
    // record stays current. The old files survive any failure; progress may stop the work, which then
    // changes nothing.
    [[nodiscard]] bool pack(const TableProgress &progress = {});

    // Fields of the current record (or of the record being edited).
    bool isNull(int field) const;
    // QString (character, memo), int, double, bool, QDate, QDateTime, QByteArray (blobs); an invalid
    // QVariant for NULL (an empty memo, document or picture field is NULL). Damaged bytes read as NULL
    // and join readErrors().
    QVariant value(int field) const;
    // The value as text: dates in the engine's date format, logicals "True"/"False", blobs as UTF-8.
    QString asString(int field) const;
    // The bytes of a memo or blob field (text memos in the table's code page).
    QByteArray blob(int field) const;
    // The bytes of a memo or blob field as the memo file holds them, not read through the code page
    // (for copying a memo between tables of one code page); empty for NULL and for damaged bytes.
    QByteArray storedMemo(int field) const;
    // Fails with a message naming the characters when text holds some that the table's code page cannot
    // (a table whose code-page mark names a Windows code page); nothing is then changed.
    [[nodiscard]] bool setValue(int field, const QVariant &value);
    // Reads text the way asString writes it; an empty text clears the field.
    [[nodiscard]] bool setAsString(int field, const QString &text);
    [[nodiscard]] bool setBlob(int field, const QByteArray &data);
    // NULL where the field accepts it, else its blank value.
    [[nodiscard]] bool clearField(int field);

    QVariant value(const QString &name) const { return value(fieldIndex(name)); }
    QString asString(const QString &name) const { return asString(fieldIndex(name)); }
    [[nodiscard]] bool setValue(const QString &name, const QVariant &v) { return setValue(fieldIndex(name), v); }
    [[nodiscard]] bool setAsString(const QString &name, const QString &t) { return setAsString(fieldIndex(name), t); }

    // Filter: an xBase expression (see xbase_expression.h). An empty text removes it. A text that does
    // not compile gives false with the reason and keeps the previous filter.
    [[nodiscard]] bool setFilter(const QString &expression);
    QString filter() const { return m_filterText; }
    // Switches the filter on or off and goes to the first record.
    [[nodiscard]] bool setFiltered(bool on);
    bool isFiltered() const { return m_filtered && m_filterExpression.isValid(); }
    // Reads a logical expression against the table's fields without evaluating it; false with the
    // reason when it does not compile or is not logical. Nothing of the table changes.
    [[nodiscard]] bool checkLogical(const QString &expression, QString *error) const;
    // Evaluates a logical expression on the current record; false with a message when it does not
    // compile or is not logical.
    [[nodiscard]] bool evaluateLogical(const QString &expression, bool *result);

    // Orders: in-memory indexes on a key expression, kept up to date as records change. A custom order
    // starts empty and holds only the records added to it, and while it is active only those records
    // are visited. No active order: physical record order.
    [[nodiscard]] bool createOrder(const QString &name, const QString &keyExpression);
    [[nodiscard]] bool createCustomOrder(const QString &name, const QString &keyExpression);
    // Adds the current record's key to a custom order.
    [[nodiscard]] bool addToCustomOrder(const QString &name);
    // Makes an order active ("" for physical order); the current record stays current when the order
    // holds it, else the first record becomes current.
    [[nodiscard]] bool setActiveOrder(const QString &name);
    QString activeOrder() const;
    QStringList orderNames() const;
    // Drops every order; physical order again.
    void closeAllOrders();

    struct Order;
    struct Key;
    class RecordView;

private:
    bool fail(const QString &message) const;
    void resetState();
    void notify();
    void fireScrollBefore();
    void fireScrollAfter();
    // Runs a move of the current record between the scroll events, once the record is in browse mode.
    template <typename Move>
    bool scroll(Move move);
    bool checkBrowseMode();
    bool requireOpen() const;
    bool requireField(int field) const;
    bool requireEditing() const;
    const char *recordData(int recordNumber) const;
    void readBackRecords() const;
    const char *currentData() const;
    bool isDeletedRecord(int recordNumber) const;
    bool passesFilter(int recordNumber);
    bool isVisible(int recordNumber);
    bool readMemoBytes(const TableField &f, const char *record, QByteArray *bytes) const;
    void noteReadError(int field, const QString &message) const;
    XbaseValue expressionValue(int field, const char *record) const;
    QList<XbaseField> expressionFields() const;
    bool moveTo(int recordNumber);
    int sequenceSize() const;
    int sequenceRecord(int position) const;
    int sequencePosition(int recordNumber, bool *exact) const;
    int findVisible(int from, int step);
    Key computeKey(const Order &order, int recordNumber) const;
    bool buildOrder(Order &order);
    void updateOrdersForRecord(int recordNumber, bool appended);
    Order *findOrder(const QString &name) const;
    bool writeRecord(int recordNumber, const QByteArray &bytes, bool appended);
    bool writeEnd(qint64 count, const QDate &date);
    bool loadFromFile();
    bool reopenAfterSwap(int keepRecord, const std::vector<qint64> &newNumbers);

    Events m_events;
    std::function<void()> m_notify;
    int m_disableCount = 0;
    bool m_notifyPending = false;

    QString m_fileName;
    QString m_heldPath;                   // canonical path while this object holds the file
    bool m_readOnly = false;
    std::unique_ptr<QFile> m_file;
    mutable MemoFile m_memo;
    DbfLayout m_layout;
    std::unique_ptr<TableTextCodec> m_codec;
    std::vector<int> m_visible;           // layout indexes of the fields the program sees
    QHash<QString, int> m_nameIndex;      // upper-case name -> visible index
    // The records 1 to m_kept; when a batch dropped the records after them, the last record (m_count)
    // follows.
    mutable QByteArray m_data;
    mutable qint64 m_kept = 0;
    qint64 m_count = 0;
    qint64 m_deletedCount = 0;

    State m_state = State::Inactive;
    int m_current = 0;
    bool m_bof = true;
    bool m_eof = true;
    QByteArray m_buffer;                  // the record being edited or appended
    struct PendingMemo { bool isNull = false; QByteArray bytes; };
    QHash<int, PendingMemo> m_pendingMemo;   // layout index -> new memo data
    bool m_modified = false;
    int m_beforeAppend = 0;
    bool m_batch = false;                 // between beginAppendBatch() and endAppendBatch()
    bool m_batchAppended = false;         // records appended in the batch: the header is behind
    bool m_batchDrops = false;            // the batch keeps no appended record but the last
    QDate m_batchDate;                    // the date of the last of them, for the header

    QString m_filterText;
    XbaseExpression m_filterExpression;
    bool m_filtered = false;
    std::vector<qint8> m_filterCache;     // per record: -1 unknown, 0 hidden, 1 passes; records past
                                          // its end (appended in a batch that drops them) are unknown

    std::vector<std::unique_ptr<Order>> m_orders;
    Order *m_activeOrder = nullptr;

    mutable QString m_error;
    mutable QList<TableReadError> m_readErrors;
    mutable QSet<quint64> m_readErrorKeys; // record number << 32 | layout field index
};
