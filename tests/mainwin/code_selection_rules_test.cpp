#include "mainwin/code_selection_rules.h"

#include "platform/rtl/markers.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString Bar(Marker::BrokenBar);

QString coding(const QString &code, const QString &coder, const QString &id)
{
    return code + u":45000&"_s + coder + u"%"_s + id + u"-000"_s + Bar;
}

// The documents of a small project: (record number, the names of one document's codings).
struct Document
{
    int record;
    QStringList names;
};

QStringList countAndChoose(const QList<Document> &documents, const FrequencyScope &scope, FrequencyType type,
                           int minimum)
{
    FastStringList freq;
    ResetFrequencyList(freq);
    for (const Document &document : documents)
        CountRecordCodings(freq, document.record, document.names, scope);
    return CodesReachingMinimum(freq, type, minimum);
}

TEST(CodeFrequency, CountsCodingsAndCasesAsTheCoderMaySee)
{
    const FrequencyScope tulip{u"Tulip"_s, true, {}};
    const QList<Document> threeInTwo{
        {1, {coding(u"Stress"_s, u"Tulip"_s, u"^A"_s), coding(u"Stress"_s, u"Tulip"_s, u"^B"_s)}},
        {2, {coding(u"Stress"_s, u"Tulip"_s, u"^C"_s)}}};
    // One coding in each of two document variables of one case: 2 codings, 1 case.
    const QList<Document> twoVariables{{1, {coding(u"Hours"_s, u"Tulip"_s, u"^A"_s)}},
                                       {1, {coding(u"Hours"_s, u"Tulip"_s, u"^B"_s)}}};
    const QList<Document> otherCoder{{1, {coding(u"Stress"_s, u"Bob"_s, u"^A"_s), coding(u"Stress"_s, u"Bob"_s, u"^B"_s)}},
                                     {2, {coding(u"Stress"_s, u"Tulip"_s, u"^C"_s)}}};
    const QList<Document> grouped{{1, {coding(u"Stress"_s, u"Tulip"_s, u"^A"_s), coding(u"Hours"_s, u"Tulip"_s, u"^B"_s)}}};
    const struct {
        const char *what;
        QList<Document> documents;
        FrequencyScope scope;
        FrequencyType type;
        int minimum;
        QStringList expected;
    } cases[] = {
        {"3 codings in 2 cases, frequency 3", threeInTwo, tulip, FrequencyType::Frequency, 3, {u"Stress"_s}},
        {"3 codings in 2 cases, cases 3", threeInTwo, tulip, FrequencyType::CaseOccurrence, 3, {}},
        {"3 codings in 2 cases, cases 2", threeInTwo, tulip, FrequencyType::CaseOccurrence, 2, {u"Stress"_s}},
        {"two variables of one case, frequency 2", twoVariables, tulip, FrequencyType::Frequency, 2, {u"Hours"_s}},
        {"two variables of one case, cases 2", twoVariables, tulip, FrequencyType::CaseOccurrence, 2, {}},
        {"another coder's codings seen", otherCoder, tulip, FrequencyType::Frequency, 3, {u"Stress"_s}},
        {"another coder's codings without the right", otherCoder, {u"Tulip"_s, false, {}}, FrequencyType::Frequency,
         2, {}},
        {"a virtual group under its name", grouped,
         {u"Tulip"_s, true, {u"Stress\tWork"_s, u"Hours\tWork"_s}}, FrequencyType::Frequency, 2, {u"Work"_s}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(countAndChoose(c.documents, c.scope, c.type, c.minimum), c.expected) << c.what;
}

} // namespace
