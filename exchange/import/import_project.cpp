#include "exchange/import/import_support.h"

#include "platform/sidedb/side_database.h"
#include "platform/sidedb/side_schema.h"
#include "store/coding/coding_marks.h"
#include "store/coding/import_codebook.h"
#include "store/random_id.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

ImportMarkNamer::ImportMarkNamer(const OutsideImportOptions &options) : m_day(TodayNumber()), m_coder(options.coder)
{
}

QString ImportMarkNamer::operator()(const QString &code) const
{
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

bool CreateImportTable(WorkBaseBuilder &builder, const QList<NewVariable> &variables, ImportOutcome &outcome)
{
    QString error;
    if (builder.create(variables, &error))
        return true;
    outcome.error = QCoreApplication::translate("ImportSupport", "Unable to create data file") + u": "_s + error;
    return false;
}

bool FinishImportProject(WorkBaseBuilder &builder, const ImportCodebook &codebook, const ImportReport &report,
                         ImportOutcome &outcome)
{
    QString error;
    if (!builder.finish(&error) || !codebook.save(builder.dataFile(), &error)) {
        outcome.error = error;
        return false;
    }
    outcome.ok = true;
    outcome.notes = report.notes(QCoreApplication::translate("ImportSupport", "Not everything could be imported:"));
    return true;
}

QString ImportAreaCodingLine(const AreaRect &rect, const QString &markName)
{
    return AreaCodingLine(rect.normalized(), CommentEndMarker(markName, false));
}

ImportPictures::ImportPictures(const QString &dataFile, const QString &coder)
    : m_file(CompanionFile(dataFile, u".SUP"_s)), m_coder(coder), m_dataFile(dataFile)
{
}

ImportPictures::~ImportPictures()
{
    close();
}

bool ImportPictures::open(QString *error)
{
    if (m_table && m_table->isOpen())
        return true;
    m_database = std::make_unique<SideDatabase>();
    const SideOpenResult opened = OpenSideDatabase(*m_database, m_file, SideNewPages{m_coder, m_dataFile});
    if (!opened.ok) {
        if (error)
            *error = opened.message;
        m_database.reset();
        return false;
    }
    m_table = std::make_unique<SideTable>();
    if (!m_table->open(*m_database, SideTables::MM, error)) {
        close();
        return false;
    }
    return true;
}

bool ImportPictures::addPicture(const QString &file, const QStringList &areaLines, QString *reference, QString *error)
{
    StoredPicture picture;
    if (!EncodePictureFile(file, &picture, error) || !open(error))
        return false;
    ImageRows rows(*m_database, *m_table);
    QString made;
    if (!rows.AppendPicture(picture, &made, error))
        return false;
    if (!areaLines.isEmpty() && !rows.SetInfoLines(rows.InfoLines() + areaLines, error)) {
        (void)rows.DeleteMMFile(made);   // a picture without its codings is not kept
        return false;
    }
    ++m_count;
    if (reference)
        *reference = made;
    return true;
}

void ImportPictures::close()
{
    if (m_table)
        m_table->close();
    m_table.reset();
    if (m_database)
        m_database->close();
    m_database.reset();
}
