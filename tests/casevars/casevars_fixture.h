/*
 * Gives the variable tests a project of three labelled cases, a window that logs what the commands
 * ask of it, and a check of finished tables by an independent reader. SetUp writes the table,
 * loads the variable list from it, adds labels and links in memory and saves them, so that a later
 * reopen through the window finds them again. Table, variable list and restructuring flag are
 * globals shared by the fixture, the window and the commands. A lookup by name therefore reflects
 * whatever was loaded last.
 */
#pragma once

#include "casevars/restructure_road.h"
#include "casevars/variables_window.h"
#include "store/project_fixture.h"

#include "support/peer_process.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// A project with labelled variables and a window that does what the main window does for the commands:
// reopening reads the variables back from their files.

namespace CaseVarsTest {

using namespace Qt::StringLiterals;

class FakeWindow : public VariablesWindow
{
public:
    // The number is logged even when no table is open, so a test can check the request apart from
    // its effect.
    void MoveToRecord(int recordNumber) override
    {
        moves << recordNumber;
        if (DM && DM->Table1.isOpen())
            (void)DM->Table1.gotoRecord(recordNumber);
    }
    void ReadRecord(bool, int, bool) override
    {
        ++reads;
        // Once set, the flag stays set, so one read in the middle of a restructure still shows
        // after the command has ended.
        if (RestructureInProgress)
            readWhileRestructuring = true;
    }
    void ReopenDataFile() override
    {
        // Counted before the open is tried. If the open fails, both loads are skipped and the
        // variable list stays as it was.
        ++reopens;
        (void)DM->Table1.close();
        if (!DM->Table1.open(DataFile))
            return;
        (void)LoadVarStructure(DM->Table1);
        (void)LoadValueLabels();
    }
    // Reopens the table alone: the variable list keeps its contents in memory and the reopen
    // counter does not move.
    void FastReopenDataFile() override
    {
        (void)DM->Table1.close();
        (void)DM->Table1.open(DataFile);
    }
    void UpdateView() override {}
    QString CaseDescriptionTemplate() const override { return description; }
    QString CaseGrouping() const override { return group; }
    void StoreCaseDescriptor(const QString &newDescription, const QString &newGroup) override
    {
        description = newDescription;
        group = newGroup;
    }
    QString CurrentDocumentVariable() const override { return document; }
    void DetachDocumentEditor() override { ++detached; }

    QList<int> moves;
    int reads = 0;
    int reopens = 0;
    int detached = 0;
    bool readWhileRestructuring = false;
    QString description = u"Case #{CASENUM} {NAME}"_s;
    QString group;
    QString document;
};

// SEX holds its own labels; REGION and GROUP2 use them.
inline const QString &LabelledDefinitions()
{
    // Each entry gives name, type, width and decimals, then an optional NULL mark, which only DOC
    // lacks.
    static const QString text = u"R3C_N0,C,10,0,NULL;NAME,C,20,0,NULL;SEX,I,4,0,NULL;REGION,I,4,0,NULL;"
                                u"GROUP2,I,4,0,NULL;SCORE,DOUBLE,8,2,NULL;NOTE,M,10,0,NULL;DOC,BINARY,10,0;"_s;
    return text;
}

class CaseVarsFixture : public ProjectTest::ProjectFixture
{
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        // The flag is global, so a value left by an earlier test would make the window report a
        // read during a restructure that this test never began.
        RestructureInProgress = false;
        makeCaseTable(LabelledDefinitions());
        appendCase({{u"R3C_N0"_s, u"A1"_s}, {u"NAME"_s, u"Anna"_s}, {u"SEX"_s, 2}, {u"REGION"_s, 1},
                    {u"GROUP2"_s, 2}, {u"SCORE"_s, 1.5}, {u"NOTE"_s, u"first note"_s}});
        appendCase({{u"R3C_N0"_s, u"B2"_s}, {u"NAME"_s, u"Bertrand Lavoisier"_s}, {u"SEX"_s, 1},
                    {u"REGION"_s, 2}, {u"SCORE"_s, -2.25}, {u"NOTE"_s, u"second note"_s}});
        // The third case leaves REGION, GROUP2, SCORE and NOTE unset, and its name has seven
        // characters but ten bytes in UTF-8.
        appendCase({{u"R3C_N0"_s, u"C3"_s}, {u"NAME"_s, u"Zo\u00eb \u00e9t\u00e9"_s}, {u"SEX"_s, 1}});
        // Must come before the lines below, which index the list that this call fills.
        ASSERT_TRUE(LoadVarStructure(dm().Table1));
        VariableList[VarIndex(u"SEX"_s)].ValueLabels = {u"1 = 'Male'"_s, u"2 = 'Female'"_s};
        // A link is a position in VariableList, not a name, so it holds only as long as the order
        // of the list does.
        VariableList[VarIndex(u"REGION"_s)].LabelLink = VarIndex(u"SEX"_s);
        VariableList[VarIndex(u"GROUP2"_s)].LabelLink = VarIndex(u"SEX"_s);
        VariableList[VarIndex(u"NAME"_s)].ShortDescription = u"The name"_s;
        ASSERT_TRUE(SaveVarStructure());
        ASSERT_TRUE(SaveValueLabels());
        // Record 2 is neither the first nor the last, so a command that loses the position can be
        // noticed.
        ASSERT_TRUE(dm().Table1.gotoRecord(2));
    }

