/*
 * Checks that a codebook survives both forms it is kept in, the sample's text lines and the saved
 * settings file. The items parsed from each sample folder are the reference for the first model,
 * and that model is the reference for the one loaded from disk. Each folder is traced by its path,
 * so a failure tells which sample caused it.
 */
#include "samples_test_support.h"

#include "samples/sample_builder.h"
#include "store/coding/codebook_model.h"
#include "store/coding/codebook_storage.h"

#include <QTemporaryDir>

namespace {

using namespace Qt::StringLiterals;

// Every sample's codebook reads into the model, writes back the same lines, and reads again into the same
// tree through the project settings file.
TEST(SampleCodebooks, ReadWrittenAndReadAgainEqual)
{
    const QStringList folders = SampleFolders(SamplesTest::sourcesFolder());
    // With no folders the loop would run zero times and the test would pass without checking
    // anything.
    ASSERT_FALSE(folders.isEmpty());
    for (const QString &folder : folders) {
        SCOPED_TRACE(folder.toStdString());
        SampleProject project;
        QString error;
        ASSERT_TRUE(LoadSampleProject(folder, &project, &error)) << error.toStdString();
        const QStringList lines = SampleCodebookLines(project);

        CodebookModel model;
        model.ParseCodebook(lines, false);
        // Must be fatal: the loop below counts by the model, and a longer model would index past
        // the end of the source list.
        ASSERT_EQ(model.count(), project.codebook.size());
        for (int i = 0; i < model.count(); ++i) {
            const SampleCodebookItem &source = project.codebook.at(i);
            EXPECT_EQ(model.item(i).text, source.name);
            EXPECT_EQ(model.level(i), source.level);
            EXPECT_EQ(model.item(i).isCode(), !source.category);
            EXPECT_EQ(model.item(i).colour, source.colour);
            EXPECT_EQ(model.item(i).columns[DescriptionColumn], source.description);
        }
        EXPECT_EQ(model.CodebookLines(), lines);

        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString settings = dir.filePath(u"TesseraProj.nvj"_s);
        ASSERT_TRUE(SaveCodebook(model, settings, &error)) << error.toStdString();
        CodebookModel again;
        // The load is given a .DBF path that this test never creates; it has to find the settings
        // saved under the same base name in the same folder.
        ASSERT_TRUE(LoadCodebook(dir.filePath(u"TesseraProj.DBF"_s), again, false, &error)) << error.toStdString();
        ASSERT_EQ(again.count(), model.count());
        for (int i = 0; i < model.count(); ++i)
            EXPECT_EQ(again.item(i), model.item(i)) << i;
    }
}

} // namespace
