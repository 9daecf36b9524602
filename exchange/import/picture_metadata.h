#pragma once

#include <QString>

// The descriptive metadata of a picture file (EXIF, XMP and IPTC, read with libexiv2): the items the
// document import stores for each picture case. Items the picture lacks are empty; numbers are given
// as text in the C locale ("3", "2.2945", "-0.1275").
struct PictureMetadata
{
    QString title;
    QString subject;
    QString author;
    QString comments;
    QString tags;          // keywords joined by "; "
    QString cameraMake;
    QString cameraModel;
    QString rating;        // 0 to 5
    QString longitude;     // decimal degrees, west negative
    QString latitude;      // decimal degrees, south negative

    // The item by the name the import options use ("Title", "Subject", "Author", "Comments", "Tags",
    // "Camera Make", "Camera Model", "Rating", "Longitude", "Latitude"); empty for any other name.
    QString item(const QString &name) const;
    bool isEmpty() const;
};

// Reads the metadata of a picture file. False (metadata empty) when the file is missing, larger than
// the reader takes, or no picture libexiv2 can read; a picture without metadata gives true and empty
// items. Texts are kept whole (a long one makes its variable long text).
bool ReadPictureMetadata(const QString &fileName, PictureMetadata *metadata);
