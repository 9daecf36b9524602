#include "store/project/data_module.h"

#include "platform/rtl/rtl.h"
#include "platform/table/table_dates.h"
#include "store/project/case_table_schema.h"
#include "store/folders.h"
#include "store/project/project_state.h"
#include "store/random_id.h"
#include "store/text/text_routines.h"

#include <QFileInfo>

#include <utility>

using namespace Qt::StringLiterals;

bool FastBrowsingMode = false;
bool ScanningCases = false;
bool AppendingCases = false;
int IndexUpdateCount = 0;
QString ProgramShortDateFormat = u"MM/dd/yyyy"_s;
QChar ProgramDateSeparator = u'/';
TDM *DM = nullptr;

namespace {

bool sameFile(const QString &a, const QString &b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    const QString canonicalA = QFileInfo(a).canonicalFilePath();
    const QString canonicalB = QFileInfo(b).canonicalFilePath();
    if (!canonicalA.isEmpty() && !canonicalB.isEmpty())
        return canonicalA == canonicalB;
    return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

bool isDateLetter(QChar c)
{
    return c == u'd' || c == u'M' || c == u'y' || c == u'D' || c == u'Y' || c == u'm';
}

} // namespace

QChar DateSeparatorOf(const QString &format)
{
    for (const QChar c : format) {
        if (!isDateLetter(c) && !c.isLetter() && c != u' ' && c != u'\'')
            return c;
    }
    return u'/';
}

QString BuildAdsDateFormat(const QString &shortDateFormat)
{
    const QString upper = shortDateFormat.toUpper();
    const qsizetype year = upper.indexOf(u'Y') + 1;
    const qsizetype month = upper.indexOf(u'M') + 1;
    const qsizetype day = upper.indexOf(u'D') + 1;
    enum class Order { YearFirst, MonthFirst, DayFirst };
    const Order order = month > year ? Order::YearFirst : (day > month ? Order::MonthFirst : Order::DayFirst);
    const QString accepted = order == Order::DayFirst ? u"-./"_s : u"-/"_s;

    QChar separator;
    if (accepted.contains(ProgramDateSeparator)) {
        if (shortDateFormat.contains(u'-'))
            separator = u'-';
        else if (shortDateFormat.contains(u'/'))
            separator = u'/';
        else if (shortDateFormat.contains(u'.'))
            separator = u'.';
        else
            separator = u'/';
    } else {
        // The current separator does not suit this order: take the first one of the format that does,
        // else '/', and make it the program's too so that both formats agree.
        separator = u'/';
        for (const QChar c : {QChar(u'-'), QChar(u'/'), QChar(u'.')}) {
            if (accepted.contains(c) && shortDateFormat.contains(c)) {
                separator = c;
                break;
            }
        }
    }
    ProgramDateSeparator = separator;
    const QString sep(separator);
    switch (order) {
    case Order::MonthFirst: return u"MM"_s + sep + u"DD"_s + sep + u"YYYY"_s;
    case Order::YearFirst: return u"YYYY"_s + sep + u"MM"_s + sep + u"DD"_s;
    case Order::DayFirst: break;
    }
    return u"DD"_s + sep + u"MM"_s + sep + u"YYYY"_s;
}

TDM::TDM(QObject *parent)
    : QObject(parent)
{
    if (!DM)
        DM = this;
    DataModuleCreate();
}

TDM::~TDM()
{
    CloseMMTable2();
    CloseSUP();
    // The tables close without calling back into a module that is going.
    for (DbfTable *table : {&Table1, &Table2, &OldFormatTable}) {
        table->events() = DbfTable::Events();
        table->setNotificationHandler(nullptr);
        table->close();
    }
    if (DM == this)
        DM = nullptr;
}

void TDM::bindCaseTableEvents(DbfTable &table, bool withBeforePost)
{
    DbfTable::Events &events = table.events();
    if (withBeforePost)
        events.beforePost = [this](DbfTable &t) { Table1BeforePost(t); };
    events.afterPost = [this](DbfTable &t) { Table1AfterPost(t); };
    events.beforeDelete = [this](DbfTable &t) { Table1BeforeDelete(t); };
    events.afterDelete = [this](DbfTable &t) { Table1AfterDelete(t); };
    events.afterScroll = [this](DbfTable &t) { Table1AfterScroll(t); };
}

void TDM::DataModuleCreate()
{
    // Before start-up has read the locale (a test, a tool) the program keeps month, day, year.
    const QString localeFormat = StartupShortDateFormat.isEmpty() ? u"MM/dd/yyyy"_s : StartupShortDateFormat;
    ProgramDateSeparator = DateSeparatorOf(localeFormat);
    const QString engineFormat = BuildAdsDateFormat(localeFormat).left(15);
    (void)SetTableDateFormat(engineFormat);   // a format the engine refuses leaves its default, month/day/year

    QString format = localeFormat;
    if (!format.contains(u"yyyy"_s))
        format.replace(u"yy"_s, u"yyyy"_s);
    // The program's own format uses the separator the engine was given.
    for (QChar &c : format) {
        if (c == u'-' || c == u'/' || c == u'.')
            c = ProgramDateSeparator;
    }
    ProgramShortDateFormat = format;

    // The case table fills an empty case id on every post, whoever appends: filling an empty id is
    // always harmless, and a case without one cannot carry links or pictures.
    bindCaseTableEvents(Table1, true);
    Table1.events().beforeScroll = [this](DbfTable &t) { Table1BeforeScroll(t); };
    Table1.events().beforeClose = [this](DbfTable &t) { Table1BeforeClose(t); };
    Table1.setNotificationHandler([this] {
        if (m_dataSource1Attached)
            Q_EMIT Table1DataChanged();
    });

    Table2.events().beforePost = [this](DbfTable &t) { Table1BeforePost(t); };
    Table2.events().afterPost = [this](DbfTable &t) { Table2AfterPost(t); };

    bindCaseTableEvents(OldFormatTable, true);
}

void TDM::Table1BeforePost(DbfTable &dataSet)
{
    const int field = dataSet.fieldIndex(QString::fromUtf16(CaseIdFieldName));
    if (field < 0)
        return;
    if (Trim(dataSet.asString(field)).isEmpty())
        (void)dataSet.setAsString(field, NewRandomId());   // a 10-character id always fits the 12-wide id field
}

void TDM::Table1AfterPost(DbfTable &)
{
    ProjectModified = true;
    if (!FastBrowsingMode)
        Q_EMIT SaveEnableRequested();
}

void TDM::Table2AfterPost(DbfTable &dataSet)
{
    const QString caseTable = m_handedOverFile.isEmpty() ? Table1.fileName() : m_handedOverFile;
    if (sameFile(dataSet.fileName(), caseTable))
        ProjectModified = true;
}

void TDM::OutTableAfterPost()
{
    ProjectModified = true;
    if (!FastBrowsingMode)
        Q_EMIT SaveEnableRequested();
}

void TDM::Table1BeforeScroll(DbfTable &)
{
    Q_EMIT PostDocumentRequested();
}

void TDM::Table1BeforeClose(DbfTable &)
{
    Q_EMIT PostDocumentRequested();
}

void TDM::Table1AfterScroll(DbfTable &)
{
    // Views detached by Table1DisableControls follow nothing until they are attached again.
    if (!m_dataSource1Attached)
        return;
    Q_EMIT CaseGridRepaintRequested();
    if (!ScanningCases && !AppendingCases && !FastBrowsingMode)
        Q_EMIT ReadRecordRequested();
}

void TDM::Table1BeforeDelete(DbfTable &dataSet)
{
    m_pendingPictureKeys.clear();
    for (int i = 0; i < dataSet.fieldCount(); ++i) {
        const TableField &field = dataSet.field(i);
        if (!field.isBlob() || !IsImageField(dataSet, field.name))
            continue;
        QString key = TabField(dataSet.asString(i), 1);
        if (key.startsWith(u"IMG="_s))
            key.remove(0, 4);
        key = Trim(key);
        if (!key.isEmpty())
            m_pendingPictureKeys << key;
    }
}

void TDM::Table1AfterDelete(DbfTable &)
{
    // Only now is the case gone: its pictures go with it. A failed delete keeps both.
    const QStringList keys = std::exchange(m_pendingPictureKeys, {});
    for (const QString &key : keys)
        (void)DeletePicture(key);   // it stays unused in the side database, where the maintenance finds it
}

void TDM::StartFastBrowsing()
{
    Q_EMIT PostDocumentRequested();
    FastBrowsingMode = true;
    Q_EMIT FastBrowsingStarted();
}

void TDM::StopFastBrowsing()
{
    FastBrowsingMode = false;
    Q_EMIT FastBrowsingStopped();
}

void TDM::Table1DisableControls()
{
    if (Table1.isOpen())
        Q_EMIT PostDocumentRequested();
    Table1.disableControls();
    m_dataSource1Attached = false;
}

void TDM::Table1EnableControls()
{
    // Every nested disable is undone, so that a command that failed half-way never leaves the views dead.
    for (int guard = 0; Table1.controlsDisabled() && guard < 1000000; ++guard)
        Table1.enableControls();
    m_dataSource1Attached = true;
    Q_EMIT Table1DataChanged();
    Q_EMIT RefreshBookmarksRequested();
}

int TDM::Table1FilteredRecordCount()
{
    return Table1.isOpen() ? Table1.filteredRecordCount() : 0;
}

void TDM::ClearRecord()
{
    if (!Table1.isOpen())
        return;
    if (Table1.state() == DbfTable::State::Browse && !Table1.edit())
        return;
    for (int i = 0; i < Table1.fieldCount(); ++i)
        (void)Table1.clearField(i);   // a record in edit takes a blank in every field
}

void TDM::Table1ADSCloseAllIndexes()
{
    Q_EMIT PostDocumentRequested();
    Table1.closeAllOrders();
}

QString TDM::CurrentCaseId() const
{
    if (!Table1.isOpen() || Table1.isEmpty())
        return QString();
    const int field = Table1.fieldIndex(QString::fromUtf16(CaseIdFieldName));
    return field < 0 ? QString() : Trim(Table1.asString(field));
}

bool TDM::OpenTable2(const QString &file, QString *error)
{
    if (Table2.isOpen())
        CloseTable2();
    if (Table1.isOpen() && sameFile(file, Table1.fileName())) {
        // The current case is saved before the table is handed over; when that fails nothing changes.
        Q_EMIT PostDocumentRequested();
        if (Table1.state() != DbfTable::State::Browse && !Table1.post()) {
            if (error)
                *error = Table1.lastError();
            return false;
        }
        m_handedOverRecord = Table1.recordNumber();
        m_handedOverFile = Table1.fileName();
        (void)Table1.close();   // posted above: nothing is left to write
    }
    if (Table2.open(file))
        return true;
    if (error)
        *error = Table2.lastError();
    QString reopenError;
    (void)CloseTable2(&reopenError);   // the open's error is the one to tell
    return false;
}

bool TDM::CloseTable2(QString *error)
{
    bool ok = Table2.close();
    if (!ok && error)
        *error = Table2.lastError();
    if (m_handedOverFile.isEmpty())
        return ok;
    const QString file = std::exchange(m_handedOverFile, QString());
    if (!Table1.open(file)) {
        if (error)
            *error = Table1.lastError();
        return false;
    }
    if (m_handedOverRecord > 0)
        (void)Table1.gotoRecord(m_handedOverRecord);   // back to the case that was current, when it is still there
    return ok;
}
