// Coverage counted from a document read flat against the same document read into the document model: the
// same codings, document words and covered words under every scope, for made documents, the RTF fixtures
// and the sample projects; and a count over a case table that reads flat what it can and the rest into the
// model, with the same result as the model alone.

#include "analysis/coding_frequency.h"

#include "platform/richtext/document_formats.h"
#include "platform/richtext/flat_document.h"
#include "platform/richtext/rich_text_document.h"
#include "platform/table/dbf_table.h"
#include "platform/table/table_files.h"
#include "samples/sample_builder.h"
#include "samples/sample_project.h"
#include "support/coded_rtf_maker.h"
#include "support/qt_printers.h"
#include "support/state_scope.h"
#include "support/test_environment.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Checks that codings counted from RTF read flat equal those counted from the document model. A
// helper reads the same bytes both ways and compares codes, document words and covered words under
// each scope returned here; made documents, RTF fixtures and sample projects are passed through
// it. The last test runs a count over a case table, where the way of reading is chosen per
// document, and compares its totals with counts from the model alone. The scopes differ in coder,
// in whether others' codings are seen, in hidden codes, and in the second one's grouping of B and
// C.
QList<FrequencyScope> Scopes()
{
    FrequencyScope own;
    own.coder = u"Tulip"_s;
    own.viewOthers = false;
    FrequencyScope all;
    all.coder = u"Tulip"_s;
    all.hiddenCodes = {u"H"_s};
    all.virtualGroups = {u"B\tGroup"_s, u"C\tGroup"_s};
    FrequencyScope other;
    other.coder = u"Rose"_s;
    other.viewOthers = false;
    other.hiddenCodes = {u"A"_s};
    return {own, all, other};
}

// A hash has no fixed iteration order. The map is ordered by key, so equal counts are also walked
// in the same order.
QMap<QString, double> Sorted(const QHash<QString, double> &hash)
{
    QMap<QString, double> sorted;
    for (auto it = hash.cbegin(); it != hash.cend(); ++it)
        sorted.insert(it.key(), it.value());
    return sorted;
}

// Counts rtf both ways under every scope. Returns whether the flat reading answered.
bool ExpectSameCounts(const QByteArray &rtf)
{
    // A document the flat reading declines is not compared at all. The caller decides whether that
    // is a failure.
    const std::optional<FlatDocument> flat = ReadFlatDocument(rtf);
    if (!flat)
        return false;
    RichTextDocument model;
    const RtfReadResult read = LoadDocument(&model, rtf, DocumentFormat::Auto);
    EXPECT_TRUE(read.ok && read.complete) << read.message.toStdString();
    for (const FrequencyScope &scope : Scopes()) {
        SCOPED_TRACE(scope.coder.toStdString());
        // Codes and word counts must agree with coverage off as well as on, which makes six
        // comparisons for each document.
        for (const bool coverage : {false, true}) {
            const DocumentCodings expected = TextDocumentCodings(&model, scope, coverage);
            const DocumentCodings counted = TextDocumentCodings(*flat, scope, coverage);
            EXPECT_EQ(counted.codes, expected.codes);
            EXPECT_EQ(counted.documentWords, expected.documentWords);
            EXPECT_EQ(Sorted(counted.covered), Sorted(expected.covered));
        }
    }
    // True says only that the flat reading answered. Differences are recorded by the EXPECTs
    // above, so a caller that wants to stop on them must ask HasFailure().
    return true;
}

TEST(FlatCoverage, MadeDocumentsCountAsInTheModel)
{
    int codings = 0;
    for (quint32 seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE(seed);
        const QByteArray rtf = CodedRtfMaker::Document(seed);
        ASSERT_TRUE(ExpectSameCounts(rtf)) << rtf.constData();
        // Ends at the first seed that differs, so that one fault is not reported for up to 300
        // documents.
        if (HasFailure())
            return;
        FrequencyScope scope;
        scope.coder = u"Tulip"_s;
        // The optional is used unchecked because the ASSERT above has just shown that these same
        // bytes are read flat. The size is the number of entries in covered, not the number of
        // words.
        codings += int(TextDocumentCodings(*ReadFlatDocument(rtf), scope, true).covered.size());
    }
    // Guards against agreement on nothing: with 300 documents, a sum above 300 means more than one
    // covered entry per document on average.
    EXPECT_GT(codings, 300) << "the made documents hold codings that cover words";
}

