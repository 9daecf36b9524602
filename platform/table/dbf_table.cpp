/*
 * Holds the records of one table file as a block of raw bytes and moves a cursor over them, with a
 * filter, sorted orders, editing, batches of appends and packing. open() locks and loads the file,
 * and the moves then run through scroll() and findVisible(), which walks either the record numbers
 * or the active order. An edit works on a copy in m_buffer and on m_pendingMemo; post() takes it
 * to the memo file, the table file, the held bytes and the orders, in that sequence. Record
 * numbers start at 1 and 0 means no current record, while arrays by record are indexed with the
 * number minus 1. Failures come back as false with the reason in m_error.
 */
#include "platform/table/dbf_table.h"

#include "platform/table/xbase_compare.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <ctime>
#include <limits>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Gives the messages a tr() without a QObject. The argument is the translation context, so
// translations are looked up under DbfTable and a new name here would lose them.
struct DbfTableText
{
    Q_DECLARE_TR_FUNCTIONS(DbfTable)
};

constexpr qint64 MsecsPerDay = 86400000;

// The files that table objects of this program hold open (canonical paths). The file lock alone cannot
// tell another object of this program from another program.
QMutex s_heldFilesMutex;
// Guarded by the mutex above. open() adds a path only after the table has loaded and close() takes
// it out, so a failed open leaves no entry behind.
QSet<QString> s_heldFiles;

bool heldInThisProgram(const QString &canonicalPath)
{
    const QMutexLocker locker(&s_heldFilesMutex);
    return s_heldFiles.contains(canonicalPath);
}

void setHeld(const QString &canonicalPath, bool held)
{
    const QMutexLocker locker(&s_heldFilesMutex);
    if (held)
        s_heldFiles.insert(canonicalPath);
    else
        s_heldFiles.remove(canonicalPath);
}

// The type under which expressions see a field. Kinds not named here, such as memos and binary
// data, count as strings, so expressionValue has to deliver text for them.
XbaseType expressionType(const TableField &f)
{
    switch (f.kind) {
    case FieldKind::Integer:
    case FieldKind::Double:
    case FieldKind::Numeric:
    case FieldKind::Currency:
        return XbaseType::Number;
    case FieldKind::Date: return XbaseType::Date;
    case FieldKind::DateTime: return XbaseType::DateTime;
    case FieldKind::Logical: return XbaseType::Logical;
    default: return XbaseType::String;
    }
}

} // namespace

// The sort key of one record, computed once so that sorting and searching need not evaluate the
// expression again. A key fills either text or number; the other keeps its default and so compares
// equal between keys of one order.
struct DbfTable::Key
{
    int rank = 0;         // 0: NULL or blank, sorts first
    QString text;
    double number = 0;
};

namespace {

// Compares rank first, then text, then number. The rank keeps blanks in front whatever their
// number: a blank (rank 0, number 0) comes before -5 (rank 1), although 0 is the greater number.
int compareKeys(const DbfTable::Key &a, const DbfTable::Key &b)
{
    if (a.rank != b.rank)
        return a.rank < b.rank ? -1 : 1;
    const int c = XbaseCompare(a.text, b.text);
    if (c != 0)
        return c;
    // A NaN would come out as the greater one both ways round and upset the sorting; computeKey
    // turns it into rank 0 before it can get here.
    if (a.number != b.number)
        return a.number < b.number ? -1 : 1;
    return 0;
}

} // namespace

// One named order over the table. keys and member have an entry for each record, deleted ones
// included, while sorted lists the members only. Searches in sorted look up the keys of its
// entries, so the key of a listed record may change only while the record is taken out of sorted.
struct DbfTable::Order
{
    QString name;
    XbaseExpression expression;
    bool custom = false;
    std::vector<Key> keys;       // by record number - 1
    std::vector<char> member;    // by record number - 1
    std::vector<int> sorted;     // record numbers in key order, ties in record order

    // Equal keys fall back to the record number, so no two records tie and each has exactly one
    // place: with the same key, record 3 stands before record 7. The search for a given record
    // relies on this.
    bool less(int a, int b) const
    {
        const int c = compareKeys(keys[size_t(a - 1)], keys[size_t(b - 1)]);
        return c != 0 ? c < 0 : a < b;
    }
    // First position whose entry is not before (key, record).
    size_t lowerBound(const Key &key, int record) const
    {
        // The key is passed in rather than looked up, so that a record can be placed that is not
        // listed, or that is still listed under an older key. With sorted {4, 2, 5} and the keys
        // A, C, C, the pair (C, 3) gives position 2: records 4 and 2 come before it, record 5 does
        // not.
        const auto it = std::lower_bound(sorted.begin(), sorted.end(), record, [&](int entry, int r) {
            const int c = compareKeys(keys[size_t(entry - 1)], key);
            return c != 0 ? c < 0 : entry < r;
        });
        return size_t(it - sorted.begin());
    }
};

// Lets an expression read one record of the table. It holds a bare pointer into m_data or
// m_buffer, so it may live only for one evaluation and not across a change of these buffers.
class DbfTable::RecordView : public XbaseRecord
{
public:
    RecordView(const DbfTable &table, const char *record, int number)
        : m_table(table), m_record(record), m_number(number)
    {
    }

    XbaseValue fieldValue(int field) const override { return m_table.expressionValue(field, m_record); }
    bool fieldIsNull(int field) const override
    {
        const TableField &f = m_table.field(field);
        if (FieldIsNull(m_table.m_layout, f, m_record))
            return true;
        // Without the NULL flag a memo does not count as NULL here; whether it holds anything is
        // answered by memoIsEmpty.
        if (f.inMemo)
            return false;
        // A blank or unreadable number counts as NULL, as expressionValue gives it. Blank text,
        // dates, date-times and logicals are empty values to an expression, not NULL, and are
        // therefore left out.
        return !DecodeInlineField(m_table.m_layout, f, m_record, *m_table.m_codec).isValid()
               && f.kind != FieldKind::Character && f.kind != FieldKind::Date && f.kind != FieldKind::DateTime
               && f.kind != FieldKind::Logical;
    }
    // Asks the memo file for the length of the entry alone, which spares reading its content. An
    // entry whose length cannot be read counts as empty.
    bool memoIsEmpty(int field) const override
    {
        const TableField &f = m_table.field(field);
        const quint32 block = MemoBlockOf(f, m_record);
        if (block == 0)
            return true;
        qint64 length = 0;
        QString ignored;
        if (!m_table.m_memo.entryLength(block, &length, &ignored))
            return true;
        return length == 0;
    }
    int recordNumber() const override { return m_number; }

private:
    const DbfTable &m_table;
    const char *m_record;
    int m_number;
};

// ---------------------------------------------------------------------------------------------------

DbfTable::DbfTable() = default;

DbfTable::~DbfTable()
{
    // No callbacks from a table being destroyed: its owner may be half gone.
    m_events = Events();
    m_notify = nullptr;
    // A changed record is still posted here, but without handlers, and a failure can no longer be
    // told to anyone. An owner who needs the result calls close() before.
    close();
}

// Returns false so that callers can write return fail(...) in one step. Const methods use it too,
// so even a read can replace the last message.
bool DbfTable::fail(const QString &message) const
{
    m_error = message;
    return false;
}

// While controls are disabled, any number of changes leaves just one pending mark, which
// enableControls turns into a single call.
void DbfTable::notify()
{
    if (m_disableCount > 0) {
        m_notifyPending = true;
        return;
    }
    if (m_notify)
        m_notify();
}

// Disabling nests: with a count of 2 the first call here leaves 1 and stays silent, and the second
// reaches 0 and delivers the pending notification. A call without a matching disable does nothing.
// The pending mark is cleared before the callback, so that a handler may disable and enable again
// without a repeat.
void DbfTable::enableControls()
{
    if (m_disableCount == 0)
        return;
    if (--m_disableCount == 0 && m_notifyPending) {
        m_notifyPending = false;
        if (m_notify)
            m_notify();
    }
}

void DbfTable::fireScrollBefore()
{
    if (m_events.beforeScroll)
        m_events.beforeScroll(*this);
}

void DbfTable::fireScrollAfter()
{
    if (m_events.afterScroll)
        m_events.afterScroll(*this);
}

