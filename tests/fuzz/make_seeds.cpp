// Writes the seed corpora of the binary formats with the program's own writers, so that the fuzzer
// starts from files like the ones users have: fuzz_make_seeds <folder> makes <folder>/<target>/.

#include "fuzz_support.h"

#include "platform/archive/zip_writer.h"
#include "platform/sidedb/side_database.h"
#include "platform/sidedb/side_schema.h"
#include "platform/table/dbf_table.h"
#include "platform/table/table_files.h"
#include "store/coding/codebook_model.h"
#include "store/project/backup_archive.h"
#include "store/text/line_scrambler.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>

#include <zip.h>

namespace {

// Builds sample files with the program's own writers, or with libzip directly where no such writer
// fits, and stores their bytes as starting inputs for the fuzz targets. Control runs from main
// through a table of makers; each gets a scratch folder for its working files and the corpus
// folder of its target. A maker writes real files into the scratch folder, reads them back whole
// and hands the bytes to FuzzWriteFile. Makers also lean on each other: the package maker ends
// with the odd packages, and the backup maker runs the package maker first to have something to
// back up.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The result is false in every case, so a maker can print its reason and give up in one return
// statement.
bool fail(const QString &what)
{
    std::fprintf(stderr, "fuzz_make_seeds: %s\n", qPrintable(what));
    return false;
}

// A case table with a field of every kind and a few records, with the memo file after the marker the
// table target splits at.
bool makeTable(const QDir &work, const QDir &out)
{
    const QString path = work.filePath(QStringLiteral("cases.dbf"));
    QString error;
    // Each entry gives name, type, width and decimals, with an optional NULL. SEEN and PIC are
    // never given a value below, so the seed also holds fields left as append made them.
    if (!CreateTable(path,
                     QStringLiteral("R3C_N0,C,10,0,NULL;NAME,C,20,0,NULL;AGE,I,1,0,NULL;SCORE,DOUBLE,8,2,NULL;"
                                    "OK,L,1,0,NULL;BORN,D,8,0,NULL;SEEN,TIMESTAMP,8,0,NULL;NOTE,M,10,0,NULL;"
                                    "DOC,BINARY,10,0;PIC,BINARY,10,0;"),
                     &error))
        return fail(error);
    DbfTable table;
    if (!table.open(path))
        return fail(table.lastError());
    // Row 1, for instance, gets the key ^C1, a name starting with a letter outside Latin-1, age
    // 31, score 2.5, OK false and the birth date 2 May 1990. NOTE is set for rows 0 and 1 only, so
    // the last record has no memo text.
    for (int row = 0; row < 3; ++row) {
        // The order matters: append starts the record, setValue fills it and post finishes it. The
        // chain stops at the first call that fails, so lastError is asked before another call on
        // the table is made.
        if (!table.append() || !table.setValue(QStringLiteral("R3C_N0"), QStringLiteral("^C%1").arg(row))
            || !table.setValue(QStringLiteral("NAME"), row == 1 ? QStringLiteral("\u0141ukasz") : QStringLiteral("Anna"))
            || !table.setValue(QStringLiteral("AGE"), 30 + row) || !table.setValue(QStringLiteral("SCORE"), 2.5 * row)
            || !table.setValue(QStringLiteral("OK"), row % 2 == 0)
            || !table.setValue(QStringLiteral("BORN"), QDate(1990, 5, 1 + row))
            || (row < 2 && !table.setValue(QStringLiteral("NOTE"), QStringLiteral("a note of record %1").arg(row)))
            || !table.setValue(QStringLiteral("DOC"), QByteArray("{\\rtf1\\ansi {\\*\\bkmkstart A}Text{\\*\\bkmkend A}}"))
            || !table.post())
            return fail(table.lastError());
    }
    // The table is closed before its two files are read back from disk.
    if (!table.close())
        return fail(table.lastError());
    // A fuzz input is a single run of bytes, so the table, the marker and the memo file are joined
    // into one seed.
    const QByteArray seed = readAll(path) + "\n--FPT--\n" + readAll(work.filePath(QStringLiteral("cases.fpt")));
    return FuzzWriteFile(out.filePath(QStringLiteral("cases")), seed);
}

// Packages no writer of ours makes: a member that is a symbolic link, and a member of zeros squeezed hard
// (a thousand times smaller than it unpacks to), each beside an ordinary settings member.
bool makeOddPackages(const QDir &work, const QDir &out)
{
    const QByteArray settings = "[OPTIONS]\r\n";
    // 1 << 20 is 1,048,576 zero bytes, which deflate brings down to about a kilobyte.
    const QByteArray zeros(1 << 20, '\0');
    // A symbolic link is stored in a zip as a member whose content is the path it points to.
    const QByteArray linkTarget = "/etc/passwd";
    for (const char *kind : {"link", "zeros"}) {
        const bool link = std::strcmp(kind, "link") == 0;
        const QString path = work.filePath(QString::fromLatin1(kind) + QStringLiteral(".tsp"));
        int error = 0;
        zip_t *zip = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        if (!zip)
            return fail(QStringLiteral("the odd packages cannot be written"));
        // The last argument 0 leaves the buffer with the caller. libzip reads it only in
        // zip_close, so settings, zeros and linkTarget are declared outside the loop and must stay
        // alive and unchanged until then.
        zip_source_t *first = zip_source_buffer(zip, settings.constData(), zip_uint64_t(settings.size()), 0);
        const QByteArray &content = link ? linkTarget : zeros;
        zip_source_t *second = zip_source_buffer(zip, content.constData(), zip_uint64_t(content.size()), 0);
        // zip_file_add returns the new member's index, or a negative number on failure. If the
        // settings member cannot be added, the second is not tried and index becomes -1.
        const zip_int64_t index = zip_file_add(zip, "TesseraProj.NVJ", first, 0) < 0
                                      ? -1
                                      : zip_file_add(zip, "TesseraProj.DBF", second, 0);
        // Both calls return 0 on success, so the one comparison serves either branch. The Unix
        // mode sits in the upper 16 bits of the external attributes: 0120777 is the symbolic link
        // type 0120000 with permissions 0777, and shifted by 16 it gives 0xA1FF0000.
        const bool made = index >= 0
                          && (link ? zip_file_set_external_attributes(zip, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX,
                                                                      0120777u << 16)
                                   : zip_set_file_compression(zip, zip_uint64_t(index), ZIP_CM_DEFLATE, 9))
                                 == 0;
        if (!made) {
            zip_discard(zip);
            return fail(QStringLiteral("the odd packages cannot be written"));
        }
        // The archive is written here, not by the calls above. A failed zip_close leaves the
        // handle open, so it still has to be discarded.
        if (zip_close(zip) != 0) {
            zip_discard(zip);
            return fail(QStringLiteral("the odd packages cannot be written"));
        }
        if (!FuzzWriteFile(out.filePath(QString::fromLatin1(kind)), readAll(path)))
            return false;
    }
    return true;
}

// A project package as the program writes it (password, deflate) and a plain stored archive.
bool makePackages(const QDir &work, const QDir &out)
{
    const QList<ZipMember> members = {
        {QStringLiteral("TesseraProj.DBF"), QString(), QByteArray(300, 'd')},
        {QStringLiteral("TesseraProj.NVJ"), QString(), "[OPTIONS]\r\nNo Compression=0\r\n"},
        {QStringLiteral("TesseraProj.SUP"), QString(), "side"},
    };
    ZipWriteOptions options;
    options.password = QByteArray(PackagePassword);
    options.startEmpty = true;
    const QString package = work.filePath(QStringLiteral("package.tsp"));
    if (!WriteZipArchive(package, members, options).ok())
        return fail(QStringLiteral("the package cannot be written"));
    // The same options serve both archives; only the password and the level change, and startEmpty
    // stays set.
    options.password.clear();
    options.level = 0;
    const QString plain = work.filePath(QStringLiteral("plain.zip"));
    // mid(1) leaves out the first member, so the plain archive holds only the NVJ and SUP members.
    if (!WriteZipArchive(plain, members.mid(1), options).ok())
        return fail(QStringLiteral("the plain archive cannot be written"));
    return FuzzWriteFile(out.filePath(QStringLiteral("package")), readAll(package))
           && FuzzWriteFile(out.filePath(QStringLiteral("plain")), readAll(plain)) && makeOddPackages(work, out);
}

// A project's side database with a few links and misc rows.
bool makeSideDatabase(const QDir &work, const QDir &out)
{
    const QString path = work.filePath(QStringLiteral("TesseraProj.SUP"));
    {
        // The inner block destroys link first and then database, so both are gone before the file
        // is read below.
        SideDatabase database;
        const SideOpenResult result
            = OpenSideDatabase(database, path, SideNewPages{QStringLiteral("Anna"), QStringLiteral("TesseraProj.DBF")});
        if (!result.ok)
            return fail(result.message);
        SideTable link;
        if (!link.open(database, SideTables::Link))
            return fail(database.lastError());
        // Row 7, for instance, links record ^C7 to bookmark ^B7 with the text "context 7". Each
        // row needs its own append before the texts and its own post after them.
        for (int row = 0; row < 20; ++row) {
            if (!link.append())
                return fail(link.lastError());
            link.setText(QStringLiteral("RecordID"), QStringLiteral("^C%1").arg(row));
            link.setText(QStringLiteral("BookmarkID"), QStringLiteral("^B%1").arg(row));
            link.setText(QStringLiteral("Context"), QStringLiteral("context %1").arg(row));
            if (!link.post())
                return fail(link.lastError());
        }
    }
    return FuzzWriteFile(out.filePath(QStringLiteral("project")), readAll(path));
}

// A codebook library as the codebook export writes it: categories, codes at several levels, a hidden
// group, names with a leading no-break space and a double quote.
bool makeCodebookLibrary(const QDir &work, const QDir &out)
{
    CodebookModel model;
    // Each string is one tab-separated line. With the C++ escapes resolved, Work has one backslash
    // before it and Deep has two, while the Sub line starts with an empty field and then two
    // no-break spaces.
    model.ParseCodebook({QStringLiteral("Topics\t0\tall topics\t255"),
                         QStringLiteral("\\Work\tjob\t\tkey|word\t255\t2\tCtrl+W\t"),
                         QStringLiteral("\t\u00A0\u00A0Sub\t6\t\t16711680"), QStringLiteral("\\\\Deep\t\t\t\t255\t4\t\t"),
                         QStringLiteral("[x]\t0"), QStringLiteral("\\\"quoted\t\t\t\t255\t2\t\t")},
                        false);
    const QString file = work.filePath(QStringLiteral("book.tcb"));
    QString error;
    // The lines saved are those the model gives back, not the strings above, so the seed has the
    // form the model itself writes.
    if (!SaveScrambledList(model.CodebookLines(true), file, &error))
        return fail(error);
    return FuzzWriteFile(out.filePath(QStringLiteral("book.tcb")), readAll(file));
}

// A backup of a project package as the Backup command writes it.
bool makeBackup(const QDir &work, const QDir &out)
{
    const QString package = work.filePath(QStringLiteral("Study.tsp"));
    // The scratch folder is passed as the output folder too, so the package seed lands in it under
    // the name "package" and the corpus gets only the backup. QFile::copy does not overwrite,
    // which works because Study.tsp is not among the names makePackages uses.
    if (!makePackages(work, work) || !QFile::copy(work.filePath(QStringLiteral("package")), package))
        return fail(QStringLiteral("the package for the backup cannot be made"));
    const QString archive = work.filePath(QStringLiteral("Study.ZIP"));
    const BackupResult written = WriteBackupArchive(package, archive, 9);
    if (!written.ok)
        return fail(written.error);
    return FuzzWriteFile(out.filePath(QStringLiteral("backup")), readAll(archive));
}

// Packages of one XML member, deflated as their writers do: .ods workbooks (first byte 4 of the spreadsheet
// target) whose cells lie far apart in rows repeated many times, or whose document type declares an entity,
// and a REFI-QDA package whose project document declares one.
bool makeXmlPackages(const QDir &work, const QDir &out)
{
    // Entity f expands to e three times, 600 characters in all, so a text of "&f;&f;" grows to
    // 1200 characters from a few bytes.
    const QByteArray entity = "<!ENTITY e \"" + QByteArray(200, 'x') + "\"><!ENTITY f \"&e;&e;&e;\">";
    const QByteArray ods = "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
                           "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
                           "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"><office:body><office:spreadsheet>"
                           "<table:table table:name=\"S\">";
    const QByteArray odsEnd = "</table:table></office:spreadsheet></office:body></office:document-content>";
    const struct {
        const char *target;
        const char *name;
        // These bytes go in front of the finished zip in the seed; the REFI-QDA target gets none.
        QByteArray prefix;
        const char *member;
        // In the far_apart_ods sheet a row is one number, 16382 empty cells and one text, so 16384
        // columns. Repeated 100000 times it spans over 1.6 billion positions, of which only 200000
        // hold a value.
        QByteArray content;
    } packages[] = {
        {"spreadsheet_readers", "far_apart_ods", QByteArray(1, '\x04'), "content.xml",
         "<?xml version=\"1.0\"?>" + ods
             + "<table:table-row table:number-rows-repeated=\"100000\"><table:table-cell office:value-type=\"float\" "
               "office:value=\"1\"/><table:table-cell table:number-columns-repeated=\"16382\"/><table:table-cell "
               "office:value-type=\"string\"><text:p>far<text:s text:c=\"1000\"/></text:p></table:table-cell>"
               "</table:table-row>"
             + odsEnd},
        {"spreadsheet_readers", "entity_ods", QByteArray(1, '\x04'), "content.xml",
         "<?xml version=\"1.0\"?><!DOCTYPE office:document-content [" + entity + "]>" + ods
             + "<table:table-row><table:table-cell><text:p>&f;&f;</text:p></table:table-cell></table:table-row>" + odsEnd},
        {"refi_qda_package", "entity.qdpx", QByteArray(), "project.qde",
         "<?xml version=\"1.0\"?><!DOCTYPE Project [" + entity
             + "]><Project xmlns=\"urn:QDA-XML:project:1.0\" name=\"&f;\"><Sources><TextSource guid=\"1\" name=\"T\">"
               "<PlainTextContent>&f;&f;</PlainTextContent></TextSource></Sources></Project>"},
    };
    for (const auto &package : packages) {
        const QString file = work.filePath(QString::fromLatin1(package.name));
        ZipWriteOptions options;
        options.startEmpty = true;
        options.level = 9;
        if (!WriteZipArchive(file, {{QString::fromLatin1(package.member), QString(), package.content}}, options).ok())
            return fail(QStringLiteral("the package %1 cannot be written").arg(QString::fromLatin1(package.name)));
        // The out folder belongs to one target, so the path steps up to the corpus root and down
        // again. For spreadsheet_readers it leads back to out itself.
        const QDir folder(out.filePath(QStringLiteral("../%1").arg(QString::fromLatin1(package.target))));
        // No entry in main's table makes the refi_qda_package folder, so it has to be created
        // here.
        QDir().mkpath(folder.path());
        if (!FuzzWriteFile(folder.filePath(QString::fromLatin1(package.name)), package.prefix + readAll(file)))
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_make_seeds <folder>\n");
        return 2;
    }
    FuzzStartApplication(&argc, &argv, true);
    const QDir root(QString::fromLocal8Bit(argv[1]));
    // Holds the scratch files of all makers and is deleted with its content when main returns.
    QTemporaryDir work;
    bool ok = true;
    // The target name serves both as the corpus folder's name and as the scratch folder's name.
    const struct {
        const char *target;
        bool (*make)(const QDir &, const QDir &);
    } makers[] = {{"table_files", makeTable},
                  {"package_unpacker", makePackages},
                  {"side_database", makeSideDatabase},
                  {"codebook_library", makeCodebookLibrary},
                  {"backup_restore", makeBackup},
                  {"spreadsheet_readers", makeXmlPackages}};
    for (const auto &maker : makers) {
        const QString folder = root.filePath(QString::fromLatin1(maker.target));
        QDir().mkpath(folder);
        // Separate scratch folders keep the makers' files apart: makePackages runs twice, once for
        // its own target and once inside makeBackup, and writes the same file names each time.
        const QString scratch = work.filePath(QString::fromLatin1(maker.target));
        QDir().mkpath(scratch);
        // The maker stands to the left of &&, so it runs even after an earlier one failed; with
        // the operands swapped, the first failure would skip the rest.
        ok = maker.make(QDir(scratch), QDir(folder)) && ok;
    }
    return ok ? 0 : 1;
}
