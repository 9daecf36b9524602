#include "exchange/import/import_support.h"

#include "store/coding/coding_marks.h"
#include "store/coding/import_codebook.h"
#include "store/random_id.h"

#include <QCoreApplication>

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
