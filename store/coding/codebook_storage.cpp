/*
 * Moves the codebook between a CodebookModel and disk, either as the raw section [CODES] of a
 * settings file or as a scrambled library file. Loading passes the section's lines to the model's
 * parser; saving takes the lines from the model and replaces the section. The section functions
 * load the settings file afresh on each call, so no state is shared between calls.
 */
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
    // Brackets go only as a pair: "[CODES]" and " CODES " both give "CODES", while "[CODES" stays
    // as it is.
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
    // The file is loaded before the section is replaced, so that save has the other sections to
    // write back; after a failed load nothing is written.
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

bool LoadCodebook(const QString &fileName, CodebookModel &model, bool merge, QString *error,
                  QList<SkippedCodebookLine> *skipped)
{
    const QString settings = CodebookSettingsFile(fileName);
    QStringList lines;
    bool ok = true;
    if (QFileInfo(settings).isFile())
        ok = ReadSectionLines(settings, u"[CODES]"_s, lines, error);
    // A failed read ends a merge before the model is touched. Without merge the parser still runs,
    // on an empty list, and the failure is returned at the end.
    if (!ok && merge)
        return false;
    const QList<SkippedCodebookLine> left = model.ParseCodebook(lines, merge);
    if (skipped)
        *skipped = left;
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

QString SkippedCodebookLinesMessage(const QList<SkippedCodebookLine> &skipped)
{
    constexpr qsizetype shown = 5;
    constexpr qsizetype widest = 80;
    QString text = QCoreApplication::translate("Codebook", "%n line(s) of the codebook name no code or category "
                                                           "and were left out:", nullptr, int(skipped.size()));
    // With 8 skipped lines, five are listed and "and 3 more" follows; with five or fewer that last
    // line is left out.
    for (qsizetype i = 0; i < qMin(shown, skipped.size()); ++i) {
        QString line = skipped.at(i).text;
        for (QChar &c : line) {
            if (c < u' ')
                c = u' ';   // TABs and line breaks would scatter the message
        }
        if (line.size() > widest)
            line = line.left(widest) + u"..."_s;
        // The line's text is filled in last, so a "%1" or "%2" inside it is shown as it stands.
        text += u"\r\n"_s + QCoreApplication::translate("Codebook", "line %1: %2").arg(skipped.at(i).number).arg(line);
    }
    if (skipped.size() > shown)
        text += u"\r\n"_s + QCoreApplication::translate("Codebook", "and %n more", nullptr, int(skipped.size() - shown));
    return text;
}

QString CodebookLibraryFileName(const QString &fileName, int filterIndex)
{
    // Every index other than 2 gives ".tcb".
    return ReplaceExtension(fileName, filterIndex == 2 ? u".qdc"_s : u".tcb"_s);
}

bool SaveCodebookLibraryFile(const CodebookModel &model, const QString &fileName, QString *error)
{
    // The extension is set here again, so the file written can differ from fileName.
    return SaveScrambledList(model.CodebookLines(true), CodebookLibraryFileName(fileName, 1), error);
}
