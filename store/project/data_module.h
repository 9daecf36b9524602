#pragma once

#include "platform/sidedb/side_database.h"
#include "platform/table/dbf_table.h"
#include "store/project/case_filter_state.h"

#include <QChar>
#include <QObject>
#include <QString>
#include <QStringList>
#include <utility>

// Flags of whole-table work, read by the handlers that follow the current case.
extern bool FastBrowsingMode;   // moving through the case table refreshes nothing (StartFastBrowsing)
extern bool ScanningCases;      // a whole-table computation is running
extern bool AppendingCases;     // an import or the add-case command is appending cases
// Document changes since the stored word index was last cleared; saved as [OPTIONS] "Index update".
extern int IndexUpdateCount;

// The program's date settings: its short date format (Qt format, four-digit year) and date separator.
// The data module makes them from the locale's format (StartupShortDateFormat) when it is created;
// tests set StartupShortDateFormat first to pin them.
extern QString ProgramShortDateFormat;
extern QChar ProgramDateSeparator;

// The engine date format for a locale short date format ("dd.MM.yy" gives "DD.MM.YYYY"): day, month
// and year in the format's order, a four-digit year, and a separator the engine takes for that order.
// Sets ProgramDateSeparator to the separator chosen, so that both formats agree.
QString BuildAdsDateFormat(const QString &shortDateFormat);
// The first separator character of a date format, '/' when it has none.
QChar DateSeparatorOf(const QString &format);

// The types of the side database's misc data.
enum MiscDataType : int {
    MiscTypeQueries = 1,
    MiscTypeNotes = 2,
    MiscTypeWordIndex = 3,
    MiscTypeWordIndexWords = 4,
    MiscTypeValueLabels = 6,
    MiscTypeSettingsCopy = 9,
    MiscTypeStructureCopy = 10,
    MiscTypeValueLabelsCopy = 11,
};

// The data module: owns the tables of the open project, the case table Table1 (whose current record is
// the current case everywhere) with its companion tables, and the side database with its tables. It
// keeps the case id filled, the modified flag set and the main window in step through its signals; it
// shows no window of its own beyond the program's message boxes.
class TDM : public QObject
{
    Q_OBJECT
public:
    explicit TDM(QObject *parent = nullptr);
    ~TDM() override;

    // Case table (data_module.cpp)
    void DataModuleCreate();
    void Table1BeforePost(DbfTable &dataSet);
    void Table1AfterPost(DbfTable &dataSet);
    void Table2AfterPost(DbfTable &dataSet);
    void Table1BeforeScroll(DbfTable &dataSet);
    void Table1BeforeClose(DbfTable &dataSet);
    void Table1AfterScroll(DbfTable &dataSet);
    // Collects the picture keys of the case about to go; Table1AfterDelete removes those pictures once
    // the case is deleted.
    void Table1BeforeDelete(DbfTable &dataSet);
    void Table1AfterDelete(DbfTable &dataSet);
    void StartFastBrowsing();
    void StopFastBrowsing();
    // Detach and re-attach the views of the case table around loops over its cases. Enabling undoes
    // every nested disable and asks for the code marks to be rebuilt once.
    void Table1DisableControls();
    void Table1EnableControls();
    bool DataSource1Attached() const { return m_dataSource1Attached; }
    // Returns the number of cases the navigation visits (the filter honoured); 0 for none.
    int Table1FilteredRecordCount();
    // Clears every field of the current case (putting it in edit mode); fields that cannot be cleared
    // are skipped.
    void ClearRecord();
    void Table1ADSCloseAllIndexes();
    // The case id of the current case, '' when there is none.
    QString CurrentCaseId() const;

    // Opens Table2 on a table file. When that file is the case table's own, the case table is closed
    // meanwhile (a file is open in one table object at a time) and CloseTable2 reopens it at its case.
    [[nodiscard]] bool OpenTable2(const QString &file, QString *error = nullptr);
    // Closes Table2; false when a pending change could not be saved or the case table not reopened.
    bool CloseTable2(QString *error = nullptr);