TEST(FlatCoverage, FixturesAndSampleDocumentsCountAsInTheModel)
{
    StateScope state;
    // Fixtures may be declined by the flat reading, so its answer is dropped here; those it does
    // read must still match the model. The sample documents further down have to be read flat.
    for (QDirIterator it(TestDataFolder(), {u"*.rtf"_s}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString path = it.next();
        SCOPED_TRACE(path.toStdString());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        (void)ExpectSameCounts(file.readAll());
    }
    for (const char *sample : {"interviews_on_work", "community_garden"}) {
        SampleProject project;
        QString error;
        const QString folder = QDir(TestDataFolder()).filePath(u"../../samples/"_s + QString::fromUtf8(sample));
        ASSERT_TRUE(LoadSampleProject(folder, &project, &error)) << error.toStdString();
        // One id source serves all documents of a project, so the ids a document gets can depend
        // on the documents built before it.
        SampleIdSource ids(project.seed);
        for (const SampleDocument &document : std::as_const(project.documents)) {
            QByteArray rtf;
            QStringList names;
            ASSERT_TRUE(SampleDocumentRtf(project, document, ids, &rtf, &names, &error)) << error.toStdString();
            SCOPED_TRACE(rtf.left(200).toStdString());
            EXPECT_TRUE(ExpectSameCounts(rtf)) << "the documents the program writes are read flat";
        }
    }
}

// A case table whose documents are read flat, read into the model, or not read at all.
TEST(FlatCoverage, CountOverCasesIsTheModelsWhicheverWayEachDocumentIsRead)
{
    // Six cases. The two made documents are read flat, the hidden text and the table go to the
    // model, and the HTML and the last RTF hold no codings and are not read.
    const QList<QByteArray> documents = {
        CodedRtfMaker::Document(7),
        "{\\rtf1 {\\*\\bkmkstart A:45000&Tulip%^A1-000}one {\\v hidden} two{\\*\\bkmkend A:45000&Tulip%^A1-000}}",
        "{\\rtf1 \\trowd\\cellx900\\intbl {\\*\\bkmkstart B:45000&Tulip%^A2-000}cell{\\*\\bkmkend B:45000&Tulip%^A2-000}"
        "\\cell\\row after}",
        "<html><body>no codings</body></html>",
        CodedRtfMaker::Document(8),
        "{\\rtf1 no codings}",
    };
    QTemporaryDir dir;
    QString error;
    ASSERT_TRUE(CreateTable(dir.filePath(u"cases.dbf"_s), u"DOC,BINARY,10,0;"_s, &error)) << error.toStdString();
    DbfTable table;
    ASSERT_TRUE(table.open(dir.filePath(u"cases.dbf"_s)));
    for (const QByteArray &document : documents) {
        ASSERT_TRUE(table.append());
        ASSERT_TRUE(table.setBlob(0, document));
        ASSERT_TRUE(table.post());
    }
    // Group is counted as a code of its own because the second scope puts B and C into it.
    QList<FrequencyCode> codes;
    for (const QString &code : {u"A"_s, u"B"_s, u"C"_s, u"H"_s, u"Group"_s})
        codes.append({u"\\"_s, code, QString()});
    for (const FrequencyScope &scope : Scopes()) {
        SCOPED_TRACE(scope.coder.toStdString());
        // A new counter for each scope, since totals would otherwise add up across the scopes.
        FrequencyCounter counter(codes);
        CodingFrequencySetup setup;
        setup.table = &table;
        setup.documents = {{u"DOC"_s, false}};
        setup.coverage = true;
        setup.scope = scope;
        const CodingFrequencyResult result = RunCodingFrequency(counter, setup);
        // Four of the six cases contain a coding: the two made documents, the hidden text and the
        // table.
        EXPECT_EQ(result.documentsRead, 4);
        EXPECT_EQ(result.documentsModelled, 2) << "the hidden text and the table are read into the model";
        EXPECT_EQ(result.casesWithErrors, 0);

        // The same cases counted from the model alone.
        FrequencyCounter expected(codes);
        // One model serves all documents, so each load has to replace the text and marks of the
        // one before; leftovers would show as extra counts.
        RichTextDocument model;
        for (const QByteArray &document : documents) {
            QList<DocumentCodings> codings;
            // Leaves out the same two documents that the run above does not read.
            if (document.contains("bkmkstart")) {
                ASSERT_TRUE(LoadDocument(&model, document, DocumentFormat::Auto).complete);
                codings.append(TextDocumentCodings(&model, scope, true));
            }
            // Added even when codings is empty, so that both counters have seen the same six
            // cases.
            expected.addCase(codings);
        }
        EXPECT_EQ(counter.totals().words, expected.totals().words);
        EXPECT_EQ(counter.totals().codings, expected.totals().codings);
        EXPECT_EQ(FrequencyCells(counter, true, false), FrequencyCells(expected, true, false));
    }
}

} // namespace
