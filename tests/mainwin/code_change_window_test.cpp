// Renaming, merging and deleting codes through the main window on a small project of three cases with two
// document variables and a picture variable: every coding of a changed code follows in every document
// and picture, comments and other codes' codings stay, and the window is left as it was.

#include "mainwin/window/codebook_controller.h"
#include "mainwin/window/document_controller.h"
#include "mainwin/window/main_window.h"
#include "mainwin/window/coding_controller.h"
#include "mainwin/window/project_controller.h"

#include "mainwin/forms/codebook_code_dialog.h"
#include "mainwin/forms/codebook_views.h"
#include "mainwin/forms/image_view.h"
#include "mainwin/forms/select_tree_form.h"
#include "platform/richtext/document_formats.h"
#include "platform/richtext/editor/rich_text_editor.h"
#include "platform/richtext/rich_text_document.h"
#include "platform/richtext/rtf_writer.h"
#include "platform/rtl/markers.h"
#include "platform/table/dbf_table.h"
#include "platform/table/table_files.h"
#include "platform/widgets/tree_combo.h"
#include "store/coding/code_change.h"
#include "store/coding/codebook_model.h"
#include "store/coding/coding_marks.h"
#include "store/coding/image_store.h"
#include "store/folders.h"
#include "store/program_state.h"
#include "store/progress.h"
#include "store/project/change_journal.h"
#include "store/project/project_session.h"
#include "store/project/data_module.h"
#include "store/project/project_package.h"
#include "store/project/project_state.h"
#include "store/project/rights.h"
#include "store/project/variables.h"

#include "support/child_test.h"
#include "support/key_chords.h"
#include "support/modal_windows.h"
#include "support/qt_printers.h"
#include "support/scripted_answerer.h"
#include "support/test_environment.h"
#include "window_fixture.h"
#include "window_parts.h"

#include <QAction>
#include <QComboBox>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <tuple>

using namespace Qt::StringLiterals;

namespace {

// Changes codes through the main window on a project built from scratch and compares the stored
// documents and pictures before and after. mark() and areaMark() make coding names,
// storedDocument() places them in RTF, and CodeChangeWindow packs three cases into a package and
// opens it. The tests then rename, merge or delete through menu actions or FastChangeCodes and
// read the result back from the table, the codebook model and the settings file. Identifiers such
// as S1 or P3 tell the codings apart. The last tests watch the journal of a running change and
// recover a project whose rename was cut off in a child process.
const QString Bar = QString(Marker::BrokenBar);
const QString End = QString(Marker::CommentEnd);

// Builds the name of a coding in a document. mark("Stress", "S1") gives
// "Stress:45000&ANNA%^S1-000" and the bar, with nothing after it. A comment follows the bar and is
// closed by the end marker, which is left out when there is no comment.
QString mark(const QString &code, const QString &id, const QString &comment = QString())
{
    return code + u":45000&ANNA%^"_s + id + u"-000"_s + Bar + (comment.isEmpty() ? QString() : comment + End);
}
// The form used for an area of a picture: it lacks the "-000" after the identifier, and its
// comment has no end marker.
QString areaMark(const QString &code, const QString &id, const QString &comment = QString())
{
    return code + u":45000&ANNA%^"_s + id + Bar + comment;
}

const QString Text1 = u"Alpha beta gamma. Delta epsilon zeta. Eta theta iota."_s;
const QString Text2 = u"Café au lait. Brace yourself. Stress again, always."_s;
const QString Text3 = u"Rest comes late. Breaks come early."_s;
// Holds "Stress:" and "XStress:" as ordinary prose without any coding. A search for the bytes of
// the code would hit this document, but a change of codes must leave it alone.
const QString Mention = u"Stress: a word only, and XStress: too."_s;

// The codebook: the category Inner holds Breaks and Rest.
const QByteArray Codebook = "Work\t0\tWork things\t16711680\r\n"
                            "\\Stress\tTension\tstamp\tpressure\t255\t2\t\t\r\n"
                            "\\XStress\t\tstamp\t\t255\t2\t\t\r\n"
                            "\\Hours\tLength\tstamp\tday\t65280\t2\tH\t\r\n"
                            "\tInner\t0\tInner desc\t255\r\n"
                            "\\\\Breaks\tPauses\tstamp\tcoffee\t4227072\t2\t\t\r\n"
                            "\\\\Rest\t\tstamp\tsleep\t8421376\t2\t\t\r\n";

// Gives the RTF of a text in which each mark covers the first occurrence of its word. In Text1
// "Alpha" covers positions 0 to 5 and "beta" 6 to 10. Every word has to occur in the text, since
// indexOf is not checked.
QByteArray storedDocument(const QString &text, const QList<std::pair<QString, QString>> &marks)
{
    RichTextDocument document;
    document.setPlainText(text);
    QList<std::tuple<QString, int, int>> placed;
    for (const auto &[name, word] : marks) {
        const int from = int(text.indexOf(word));
        placed.append({name, from, from + int(word.size())});
    }
    // Sorted by start, last first. Marks are inserted from the end backwards, so an insertion
    // can't shift the positions that are still to be used.
    std::sort(placed.begin(), placed.end(), [](const auto &a, const auto &b) { return std::get<1>(a) > std::get<1>(b); });
    for (const auto &[name, from, to] : placed) {
        QTextCursor cursor(&document);
        cursor.setPosition(from);
        // KeepAnchor turns the move into a selection from the first position to the second, and
        // the mark is put around it.
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        document.insertMark(cursor, MarkKind::Bookmark, name);
    }
    return WriteRtf(&document);
}

// The text unrtf reads from stored RTF, its header left out.
QString unrtfText(const QByteArray &rtf, const QString &folder)
{
    // Each call overwrites the same doc.rtf. That works because the call waits for the process to
    // end before it returns.
    const QString file = QDir(folder).filePath(u"doc.rtf"_s);
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return u"<not written>"_s;
    out.write(rtf);
    out.close();
    QProcess process;
    process.start(u"unrtf"_s, {u"--text"_s, file});
    if (!process.waitForFinished(300000))
        return u"<unrtf did not finish>"_s;
    QString text = QString::fromUtf8(process.readAllStandardOutput());
    // The header ends with a rule of 17 dashes and a newline, so 18 characters are skipped from
    // where it starts. Without such a rule the whole output is returned.
    const qsizetype rule = text.indexOf(u"-----------------\n"_s);
    return rule < 0 ? text : text.mid(rule + 18);
}

class CodeChangeWindow : public WindowFixture
{
protected:
    // Three cases with documents and pictures coded with codes whose names overlap, open in a window.
    void SetUp() override
    {
        WindowFixture::SetUp();
        // DeleteCodedText is a global that decides whether deleting a code takes its text along.
        // It is reset before and after each test, so one that sets it can't influence the next.
        DeleteCodedText = false;
        m_package = m_dir.filePath(u"Study.tsp"_s);
        buildPackage();
        // A failed ASSERT in buildPackage() leaves just that method. This check keeps SetUp from
        // opening a package that was not completed.
        if (HasFatalFailure())
            return;
        open();
    }