bool DbfTable::requireOpen() const
{
    if (m_state == State::Inactive)
        return fail(DbfTableText::tr("The table is not open."));
    return true;
}

// The index counts the visible fields. m_visible maps it to the position in m_layout.fields, which
// is the number the pending memos are keyed by.
bool DbfTable::requireField(int index) const
{
    if (!requireOpen())
        return false;
    if (index < 0 || index >= fieldCount())
        return fail(DbfTableText::tr("The table has no such field."));
    return true;
}

bool DbfTable::requireEditing() const
{
    if (!requireOpen())
        return false;
    if (m_state != State::Edit && m_state != State::Insert)
        return fail(DbfTableText::tr("The table is not in edit or append mode."));
    return true;
}

// Address of a record's bytes, valid until m_data changes its size. Outside a dropping batch each
// record sits at its number minus 1. With 100 records held out of 150, record 150 is found in the
// slot behind the held ones (position 100), while asking for record 120 first reads 101 to 150
// back from the file.
const char *DbfTable::recordData(int recordNumber) const
{
    qint64 position = recordNumber - 1;
    if (recordNumber > m_kept) {
        if (recordNumber == m_count)
            position = m_kept;   // the last record appended, which the batch keeps
        else
            readBackRecords();
    }
    return m_data.constData() + position * m_layout.recordLength;
}

// Reads the records a batch dropped back from the file, so that every record is held again. They were
// written whole; should the file fail, they read as blank records and lastError says why.
void DbfTable::readBackRecords() const
{
    if (m_kept >= m_count)
        return;
    const qint64 length = m_layout.recordLength;
    const qint64 from = m_kept * length;
    const qint64 size = (m_count - m_kept) * length;
    // The slot behind the held records contains the last appended one at this point. The read
    // starts right there, so record m_kept + 1 takes over the slot and the last record arrives at
    // its proper place.
    m_data.resize(from + size);
    QFile &file = *m_file;
    if (!file.seek(m_layout.headerLength + from) || file.read(m_data.data() + from, size) != size) {
        const QByteArray blank = BlankRecord(m_layout);
        for (qint64 at = from; at < from + size; at += length)
            std::memcpy(m_data.data() + at, blank.constData(), size_t(length));
        m_error = DbfTableText::tr("Cannot read the table %1: %2").arg(m_fileName, file.errorString());
    }
    // Set after a failed read as well, so that the file is not tried again on each access.
    m_kept = m_count;
}

// During an edit or append the buffer is read, so the caller sees values not yet saved. The result
// is null when the table is closed or has no current record, and callers must check for that.
const char *DbfTable::currentData() const
{
    if (m_state == State::Edit || m_state == State::Insert)
        return m_buffer.constData();
    if (m_state == State::Browse && m_current > 0)
        return recordData(m_current);
    return nullptr;
}

// The first byte of a record is its deletion mark. The number must lie between 1 and m_count;
// nothing is checked here.
bool DbfTable::isDeletedRecord(int recordNumber) const
{
    return recordData(recordNumber)[0] == '*';
}

// ---------------------------------------------------------------------------------------------------
// Opening and closing

void DbfTable::resetState()
{
    // The filter text and the m_filtered switch are left alone, so the next loadFromFile compiles
    // the same filter again.
    m_data.clear();
    m_kept = 0;
    m_layout = DbfLayout();
    m_visible.clear();
    m_nameIndex.clear();
    m_count = 0;
    m_deletedCount = 0;
    m_current = 0;
    m_bof = m_eof = true;
    m_state = State::Inactive;
    m_buffer.clear();
    m_pendingMemo.clear();
    m_modified = false;
    m_batch = false;
    m_batchAppended = false;
    m_batchDrops = false;
    m_filterCache.clear();
    m_filterExpression = XbaseExpression();
    m_orders.clear();
    m_activeOrder = nullptr;
    m_codec.reset();
}

// Serves open() and the reload after a pack. Layout and records are read into locals and taken
// over once the memo file is open too. State and cursor are not set here: the callers do that, and
// they also clean up when this fails.
bool DbfTable::loadFromFile()
{
    DbfLayout layout;
    QByteArray data;
    QString message;
    if (!ReadTableFile(*m_file, m_fileName, &layout, &data, &message))
        return fail(message);
    // Record numbers are int throughout, so a table whose count would not leave room below the int
    // limit is refused before anything is indexed.
    if (layout.recordCount >= qint64(std::numeric_limits<int>::max()))
        return fail(DbfTableText::tr("The table %1 holds too many records.").arg(m_fileName));
    m_memo.close();
    if (layout.hasMemoFields() && !OpenMemoFileOf(m_fileName, layout, !m_readOnly, &m_memo, &message))
        return fail(message);

    m_layout = layout;
    m_data = std::move(data);
    m_count = layout.recordCount;
    m_kept = m_count;
    m_codec = std::make_unique<TableTextCodec>(layout.codePageMark);
    m_visible.clear();
    m_nameIndex.clear();
    for (qsizetype i = 0; i < m_layout.fields.size(); ++i) {
        const TableField &f = m_layout.fields.at(i);
        // The null flags and other system fields stay in the layout but get no visible index. With
        // an ID field at 0, a system field at 1 and NAME at 2, m_visible becomes {0, 2} and NAME
        // has the index 1. The name is entered before the push, while the size still equals the
        // new index.
        if (f.system || f.type == '0')
            continue;
        m_nameIndex.insert(f.name.toUpper(), int(m_visible.size()));
        m_visible.push_back(int(i));
    }
    m_deletedCount = 0;
    for (qint64 r = 1; r <= m_count; ++r) {
        if (isDeletedRecord(int(r)))
            ++m_deletedCount;
    }
    // -1 means not evaluated yet, 0 that the record fails the filter and 1 that it passes.
    // passesFilter fills the entries as records are visited, so loading evaluates no filter.
    m_filterCache.assign(size_t(m_count), -1);
    if (!m_filterText.isEmpty()) {
        QString ignored;
        if (!m_filterExpression.compile(m_filterText, expressionFields(), &ignored)
            || m_filterExpression.resultType() != XbaseType::Logical) {
            // The filter names a field the table no longer has: it is switched off.
            m_filterExpression = XbaseExpression();
            m_filtered = false;
        }
    }
    return true;
}

bool DbfTable::open(const QString &fileName, OpenMode mode)
{
    if (isOpen())
        close();
    m_error.clear();
    m_fileName = QFileInfo(fileName).absoluteFilePath();
    m_readOnly = mode == OpenMode::ReadOnly;
    if (!QFileInfo(m_fileName).isFile())
        return fail(DbfTableText::tr("The table %1 does not exist.").arg(m_fileName));
    auto file = std::make_unique<QFile>(m_fileName);
    if (!file->open(m_readOnly ? QIODevice::ReadOnly : QIODevice::ReadWrite))
        return fail(DbfTableText::tr("Cannot open the table %1: %2").arg(m_fileName, file->errorString()));
    // The canonical path resolves links and relative parts, so the same file reached by two
    // different paths is still recognised as held.
    const QString heldPath = QFileInfo(m_fileName).canonicalFilePath();
    if (heldInThisProgram(heldPath))
        return fail(DbfTableText::tr("The table %1 is in use: this program has it open already.").arg(m_fileName));
    if (!LockTableFile(*file, !m_readOnly))
        return fail(DbfTableText::tr("The table %1 is in use by another program.").arg(m_fileName));
    m_file = std::move(file);
    if (!loadFromFile()) {
        const QString message = m_error;
        m_memo.close();
        m_file.reset();
        resetState();
        return fail(message);
    }
    m_heldPath = heldPath;
    setHeld(m_heldPath, true);
    m_state = State::Browse;
    m_current = findVisible(0, 1);
    // The flags stand as after first(): the start flag is set while the cursor is on the first
    // visible record, and both are set when no record is visible.
    m_bof = true;
    m_eof = m_current == 0;
    if (m_current != 0)
        fireScrollAfter();
    notify();
    return true;
}

