/*
 * Writes one picture.ini at a time into a temporary project folder and checks what the picture
 * loader draws from it or refuses. The fixture supplies the rest of the project in memory, so the
 * loader's checks against variables, cases and codes have something to meet. One test reads a
 * valid file in detail and then removes it; the other runs a table of faulty files.
 */
#include "samples/sample_picture.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class SamplePictureSources : public testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, so no test goes on without a
        // folder.
        ASSERT_TRUE(dir.isValid());
        project.folder = dir.path();
        SampleVariable name;
        name.name = u"NAME"_s;
        project.variables = {name};
        // Two cases make Case=2 the last valid number and Case=3 the first one out of range.
        project.cases = {SampleCase{}, SampleCase{}};
        SampleCodebookItem code;
        code.name = u"Joy"_s;
        SampleCodebookItem category;
        category.name = u"Feelings"_s;
        category.category = true;
        project.codebook = {category, code};
    }

    bool load(const QByteArray &ini, QString *error)
    {
        QFile file(dir.filePath(u"picture.ini"_s));
        if (!file.open(QIODevice::WriteOnly) || file.write(ini) != ini.size())
            return false;
        // Closing flushes the buffered text; without it the loader could read an incomplete file.
        file.close();
        return LoadSamplePictures(project, &pictures, error);
    }

    QTemporaryDir dir;
    SampleProject project;
    QList<SamplePicture> pictures;
};

TEST_F(SamplePictureSources, APictureIsDrawnWithItsAreas)
{
    QString error;
    ASSERT_TRUE(load("[Plan]\nVariable=plan\nCase=2\nSize=40,30\nBackground=#102030\n"
                     "Shape1=rect 10,10,5,5 #FF0000\nArea1=1,2,30,20 | Joy\nArea2=0,0,5,5 | Joy | 3 | a note\n",
                     &error))
        << error.toStdString();
    ASSERT_EQ(pictures.size(), 1);
    const SamplePicture &picture = pictures.first();
    // The file says "plan", so the loader has to turn variable names into capitals.
    EXPECT_EQ(picture.variable, u"PLAN"_s);
    // Case counts from 1 in the file and from 0 in the result: Case=2 becomes index 1.
    EXPECT_EQ(picture.caseIndex, 1);
    EXPECT_EQ(picture.image.size(), QSize(40, 30));
    EXPECT_EQ(picture.image.pixel(0, 0), qRgb(0x10, 0x20, 0x30));
    // A rect shape is a position and a size: 10,10,5,5 covers pixels 10 to 14 each way, so 12,12
    // lies inside it and 0,0 above still shows the background.
    EXPECT_EQ(picture.image.pixel(12, 12), qRgb(255, 0, 0));
    ASSERT_EQ(picture.areas.size(), 2);
    // An area with no memo type field gets -1, which keeps it apart from a type that was given.
    EXPECT_EQ(picture.areas.at(0).memoType, -1);
    EXPECT_EQ(picture.areas.at(1).memoType, 3);
    EXPECT_EQ(picture.areas.at(1).comment, u"a note"_s);

    // The list still holds the plan from the first load, so the checks below also show that a load
    // without the file empties it.
    QFile::remove(dir.filePath(u"picture.ini"_s));
    EXPECT_TRUE(LoadSamplePictures(project, &pictures, &error));   // no picture.ini: no pictures
    EXPECT_TRUE(pictures.isEmpty());
}

TEST_F(SamplePictureSources, MistakesAreRefusedNamingTheirKey)
{
    struct Case { const char *name; QByteArray lines; const char *key; };
    // A valid start, so that the one line added to it is the only possible reason for the refusal.
    const QByteArray head = "[Plan]\nVariable=PLAN\nCase=1\nSize=40,30\nBackground=#102030\n";
    const Case cases[] = {
        {"variable taken", "[Plan]\nVariable=NAME\nCase=1\nSize=40,30\nBackground=#102030\n", "Variable"},
        {"case beyond", "[Plan]\nVariable=PLAN\nCase=3\nSize=40,30\nBackground=#102030\n", "Case"},
        {"no size", "[Plan]\nVariable=PLAN\nCase=1\nBackground=#102030\n", "Size"},
        {"bad colour", "[Plan]\nVariable=PLAN\nCase=1\nSize=40,30\nBackground=blue\n", "Background"},
        {"unknown shape", head + "Shape1=star 1,1,2,2 #FFFFFF\n", "Shape1"},
        {"area outside", head + "Area1=0,0,41,10 | Joy\n", "Area1"},
        {"area reversed", head + "Area1=10,10,5,20 | Joy\n", "Area1"},
        {"category as code", head + "Area1=0,0,5,5 | Feelings\n", "Area1"},
        {"memo type", head + "Area1=0,0,5,5 | Joy | 7 | note\n", "Area1"},
    };
    // An area is two corners, unlike a shape: 10,10,5,20 is reversed because 5 lies left of 10,
    // and 0,0,41,10 leaves a picture 40 wide.
    for (const Case &c : cases) {
        QString error;
        EXPECT_FALSE(load(c.lines, &error)) << c.name;
        // The colon ties the match to the key as the message names it, not to the same word
        // elsewhere in the text.
        EXPECT_TRUE(error.contains(QString::fromLatin1(c.key) + u':')) << c.name << ": " << error.toStdString();
    }
}

} // namespace
