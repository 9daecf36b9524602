// The texts of a project beside its case table: the variable structure (".STR"), the value labels
// (".VLB") and the codebook of the settings file (".nvj"). The input holds them one after the other,
// separated by lines "--VLB--" and "--NVJ--". What is read is saved and read again to the same
// variables, labels and codebook.

#include "fuzz_support.h"

#include "platform/rtl/rtl.h"
#include "platform/table/dbf_table.h"
#include "platform/table/table_files.h"
#include "store/coding/codebook_model.h"
#include "store/coding/codebook_storage.h"
#include "store/project/project_state.h"
#include "store/project/variables.h"

#include <QDir>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

// The case table the texts describe: made once, kept for every input.
QString caseTable()
{
    static QTemporaryDir folder;
    static QString table;
    if (table.isEmpty()) {
        table = folder.filePath(QStringLiteral("TesseraProj.DBF"));
        QString error;
        if (!CreateTable(table,
                         QStringLiteral("R3C_N0,C,10,0,NULL;NAME,C,20,0,NULL;AGE,I,1,0,NULL;SCORE,DOUBLE,8,2,NULL;"
                                        "OK,L,1,0,NULL;BORN,D,8,0,NULL;NOTE,M,10,0,NULL;DOC,BINARY,10,0;"),
                         &error))
            std::abort();
    }
    return table;
}

struct Texts
{
    QList<QStringList> labels;
    QStringList descriptions;
};

// A label held as "<code><TAB><label>" (as it is while edited) is written quoted; compared that way.
QString quotedLabel(const QString &line)
{
    const qsizetype tab = line.indexOf(QLatin1Char('\t'));
    if (tab < 0 || line.left(tab).contains(QLatin1Char('=')))
        return line;
    return line.left(tab) + QStringLiteral(" = '") + Trim(line.mid(tab + 1)) + QLatin1Char('\'');
}

Texts readVariables(DbfTable &table)
{
    Texts texts;
    QStringList problems;
    (void)LoadVarStructure(table, &problems);
    (void)LoadValueLabels();
    for (const VariableInfo &info : std::as_const(VariableList)) {
        QStringList labels;
        for (const QString &line : info.ValueLabels)
            labels.append(quotedLabel(line));
        texts.labels.append(labels);
        texts.descriptions.append(info.ShortDescription + QLatin1Char('|') + info.LongDescription);
    }
    return texts;
}

QStringList outline(const CodebookModel &model)
{
    QStringList lines;
    for (int i = 0; i < model.count(); ++i)
        lines.append(QString::number(model.level(i)) + QLatin1Char(' ') + model.item(i).text);
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzStartApplication(argc, argv, true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray input = FuzzBytes(data, size);
    const qsizetype labelsAt = input.indexOf("--VLB--\n");
    const qsizetype settingsAt = input.indexOf("--NVJ--\n", std::max<qsizetype>(labelsAt, 0));
    const QByteArray structure = labelsAt < 0 ? input : input.left(labelsAt);
    const QByteArray labels = labelsAt < 0 ? QByteArray() : input.mid(labelsAt + 8, settingsAt < 0 ? -1 : settingsAt - labelsAt - 8);
    const QByteArray settings = settingsAt < 0 ? QByteArray() : input.mid(settingsAt + 8);

    DataFile = caseTable();
    if (!FuzzWriteFile(StructureFile(), structure) || !FuzzWriteFile(ValueLabelFile(), labels))
        return 0;
    DbfTable table;
    if (!table.open(DataFile))
        std::abort();
    const Texts first = readVariables(table);
    if (!SaveVarStructure() || !SaveValueLabels())
        std::abort();
    const Texts second = readVariables(table);
    if (first.labels != second.labels || first.descriptions != second.descriptions)
        std::abort();
    table.close();

    const QString settingsFile = QDir(FuzzScratchFolder()).filePath(QStringLiteral("TesseraProj.nvj"));
    if (!FuzzWriteFile(settingsFile, settings))
        return 0;
    CodebookModel model;
    if (!LoadCodebook(settingsFile, model, false))
        return 0;
    const QStringList read = outline(model);
    if (!SaveCodebook(model, settingsFile))
        return 0;
    CodebookModel again;
    if (!LoadCodebook(settingsFile, again, false) || outline(again) != read)
        std::abort();
    return 0;
}
