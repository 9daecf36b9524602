/*
 * Imports a text file that carries descriptions and value labels ahead of its tab-separated data.
 * The decoded text is split at the data marker; the data go to the delimited import, and the
 * structure lines wait in a callback that import is given for adjusting its variables. The
 * descriptions and labels are therefore matched against variables the delimited import has made,
 * not used to create any.
 */
#include "exchange/import/combined_text_file.h"

#include "exchange/import/delimited_reader.h"
#include "store/text/text_routines.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

struct CombinedTextFileText
{
    Q_DECLARE_TR_FUNCTIONS(CombinedTextFile)
};

const QString DataMarker = u"[Tessera_Data]"_s;
// Left without its closing bracket so that it matches a line with any section name.
const QString SectionMarker = u"[Tessera_"_s;

} // namespace

// Splits at the first marker found. Without a marker the whole text counts as structure and the
// data are empty.
CombinedTextParts SplitCombinedText(const QString &text)
{
    CombinedTextParts parts;
    qsizetype dataStart = text.size();
    const qsizetype marker = text.indexOf(DataMarker);
    QStringView head(text);
    if (marker >= 0) {
        // The data begin on the line after the marker's, taken as they stand (quoted cells may hold empty
        // lines).
        qsizetype lineEnd = marker;
        // Skips whatever follows the marker on its line, then exactly one line break, be it CR LF,
        // LF or CR; an empty line after that already belongs to the data.
        while (lineEnd < text.size() && text.at(lineEnd) != u'\n' && text.at(lineEnd) != u'\r')
            ++lineEnd;
        if (lineEnd < text.size() && text.at(lineEnd) == u'\r')
            ++lineEnd;
        if (lineEnd < text.size() && text.at(lineEnd) == u'\n')
            ++lineEnd;
        dataStart = lineEnd;
        head = QStringView(text).left(marker);
    }
    QList<QStringView> lines = head.split(QRegularExpression(u"\r\n|\r|\n"_s));
    // The head stops right before the marker, so its last piece is what precedes the marker on
    // that line, an empty piece when the marker starts the line.
    if (marker >= 0 && !lines.isEmpty())
        lines.removeLast();   // the marker's own line
    for (const QStringView line : std::as_const(lines)) {
        if (!line.trimmed().isEmpty() && !line.contains(SectionMarker))
            parts.structure << line.toString();
    }
    parts.data = text.mid(dataStart);
    return parts;
}

// Turns "1:low;2:high" into "1 = 'low'" and "2 = 'high'". Only the code is trimmed; the label
// keeps its blanks and any further colon, so "3:a:b" gives "3 = 'a:b'".
QStringList CombinedValueLabels(const QString &field)
{
    QStringList labels;
    const QStringList pairs = field.split(u';');
    for (const QString &pair : pairs) {
        const qsizetype colon = pair.indexOf(u':');
        if (colon < 0)
            continue;
        const QString code = pair.left(colon).trimmed();
        if (code.isEmpty())
            continue;
        labels << code + u" = '"_s + pair.mid(colon + 1) + u'\'';
    }
    return labels;
}

void ApplyCombinedStructure(const QStringList &structure, QList<NewVariable> &variables)
{
    for (const QString &line : structure) {
        const QString key = TabField(line, 1);
        if (key.isEmpty())
            continue;
        NewVariable *variable = nullptr;
        for (NewVariable &candidate : variables) {
            // The name is compared with the key in capitals, the description with the key exactly
            // as written; the first variable that matches either way is taken.
            if (candidate.name == key.toUpper() || candidate.description == key) {
                variable = &candidate;
                break;
            }
        }
        if (!variable)
            continue;
        // This replaces the text the key may have matched, so a later line can find the variable
        // by its old header no more, only by name or new description. An empty labels field keeps
        // the labels already there.
        variable->description = TabField(line, 2);
        const QString labels = TabField(line, 3);
        if (!labels.isEmpty())
            variable->valueLabels = CombinedValueLabels(labels);
    }
}

bool IsCombinedTextFile(const QString &path)
{
    // Only the part after the last dot counts: "a.NRJS" matches, "a.nrjs.txt" does not.
    return QFileInfo(path).suffix().compare(u"nrjs"_s, Qt::CaseInsensitive) == 0;
}

DelimitedImportResult ImportCombinedText(const QString &file, const QString &workFolder)
{
    QFile input(file);
    if (!QFileInfo(file).isFile() || !input.open(QIODevice::ReadOnly)) {
        DelimitedImportResult result;
        result.error = CombinedTextFileText::tr("The file %1 cannot be read: %2").arg(file, input.errorString());
        return result;
    }
    const CombinedTextParts parts = SplitCombinedText(DecodeImportText(input.readAll()));
    DelimitedOptions options = DelimitedOptionsFor(file, true);
    // Holds parts by reference, so the callback must not be run after this function returns.
    options.adjustVariables = [&parts](QList<NewVariable> &variables) {
        ApplyCombinedStructure(parts.structure, variables);
    };
    return ImportDelimitedText(parts.data, workFolder, options);
}