// Closes the table whatever happens on the way: when the last changes cannot be saved they are
// lost, and the result and m_error tell so. Closing a table that is not open succeeds.
bool DbfTable::close()
{
    if (!isOpen())
        return true;
    if (m_events.beforeClose)
        m_events.beforeClose(*this);
    bool ok = true;
    // An edit without changes is simply dropped. Posting comes before the end of the batch because
    // the post may itself append a record, which the header must then count.
    if ((m_state == State::Edit || m_state == State::Insert) && m_modified) {
        if (!post()) {
            ok = false;
            m_error = DbfTableText::tr("The changes to the current record could not be saved: %1").arg(m_error);
        }
    }
    // endAppendBatch may put its own message into m_error, so the one of the post is kept aside.
    const QString postError = m_error;
    if (!endAppendBatch()) {
        if (!ok)
            m_error = postError;   // the failed post is the error told
        ok = false;
    }
    m_memo.close();
    if (m_file) {
        m_file->close();
        m_file.reset();
    }
    if (!m_heldPath.isEmpty()) {
        setHeld(m_heldPath, false);
        m_heldPath.clear();
    }
    // Comes before the notification, so that listeners already find an inactive table without
    // records.
    resetState();
    notify();
    return ok;
}

// ---------------------------------------------------------------------------------------------------
// Structure and values

int DbfTable::fieldIndex(const QString &name) const
{
    return m_nameIndex.value(name.trimmed().toUpper(), -1);
}

QStringList DbfTable::fieldNames() const
{
    QStringList names;
    for (int i = 0; i < fieldCount(); ++i)
        names.append(field(i).name);
    return names;
}

// Records not marked deleted, whatever the filter or order hides; m_count also includes the
// deleted ones.
int DbfTable::recordCount() const
{
    return int(m_count - m_deletedCount);
}

// The place of a field in this list equals its visible index, and the expression hands that number
// back to RecordView when it reads the field. The two must therefore keep the same order.
QList<XbaseField> DbfTable::expressionFields() const
{
    QList<XbaseField> out;
    for (int i = 0; i < fieldCount(); ++i) {
        const TableField &f = field(i);
        XbaseField x;
        x.name = f.name;
        x.type = expressionType(f);
        x.width = f.width;
        x.memo = f.inMemo;
        out.append(x);
    }
    return out;
}

bool DbfTable::readMemoBytes(const TableField &f, const char *record, QByteArray *bytes) const
{
    const quint32 block = MemoBlockOf(f, record);
    QString message;
    if (!m_memo.isOpen()) {
        bytes->clear();
        // Without an open memo file a record that points at no block still reads as empty and
        // succeeds; one that does point at a block is an error.
        return block == 0 || fail(DbfTableText::tr("The memo file of the table is not open."));
    }
    if (!m_memo.read(block, bytes, &message))
        return fail(message);
    return true;
}

// The value as an expression sees it, which differs from value(): character fields keep their full
// width, an empty date or date-time is a stamp left at its default, and an empty logical is false.
// A memo that cannot be read gives NULL.
XbaseValue DbfTable::expressionValue(int index, const char *record) const
{
    const TableField &f = field(index);
    const XbaseType type = expressionType(f);
    if (FieldIsNull(m_layout, f, record)) {
        XbaseValue v = XbaseValue::ofNull(type);
        // A NULL character field still carries its blanks, five for a width of 5, so that its text
        // is as long as that of a filled field.
        if (type == XbaseType::String && !f.inMemo)
            v.text = QString(f.width, u' ');
        return v;
    }
    if (f.inMemo) {
        QByteArray bytes;
        if (!readMemoBytes(f, record, &bytes))
            return XbaseValue::ofNull(type);
        return XbaseValue::ofString(f.kind == FieldKind::Memo ? m_codec->decode(bytes) : QString::fromUtf8(bytes));
    }
    const char *p = record + f.offset;
    if (f.type == 'C') {
        // Padded with blanks to the width, as xBase reads a character field.
        QString s = m_codec->decode(p, f.width);
        // Turns zero bytes into blanks from the end up to the first other character: "ab" followed
        // by two zeros becomes "ab" and two blanks. A zero in front of a later character stays.
        for (qsizetype i = s.size() - 1; i >= 0 && s.at(i) == u'\0'; --i)
            s[i] = u' ';
        return XbaseValue::ofString(s);
    }
    const QVariant v = DecodeInlineField(m_layout, f, record, *m_codec);
    switch (type) {
    case XbaseType::String:
        return XbaseValue::ofString(v.typeId() == QMetaType::QByteArray ? QString::fromUtf8(v.toByteArray())
                                                                        : v.toString());
    case XbaseType::Number:
        if (!v.isValid())
            return XbaseValue::ofNull(type);
        return XbaseValue::ofNumber(v.toDouble());
    case XbaseType::Logical:
        return XbaseValue::ofLogical(v.isValid() && v.toBool());
    case XbaseType::Date: {
        XbaseValue out;
        out.type = type;
        if (v.isValid())
            out.stamp = v.toDate().toJulianDay();
        return out;
    }
    case XbaseType::DateTime: {
        XbaseValue out;
        out.type = type;
        if (v.isValid()) {
            const QDateTime dt = v.toDateTime();
            // Day and time become one number of milliseconds, so stamps compare in order of time.
            // Day 2 at 01:00 would give 2 * 86400000 + 3600000 = 176400000.
            out.stamp = dt.date().toJulianDay() * MsecsPerDay + dt.time().msecsSinceStartOfDay();
        }
        return out;
    }
    }
    return XbaseValue::ofNull(type);
}

// Also true when the table is closed, the index is wrong or there is no current record. For a memo
// the pending edit decides before the stored record, and a record without a memo block is NULL
// without a look into the memo file.
bool DbfTable::isNull(int index) const
{
    if (!requireField(index))
        return true;
    const char *record = currentData();
    if (!record)
        return true;
    const TableField &f = field(index);
    if (f.inMemo) {
        const auto pending = m_pendingMemo.constFind(m_visible.at(index));
        if (pending != m_pendingMemo.constEnd())
            return pending->isNull || pending->bytes.isEmpty();
        return FieldIsNull(m_layout, f, record) || MemoBlockOf(f, record) == 0;
    }
    return !DecodeInlineField(m_layout, f, record, *m_codec).isValid();
}

void DbfTable::clearReadErrors()
{
    m_readErrors.clear();
    m_readErrorKeys.clear();
}

// Collects errors met while reading values, since value() itself can only return nothing. The list
// stops at 1000 entries, so a badly damaged table cannot make it grow without end.
void DbfTable::noteReadError(int index, const QString &message) const
{
    constexpr qsizetype kept = 1000;
    const int recordNumber = this->recordNumber();
    // Record number in the upper 32 bits and field position in the lower ones: record 3, field 2
    // gives 3 * 4294967296 + 2 = 12884901890. A display that reads the same damaged field again
    // and again thus adds one entry only.
    const quint64 key = (quint64(quint32(recordNumber)) << 32) | quint32(m_visible.at(index));
    if (m_readErrors.size() >= kept || m_readErrorKeys.contains(key))
        return;
    m_readErrorKeys.insert(key);
    m_readErrors.append(TableReadError{recordNumber, field(index).name, message});
}

QVariant DbfTable::value(int index) const
{
    if (!requireField(index))
        return {};
    const char *record = currentData();
    if (!record)
        return {};
    const TableField &f = field(index);
    // Memo kinds are looked up in three steps: an edit not yet posted wins, then the NULL flag of
    // the record, and only then is the memo file read.
    if (f.inMemo) {
        QByteArray bytes;
        const auto pending = m_pendingMemo.constFind(m_visible.at(index));
        if (pending != m_pendingMemo.constEnd()) {
            if (pending->isNull)
                return {};
            bytes = pending->bytes;
        } else {
            if (FieldIsNull(m_layout, f, record))
                return {};
            if (!readMemoBytes(f, record, &bytes)) {
                noteReadError(index, m_error);
                return {};
            }
        }
        // As isNull says: an empty memo, document or picture holds nothing.
        if (bytes.isEmpty())
            return {};
        if (f.kind == FieldKind::Memo)
            return m_codec->decode(bytes);
        return bytes;
    }
    bool damaged = false;
    const QVariant decoded = DecodeInlineField(m_layout, f, record, *m_codec, &damaged);
    if (damaged)
        noteReadError(index, DbfTableText::tr("Record %1: the value of field %2 is damaged and reads as empty.")
                                 .arg(recordNumber())
                                 .arg(f.name));
    return decoded;
}

