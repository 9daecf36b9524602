// Paragraphs and sentences cut from a document read flat against the same document read into the document
// model: the same paragraph texts and positions, and a retrieval over cases whose documents are read flat
// finds the same hits at the same places as over the same documents read into the model.

#include "analysis/hit_columns.h"
#include "analysis/text_retrieval.h"
#include "analysis/text_units.h"

#include "platform/richtext/document_formats.h"
#include "platform/richtext/flat_document.h"
#include "platform/richtext/rich_text_document.h"
#include "support/coded_rtf_maker.h"
#include "support/qt_printers.h"
#include "support/state_scope.h"

#include <QTextBlock>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(FlatParagraphs, UnitTextsAndPositionsAreTheModels)
{
    for (quint32 seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE(seed);
        const QByteArray rtf = CodedRtfMaker::Document(seed);
        const std::optional<FlatDocument> flat = ReadFlatDocument(rtf);
        ASSERT_TRUE(flat);
        RichTextDocument model;
        ASSERT_TRUE(LoadDocument(&model, rtf, DocumentFormat::Auto).complete);
        const QList<int> starts = flat->paragraphStarts();
        ASSERT_EQ(starts.size(), model.blockCount());
        int paragraph = 0;
        for (QTextBlock block = model.begin(); block.isValid(); block = block.next(), ++paragraph) {
            std::vector<int> expected;
            std::vector<int> positions;
            EXPECT_EQ(ParagraphUnitText(*flat, starts.at(paragraph), &positions), ParagraphUnitText(block, &expected));
            EXPECT_EQ(positions, expected);
        }
        if (HasFailure())
            return;
    }
}

// Cases held in memory, each with one document in DOC.
class MemoryCases : public RetrievalCaseSource
{
public:
    explicit MemoryCases(QList<QByteArray> documents) : m_documents(std::move(documents)) {}
    int caseCount() override { return int(m_documents.size()); }
    bool first() override { return (m_at = 0) < m_documents.size(); }
    bool next() override { return ++m_at < m_documents.size(); }
    int recordNumber() const override { return int(m_at) + 1; }
    QByteArray document(const QString &) const override { return m_documents.at(m_at); }
    QString description() const override { return u"case %1"_s.arg(m_at + 1); }
    QString variableText(const QString &) const override { return QString(); }

private:
    QList<QByteArray> m_documents;
    qsizetype m_at = 0;
};

// The document with an empty field before its end: the model reads it as it reads the document, the flat
// reading declines it.
QByteArray ForModel(QByteArray rtf)
{
    rtf.insert(rtf.lastIndexOf('}'), "{\\field}");
    return rtf;
}

TEST(FlatParagraphs, RetrievalFindsTheModelsHitsAtTheModelsPlaces)
{
    StateScope state;
    QList<QByteArray> flat;
    QList<QByteArray> modelled;
    for (quint32 seed = 1; seed <= 60; ++seed) {
        const QByteArray rtf = CodedRtfMaker::Document(seed);
        flat.append(rtf);
        modelled.append(ForModel(rtf));
        ASSERT_TRUE(ReadFlatDocument(flat.last()));
        ASSERT_FALSE(ReadFlatDocument(modelled.last()));
    }
    // Documents the model reads whichever way a case is read, and an empty one.
    for (const QByteArray &rtf : {QByteArray("{\\rtf1 the family{\\v hidden} work\\par}"), QByteArray("{\\rtf1}"),
                                  QByteArray("the family, as plain text")}) {
        flat.append(rtf);
        modelled.append(rtf);
    }
    struct Run
    {
        const char *name;
        RetrievalUnit unit;
        QString expression;
        bool uncodedOnly;
    };
    const Run runs[] = {
        {"paragraphs_one_term", RetrievalUnit::Paragraphs, u"family"_s, false},
        {"paragraphs_pair", RetrievalUnit::Paragraphs, u"the AND work"_s, false},
        {"paragraphs_all", RetrievalUnit::Paragraphs, QString(), false},
        {"paragraphs_uncoded", RetrievalUnit::Paragraphs, u"the"_s, true},
        {"sentences_one_term", RetrievalUnit::Sentence, u"interview"_s, false},
        {"sentences_all_uncoded", RetrievalUnit::Sentence, QString(), true},
    };
    for (const Run &run : runs) {
        SCOPED_TRACE(run.name);
        TextRetrievalRequest request;
        request.unit = run.unit;
        request.documents = {u"DOC"_s};
        request.expression = run.expression;
        request.retrieveAll = run.expression.isEmpty();
        request.uncodedOnly = run.uncodedOnly;
        request.coder = u"Tulip"_s;
        request.viewOtherCodings = false;
        request.columns = UnitColumnKeys(run.unit);
        MemoryCases flatCases(flat);
        MemoryCases modelCases(modelled);
        const TextRetrievalResult found = RunTextRetrieval(request, flatCases);
        const TextRetrievalResult expected = RunTextRetrieval(request, modelCases);
        ASSERT_TRUE(found.prepared && expected.prepared);
        EXPECT_EQ(found.documentsRead, expected.documentsRead);
        EXPECT_GT(found.hits.size(), 0);
        ASSERT_EQ(found.hits.size(), expected.hits.size());
        for (qsizetype i = 0; i < found.hits.size(); ++i) {
            EXPECT_EQ(found.hits.at(i).locator, expected.hits.at(i).locator) << i;
            EXPECT_EQ(found.hits.at(i).unitText(), expected.hits.at(i).unitText()) << i;
            EXPECT_EQ(found.hits.at(i).cells, expected.hits.at(i).cells) << i;
        }
    }
}

} // namespace