    void TearDown() override
    {
        WindowFixture::TearDown();
        DeleteCodedText = false;
    }

    void buildPackage()
    {
        const QString folder = m_dir.filePath(u"build/"_s);
        QDir().mkpath(folder);
        // The globals name the working files while the project is built, because the data module's
        // calls work on them. They are emptied again before the package is made.
        DataFile = folder + u"TesseraProj.DBF"_s;
        SettingsFile = folder + u"TesseraProj.NVJ"_s;
        QString error;
        // Each field is given as name, type, width and decimals, optionally with NULL. DOC and
        // DOC2 take documents, PIC the reference of a picture.
        ASSERT_TRUE(CreateTable(DataFile, u"R3C_N0,C,10,0,NULL;NAME,C,20,0,NULL;DOC,BINARY,10,0;DOC2,BINARY,10,0;"
                                          u"PIC,IMAGE,10,0;NOTE,M,10,0,NULL;"_s,
                                &error))
            << error.toStdString();
        ASSERT_TRUE(DM->Table1.open(DataFile));
        ASSERT_TRUE(DM->OpenSupDB(&error)) << error.toStdString();
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::white);
        // Stores the image with its area lines and returns the reference that goes into PIC. The
        // areas are added behind the info lines the picture already has, so its leading line stays
        // in front.
        const auto picture = [&](const QStringList &areas) {
            ImageRows rows(DM->DB1, DM->MMTable);
            QString reference;
            EXPECT_TRUE(rows.AppendPicture(EncodePictureImage(image), &reference, &error)) << error.toStdString();
            EXPECT_TRUE(rows.SetInfoLines(rows.InfoLines() + areas, &error)) << error.toStdString();
            return reference;
        };
        const QString picture1 = picture({u"[1,1,5,5] "_s + areaMark(u"Stress"_s, u"P1"_s),
                                          u"[2,2,6,6] "_s + areaMark(u"XStress"_s, u"P2"_s),
                                          u"[3,3,7,7] "_s + areaMark(u"Breaks"_s, u"P3"_s),
                                          u"[4,4,8,8] "_s + areaMark(u"Hours"_s, u"P4"_s, u"Stress: seen"_s)});
        const QString picture3 = picture({u"[5,5,9,9] "_s + areaMark(u"Rest"_s, u"P5"_s)});
        struct Case { QString name; QByteArray doc; QByteArray doc2; QString picture; };
        // Stress has three codings here, S1, S2 and P1. Breaks has B1, B3 and P3, and Rest has T2,
        // T3 and P5, which makes six for the category Inner. The questions asked by the delete
        // commands quote these numbers, so a change to this data changes those texts too.
        const Case cases[] = {
            {u"Anna"_s,
             storedDocument(Text1, {{mark(u"Stress"_s, u"S1"_s), u"Alpha"_s},
                                    {mark(u"XStress"_s, u"X1"_s), u"beta"_s},
                                    {mark(u"Hours"_s, u"H1"_s, u"Stress: noted"_s), u"gamma"_s},
                                    {mark(u"Breaks"_s, u"B1"_s), u"Delta"_s}}),
             storedDocument(Mention, {}), picture1},
            {u"Ben"_s,
             storedDocument(Text2, {{mark(u"Café"_s, u"C2"_s), u"Café"_s},
                                    {mark(u"Brace}"_s, u"R2"_s), u"Brace"_s},
                                    {mark(u"Stress"_s, u"S2"_s), u"Stress"_s}}),
             storedDocument(Text3, {{mark(u"Rest"_s, u"T2"_s), u"late"_s}}), QString()},
            {u"Cleo"_s,
             storedDocument(Text3, {{mark(u"Rest"_s, u"T3"_s), u"Rest"_s}, {mark(u"Breaks"_s, u"B3"_s), u"Breaks"_s}}),
             QByteArray(), picture3},
        };
        DbfTable &table = DM->Table1;
        int number = 0;
        for (const Case &c : cases) {
            ASSERT_TRUE(table.append());
            // The counter makes the value different for each case. Nine fixed characters and one
            // digit fill the field's width of 10, which has room for nine cases at most.
            ASSERT_TRUE(table.setValue(u"R3C_N0"_s, u"^AAAAAAAA"_s + QString::number(++number)));
            ASSERT_TRUE(table.setValue(u"NAME"_s, c.name));
            ASSERT_TRUE(table.setBlob(table.fieldIndex(u"DOC"_s), c.doc));
            // An absent second document or picture leaves its field unwritten, so the walk over
            // the cases also meets empty fields: Cleo has no DOC2 and Ben no picture.
            if (!c.doc2.isEmpty()) {
                ASSERT_TRUE(table.setBlob(table.fieldIndex(u"DOC2"_s), c.doc2));
            }
            if (!c.picture.isEmpty()) {
                ASSERT_TRUE(table.setBlob(table.fieldIndex(u"PIC"_s), c.picture.toUtf8()));
            }
            ASSERT_TRUE(table.post());
        }
        // The table and its companion database are closed before packing, so that the files in the
        // folder are complete and no longer in use.
        table.close();
        DM->CloseSUP();
        DataFile.clear();
        SettingsFile.clear();
        QFile settings(folder + u"TesseraProj.NVJ"_s);
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        // The codebook is written as the CODES section of the settings file. It comes last, so
        // storedCodebook() can read from its heading to the end of the file.
        settings.write("[OPTIONS]\r\nDescription=Case #{CASENUM}\r\n\r\n[CODES]\r\n" + Codebook);
        settings.close();
        const PackageSaveResult packed = PackNewProject(folder, m_package);
        ASSERT_TRUE(packed.ok) << packed.error.toStdString();
    }

    // The package opened through Project > Open, in a window made when there is none.
    void open()
    {
        // The window is kept when it exists. A test that wants a new one resets m_window first,
        // and this branch then makes it.
        if (!hasWindow()) {
            createWindow(QSize(1000, 700));
            showWindow();
        }
        // An answerer of its own: a test reopens while the answerer of its closing is still in force.
        ScriptedAnswerer opening;
        ASSERT_TRUE(openProject(opening, m_package)) << opening.texts().join(u'|').toStdString();
        ASSERT_EQ(DM->Table1.recordCount(), 3);
        // The snapshot is taken after opening, so a later difference comes from the change under
        // test and not from loading the package.
        m_before = stored();
    }