QString DbfTable::asString(int index) const
{
    if (!requireField(index))
        return {};
    return FieldValueText(field(index), value(index));
}

// Text goes through the codec here, also for a memo, so the result is the value encoded anew.
// storedMemo gives the bytes as they lie in the memo file.
QByteArray DbfTable::blob(int index) const
{
    if (!requireField(index))
        return {};
    const TableField &f = field(index);
    const QVariant v = value(index);
    if (f.inMemo && f.kind == FieldKind::Memo)
        return m_codec->encode(v.toString());
    if (v.typeId() == QMetaType::QByteArray)
        return v.toByteArray();
    if (f.kind == FieldKind::Character)
        return m_codec->encode(v.toString());
    return FieldValueText(f, v).toUtf8();
}

// The bytes of a memo kind without decoding, the pending edit first. An empty result can mean
// NULL, an empty entry, a field that is no memo or a failed read; the last is entered in the read
// errors.
QByteArray DbfTable::storedMemo(int index) const
{
    if (!requireField(index))
        return {};
    const char *record = currentData();
    const TableField &f = field(index);
    if (!record || !f.inMemo)
        return {};
    const auto pending = m_pendingMemo.constFind(m_visible.at(index));
    if (pending != m_pendingMemo.constEnd())
        return pending->isNull ? QByteArray() : pending->bytes;
    QByteArray bytes;
    if (FieldIsNull(m_layout, f, record))
        return bytes;
    if (!readMemoBytes(f, record, &bytes)) {
        noteReadError(index, m_error);
        return {};
    }
    return bytes;
}

// Takes the value through the kind's conversion and the code-page check before anything is stored,
// so a refused value leaves the edit as it was. Nothing reaches a file until post().
bool DbfTable::setValue(int index, const QVariant &newValue)
{
    if (!requireEditing() || !requireField(index))
        return false;
    const TableField &f = field(index);
    QVariant converted;
    QString message;
    if (!CoerceFieldValue(f, newValue, &converted, &message))
        return fail(message);
    // Text the code page lacks would be written as "?" without a word.
    if (f.kind == FieldKind::Character || f.kind == FieldKind::Memo) {
        const QString missing = m_codec->unmappable(converted.toString());
        if (!missing.isEmpty())
            return fail(DbfTableText::tr("Field %1 cannot hold the characters %2: the table stores text in %3, which lacks "
                                  "them.")
                            .arg(f.name, missing, m_codec->name()));
    }
    // Memo content waits in m_pendingMemo, because writing it now would change the memo file for
    // an edit that may still be cancelled. Other kinds go straight into the record copy.
    if (f.inMemo) {
        PendingMemo pending;
        if (!converted.isValid())
            pending.isNull = true;
        else
            pending.bytes = f.kind == FieldKind::Memo ? m_codec->encode(converted.toString()) : converted.toByteArray();
        m_pendingMemo.insert(m_visible.at(index), pending);
    } else if (!EncodeInlineField(m_layout, f, m_buffer.data(), converted, *m_codec, &message)) {
        return fail(message);
    }
    m_modified = true;
    notify();
    return true;
}

bool DbfTable::setAsString(int index, const QString &value)
{
    if (!requireEditing() || !requireField(index))
        return false;
    // Empty text clears the field, which makes it NULL, or blank where the field cannot hold NULL.
    if (value.isEmpty())
        return clearField(index);
    return setValue(index, value);
}

bool DbfTable::setBlob(int index, const QByteArray &data)
{
    if (!requireEditing() || !requireField(index))
        return false;
    const TableField &f = field(index);
    if (f.inMemo) {
        // The bytes are taken as given, without conversion or code-page check. An empty array is
        // posted as an empty memo without the NULL flag, whereas setValue with nothing in it marks
        // the field NULL.
        PendingMemo pending;
        pending.bytes = data;
        m_pendingMemo.insert(m_visible.at(index), pending);
        m_modified = true;
        notify();
        return true;
    }
    if (f.kind == FieldKind::Character)
        return setValue(index, m_codec->decode(data));
    if (f.kind == FieldKind::Binary)
        return setValue(index, data);
    return fail(DbfTableText::tr("Field %1 holds no binary data.").arg(f.name));
}

bool DbfTable::clearField(int index)
{
    return setValue(index, QVariant());
}

// ---------------------------------------------------------------------------------------------------
// Navigation

bool DbfTable::passesFilter(int recordNumber)
{
    if (!isFiltered())
        return true;
    // A batch that drops its records does not extend the cache in post(), so it can be shorter
    // than the table. It grows here to the full count with entries still to be evaluated, and has
    // to do so before the reference below is taken.
    if (size_t(recordNumber) > m_filterCache.size())
        m_filterCache.resize(size_t(m_count), -1);
    qint8 &cached = m_filterCache[size_t(recordNumber - 1)];
    if (cached < 0) {
        const RecordView view(*this, recordData(recordNumber), recordNumber);
        cached = m_filterExpression.isTrue(view) ? 1 : 0;
    }
    return cached == 1;
}

// The order of the tests goes by cost: a byte of the record, then a lookup in the custom order,
// and the filter last, since it may have to evaluate an expression.
bool DbfTable::isVisible(int recordNumber)
{
    if (isDeletedRecord(recordNumber))
        return false;
    if (m_activeOrder && m_activeOrder->custom && !m_activeOrder->member[size_t(recordNumber - 1)])
        return false;
    return passesFilter(recordNumber);
}

// Together with the next two methods this hides whether the cursor follows an order. Positions run
// from 0 to size - 1; without an active order, position 4 is simply record 5.
int DbfTable::sequenceSize() const
{
    return m_activeOrder ? int(m_activeOrder->sorted.size()) : int(m_count);
}

int DbfTable::sequenceRecord(int position) const
{
    return m_activeOrder ? m_activeOrder->sorted[size_t(position)] : position + 1;
}

// Where a record stands in the sequence, or where it would stand if it is not part of it. The
// second case arises when the cursor is on a record outside the active custom order; exact is then
// false and the key is computed on the spot. If sorted is {4, 9} and the record falls between
// them, the position is 1: going on means record 9 at 1, going back means record 4 at 0.
int DbfTable::sequencePosition(int recordNumber, bool *exact) const
{
    if (!m_activeOrder) {
        *exact = true;
        return recordNumber - 1;
    }
    const Order &order = *m_activeOrder;
    const bool member = order.member[size_t(recordNumber - 1)];
    const Key key = member ? order.keys[size_t(recordNumber - 1)] : computeKey(order, recordNumber);
    const size_t position = order.lowerBound(key, recordNumber);
    *exact = member && position < order.sorted.size() && order.sorted[position] == recordNumber;
    return int(position);
}

// Walks from a position in steps of +1 or -1 to the first visible record. A start outside the
// sequence, such as -1 in an empty table or one past the last position, gives 0, so callers need
// not check the ends.
int DbfTable::findVisible(int from, int step)
{
    const int size = sequenceSize();
    for (int position = from; position >= 0 && position < size; position += step) {
        const int r = sequenceRecord(position);
        if (isVisible(r))
            return r;
    }
    return 0;
}

bool DbfTable::moveTo(int recordNumber)
{
    m_current = recordNumber;
    return true;
}

// Settles the current edit before the cursor leaves the record. A changed record is posted, and
// when that fails false comes back and the caller must stop, or the changes would be lost.
bool DbfTable::checkBrowseMode()
{
    if (m_state == State::Edit || m_state == State::Insert) {
        if (m_modified)
            return post();
        // Nothing was changed: the edit or the empty new record is dropped.
        if (m_state == State::Insert)
            m_current = m_beforeAppend;
        m_state = State::Browse;
        m_buffer.clear();
        m_pendingMemo.clear();
    }
    return true;
}

// Runs a cursor move between its two events. The move is passed as a function so that it looks up
// positions after the before-scroll handler has run: a post in that handler can shift the record
// within the active order.
template <typename Move>
bool DbfTable::scroll(Move move)
{
    fireScrollBefore();
    // A before-scroll handler may have put the record into edit again.
    if (!checkBrowseMode())
        return false;
    move();
    fireScrollAfter();
    notify();
    return true;
}

