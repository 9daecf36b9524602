#include "store/coding/codebook_storage.h"

#include "store/coding/codebook_model.h"
#include "store/ini_file.h"
#include "store/text/line_scrambler.h"
#include "store/project/project_session.h"
#include "store/project/variables.h"

#include <QCoreApplication>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

QString sectionName(const QString &header)
{
    QString name = header.trimmed();
    if (name.startsWith(u'[') && name.endsWith(u']'))
        name = name.mid(1, name.size() - 2);
    return name;
}

} // namespace

bool ReadSectionLines(const QString &fileName, const QString &header, QStringList &list, QString *error)
{
    list.clear();
    IniFile settings(fileName);
    if (!settings.load(error))
        return false;
    list = settings.sectionLines(sectionName(header));
    return true;
}

bool WriteSectionLines(const QString &fileName, const QString &header, const QStringList &lines, QString *error)
{
    IniFile settings(fileName);
    if (!settings.load(error))
        return false;
    if (!settings.setSectionLines(sectionName(header), lines)) {
        if (error)
            *error = QCoreApplication::translate("Codebook", "The section %1 cannot be written.").arg(header);
        return false;
    }
    return settings.save(error);
}

QString CodebookSettingsFile(const QString &fileName)
{
    return CompanionFile(fileName, u".nvj"_s);
}

bool LoadCodebook(const QString &fileName, CodebookModel &model, bool merge, QString *error)
{
    const QString settings = CodebookSettingsFile(fileName);
    QStringList lines;
    bool ok = true;
    if (QFileInfo(settings).isFile())
        ok = ReadSectionLines(settings, u"[CODES]"_s, lines, error);
    if (!ok && merge)
        return false;
    model.ParseCodebook(lines, merge);
    return ok;
}

bool SaveCodebook(const CodebookModel &model, const QString &settingsFile, QString *error)
{
    if (settingsFile.isEmpty()) {
        if (error)
            *error = QCoreApplication::translate("Codebook", "No project is open.");
        return false;
    }
    return WriteSectionLines(settingsFile, u"[CODES]"_s, model.CodebookLines(false), error);
}

QString CodebookLibraryFileName(const QString &fileName, int filterIndex)
{
    return ReplaceExtension(fileName, filterIndex == 2 ? u".qdc"_s : u".tcb"_s);
}

bool SaveCodebookLibraryFile(const CodebookModel &model, const QString &fileName, QString *error)
{
    return SaveScrambledList(model.CodebookLines(true), CodebookLibraryFileName(fileName, 1), error);
}