    // Every stored document and picture of the project: "case/variable" -> its bytes or info text.
    QMap<QString, QByteArray> stored() const
    {
        QMap<QString, QByteArray> all;
        DbfTable &table = DM->Table1;
        // Reading moves the table's current record, so it is remembered here and restored at the
        // end. With no current record the number is not positive and nothing is restored.
        const int record = table.recordNumber();
        ImageRows rows(DM->DB1, DM->MMTable);
        // Records are reached by number, which also works for those a filter hides. The bound of 3
        // agrees with the record count that open() asserts.
        for (int r = 1; r <= 3; ++r) {
            EXPECT_TRUE(table.gotoRecord(r));
            for (const QString &field : {u"DOC"_s, u"DOC2"_s})
                all.insert(u"%1/%2"_s.arg(r).arg(field), table.blob(table.fieldIndex(field)));
            // A case without a picture gets no PIC entry at all, whereas its DOC and DOC2 entries
            // are present even when empty.
            const QString reference = table.asString(u"PIC"_s);
            if (!reference.isEmpty())
                all.insert(u"%1/PIC"_s.arg(r), rows.ReadAreas(reference).toUtf8());
        }
        if (record > 0) {
            EXPECT_TRUE(table.gotoRecord(record));
        }
        return all;
    }

    // The coding mark names of every document and picture.
    QMap<QString, QStringList> codings() const
    {
        QMap<QString, QStringList> all;
        const QMap<QString, QByteArray> data = stored();
        for (auto it = data.cbegin(); it != data.cend(); ++it) {
            QStringList names;
            if (it.key().endsWith(u"/PIC"_s)) {
                // The first info line is not an area and is dropped. GBookmarkGetList then turns
                // the area lines into plain mark names in place, so the rectangle in front, such
                // as "[4,4,8,8] ", is gone.
                names = SplitInfoText(QString::fromUtf8(it.value())).mid(1);
                GBookmarkGetList(names);
            } else {
                GetBookmarkNames(it.value(), names);
            }
            // Places without codings are left out. That is why "1/DOC2", which only mentions
            // Stress, has no line in Baseline.
            if (!names.isEmpty())
                all.insert(it.key(), names);
        }
        return all;
    }

    // The codes of the codings, sorted, place by place: "1/DOC Breaks Hours Stress XStress".
    QStringList codeSummary() const
    {
        QStringList summary;
        const QMap<QString, QStringList> all = codings();
        for (auto it = all.cbegin(); it != all.cend(); ++it) {
            QStringList codes;
            for (const QString &name : it.value())
                codes.append(name.left(name.indexOf(u':')));
            // Sorting makes a line independent of where the marks stand in the text. Repetitions
            // stay: two codings of Inner in one document read "Inner Inner".
            codes.sort();
            summary.append(it.key() + u' ' + codes.join(u' '));
        }
        return summary;
    }

    QString plainText(const QString &place) const
    {
        // Loads the stored bytes and not the editor's content, so an edit that has not been posted
        // does not show up here.
        RichTextDocument document;
        (void)LoadDocument(&document, stored().value(place), DocumentFormat::Auto);
        return DocumentToPlainText(&document);
    }

    int modelIndex(const QString &name) const
    {
        // The comparison is exact and case-sensitive. The result is -1 when no item has the name,
        // which the tests use to show that a code is gone.
        for (int i = 0; i < part<CodebookModel>(u"Codebook"_s)->count(); ++i) {
            if (part<CodebookModel>(u"Codebook"_s)->item(i).text == name)
                return i;
        }
        return -1;
    }

    // The code definition dialog the next Edit opens gets name and OK.
    static void renameInTheDialog(const QString &name)
    {
        // The name is captured by value, because the handler runs after this method has returned
        // and the caller's string may no longer exist.
        WhenModal(u"EditCodeDlg"_s, [name](QWidget *widget) {
            auto *dialog = qobject_cast<TEditCodeDlg *>(widget);
            ASSERT_NE(dialog, nullptr);
            dialog->CodeName->setText(name);
            dialog->OKBtn->click();
        });
    }

    void selectItem(const QString &name)
    {
        const int index = modelIndex(name);
        ASSERT_GE(index, 0) << name.toStdString();
        // Selects through the controller and then checks the tree, because the commands act on the
        // selected item. A wrong selection would change another code.
        m_window->Codes().SelectCodeListItem(index);
        ASSERT_EQ(part<QTreeWidget>(u"CodeList"_s)->currentItem()->text(0), name);
    }

    QStringList codebookNames() const
    {
        QStringList names;
        for (int i = 0; i < part<CodebookModel>(u"Codebook"_s)->count(); ++i)
            names.append(part<CodebookModel>(u"Codebook"_s)->item(i).text);
        return names;
    }

    // The codebook as the project settings hold it.
    QString storedCodebook() const
    {
        // Reads the file on disk and not the model, so a change shows up here only once it has
        // been written to the settings.
        QFile file(SettingsFile);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromLatin1(file.readAll());
        return text.mid(text.indexOf(u"[CODES]"_s));
    }

    QString m_package;
    // The stored bytes by place as they were right after opening, the reference for finding out
    // which places a change has rewritten.
    QMap<QString, QByteArray> m_before;
};

// Lines are ordered by place and the codes in each are sorted, the form codeSummary() returns. The
// tests' expected lists are this one with the changed code replaced or removed.
const QStringList Baseline = {u"1/DOC Breaks Hours Stress XStress"_s, u"1/PIC Breaks Hours Stress XStress"_s,
                              u"2/DOC Brace} Café Stress"_s,        u"2/DOC2 Rest"_s,
                              u"3/DOC Breaks Rest"_s,               u"3/PIC Rest"_s};