bool DbfTable::first()
{
    if (!requireOpen() || !checkBrowseMode())
        return false;
    return scroll([this] {
        m_current = findVisible(0, 1);
        m_bof = true;
        m_eof = m_current == 0;
    });
}

bool DbfTable::last()
{
    if (!requireOpen() || !checkBrowseMode())
        return false;
    return scroll([this] {
        // For an empty sequence the search starts at -1 and finds nothing, which sets both flags.
        m_current = findVisible(sequenceSize() - 1, -1);
        m_eof = true;
        m_bof = m_current == 0;
    });
}

bool DbfTable::next()
{
    if (!requireOpen() || !checkBrowseMode())
        return false;
    return scroll([this] {
        int found = 0;
        if (m_current == 0) {
            found = findVisible(0, 1);
        } else {
            bool exact = false;
            const int position = sequencePosition(m_current, &exact);
            // When the record is not in the sequence, the position already names the entry that
            // follows it; adding 1 would skip that entry.
            found = findVisible(exact ? position + 1 : position, 1);
        }
        if (found != 0) {
            m_current = found;
            m_bof = false;
            m_eof = false;
        } else {
            // The cursor stays on the last record and only the flag tells that there is nothing
            // further. A loop over the table must therefore test the end flag, not the record
            // number.
            m_eof = true;
            if (m_current == 0)
                m_bof = true;
        }
    });
}

bool DbfTable::prior()
{
    if (!requireOpen() || !checkBrowseMode())
        return false;
    return scroll([this] {
        int found = 0;
        if (m_current == 0) {
            found = findVisible(sequenceSize() - 1, -1);
        } else {
            bool exact = false;
            const int position = sequencePosition(m_current, &exact);
            // One less is right whether or not the record is in the sequence, since the position
            // is that of the first entry not before it.
            found = findVisible(position - 1, -1);
        }
        if (found != 0) {
            m_current = found;
            m_bof = false;
            m_eof = false;
        } else {
            m_bof = true;
            if (m_current == 0)
                m_eof = true;
        }
    });
}

// Filter and order are not consulted, so the cursor may land on a record they hide. next() and
// prior() go on from the place where it would stand.
bool DbfTable::gotoRecord(int recordNumber)
{
    if (!requireOpen() || !checkBrowseMode())
        return false;
    if (recordNumber < 1 || recordNumber > m_count)
        return fail(DbfTableText::tr("Record %1 does not exist.").arg(recordNumber));
    if (isDeletedRecord(recordNumber))
        return fail(DbfTableText::tr("Record %1 is deleted.").arg(recordNumber));
    return scroll([this, recordNumber] {
        m_current = recordNumber;
        m_bof = false;
        m_eof = false;
    });
}

// ---------------------------------------------------------------------------------------------------
// Editing

bool DbfTable::edit()
{
    if (!requireOpen())
        return false;
    if (m_readOnly)
        return fail(DbfTableText::tr("The table %1 is open for reading only.").arg(m_fileName));
    if (m_state == State::Edit || m_state == State::Insert)
        return true;
    // With no current record, as in an empty table, editing starts a new record instead.
    if (m_current == 0)
        return append();
    // A copy of the bytes, so that the held record keeps its old values until post() and cancel()
    // has nothing to restore.
    m_buffer = QByteArray(recordData(m_current), m_layout.recordLength);
    m_pendingMemo.clear();
    m_modified = false;
    m_state = State::Edit;
    notify();
    return true;
}

bool DbfTable::append()
{
    if (!requireOpen())
        return false;
    if (m_readOnly)
        return fail(DbfTableText::tr("The table %1 is open for reading only.").arg(m_fileName));
    // The highest count reached this way is the int limit minus 1, which is also the highest that
    // loadFromFile accepts.
    if (m_count >= qint64(std::numeric_limits<int>::max()) - 1)
        return fail(DbfTableText::tr("The table %1 is full.").arg(m_fileName));
    if (!checkBrowseMode())
        return false;
    return scroll([this] {
        // Taken inside the move, because settling the previous edit may have posted a record and
        // made it the current one. The new record has no number and no place in the file until
        // post().
        m_beforeAppend = m_current;
        m_buffer = BlankRecord(m_layout);
        m_pendingMemo.clear();
        m_modified = false;
        m_state = State::Insert;
        m_bof = m_eof = false;
    });
}

// The date of the last update in the header. Reading the local date looks up the time zone each time,
// which is dear when every appended record stamps it; the date is read again when a second has passed.
static QDate todayForHeader()
{
    // Kept per thread, so tables used in different threads share nothing here and need no lock.
    static thread_local std::time_t readAt = 0;
    static thread_local QDate today;
    const std::time_t now = std::time(nullptr);
    if (now != readAt || !today.isValid()) {
        today = QDate::currentDate();
        readAt = now;
    }
    return today;
}

// Writes one whole record to the file and then brings the held bytes in line. An appended record
// goes out before the header counts it, so a write that fails between the two leaves the old count
// standing.
bool DbfTable::writeRecord(int recordNumber, const QByteArray &bytes, bool appended)
{
    QFile &file = *m_file;
    // With a header of 296 bytes and records of 20, record 3 starts at 296 + 2 * 20 = 336.
    const qint64 offset = m_layout.headerLength + qint64(recordNumber - 1) * m_layout.recordLength;
    const auto writeFailed = [&]() {
        return fail(DbfTableText::tr("Cannot write the table %1: %2").arg(m_fileName, file.errorString()));
    };
    // In a batch each appended record follows the last one, where the file already is.
    if ((file.pos() != offset && !file.seek(offset)) || file.write(bytes) != bytes.size())
        return writeFailed();
    // In a batch the end mark, the header and the flush are left to endAppendBatch; just the date
    // is remembered. Outside a batch m_count still lacks the new record at this point, hence the
    // count plus one.
    if (appended && m_batch) {
        m_batchAppended = true;
        m_batchDate = todayForHeader();
    } else if ((appended && !writeEnd(m_count + 1, todayForHeader())) || !file.flush()) {
        return writeFailed();
    }
    const qint64 length = m_layout.recordLength;
    if (appended) {
        // After a dropping batch the table holds fewer records than it has until one is read back.
        // Later appends then keep using the single slot behind the held ones, even when their own
        // batch drops nothing.
        if (m_kept == m_count && !m_batchDrops) {
            m_data.append(bytes);
            ++m_kept;
        } else {
            // Only the new last record is kept after the held ones.
            m_data.resize((m_kept + 1) * length);
            std::memcpy(m_data.data() + m_kept * length, bytes.constData(), size_t(length));
        }
        ++m_count;
        m_layout.recordCount = m_count;
    } else {
        // A record that is not held brings all dropped ones back first, already with the bytes
        // just written. The last record needs no reading, as it lies in the slot behind the held
        // ones.
        if (recordNumber > m_kept && recordNumber != m_count)
            readBackRecords();
        const qint64 position = recordNumber > m_kept ? m_kept : recordNumber - 1;
        std::memcpy(m_data.data() + position * length, bytes.constData(), size_t(length));
    }
    return true;
}

// The end mark behind count records, and the header's date of the last update and record count.
bool DbfTable::writeEnd(qint64 count, const QDate &date)
{
    QFile &file = *m_file;
    // The mark stands where the next record will begin, so the next append overwrites it and a new
    // one follows behind that record.
    const qint64 end = m_layout.headerLength + count * m_layout.recordLength;
    if ((file.pos() != end && !file.seek(end)) || file.write("\x1A", 1) != 1)
        return false;
    char header[8];
    header[0] = char(m_layout.version);
    // The year is stored as one byte counted from 1900, so 2024 becomes 124; beyond 2155 it stays
    // at 255.
    header[1] = char(std::min(255, date.year() - 1900));
    header[2] = char(date.month());
    header[3] = char(date.day());
    // The count goes out with the lowest byte first: 1000 is 0x3E8 and is written as E8 03 00 00.
    const quint32 stored = quint32(count);
    for (int i = 0; i < 4; ++i)
        header[4 + i] = char((stored >> (8 * i)) & 0xFF);
    // Leaves the file position behind these 8 bytes, which is why writeRecord compares the
    // position before it writes.
    return file.seek(0) && file.write(header, 8) == 8;
}