    void TearDown() override
    {
        RestructureInProgress = false;
        ProjectFixture::TearDown();
    }

    // Turns the link into a name, which stays comparable when positions shift. An unknown
    // variable, a negative link and one past the end of the list all give an empty string.
    QString linkOf(const QString &name) const
    {
        const VariableInfo *info = FindVarInfo(name);
        if (!info || info->LabelLink < 0 || info->LabelLink >= VariableList.size())
            return QString();
        return VariableList.at(info->LabelLink).Name;
    }

    QStringList fieldNames() const { return DM->Table1.fieldNames(); }

    QByteArray fileBytes(const QString &file) const { return ProjectTest::readBytes(file); }

    FakeWindow m_window;
};

// Tries the import in a child interpreter. An interpreter that does not start and a failed import
// both give false, so that callers can skip their test.
inline bool HasDbfread()
{
    const Peer peer = runPeer(u"/usr/bin/python3"_s, {u"-c"_s, u"import dbfread"_s});
    return peer.ran && peer.exitCode == 0;
}

// The table as Python's dbfread reads it: {"fields": [[name, type, length], ...], "records": [{...}]}.
inline QJsonObject ReadWithDbfread(const QString &file)
{
    // JSON has no bytes or dates, so bytes become an object with a hex text and dates become ISO
    // texts. The _NullFlags column is left out of both lists. Strict decoding turns text that is
    // not valid UTF-8 into an error and so into a failed run.
    static const char *const script = R"PY(
import sys, json, datetime, dbfread
table = dbfread.DBF(sys.argv[1], encoding='utf-8', char_decode_errors='strict')
def plain(v):
    if isinstance(v, bytes):
        return {'hex': bytes(v).hex()}
    if isinstance(v, (datetime.date, datetime.datetime)):
        return v.isoformat()
    return v
print(json.dumps({
    'fields': [[f.name, f.type, f.length] for f in table.fields if f.name != '_NullFlags'],
    'records': [{k: plain(v) for k, v in r.items() if k != '_NullFlags'} for r in table.records],
}))
)PY";
    const Peer peer = runPeer(u"/usr/bin/python3"_s, {u"-c"_s, QString::fromUtf8(script), file});
    // The failure is recorded without ending the test. The caller gets an empty object, whose
    // lists read as empty.
    if (!peer.ran || peer.exitCode != 0) {
        ADD_FAILURE() << "dbfread failed: " << peer.out.toStdString();
        return {};
    }
    return QJsonDocument::fromJson(peer.out).object();
}

inline QStringList DbfreadFieldNames(const QJsonObject &dump)
{
    QStringList names;
    for (const QJsonValue &field : dump.value(u"fields"_s).toArray())
        names << field.toArray().at(0).toString();
    return names;
}

} // namespace CaseVarsTest
