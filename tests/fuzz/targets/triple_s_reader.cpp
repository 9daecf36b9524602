// The Triple-S reader: a survey definition (XML) followed by its fixed-width data lines. Whatever the
// definition says, a definition that passes the checks gives at most the fields a case table holds, and
// every data line gives one value per field.

#include "fuzz_support.h"

#include "exchange/import/text_lines.h"
#include "exchange/import/triple_s.h"

#include <QBuffer>

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzStartApplication(argc, argv, true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // The definition ends with its root's end tag; the data lines follow it.
    const QByteArray input = FuzzBytes(data, size);
    const qsizetype end = input.indexOf("</sss>");
    const QByteArray definitionText = end < 0 ? input : input.first(end + 6);
    QByteArray dataText = end < 0 ? QByteArray() : input.sliced(end + 6);

    TripleSDefinition definition = ReadTripleSDefinition(definitionText);
    if (!definition.valid || !CheckTripleSVariables(definition.variables).isEmpty())
        return 0;
    QBuffer buffer(&dataText);
    buffer.open(QIODevice::ReadOnly);
    TextLineReader reader(&buffer);
    QList<TripleSTextMeasure> measures(definition.variables.size());
    QString line;
    while (reader.next(line)) {
        for (qsizetype v = 0; v < definition.variables.size(); ++v) {
            if (definition.variables.at(v).kind == u'C') {
                const QString text = TripleSText(definition.variables.at(v), line);
                measures[v].characters = std::max(measures[v].characters, int(text.size()));
                measures[v].bytes = std::max(measures[v].bytes, int(text.toUtf8().size()));
            }
        }
    }
    QString error;
    const QList<TripleSField> fields = TripleSFields(definition.variables, measures, &error);
    if (fields.size() > 2029 || (fields.isEmpty() && !error.isEmpty() && definition.variables.size() < 100))
        std::abort();
    if (!reader.rewind())
        std::abort();
    while (reader.next(line)) {
        const QVariantList values = TripleSCaseValues(fields, line);
        if (values.size() != fields.size())
            std::abort();
        for (qsizetype f = 0; f < fields.size(); ++f) {
            // A text field was sized by the longest value of its column.
            const TripleSField &field = fields.at(f);
            if (field.variable.kind == NewVariableKind::Text && values.at(f).toString().toUtf8().size() > field.variable.width)
                std::abort();
        }
    }
    return 0;
}