void DbfTable::beginAppendBatch(AppendedRecords appended)
{
    // Does nothing on a closed or read-only table, or when a batch is running. Batches do not
    // nest: the first endAppendBatch ends the batch, however often it was begun.
    if (!isOpen() || m_readOnly || m_batch)
        return;
    m_batch = true;
    m_batchAppended = false;
    m_batchDrops = appended == AppendedRecords::Dropped;
    if (m_memo.isOpen())
        m_memo.beginBatch();
}

bool DbfTable::endAppendBatch()
{
    if (!m_batch)
        return true;
    m_batch = false;
    m_batchDrops = false;   // the records dropped are read back when one of them is read
    // The memo entries first, so that the table never counts a record whose entry is not written.
    QString message;
    if (m_memo.isOpen() && !m_memo.endBatch(&message))
        return fail(message);
    if (!m_batchAppended)
        return true;
    m_batchAppended = false;
    // Writes once what writeRecord left out for each appended record. Until then the header on
    // disk does not count the records of the batch.
    if (!writeEnd(m_count, m_batchDate) || !m_file->flush())
        return fail(DbfTableText::tr("Cannot write the table %1: %2").arg(m_fileName, m_file->errorString()));
    return true;
}

// Saves the current edit or new record. It also returns true when there is nothing to save, so
// callers can use it without asking for the state.
bool DbfTable::post()
{
    if (!requireOpen())
        return false;
    if (m_state != State::Edit && m_state != State::Insert)
        return true;
    if (m_events.beforePost)
        m_events.beforePost(*this);
    if (m_state != State::Edit && m_state != State::Insert)
        return true;   // the handler cancelled

    // Memo data first, so that a record never points at an entry that is not written.
    QString message;
    for (auto it = m_pendingMemo.cbegin(); it != m_pendingMemo.cend(); ++it) {
        const TableField &f = m_layout.fields.at(it.key());
        char *record = m_buffer.data();
        const PendingMemo &pending = it.value();
        // NULL and empty both end up without a memo block; the NULL flag alone tells them apart.
        if (pending.isNull || pending.bytes.isEmpty()) {
            SetMemoBlock(f, record, 0);
            SetNullFlag(m_layout, f, record, pending.isNull);
            continue;
        }
        quint32 block = 0;
        if (!m_memo.isOpen())
            return fail(DbfTableText::tr("The memo file of the table is not open."));
        // The entry may come back under another block number than the one passed in, so the record
        // has to take over the number returned.
        if (!m_memo.write(MemoBlockOf(f, record), MemoEntryType(f), pending.bytes, &block, &message))
            return fail(message);
        SetMemoBlock(f, record, block);
        SetNullFlag(m_layout, f, record, false);
    }
    // Brings the memo entries out before the record that refers to them. In a batch the end of the
    // memo batch does this for all records together.
    if (!m_pendingMemo.isEmpty() && !m_batch && !m_memo.flush(&message))
        return fail(message);

    const bool appended = m_state == State::Insert;
    const int number = appended ? int(m_count + 1) : m_current;
    // On failure the buffer, the pending memos and the state are kept, so that the caller can try
    // again or cancel. They are cleared only after the record is written.
    if (!writeRecord(number, m_buffer, appended))
        return false;
    m_pendingMemo.clear();
    m_buffer.clear();
    m_state = State::Browse;
    m_modified = false;
    m_current = number;
    // The filter has to judge the record anew. A new record extends the cache by one entry, except
    // in a dropping batch, where passesFilter catches up later.
    if (size_t(number) <= m_filterCache.size())
        m_filterCache[size_t(number - 1)] = -1;
    else if (size_t(number - 1) == m_filterCache.size() && !m_batchDrops)
        m_filterCache.push_back(-1);
    // Has to follow writeRecord, because the keys are computed from the held bytes of the record
    // and not from the edit buffer.
    updateOrdersForRecord(number, appended);
    if (m_events.afterPost)
        m_events.afterPost(*this);
    notify();
    return true;
}

// Drops the edit. After an edit the cursor stays and no scroll event fires; after an append it
// returns to the record that was current before, or to the first visible one if that is gone.
void DbfTable::cancel()
{
    if (m_state != State::Edit && m_state != State::Insert)
        return;
    const bool wasInsert = m_state == State::Insert;
    m_state = State::Browse;
    m_buffer.clear();
    m_pendingMemo.clear();
    m_modified = false;
    if (wasInsert) {
        m_current = m_beforeAppend;
        if (m_current == 0 || m_current > m_count || isDeletedRecord(m_current))
            m_current = findVisible(0, 1);
        m_bof = m_current == 0;
        m_eof = m_current == 0;
        fireScrollAfter();
    }
    notify();
}

bool DbfTable::deleteRecord()
{
    if (!requireOpen())
        return false;
    if (m_readOnly)
        return fail(DbfTableText::tr("The table %1 is open for reading only.").arg(m_fileName));
    // A new record is not in the file yet, so dropping it is all there is to do, and the delete
    // events do not fire.
    if (m_state == State::Insert) {
        cancel();
        return true;
    }
    if (m_current == 0)
        return fail(DbfTableText::tr("There is no record to delete."));
    // Changes in progress are thrown away rather than posted, since the record is about to go.
    if (m_state == State::Edit) {
        m_state = State::Browse;
        m_buffer.clear();
        m_pendingMemo.clear();
        m_modified = false;
    }
    if (m_events.beforeDelete)
        m_events.beforeDelete(*this);
    fireScrollBefore();
    if (!checkBrowseMode())
        return false;
    const int doomed = m_current;
    // Deleting only marks the record: its other bytes and its memo entries stay until a pack, and
    // the record keeps its number.
    QByteArray record(recordData(doomed), m_layout.recordLength);
    record[0] = '*';
    if (!writeRecord(doomed, record, false))
        return false;
    ++m_deletedCount;

    bool exact = false;
    // The orders still list the deleted record, so the place it had can be looked up after the
    // deletion. The cursor goes to the next visible record and, failing that, to the one before:
    // with record 3 of 5 deleted in record order, the position is 2, the search forward begins at
    // record 4 and the one back at record 2.
    const int position = sequencePosition(doomed, &exact);
    int found = findVisible(exact ? position + 1 : position, 1);
    if (found == 0)
        found = findVisible(position - 1, -1);
    m_current = found;
    m_bof = found == 0;
    m_eof = found == 0;
    fireScrollAfter();
    if (m_events.afterDelete)
        m_events.afterDelete(*this);
    notify();
    return true;
}

// ---------------------------------------------------------------------------------------------------
// Filter

bool DbfTable::setFilter(const QString &expression)
{
    const QString trimmed = expression.trimmed();
    if (trimmed.isEmpty()) {
        m_filterText.clear();
        m_filterExpression = XbaseExpression();
        std::fill(m_filterCache.begin(), m_filterCache.end(), qint8(-1));
        if (isOpen() && m_filtered)
            return first();
        return true;
    }
    // On a closed table the text is only stored; loadFromFile compiles it once the fields are
    // known.
    if (isOpen()) {
        XbaseExpression compiled;
        QString message;
        // Compiled into a local first, so that a faulty expression leaves the present filter in
        // force.
        if (!compiled.compile(trimmed, expressionFields(), &message))
            return fail(message);
        if (compiled.resultType() != XbaseType::Logical)
            return fail(DbfTableText::tr("The filter \"%1\" is not a logical expression.").arg(trimmed));
        m_filterExpression = std::move(compiled);
        std::fill(m_filterCache.begin(), m_filterCache.end(), qint8(-1));
    }
    m_filterText = trimmed;
    if (isOpen() && m_filtered)
        return first();
    return true;
}

// Checks an expression without changing the filter. The message goes to the caller's error and not
// to m_error.
bool DbfTable::checkLogical(const QString &expression, QString *error) const
{
    XbaseExpression compiled;
    QString message;
    if (!compiled.compile(expression.trimmed(), expressionFields(), &message)) {
        if (error)
            *error = message;
        return false;
    }
    if (compiled.resultType() != XbaseType::Logical) {
        if (error)
            *error = DbfTableText::tr("The filter \"%1\" is not a logical expression.").arg(expression.trimmed());
        return false;
    }
    return true;
}