TEST_F(CodeChangeWindow, CodingsFollowEveryRenameAndDeleteInDocumentsAndPictures)
{
    ASSERT_EQ(codeSummary(), Baseline);
    struct Case
    {
        // Either one code or several between bars, as in "|Breaks|Rest|". An empty newCode means
        // deletion, and deleteText is copied to the global DeleteCodedText.
        QString oldCodes;
        QString newCode;
        bool deleteText;
        QStringList summary;
        // The places whose bytes must differ afterwards. Those not listed must stay byte for byte
        // the same, so a needless rewrite shows up as well.
        QStringList changedPlaces;
    };
    const Case cases[] = {
        // The fast path: XStress and the comments holding "Stress:" stay, the document that only
        // mentions "Stress:" is not written.
        {u"Stress"_s, u"Tension"_s, false,
         {u"1/DOC Breaks Hours Tension XStress"_s, u"1/PIC Breaks Hours Tension XStress"_s,
          u"2/DOC Brace} Café Tension"_s, u"2/DOC2 Rest"_s, u"3/DOC Breaks Rest"_s, u"3/PIC Rest"_s},
         {u"1/DOC"_s, u"1/PIC"_s, u"2/DOC"_s}},
        // Names the RTF writer escapes.
        {u"Café"_s, u"Crème"_s, false,
         {u"1/DOC Breaks Hours Stress XStress"_s, u"1/PIC Breaks Hours Stress XStress"_s, u"2/DOC Brace} Crème Stress"_s,
          u"2/DOC2 Rest"_s, u"3/DOC Breaks Rest"_s, u"3/PIC Rest"_s},
         {u"2/DOC"_s}},
        {u"Brace}"_s, u"Brace)"_s, false,
         {u"1/DOC Breaks Hours Stress XStress"_s, u"1/PIC Breaks Hours Stress XStress"_s, u"2/DOC Brace) Café Stress"_s,
          u"2/DOC2 Rest"_s, u"3/DOC Breaks Rest"_s, u"3/PIC Rest"_s},
         {u"2/DOC"_s}},
        {u"Stress"_s, QString(), false,
         {u"1/DOC Breaks Hours XStress"_s, u"1/PIC Breaks Hours XStress"_s, u"2/DOC Brace} Café"_s,
          u"2/DOC2 Rest"_s, u"3/DOC Breaks Rest"_s, u"3/PIC Rest"_s},
         {u"1/DOC"_s, u"1/PIC"_s, u"2/DOC"_s}},
        {u"Stress"_s, QString(), true,
         {u"1/DOC Breaks Hours XStress"_s, u"1/PIC Breaks Hours XStress"_s, u"2/DOC Brace} Café"_s,
          u"2/DOC2 Rest"_s, u"3/DOC Breaks Rest"_s, u"3/PIC Rest"_s},
         {u"1/DOC"_s, u"1/PIC"_s, u"2/DOC"_s}},
        // A category's codes: deleted, or merged into the category's name.
        {u"|Breaks|Rest|"_s, QString(), false,
         {u"1/DOC Hours Stress XStress"_s, u"1/PIC Hours Stress XStress"_s, u"2/DOC Brace} Café Stress"_s},
         {u"1/DOC"_s, u"1/PIC"_s, u"2/DOC2"_s, u"3/DOC"_s, u"3/PIC"_s}},
        {u"|Breaks|Rest|"_s, u"Inner"_s, false,
         {u"1/DOC Hours Inner Stress XStress"_s, u"1/PIC Hours Inner Stress XStress"_s, u"2/DOC Brace} Café Stress"_s,
          u"2/DOC2 Inner"_s, u"3/DOC Inner Inner"_s, u"3/PIC Inner"_s},
         {u"1/DOC"_s, u"1/PIC"_s, u"2/DOC2"_s, u"3/DOC"_s, u"3/PIC"_s}},
    };
    bool first = true;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.oldCodes.toStdString() + " -> " + c.newCode.toStdString());
        // The first row uses the project that SetUp opened. Later rows need the untouched data
        // again, because each expected summary starts from Baseline.
        if (!first) {
            // A fresh project for each change.
            ScriptedAnswerer answerer;
            // The question raised by closing is answered with No, so the changes of the last row
            // are not saved.
            answerer.answerMessages({mrNo});
            (void)m_window->Project().CloseThefile();
            m_window.reset();
            // The address difference is the row's index, so each row gets a package of its own:
            // Study1.tsp, Study2.tsp and so on.
            m_package = m_dir.filePath(u"Study%1.tsp"_s.arg(&c - cases));
            ClearVarInfoList();
            buildPackage();
            open();
        }
        first = false;
        DeleteCodedText = c.deleteText;
        ASSERT_TRUE(m_window->Codes().FastChangeCodes(c.oldCodes, c.newCode));
        const QMap<QString, QByteArray> after = stored();
        QStringList changed;
        for (auto it = after.cbegin(); it != after.cend(); ++it) {
            // Raw bytes are compared, including those of places that lost their last coding.
            // "2/DOC2" therefore counts as changed even when it has vanished from the summary.
            if (it.value() != m_before.value(it.key()))
                changed.append(it.key());
        }
        EXPECT_EQ(changed, c.changedPlaces);
        EXPECT_EQ(codeSummary(), c.summary);
        // Comments are never rewritten, whatever code they name.
        const QMap<QString, QStringList> names = codings();
        // Both Hours codings carry a comment that starts with "Stress:". Finding the full names
        // unchanged shows that the text behind the bar was left alone.
        EXPECT_TRUE(names.value(u"1/DOC"_s).contains(mark(u"Hours"_s, u"H1"_s, u"Stress: noted"_s)));
        EXPECT_TRUE(names.value(u"1/PIC"_s).contains(areaMark(u"Hours"_s, u"P4"_s, u"Stress: seen"_s)));
        // Every rewritten document reads, in another RTF reader too, as before: only the deleted text goes.
        for (const QString &place : changed) {
            if (place.endsWith(u"/PIC"_s))
                continue;
            const QString was = unrtfText(m_before.value(place), m_dir.path());
            const QString now = unrtfText(after.value(place), m_dir.path());
            // Without text deletion the two readings must be identical. With it, "Alpha" goes from
            // the first document and "Stress" from the second. Spaces are ignored there, because
            // removing a word leaves its neighbouring spaces behind.
            if (!c.deleteText)
                EXPECT_EQ(now, was) << place.toStdString();
            else
                EXPECT_EQ(QString(now).remove(u' '), QString(was).remove(u"Alpha"_s).remove(u"Stress"_s).remove(u' '))
                    << place.toStdString();
        }
    }
}

TEST_F(CodeChangeWindow, TheWalkLeavesFilterOrderCaseAndEditorAsTheyWere)
{
    DbfTable &table = DM->Table1;
    // The state the change has to restore is set up first: the order is noted, the filter hides
    // cases 1 and 3, and case 2 is current. None of these is the table's plain state, so a
    // forgotten restore shows.
    const QString order = table.activeOrder();
    ASSERT_TRUE(table.setFilter(u"NAME = 'Ben'"_s));
    ASSERT_TRUE(table.setFiltered(true));
    m_window->MoveToRecord(2);
    settle();
    ASSERT_EQ(table.recordNumber(), 2);
    ASSERT_TRUE(m_window->Codes().FastChangeCodes(u"Stress"_s, u"Tension"_s));
    // The case the filter hides was changed as well.
    EXPECT_TRUE(codeSummary().contains(u"1/DOC Breaks Hours Tension XStress"_s));
    EXPECT_TRUE(table.isFiltered());
    EXPECT_EQ(table.filter(), u"NAME = 'Ben'"_s);
    EXPECT_EQ(table.activeOrder(), order);
    EXPECT_EQ(table.recordNumber(), 2);
    // The walk suspends the scan, case list, editor and table controls while it runs. A flag left
    // on would leave the window unresponsive to later moves.
    EXPECT_FALSE(m_window->IsBulkScanActive());
    EXPECT_FALSE(m_window->IsCaseListBuilding());
    EXPECT_FALSE(m_window->Document().IsMemoDisabled());
    EXPECT_FALSE(table.controlsDisabled());
    EXPECT_TRUE(ProjectModified);
    // The editor shows the stored document with its new mark.
    QStringList shown;
    // The editor's marks are collected to show that it was loaded again after the walk. A stale
    // mark S2 would still be named Stress.
    for (const TextMark &m : part<TnrDBWPRichText>(u"TheMemo"_s)->Bookmarks())
        shown.append(m.name);
    EXPECT_TRUE(shown.contains(mark(u"Tension"_s, u"S2"_s)));
    // An editor that counted as modified could later post its text over the stored document.
    EXPECT_FALSE(part<TnrDBWPRichText>(u"TheMemo"_s)->document()->isModified());
}

