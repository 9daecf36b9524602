#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QSize>
#include <QString>

#include <functional>

class QPainter;

// Windows metafiles (WMF and EMF) drawn with a QPainter: what is painted is recorded as filled and
// stroked polygons and as texts (kept as texts, with their font), then written as metafile records.
// Pictures painted into a metafile are left out.

enum class MetafileKind { Wmf, Emf };

struct MetafileOp
{
    enum class Kind { Shape, Text };
    Kind kind = Kind::Shape;
    // Shape: polygons in device pixels, filled with brush (invalid: not filled), outlined with pen
    // (invalid: no outline); closed outlines are polygons, open ones polylines.
    QList<QPolygonF> polygons;
    QList<bool> closed;
    QColor brush;
    QColor pen;
    int penWidth = 1;
    bool winding = false;
    // Text: drawn from its baseline's left end.
    QPointF origin;
    QString text;
    QString family;
    int pixelHeight = 12;
    bool bold = false;
    bool italic = false;
    QList<int> advances;   // per UTF-16 unit, in pixels
};

// Records what paint draws on a surface of size pixels (96 per inch).
QList<MetafileOp> RecordMetafile(QSize size, const std::function<void(QPainter &)> &paint);

// Writes the recorded drawing as a metafile of that kind; the file is replaced only when written whole.
bool WriteMetafileOps(MetafileKind kind, QSize size, const QList<MetafileOp> &ops, const QString &fileName,
                      QString *error = nullptr);
// RecordMetafile then WriteMetafileOps.
bool WriteMetafile(MetafileKind kind, QSize size, const std::function<void(QPainter &)> &paint,
                   const QString &fileName, QString *error = nullptr);

// The two writers (metafile_emf.cpp, metafile_wmf.cpp): write to path, false on failure.
bool WriteEmfRecords(QSize size, const QList<MetafileOp> &ops, const QString &path);
bool WriteWmfRecords(QSize size, const QList<MetafileOp> &ops, const QString &path);
