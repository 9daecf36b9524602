// The RIS reader: reference files of any shape. The scan measures every record the import reads again,
// so every value fits the variable made for it: text within its width in bytes, whole numbers in whole-
// number variables.

#include "fuzz_support.h"

#include "exchange/import/ris_file.h"
#include "exchange/import/text_lines.h"

#include <QBuffer>

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzStartApplication(argc, argv, false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    QByteArray text = FuzzBytes(data, size);
    const RisScan scan = ScanRisText(text);
    if (!scan.ok)
        return 0;
    // Every kind found, the two options taken from the input's first byte.
    const RisOptions options{scan.found(), size > 0 && (data[0] & 1), size > 0 && (data[0] & 2)};
    const QList<NewVariable> variables = RisVariables(scan, options);
    QBuffer buffer(&text);
    buffer.open(QIODevice::ReadOnly);
    TextLineReader lines(&buffer);
    RisRecordReader records;
    qint64 count = 0;
    const auto check = [&] {
        ++count;
        const QVariantList values = RisCaseValues(records.record(), scan, options);
        if (values.size() != variables.size())
            std::abort();
        for (qsizetype i = 0; i < values.size(); ++i) {
            const QVariant &value = values.at(i);
            const NewVariable &variable = variables.at(i);
            if (variable.kind == NewVariableKind::Text && value.toString().toUtf8().size() > variable.width)
                std::abort();
            if (variable.kind == NewVariableKind::Integer && !value.isNull() && value.typeId() != QMetaType::Int)
                std::abort();
        }
    };
    QString line;
    while (lines.next(line)) {
        if (records.addLine(line))
            check();
    }
    if (records.finish())
        check();
    if (count != scan.records)
        std::abort();
    return 0;
}