TEST_F(CodeChangeWindow, TheShownPictureShowsItsStoredAreasAfterTheWalk)
{
    m_window->MoveToRecord(1);
    // The picture variable is selected by its position in the list, which is looked up by name,
    // and the handler is called as a choice by the user would call it.
    m_window->Document().TextList2Change(part<QComboBox>(u"TextList"_s)->findText(u"PIC"_s));
    settle();
    TMMEditDlg *view = part<TMMEditDlg>(u"MMEditDlg"_s);
    ASSERT_NE(view, nullptr);
    // One leading line and the four areas of the first case's picture.
    ASSERT_EQ(view->Memo1.size(), 5);
    ASSERT_TRUE(m_window->Codes().FastChangeCodes(u"Stress"_s, u"Tension"_s));
    // The view's lines are the stored ones: a coding added next is written over the renamed areas.
    EXPECT_EQ(view->Memo1, SplitInfoText(QString::fromUtf8(stored().value(u"1/PIC"_s))));
    EXPECT_TRUE(view->Memo1.at(1).endsWith(areaMark(u"Tension"_s, u"P1"_s)));
}

TEST_F(CodeChangeWindow, DeleteAsksAndCtrlDeletesTheTextOnlyWhenConfirmedTwice)
{
    struct Case
    {
        // The Ctrl state and the scripted answers are the input. The questions, the fate of the
        // code and the fate of its text are what has to come out.
        bool ctrl;
        QList<int> answers;
        QStringList questions;
        bool deleted;
        bool textGone;
    };
    const QString first = u"Are you sure you want to delete the code STRESS and all related codings (3 codings)?"_s;
    const QString second = u"Are you sure you want to deleted the associated text segment?"_s;
    const Case cases[] = {
        {false, {mrNo}, {first}, false, false},
        {false, {mrYes}, {first}, true, false},
        {true, {mrYes, mrNo}, {first, second}, true, false},
        {true, {mrYes, mrYes}, {first, second}, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.answers.size() * 10 + int(c.ctrl));
        // For the first row the address equals the start of the array, so the project from SetUp
        // is used. The other rows get a project with the code still in it.
        if (&c != cases) {
            ScriptedAnswerer closing;
            closing.answerMessages({mrNo});
            (void)m_window->Project().CloseThefile();
            m_window.reset();
            m_package = m_dir.filePath(u"Study%1.tsp"_s.arg(&c - cases));
            ClearVarInfoList();
            buildPackage();
            open();
        }
        selectItem(u"Stress"_s);
        ScriptedAnswerer answerer;
        answerer.answerMessages(c.answers);
        // A press without a release leaves Ctrl held for the window while the action runs. The
        // other branch sends a release, so the key is known to be up.
        if (c.ctrl)
            QTest::keyPress(m_window.get(), Qt::Key_Control);
        else
            QTest::keyRelease(m_window.get(), Qt::Key_Control);
        part<QAction>(u"DeleteCode1"_s)->trigger();
        // The whole list is compared, so a question too many fails as well as a missing one. A No
        // to the first question must keep the second from being asked.
        EXPECT_EQ(answerer.texts(), c.questions);
        EXPECT_EQ(answerer.unanswered(), 0);
        EXPECT_EQ(modelIndex(u"Stress"_s) < 0, c.deleted);
        // The leading backslash and the tab behind the name keep the entry for XStress from
        // matching. The file has to agree with the model at once, without a save.
        EXPECT_EQ(storedCodebook().contains(u"\\Stress\t"_s), !c.deleted);
        EXPECT_EQ(codeSummary().contains(u"2/DOC Brace} Café"_s), c.deleted);
        // "Alpha" is the text that S1 covers. It goes only when both questions were answered with
        // Yes.
        EXPECT_EQ(plainText(u"1/DOC"_s).startsWith(u"Alpha"_s), !c.textGone);
        // The window must have let go of the Ctrl state by itself, as no release was sent.
        // Otherwise the next delete would be taken for one with Ctrl.
        EXPECT_FALSE(m_window->Coding().CtrlKeyHeld());
    }
}

TEST_F(CodeChangeWindow, DeletingACategoryDeletesTheCodingsOfEverythingBeneathIt)
{
    // A category with nothing beneath it goes without a question.
    CodebookItem empty;
    empty.text = u"Empty"_s;
    empty.state = 0;
    part<CodebookModel>(u"Codebook"_s)->addItem(-1, empty);
    // The item was added to the model directly, so the tree is filled again before the item can be
    // selected in it.
    FillCodebookTree(part<QTreeWidget>(u"CodeList"_s), *part<CodebookModel>(u"Codebook"_s));
    selectItem(u"Empty"_s);
    {
        ScriptedAnswerer answerer;
        // No answer is queued. Had the command asked anything, the question would be in the
        // recorded texts.
        part<QAction>(u"DeleteCode1"_s)->trigger();
        EXPECT_TRUE(answerer.texts().isEmpty());
        EXPECT_EQ(modelIndex(u"Empty"_s), -1);
    }
    selectItem(u"Inner"_s);
    ScriptedAnswerer answerer;
    answerer.answerMessages({mrYes});
    part<QAction>(u"DeleteCode2"_s)->trigger();
    // The 2 items are Breaks and Rest. Their 6 codings are B1, P3, T2, T3, B3 and P5, counted over
    // documents and pictures.
    EXPECT_EQ(answerer.texts(),
              QStringList{u"Are you sure you want to delete the category INNER and its 2 items (6 codings)?"_s});
    EXPECT_EQ(codebookNames(), (QStringList{u"Work"_s, u"Stress"_s, u"XStress"_s, u"Hours"_s}));
    EXPECT_EQ(codeSummary(), (QStringList{u"1/DOC Hours Stress XStress"_s, u"1/PIC Hours Stress XStress"_s,
                                          u"2/DOC Brace} Café Stress"_s}));
    // Only the codings go. The text they covered stays, because DeleteCodedText is false.
    EXPECT_EQ(plainText(u"3/DOC"_s), Text3);
}