// Can be set while the table is closed and takes effect when it opens. On an open table the cursor
// goes to the first visible record, as the current one may now be hidden.
bool DbfTable::setFiltered(bool on)
{
    m_filtered = on;
    if (!isOpen())
        return true;
    std::fill(m_filterCache.begin(), m_filterCache.end(), qint8(-1));
    return first();
}

// A custom order limits the count to its own members. Without one and without a filter the count
// needs no walk; otherwise each record is tested, where the cached filter results make a second
// call cheap.
int DbfTable::filteredRecordCount()
{
    if (!isOpen())
        return 0;
    int count = 0;
    if (m_activeOrder && m_activeOrder->custom) {
        for (const int r : m_activeOrder->sorted) {
            if (isVisible(r))
                ++count;
        }
        return count;
    }
    if (!isFiltered())
        return recordCount();
    for (int r = 1; r <= m_count; ++r) {
        if (isVisible(r))
            ++count;
    }
    return count;
}

bool DbfTable::evaluateLogical(const QString &expression, bool *result)
{
    *result = false;
    if (!requireOpen())
        return false;
    XbaseExpression compiled;
    QString message;
    if (!compiled.compile(expression, expressionFields(), &message))
        return fail(message);
    if (compiled.resultType() != XbaseType::Logical)
        return fail(DbfTableText::tr("\"%1\" is not a logical expression.").arg(expression));
    // During an edit this is the edit buffer, so changed fields stored in the record are judged by
    // their new values.
    const char *record = currentData();
    if (!record)
        return fail(DbfTableText::tr("There is no current record."));
    const RecordView view(*this, record, recordNumber());
    *result = compiled.isTrue(view);
    return true;
}

// ---------------------------------------------------------------------------------------------------
// Orders

DbfTable::Key DbfTable::computeKey(const Order &order, int recordNumber) const
{
    const RecordView view(*this, recordData(recordNumber), recordNumber);
    const XbaseValue v = order.expression.evaluate(view, true);
    Key key;
    if (v.null)
        return key;
    switch (v.type) {
    case XbaseType::String:
        key.rank = 1;
        key.text = v.text;
        break;
    case XbaseType::Number:
        // A damaged number (not a number at all) sorts with the empty ones, so that keys stay ordered.
        key.rank = v.blank || std::isnan(v.number) ? 0 : 1;
        key.number = key.rank ? v.number : 0;
        break;
    case XbaseType::Date:
    case XbaseType::DateTime:
        key.rank = v.stamp == 0 ? 0 : 1;
        // A double keeps present-day stamps exact: in milliseconds they are about 2.1e14, well
        // below 2^53, which is about 9.0e15.
        key.number = double(v.stamp);
        break;
    case XbaseType::Logical:
        key.rank = v.blank ? 0 : 1;
        key.number = v.logical ? 1 : 0;
        break;
    }
    return key;
}

// Fills an order for the whole table. Deleted records are listed too and skipped by isVisible when
// the cursor moves. A custom order starts with no members and default keys, and gets both from
// addToCustomOrder.
bool DbfTable::buildOrder(Order &order)
{
    order.keys.assign(size_t(m_count), Key());
    order.member.assign(size_t(m_count), order.custom ? 0 : 1);
    order.sorted.clear();
    if (order.custom)
        return true;
    order.sorted.reserve(size_t(m_count));
    for (int r = 1; r <= m_count; ++r) {
        order.keys[size_t(r - 1)] = computeKey(order, r);
        order.sorted.push_back(r);
    }
    std::stable_sort(order.sorted.begin(), order.sorted.end(), [&](int a, int b) { return order.less(a, b); });
    return true;
}

// Names are matched without regard to case. The result points at an object owned by m_orders; as
// that list holds pointers, the object stays where it is when orders are added, and m_activeOrder
// remains valid.
DbfTable::Order *DbfTable::findOrder(const QString &name) const
{
    for (const auto &order : m_orders) {
        if (order->name.compare(name, Qt::CaseInsensitive) == 0)
            return order.get();
    }
    return nullptr;
}

bool DbfTable::createOrder(const QString &name, const QString &keyExpression)
{
    if (!requireOpen())
        return false;
    if (name.trimmed().isEmpty())
        return fail(DbfTableText::tr("An order needs a name."));
    auto order = std::make_unique<Order>();
    order->name = name.trimmed();
    QString message;
    if (!order->expression.compile(keyExpression, expressionFields(), &message))
        return fail(DbfTableText::tr("Cannot create the order on \"%1\": %2").arg(keyExpression, message));
    // Settles the edit first, so that the keys are built from the values as saved.
    if (!checkBrowseMode())
        return false;
    buildOrder(*order);
    // An order of the same name is overwritten in place rather than replaced in the list, because
    // m_activeOrder may point at it.
    Order *existing = findOrder(order->name);
    if (existing) {
        const bool active = existing == m_activeOrder;
        *existing = std::move(*order);
        if (active)
            notify();
    } else {
        m_orders.push_back(std::move(order));
    }
    return true;
}

bool DbfTable::createCustomOrder(const QString &name, const QString &keyExpression)
{
    if (!requireOpen())
        return false;
    if (name.trimmed().isEmpty())
        return fail(DbfTableText::tr("An order needs a name."));
    auto order = std::make_unique<Order>();
    order->name = name.trimmed();
    order->custom = true;
    QString message;
    if (!order->expression.compile(keyExpression, expressionFields(), &message))
        return fail(DbfTableText::tr("Cannot create the order on \"%1\": %2").arg(keyExpression, message));
    // No record is read here, since a custom order begins empty, so a running edit can stay as it
    // is.
    buildOrder(*order);
    Order *existing = findOrder(order->name);
    if (existing) {
        const bool active = existing == m_activeOrder;
        *existing = std::move(*order);
        if (active)
            notify();
    } else {
        m_orders.push_back(std::move(order));
    }
    return true;
}

bool DbfTable::addToCustomOrder(const QString &name)
{
    if (!requireOpen())
        return false;
    Order *order = findOrder(name);
    if (!order || !order->custom)
        return fail(DbfTableText::tr("There is no custom order named %1.").arg(name));
    // A new record has no number before it is posted and so cannot be a member.
    if (m_current == 0 || m_state == State::Insert)
        return fail(DbfTableText::tr("There is no current record."));
    const size_t i = size_t(m_current - 1);
    // A record is listed once at most; adding it again succeeds without a change.
    if (order->member[i])
        return true;
    // Comes from the stored bytes even while the record is in edit; post() moves the entry later
    // if its key has changed. The key must be in place before the record enters sorted, as
    // searches look it up there.
    order->keys[i] = computeKey(*order, m_current);
    order->member[i] = 1;
    const size_t position = order->lowerBound(order->keys[i], m_current);
    order->sorted.insert(order->sorted.begin() + qsizetype(position), m_current);
    return true;
}

bool DbfTable::setActiveOrder(const QString &name)
{
    if (!requireOpen())
        return false;
    Order *order = nullptr;
    if (!name.trimmed().isEmpty()) {
        order = findOrder(name.trimmed());
        if (!order)
            return fail(DbfTableText::tr("There is no order named %1.").arg(name));
    }
    // Any edit is settled under the old order, before the sequence changes.
    if (!checkBrowseMode())
        return false;
    m_activeOrder = order;
    // The cursor keeps its record if the new order shows it. It moves only when there is no
    // current record or the record is hidden, for example because a custom order lacks it.
    if (m_current == 0 || !isVisible(m_current)) {
        fireScrollBefore();
        m_current = findVisible(0, 1);
        m_bof = true;
        m_eof = m_current == 0;
        fireScrollAfter();
    }
    notify();
    return true;
}

QString DbfTable::activeOrder() const
{
    return m_activeOrder ? m_activeOrder->name : QString();
}

QStringList DbfTable::orderNames() const
{
    QStringList names;
    for (const auto &order : m_orders)
        names.append(order->name);
    return names;
}

