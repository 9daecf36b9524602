/*
 * Supplies what importers share when they build a project: names for coding marks, variable
 * descriptions, and a store for pictures in the ".SUP" file beside the data file. ImportPictures
 * opens that store on the first add(), and each picture added yields a reference that remove()
 * takes back. close() keeps the file, while discard() deletes it.
 */
#include "exchange/import/import_support.h"

#include "platform/sidedb/side_database.h"
#include "platform/sidedb/side_schema.h"
#include "store/coding/coding_marks.h"
#include "store/coding/image_store.h"
#include "store/coding/import_codebook.h"
#include "store/program_state.h"
#include "store/project/variables.h"
#include "store/random_id.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

// The day is read once, so marks made by one namer carry the same day even when the import runs
// past midnight.
ImportMarkNamer::ImportMarkNamer(const OutsideImportOptions &options) : m_day(TodayNumber()), m_coder(options.coder)
{
}

QString ImportMarkNamer::operator()(const QString &code) const
{
    // Asks for a new id on each call, while day and coder stay fixed.
    return CodingMarkNameWithoutMemo(code, m_day, m_coder, NewRandomId());
}

NewVariable ImportVariable(const QString &name, NewVariableKind kind, const QStringList &valueLabels)
{
    NewVariable variable;
    variable.name = name;
    variable.kind = kind;
    variable.valueLabels = valueLabels;
    return variable;
}

ImportPictures::ImportPictures(const QString &dataFile) : m_dataFile(dataFile) {}

ImportPictures::~ImportPictures()
{
    close();
}

bool ImportPictures::open(QString *error)
{
    // m_rows is set last, so it stands for a store that is fully open and makes repeated calls
    // cheap.
    if (m_rows)
        return true;
    m_database = std::make_unique<SideDatabase>();
    m_table = std::make_unique<SideTable>();
    const SideOpenResult opened =
        OpenSideDatabase(*m_database, CompanionFile(m_dataFile, u".SUP"_s), SideNewPages{CoderName, m_dataFile});
    QString why;
    if (!opened.ok || !m_table->open(*m_database, SideTables::MM, &why)) {
        if (error)
            *error = QCoreApplication::translate("ImportSupport", "The picture table of the new project cannot be made: %1")
                         .arg(opened.ok ? why : opened.message);
        // Both go back to null, table before the database it was opened on, so a later call starts
        // afresh.
        m_table.reset();
        m_database.reset();
        return false;
    }
    m_rows = std::make_unique<ImageRows>(*m_database, *m_table);
    return true;
}

bool ImportPictures::add(const QString &file, const QStringList &areaLines, QString &reference, QString *error)
{
    StoredPicture picture;
    QString why;
    // Encoding comes first, so a picture that cannot be read does not cause the store to be
    // created.
    if (!EncodePictureFile(file, &picture, &why) || !open(&why)) {
        if (error)
            *error = QCoreApplication::translate("ImportSupport", "%1 cannot be imported: %2")
                         .arg(QFileInfo(file).fileName(), why);
        return false;
    }
    QString made;
    if (!m_rows->AppendPicture(picture, &made, &why)) {
        if (error)
            *error = QCoreApplication::translate("ImportSupport", "%1 cannot be imported: %2")
                         .arg(QFileInfo(file).fileName(), why);
        return false;
    }
    if (!areaLines.isEmpty() && !m_rows->SetInfoLines(m_rows->InfoLines() + areaLines, &why)) {
        // Takes the new row out again, so no picture stays without its codings. reference and
        // m_count are untouched until everything has succeeded.
        m_rows->DeleteMMFile(made);
        if (error)
            *error = QCoreApplication::translate("ImportSupport", "The codings of %1 cannot be stored: %2")
                         .arg(QFileInfo(file).fileName(), why);
        return false;
    }
    reference = made;
    ++m_count;
    return true;
}

void ImportPictures::remove(const QString &reference)
{
    // The count falls only when a row was really deleted.
    if (m_rows && m_rows->DeleteMMFile(reference))
        --m_count;
}

void ImportPictures::close()
{
    // Released in reverse of opening, since the rows refer to the table and the database. A second
    // call finds nulls and does nothing, so the destructor may follow an explicit close.
    m_rows.reset();
    if (m_table)
        m_table->close();
    m_table.reset();
    if (m_database)
        m_database->close();
    m_database.reset();
}

void ImportPictures::discard()
{
    close();
    // Removed only after close(), because some platforms refuse to delete an open file.
    QFile::remove(CompanionFile(m_dataFile, u".SUP"_s));
    m_count = 0;
}

QString ImportAreaCodingLine(const AreaRect &rect, const QString &markName)
{
    return AreaCodingLine(rect.normalized(), CommentEndMarker(markName, false));
}