TEST_F(CodeChangeWindow, CtrlDeleteInTheTreeCommitsTheEditorFirst)
{
    m_window->MoveToRecord(2);
    settle();
    ASSERT_EQ(DM->Table1.recordNumber(), 2);
    // An edit the editor has not posted yet.
    QTextCursor cursor = part<TnrDBWPRichText>(u"TheMemo"_s)->textCursor();
    cursor.movePosition(QTextCursor::End);
    part<TnrDBWPRichText>(u"TheMemo"_s)->setTextCursor(cursor);
    // The insertion makes the document modified without storing it. The walk works on stored
    // documents, so this text would be lost if it were not posted first.
    part<TnrDBWPRichText>(u"TheMemo"_s)->insertPlainText(u" Typed last."_s);
    ASSERT_TRUE(part<TnrDBWPRichText>(u"TheMemo"_s)->document()->isModified());

    selectItem(u"Stress"_s);
    part<QTreeWidget>(u"CodeList"_s)->setFocus();
    ScriptedAnswerer answerer;
    answerer.answerMessages({mrYes, mrNo});   // delete; keep the text
    // The key goes to the tree, which has the focus, and not to the editor, where it would act on
    // the text.
    KeyChord(part<QTreeWidget>(u"CodeList"_s), Qt::Key_Delete, Qt::ControlModifier);
    settle();
    EXPECT_EQ(answerer.texts().size(), 2);
    EXPECT_EQ(modelIndex(u"Stress"_s), -1);
    const QString text = plainText(u"2/DOC"_s);
    // The stored document ends with the typed words, so the editor was committed before its
    // document was changed and loaded again.
    EXPECT_TRUE(text.endsWith(u"Typed last."_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"Stress again"_s));
    EXPECT_TRUE(codeSummary().contains(u"2/DOC Brace} Café"_s));
    // The editor shows what is stored, with nothing pending that could be posted over it.
    EXPECT_FALSE(part<TnrDBWPRichText>(u"TheMemo"_s)->document()->isModified());
    EXPECT_TRUE(part<TnrDBWPRichText>(u"TheMemo"_s)->toPlainText().endsWith(u"Typed last."_s));
    // Of the three marks in this document, Café and Brace} are left.
    EXPECT_EQ(part<TnrDBWPRichText>(u"TheMemo"_s)->Bookmarks().size(), 2);
}

TEST_F(CodeChangeWindow, MergingACategoryNeedsAFreeSoundName)
{
    struct Case
    {
        QString categoryName;                   // Inner renamed to this first
        QList<std::optional<QString>> inputs;   // the names typed when asked
        QString mergedName;                     // '' : cancelled, nothing changed
        // The number of notices that the name can't be used. "WORK" gets three: for the clash
        // itself, for the blank name and for "A:B". A colon ends the code in a mark name, so a
        // code can't contain one.
        int infos;
    };
    const Case cases[] = {
        {u"Inner"_s, {}, u"Inner"_s, 0},
        {u"hours"_s, {u"Pauses"_s}, u"Pauses"_s, 1},                         // clash with a code
        {u"WORK"_s, {u""_s, u"A:B"_s, u"Resting"_s}, u"Resting"_s, 3},         // a category; blank; refused
        {u"Stress"_s, {std::nullopt}, QString(), 1},                           // cancelled
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.categoryName.toStdString());
        if (&c != cases) {
            ScriptedAnswerer closing;
            closing.answerMessages({mrNo});
            (void)m_window->Project().CloseThefile();
            m_window.reset();
            m_package = m_dir.filePath(u"Study%1.tsp"_s.arg(&c - cases));
            ClearVarInfoList();
            buildPackage();
            open();
        }
        CodebookModel &codebook = *part<CodebookModel>(u"Codebook"_s);
        const int category = modelIndex(u"Inner"_s);
        // The category is renamed in the model without going through the editor, and the tree is
        // filled again from it. This sets up the clashing name the merge has to deal with.
        CodebookItem renamed = codebook.item(category);
        renamed.text = c.categoryName;
        codebook.setItem(category, renamed);
        FillCodebookTree(part<QTreeWidget>(u"CodeList"_s), codebook);
        const QStringList namesBefore = codebookNames();
        const QStringList summaryBefore = codeSummary();
        m_window->Codes().SelectCodeListItem(category);

        ScriptedAnswerer answerer;
        // Yes confirms the merge, and each notice takes one OK. For "WORK" the list is Yes, OK,
        // OK, OK, with three typed names in between.
        QList<int> answers = {mrYes};
        for (int i = 0; i < c.infos; ++i)
            answers.append(mrOk);
        answerer.answerMessages(answers);
        answerer.answerInputs(c.inputs);
        part<QAction>(u"MergeCode1"_s)->trigger();
        EXPECT_EQ(answerer.texts().value(0), u"Are you sure you want to merge 2 codes into the %1 code?"_s.arg(c.categoryName));
        // The question comes first and is followed by nothing but the notices, so the count pins
        // down how often a name was refused.
        EXPECT_EQ(answerer.texts().size(), 1 + c.infos);
        EXPECT_EQ(answerer.unanswered(), 0);
        if (c.infos > 0) {
            EXPECT_EQ(answerer.texts().at(1), u"A code with this name already exists. Please provide a new name to proceed."_s);
            EXPECT_EQ(answerer.inputs().value(0).caption, u"Enter a new code name"_s);
        }
        // Cancelling the name comes after the merge was confirmed, yet neither codebook nor
        // codings may have changed by then.
        if (c.mergedName.isEmpty()) {
            EXPECT_EQ(codebookNames(), namesBefore);
            EXPECT_EQ(codeSummary(), summaryBefore);
            continue;
        }
        EXPECT_EQ(codebookNames(), (QStringList{u"Work"_s, u"Stress"_s, u"XStress"_s, u"Hours"_s, c.mergedName}));
        // The merged code takes the index of the category, and the two items beneath it are gone.
        const CodebookItem &merged = codebook.item(category);
        EXPECT_TRUE(merged.isCode());
        EXPECT_EQ(merged.colour, WinColor(4227072));   // the first item's
        // Built from the category's description, the names of the merged items and their own
        // descriptions. Rest comes before Breaks, so the items are taken last first. Rest has no
        // description, so only that of Breaks appears in brackets.
        EXPECT_EQ(merged.columns[DescriptionColumn], u"Inner desc \"Rest\" \"Breaks\" (Pauses)"_s);
        EXPECT_EQ(merged.columns[KeywordsColumn], u"sleep\r\ncoffee"_s);
        EXPECT_TRUE(merged.columns[CreationStampColumn].startsWith(u"0-"_s));
        const QString n = c.mergedName;
        // The third case's document had one coding of each merged code and now has two of the new
        // one, since codings are renamed and not joined.
        EXPECT_EQ(codeSummary(), (QStringList{u"1/DOC Hours %1 Stress XStress"_s.arg(n),
                                              u"1/PIC Hours %1 Stress XStress"_s.arg(n), u"2/DOC Brace} Café Stress"_s,
                                              u"2/DOC2 %1"_s.arg(n), u"3/DOC %1 %1"_s.arg(n), u"3/PIC %1"_s.arg(n)}));
        EXPECT_TRUE(storedCodebook().contains(u"\\"_s + n + u'\t'));
    }
}