void DbfTable::closeAllOrders()
{
    const bool hadActive = m_activeOrder != nullptr;
    // Cleared before the orders are destroyed, since it points at one of them.
    m_activeOrder = nullptr;
    m_orders.clear();
    if (hadActive)
        notify();
}

// Keeps the orders in step with one written record, so that they need not be built again. For an
// appended record keys and member each grow by one entry, so this must run once for each append,
// in record order.
void DbfTable::updateOrdersForRecord(int recordNumber, bool appended)
{
    for (const auto &orderPointer : m_orders) {
        Order &order = *orderPointer;
        if (appended) {
            // Custom orders take only the records added to them.
            order.keys.push_back(order.custom ? Key() : computeKey(order, recordNumber));
            order.member.push_back(order.custom ? 0 : 1);
            if (!order.custom) {
                const size_t position = order.lowerBound(order.keys.back(), recordNumber);
                order.sorted.insert(order.sorted.begin() + qsizetype(position), recordNumber);
            }
            continue;
        }
        const size_t i = size_t(recordNumber - 1);
        if (!order.member[i])
            continue;
        Key key = computeKey(order, recordNumber);
        // An edit that leaves the key alone keeps its place, because ties go by record number.
        if (compareKeys(key, order.keys[i]) == 0)
            continue;
        // The entry is found and removed under its old key before the new one is stored. With the
        // new key already in place, sorted would be out of order at this entry and the binary
        // search could miss it.
        const size_t oldPosition = order.lowerBound(order.keys[i], recordNumber);
        if (oldPosition < order.sorted.size() && order.sorted[oldPosition] == recordNumber)
            order.sorted.erase(order.sorted.begin() + qsizetype(oldPosition));
        order.keys[i] = std::move(key);
        const size_t newPosition = order.lowerBound(order.keys[i], recordNumber);
        order.sorted.insert(order.sorted.begin() + qsizetype(newPosition), recordNumber);
    }
}

// ---------------------------------------------------------------------------------------------------
// Pack

bool DbfTable::pack(const TableProgress &progress)
{
    if (!requireOpen())
        return false;
    if (m_readOnly)
        return fail(DbfTableText::tr("The table %1 is open for reading only.").arg(m_fileName));
    // Besides settling the edit, this ends a batch, so that its memo entries and the header are
    // written before the files are copied.
    if (!checkBrowseMode() || !endAppendBatch())
        return false;

    DbfLayout target = m_layout;
    // For each field of the new table, the position of its source field, or -1 for a system field
    // made anew. With m_visible {0, 2} and a null flags field at the end of the target this
    // becomes {0, 2, -1}; it relies on the user fields standing first and in their order.
    std::vector<int> sourceOf;
    QString message;
    if (m_memo.isOpen() && m_memo.format() != MemoFile::Format::Fpt) {
        // A dBase memo file becomes an FPT file: the table becomes a Visual FoxPro table.
        QList<TableField> fields;
        for (const int i : m_visible)
            fields.append(m_layout.fields.at(i));
        if (!LayoutNewTable(fields, m_layout.codePageMark, &target, &message))
            return fail(message);
        for (const TableField &f : std::as_const(target.fields))
            sourceOf.push_back(f.system ? -1 : m_visible.at(size_t(sourceOf.size())));
    } else {
        for (qsizetype i = 0; i < target.fields.size(); ++i)
            sourceOf.push_back(int(i));
    }
    const bool newMemo = target.hasMemoFields();
    const QString oldMemo = m_memo.isOpen() ? m_memo.path() : QString();
    // An existing FPT file keeps its name; in the other cases the name is derived from that of the
    // table.
    const QString finalMemo = (!oldMemo.isEmpty() && m_memo.format() == MemoFile::Format::Fpt)
                                  ? oldMemo : NewMemoFileName(m_fileName);
    const QString tempTable = m_fileName + u".pack~"_s;
    const QString tempMemo = newMemo ? finalMemo + u".pack~"_s : QString();

    TableSource source;
    source.layout = &m_layout;
    // The copy reads the records straight from m_data, so those dropped by a batch must be back
    // before its address is handed over.
    readBackRecords();
    source.records = &m_data;
    source.recordCount = m_count;
    source.codec = m_codec.get();
    source.memo = m_memo.isOpen() ? &m_memo : nullptr;
    std::vector<qint64> newNumbers;
    if (!CopyTable(source, target, sourceOf, true, tempTable, tempMemo, progress, &newNumbers, &message))
        return fail(message);

    auto newFile = std::make_unique<QFile>(tempTable);
    if (!newFile->open(QIODevice::ReadWrite)) {
        QFile::remove(tempTable);
        if (!tempMemo.isEmpty())
            QFile::remove(tempMemo);
        return fail(DbfTableText::tr("Cannot open the table %1: %2").arg(tempTable, newFile->errorString()));
    }
    // The old file's lock is held until the new file is in place and locked.
    if (!LockTableFile(*newFile, true) || !SwapInTableFiles(m_fileName, oldMemo, tempTable, tempMemo, finalMemo, &message)) {
        // Closed before it is removed, because Windows does not delete a file that is open.
        newFile->close();
        QFile::remove(tempTable);
        if (!tempMemo.isEmpty())
            QFile::remove(tempMemo);
        return fail(message.isEmpty() ? DbfTableText::tr("Cannot pack the table %1.").arg(m_fileName) : message);
    }
    // Still the old record number; the reload translates it through newNumbers.
    const int keep = m_current;
    m_memo.close();
    m_file = std::move(newFile);
    return reopenAfterSwap(keep, newNumbers);
}

// Loads the files now in place and restores orders and cursor. newNumbers gives the new number for
// each old one, and 0 for a record left out: if record 2 of 4 is dropped it holds {1, 0, 2, 3}, so
// old record 3 becomes 2.
bool DbfTable::reopenAfterSwap(int keepRecord, const std::vector<qint64> &newNumbers)
{
    // Orders are rebuilt on the new record numbers; custom orders keep their records.
    struct SavedOrder { QString name; QString key; bool custom; std::vector<int> members; bool active; };
    std::vector<SavedOrder> saved;
    for (const auto &order : m_orders) {
        SavedOrder s{order->name, order->expression.text(), order->custom, {}, order.get() == m_activeOrder};
        if (order->custom) {
            for (const int r : order->sorted) {
                const qint64 renumbered = newNumbers.at(size_t(r - 1));
                if (renumbered > 0)
                    s.members.push_back(int(renumbered));
            }
        }
        saved.push_back(std::move(s));
    }
    // The saved copies must be complete by now: the old orders refer to record numbers that no
    // longer hold.
    m_orders.clear();
    m_activeOrder = nullptr;

    if (!loadFromFile()) {
        const QString message = m_error;
        m_memo.close();
        m_file.reset();
        resetState();
        return fail(message);
    }
    m_state = State::Browse;
    for (const SavedOrder &s : saved) {
        auto order = std::make_unique<Order>();
        order->name = s.name;
        order->custom = s.custom;
        QString ignored;
        // An order whose expression no longer compiles is left out. If it was the active one, the
        // table falls back to record order.
        if (!order->expression.compile(s.key, expressionFields(), &ignored))
            continue;
        buildOrder(*order);
        if (s.custom) {
            for (const int r : s.members) {
                // A member needs its key before the sort below, which compares records by their
                // stored keys alone.
                order->keys[size_t(r - 1)] = computeKey(*order, r);
                order->member[size_t(r - 1)] = 1;
                order->sorted.push_back(r);
            }
            std::stable_sort(order->sorted.begin(), order->sorted.end(),
                             [&](int a, int b) { return order->less(a, b); });
        }
        if (s.active)
            m_activeOrder = order.get();
        m_orders.push_back(std::move(order));
    }
    int current = 0;
    if (keepRecord > 0 && size_t(keepRecord) <= newNumbers.size())
        current = int(newNumbers.at(size_t(keepRecord - 1)));
    // The record may have been left out of the new file, or be hidden by the filter or the order;
    // the cursor then goes to the first visible one.
    if (current == 0 || !isVisible(current))
        current = findVisible(0, 1);
    m_current = current;
    m_bof = current == 0;
    m_eof = current == 0;
    fireScrollAfter();
    notify();
    return true;
}