    // Side database (data_module_side.cpp)
    // Opens the side database beside DataFile, creating it or its missing tables. A file that cannot be
    // opened is kept aside under another name and a new one made; the user is told.
    [[nodiscard]] bool OpenSupDB(QString *error = nullptr);
    [[nodiscard]] bool CreateOrOpenSupDB(QString *error = nullptr);
    [[nodiscard]] bool OpenSupTables(QString *error = nullptr);
    void CloseSUP();
    bool SideDatabaseOpen() const { return DB1.isOpen(); }
    // True once after an opening of the side database repaired it or set a damaged file aside: a change
    // the project's package does not hold yet. Reading it clears it.
    bool TakeSideDatabaseRepaired() { return std::exchange(m_sideRepaired, false); }
    // The side database file of DataFile (".SUP", in any letter case).
    QString SideDatabaseFile() const;
    // Drops and re-creates the report pages (OUTPUT) with the two pages of a new project.
    [[nodiscard]] bool CreateOutTable(SideDatabase &database, QString *error = nullptr);
    bool CreateMMTable();
    bool CreateLogTable();
    bool CreateLinkTable();
    bool CreateMiscTable();
    // Sets the text of the first misc row of that type, or adds one.
    [[nodiscard]] bool StoreMiscData(int type, const QString &text, QString *error = nullptr);
    // The text of the first misc row of that type; '' when there is none.
    QString GetMiscData(int type);
    // The text of the first misc row of that type given to sink piece by piece as UTF-8, never held whole
    // (SideTable::readPieces). found tells whether there is such a row. False when the table is not open,
    // the value cannot be read (error says why) or sink stopped (error empty).
    [[nodiscard]] bool ReadMiscData(int type, const SidePieceSink &sink, bool *found, QString *error = nullptr);
    // Deletes the stored word index (the first rows of types 3 and 4) and sets IndexUpdateCount to 0.
    bool ClearWordIndex();
    // The command log entry point; nothing is recorded.
    void KeepLog(const QString &command, const QString &options, int category, const QString &comment);
    // Deletes the picture row with that key ("IMG=" in front allowed); false when there is none.
    bool DeletePicture(const QString &key);
    // Opens the picture table of another project's side database on DB2 and MMTable2.
    [[nodiscard]] bool OpenMMTable2(const QString &sideDatabaseFile, QString *error = nullptr);
    void CloseMMTable2();
    // "Pack datafile": removes deleted cases and unused pictures and compacts the side database, first
    // repairing it when asked ("Repaired!" and the check's report are shown). False with the reason
    // when a step failed; the project is open again in every case.
    [[nodiscard]] bool PackDatafile(bool repairFirst, QString *error = nullptr);
    void OutTableAfterPost();

    // Links between codings (hyperlink_store.cpp)
    bool AppendLink(const QString &recordId, const QString &bookmarkId, const QString &context);
    // Removes the link of the current case's coding (by the whole id, else its first 10 characters).
    [[nodiscard]] bool RemoveLink(const QString &bookmarkId, QString *error = nullptr);
    QString GetLink(const QString &bookmarkId);
    // Fills list with the links of the current case ("<BookmarkID> TAB <Context>"); nothing while fast
    // browsing unless force.
    void RetrieveCaseLinks(QStringList &list, bool force);
    // Adds to the current case the links that its codings (mark names) have under other cases.
    int RecoverMissingLinks(const QStringList &markNames);

    // The case filter of the open project: the case list is built under it and the walks over the cases
    // that follow Table1's navigation visit only the cases it shows (analysis/case_filter.h puts it in
    // force on Table1).
    CaseFilterState CaseFilter;

    // The tables, named as the commands refer to them.
    DbfTable Table1;
    DbfTable Table2;
    DbfTable OldFormatTable;
    SideDatabase DB1;
    SideDatabase DB2;
    SideTable OutTable;
    SideTable MMTable;
    SideTable LogTable;
    SideTable LinkTable;
    SideTable MiscTable;
    SideTable MMTable2;

Q_SIGNALS:
    // The main window shows the current case (TMain.ReadRecord, grid rows kept).
    void ReadRecordRequested();
    // The main window enables its Save command.
    void SaveEnableRequested();
    // The code marks are rebuilt at the next editor update (TMain.SetRefreshBookmarks).
    void RefreshBookmarksRequested();
    void CaseGridRepaintRequested();
    // Pending changes of the document editor go into the current case (PostDocument); connected
    // directly, so that they are written before the case table moves on.
    void PostDocumentRequested();
    // The case grids detach and the document editor hides (and the reverse).
    void FastBrowsingStarted();
    void FastBrowsingStopped();
    // The views bound to the case table follow a change of its current record or values.
    void Table1DataChanged();
    // The pictures that no case refers to any more are to be removed (Pack datafile).
    void PackPicturesRequested();
    // The links of the current case changed.
    void CaseLinksChanged(const QStringList &links);

private:
    void bindCaseTableEvents(DbfTable &table, bool withBeforePost);
    bool openSide(QString *error);
    bool openSideTables(QString *error);
    bool openSideTable(SideTable &table, const QString &name, bool notifies, QString *error);
    void markSideDatabaseModified();
    bool locateCurrentCaseLink(const QString &caseId, const QString &bookmarkId, QString *error);

    bool m_dataSource1Attached = true;
    bool m_sideRepaired = false;
    QStringList m_pendingPictureKeys;
    QString m_handedOverFile;      // the case table's file while Table2 holds it
    int m_handedOverRecord = 0;
};

// The data module while it exists.
extern TDM *DM;