TEST_F(CodeChangeWindow, MergingACodeMovesItsCodingsAndKeywordsToTheTarget)
{
    selectItem(u"Stress"_s);
    ScriptedAnswerer answerer;
    answerer.answerMessages({mrYes});
    // The selection tree is found as the active modal widget. The watch is set before the trigger,
    // which blocks until OK closes the form.
    WhenShown(u"the code selection tree"_s, [] { return qobject_cast<QWidget *>(qApp->activeModalWidget()); },
              [](QWidget *widget) {
                  auto *form = qobject_cast<TSelectTreeForm *>(widget);
                  ASSERT_NE(form, nullptr);
                  EXPECT_EQ(form->windowTitle(), u"Merge STRESS into..."_s);
                  form->SelectItemText(u"Hours"_s);
                  // Brings the OK button up to date with the selection made in code. click() does
                  // nothing on a disabled button.
                  form->UpdateOkEnabled();
                  form->OkBtn->click();
              });
    part<QAction>(u"MergeCode1"_s)->trigger();
    EXPECT_EQ(answerer.texts(), QStringList{u"Are you sure you want to merge STRESS into HOURS"_s});
    EXPECT_EQ(modelIndex(u"Stress"_s), -1);
    const CodebookModel *codebook = part<CodebookModel>(u"Codebook"_s);
    // The target keeps its own keyword in front, and that of the merged code is added on a new
    // line.
    EXPECT_EQ(codebook->item(modelIndex(u"Hours"_s)).columns[KeywordsColumn], u"day\r\npressure"_s);
    // Hours stands twice in the first case's document and picture: its own coding and the one that
    // was Stress.
    EXPECT_EQ(codeSummary(), (QStringList{u"1/DOC Breaks Hours Hours XStress"_s, u"1/PIC Breaks Hours Hours XStress"_s,
                                          u"2/DOC Brace} Café Hours"_s, u"2/DOC2 Rest"_s, u"3/DOC Breaks Rest"_s,
                                          u"3/PIC Rest"_s}));
}

TEST_F(CodeChangeWindow, EditingACodesNameRenamesItsCodingsAndACategoryNoneOfThem)
{
    selectItem(u"Stress"_s);
    renameInTheDialog(u"Tension"_s);
    part<QAction>(u"EditCode1"_s)->trigger();
    EXPECT_GE(modelIndex(u"Tension"_s), 0);
    EXPECT_TRUE(codeSummary().contains(u"2/DOC Brace} Café Tension"_s));
    EXPECT_EQ(part<TTreeCombo>(u"CodeList2"_s)->text(), u"Tension"_s);

    selectItem(u"Inner"_s);
    // The category is edited in another window than a code, although the command is the same, so
    // it is caught as the active modal widget and its single name field is looked up by type.
    WhenShown(u"the category editor"_s, [] { return qobject_cast<QWidget *>(qApp->activeModalWidget()); },
              [](QWidget *widget) {
                  auto *name = widget->findChild<QLineEdit *>();
                  ASSERT_NE(name, nullptr);
                  name->setText(u"Pauses"_s);
                  const QList<QPushButton *> buttons = widget->findChildren<QPushButton *>();
                  for (QPushButton *button : buttons) {
                      if (button->text().contains(u"OK"_s))
                          button->click();
                  }
              });
    // Taken after the code was renamed and before the category is, so only the second edit can
    // make a difference.
    const QStringList before = codeSummary();
    part<QAction>(u"EditCode1"_s)->trigger();
    EXPECT_GE(modelIndex(u"Pauses"_s), 0);
    // Marks hold the names of codes and never that of the category above them, so no coding has to
    // change.
    EXPECT_EQ(codeSummary(), before);
}

TEST_F(CodeChangeWindow, TheMenusShowTheCommandsByRights)
{
    selectItem(u"Breaks"_s);
    // Emitting the signal makes the menu update its actions without opening it. The same is done
    // for the popup menu and once more after the right is withdrawn.
    Q_EMIT part<QMenu>(u"CodeMenu"_s)->aboutToShow();
    for (QAction *action : {part<QAction>(u"AddCode1"_s), part<QAction>(u"EditCode1"_s),
                            part<QAction>(u"DeleteCode1"_s), part<QAction>(u"MergeCode1"_s)}) {
        EXPECT_TRUE(action->isVisible()) << action->text().toStdString();
        EXPECT_TRUE(action->isEnabled()) << action->text().toStdString();
    }
    EXPECT_EQ(part<QAction>(u"AddCode1"_s)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Insert));
    EXPECT_EQ(part<QMenu>(u"CodeMenu"_s)->actions().at(0), part<QAction>(u"AddCode1"_s));
    // A top-level item cannot be merged.
    selectItem(u"Work"_s);
    Q_EMIT part<QMenu>(u"CodePopup"_s)->aboutToShow();
    EXPECT_TRUE(part<QAction>(u"MergeCode2"_s)->isVisible());
    // Shown but disabled: the command belongs to the menu, but Work has no code or category above
    // it to merge into.
    EXPECT_FALSE(part<QAction>(u"MergeCode2"_s)->isEnabled());
    // Without the right to change the codebook nothing shows, and Ctrl+Delete does nothing.
    RightsString[RightModifyCodebook] = u'0';
    // The string is only the stored right. The view has to be reset before the menus go by it.
    m_window->ResetView();
    Q_EMIT part<QMenu>(u"CodeMenu"_s)->aboutToShow();
    for (QAction *action : {part<QAction>(u"AddCode1"_s), part<QAction>(u"EditCode1"_s),
                            part<QAction>(u"DeleteCode1"_s), part<QAction>(u"MergeCode1"_s)})
        EXPECT_FALSE(action->isVisible()) << action->text().toStdString();
    selectItem(u"Stress"_s);
    // With no answers queued and no texts recorded, the key was ignored before any question, and
    // the code is still there.
    ScriptedAnswerer answerer;
    KeyChord(part<QTreeWidget>(u"CodeList"_s), Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_TRUE(answerer.texts().isEmpty());
    EXPECT_GE(modelIndex(u"Stress"_s), 0);
}

// The change over every case as the working folder's journal notes it, looked at while the walk shows its
// progress.
class JournalWatch : public ProgressDisplay
{
public:
    // Takes the place of the current progress display and keeps a pointer to it. The destructor
    // puts it back, so an instance must not outlive the scope in which it was made.
    JournalWatch() : m_previous(CurrentProgressDisplay()) { SetProgressDisplay(this); }
    ~JournalWatch() override { SetProgressDisplay(m_previous); }
    void showProgress(const QString &message, bool, double) override
    {
        // Only messages of the walk over the codings count. At each of them the journal is read
        // from disk, so seen holds what a start of the program would find at that moment.
        if (message == u"Changing codings"_s)
            seen.append(ReadUnfinishedChange(WorkingFolder));
    }
    void setTask(const QString &) override {}

    QList<std::optional<UnfinishedChange>> seen;

private:
    ProgressDisplay *m_previous;
};

