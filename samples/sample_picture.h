#pragma once

#include "samples/sample_project.h"

#include <QImage>
#include <QList>
#include <QString>

class TDM;
class SampleIdSource;

// The pictures of a sample's image variables, drawn when the sample is built from picture.ini in the
// sample folder (optional). One section per picture:
//
//   Variable     the image variable, added after the variables of variables.ini
//   Description  its description
//   Case         the case (1-based line of cases.txt) whose variable holds the picture
//   Size         width,height in pixels
//   Background   #RRGGBB
//   Shape1 ...   drawn in order: "rect x,y,w,h #fill [#outline]", "ellipse x,y,w,h #fill [#outline]",
//                "line x1,y1,x2,y2 #colour width", "text x,y #colour size words"
//   Area1 ...    the area codings: "left,top,right,bottom | code [| memo type | comment]"

struct SamplePictureArea
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    QString code;
    int memoType = -1;   // -1: no comment
    QString comment;
};

struct SamplePicture
{
    QString variable;
    QString description;
    int caseIndex = 0;   // 0-based
    QImage image;
    QList<SamplePictureArea> areas;
};

// Reads and draws the pictures of the sample; none without picture.ini. False with a message naming the
// file, section and key of the first problem (an unknown shape, a code not in the codebook, a case or
// area outside its range).
[[nodiscard]] bool LoadSamplePictures(const SampleProject &project, QList<SamplePicture> *pictures, QString *error);

// Gives the built variables their descriptions and marks them as image variables.
[[nodiscard]] bool DescribeSamplePictures(const QList<SamplePicture> &pictures, QString *error);

// Stores the pictures as rows of the open side database (as bitmaps, keys drawn from the ids' seed) with
// their area codings, and writes each picture's reference into its case.
[[nodiscard]] bool StoreSamplePictures(const SampleProject &project, const QList<SamplePicture> &pictures, TDM &module,
                                       SampleIdSource &ids, QString *error);