TEST_F(CodeChangeWindow, EveryChangeOverTheCasesIsNotedWhileItRunsAndForgottenAfter)
{
    struct Case
    {
        // Each row names the item to select, the command to trigger and the journal entry
        // expected. A merged category is noted by its codes, with the category's name as target.
        const char *what;
        QString item;
        QString command;
        QList<int> answers;
        UnfinishedChange noted;
    };
    const Case cases[] = {
        {"rename", u"Stress"_s, u"EditCode1"_s, {}, {CodeChangeKind::Rename, {u"Stress"_s}, u"Tension"_s}},
        {"delete a code", u"XStress"_s, u"DeleteCode1"_s, {mrYes}, {CodeChangeKind::Delete, {u"XStress"_s}, QString()}},
        {"merge a category", u"Inner"_s, u"MergeCode1"_s, {mrYes},
         {CodeChangeKind::Merge, {u"Breaks"_s, u"Rest"_s}, u"Inner"_s}},
    };
    // The rows run one after another on the same project. The summary at the end therefore shows
    // all three changes together.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        selectItem(c.item);
        ScriptedAnswerer answerer;
        answerer.answerMessages(c.answers);
        // Only the rename opens the definition dialog. A handler registered for the other rows
        // would wait for a dialog that does not come.
        if (c.noted.kind == CodeChangeKind::Rename)
            renameInTheDialog(c.noted.target);
        JournalWatch watch;
        part<QAction>(c.command)->trigger();
        settle();
        // Without this check, a change that never reported progress would make first() read from
        // an empty list.
        ASSERT_FALSE(watch.seen.isEmpty());
        EXPECT_EQ(watch.seen.first(), std::optional<UnfinishedChange>(c.noted));
        // The entry must be gone as soon as the change is complete, and the file with it, or the
        // next start would report a finished change as cut off.
        EXPECT_FALSE(ReadUnfinishedChange(WorkingFolder).has_value());
        EXPECT_FALSE(QFile::exists(ChangeJournalFile(WorkingFolder)));
    }
    // Stress became Tension, XStress was deleted, and Breaks and Rest became Inner, so the first
    // document keeps three of its four codings.
    EXPECT_EQ(codeSummary(), (QStringList{u"1/DOC Hours Inner Tension"_s, u"1/PIC Hours Inner Tension"_s,
                                          u"2/DOC Brace} Café Tension"_s, u"2/DOC2 Inner"_s, u"3/DOC Inner Inner"_s,
                                          u"3/PIC Inner"_s}));
}

// A run of the program killed as a rename has renamed the codings of the first case: it leaves its working
// files for the next start to recover.
TEST_F(CodeChangeWindow, DISABLED_RenameCutOffByACrash)
{
    // The parent test sets this variable for the child process. Run in any other way, the test is
    // skipped instead of killing the whole run.
    if (qEnvironmentVariableIsEmpty("TESSERA_CHILD_CRASH"))
        GTEST_SKIP();
    // Both folders are reported before the rename starts, since nothing can be sent once the
    // process is gone.
    TellParent(u"working"_s, WorkingFolder);
    TellParent(u"dir"_s, m_dir.path());
    class CrashAfterFirstCase : public ProgressDisplay
    {
        void showProgress(const QString &message, bool, double percent) override
        {
            // The walk may report 0 percent before it has changed anything. The first value above
            // 0 comes when one case is done and the others are not, the state the parent test
            // expects.
            if (message == u"Changing codings"_s && percent > 0)
                CrashNow();
        }
        void setTask(const QString &) override {}
    } crash;
    SetProgressDisplay(&crash);
    selectItem(u"Stress"_s);
    renameInTheDialog(u"Tension"_s);
    part<QAction>(u"EditCode1"_s)->trigger();
    ADD_FAILURE() << "The rename ended without the crash.";
}

TEST_F(CodeChangeWindow, ARenameCutOffByACrashIsNamedWhenItsProjectIsRecovered)
{
    ChildTest child(u"CodeChangeWindow.DISABLED_RenameCutOffByACrash"_s, {{u"TESSERA_CHILD_CRASH"_s, u"1"_s}});
    // The result is empty when the child ends or stalls without sending the value. Both are
    // checked before either folder is used.
    const std::optional<QString> working = child.waitFor(u"working"_s);
    const std::optional<QString> dir = child.waitFor(u"dir"_s);
    ASSERT_TRUE(working && dir) << child.output().toStdString();
    ASSERT_TRUE(child.waitForEnd());
    // The child must have died from the signal. An ordinary end would mean that the rename was
    // completed or never began.
    ASSERT_TRUE(child.killedBySignal()) << child.output().toStdString();

    // The next start of the program, on the working folder the killed run left.
    closeWindow();
    const QString ownWorkingFolder = WorkingFolder;
    // Closes the window while the child's folders are still set, and only then restores the
    // folders of this process. It runs on every way out, so a failed ASSERT can't leave later
    // tests in the child's folder.
    const auto back = qScopeGuard([&] {
        closeWindow();
        WorkingFolder = ownWorkingFolder;
        ScratchFolder = WorkingFolder + u"Tessera_Temp/"_s;
    });
    WorkingFolder = *working;
    // The scratch folder lies inside the working folder, so the two are always changed together.
    ScratchFolder = WorkingFolder + u"Tessera_Temp/"_s;
    ScriptedAnswerer answerer;
    // Yes accepts the offer to recover. The second text is the report, which names the change that
    // was cut off.
    answerer.answerMessages({mrYes});
    startWindow();
    const QString recovered = QDir(*dir).filePath(u"Study (recovered).tsp"_s);
    ASSERT_EQ(answerer.texts().size(), 2) << answerer.texts().join(u'|').toStdString();
    EXPECT_EQ(answerer.texts().at(1),
              recovered + u" recovered!\r\n"_s
                  + u"Renaming the code Stress to Tension was cut off: some codings are named Tension, the others and "
                    u"the codebook still Stress. Rename Stress to Tension again to finish; to undo it, \"Retrieve "
                    u"Misplaced Codes...\" adds Tension to the codebook, then merge Tension into Stress."_s);
    // Once it has been reported, the entry is removed, so the next start does not mention it
    // again.
    EXPECT_FALSE(QFile::exists(ChangeJournalFile(*working)));

    // The recovered project is as the message says: the first case renamed, the rest and the codebook not.
    ScriptedAnswerer opening;
    ASSERT_TRUE(openProject(opening, recovered)) << opening.texts().join(u'|').toStdString();
    // The first case is complete in both document and picture, while the second still has Stress.
    // The cut thus fell between two cases.
    EXPECT_EQ(codeSummary(), (QStringList{u"1/DOC Breaks Hours Tension XStress"_s, u"1/PIC Breaks Hours Tension XStress"_s,
                                          u"2/DOC Brace} Café Stress"_s, u"2/DOC2 Rest"_s, u"3/DOC Breaks Rest"_s,
                                          u"3/PIC Rest"_s}));
    // The codebook still has the old name: it is changed after the codings, so a rename cut off on
    // the way leaves it untouched.
    EXPECT_GE(modelIndex(u"Stress"_s), 0);
    EXPECT_EQ(modelIndex(u"Tension"_s), -1);
}

} // namespace
