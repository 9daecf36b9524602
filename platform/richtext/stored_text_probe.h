#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringView>

// Tells from a stored document, without reading it into a document, that it cannot show a find text,
// so that a search over many cases reads only the documents that may hold it.
//
// The probe looks for the runs of ASCII letters and digits of the find text, in any case, in the
// letters and digits the stored document shows: for RTF the text outside the destinations the
// document reader passes over and outside hidden text, with "\'hh", "\uN" and the special characters
// read as the reader reads them. Where it cannot be sure (a document that is not RTF, a find text
// without such a run) it answers that the document may hold the text. It never answers no for a
// document the finder (text_finder.h) would find the text in.
class StoredTextProbe
{
public:
    // what: the find text with its escapes expanded.
    explicit StoredTextProbe(const QString &what);

    // The find text holds no run the probe can look for: every document may hold it.
    bool judgesNothing() const { return m_runs.isEmpty(); }
    // Whether the document stored as bytes (RTF, HTML or plain text) may show the find text.
    bool mayHold(QByteArrayView stored) const;
    // Whether a plain text (a memo) may hold the find text.
    bool mayHoldText(QStringView text) const;
    // Whether an RTF document whose skeleton (RtfSkeleton) is given may show the find text: for several
    // probes over one document, read once.
    bool mayHoldSkeleton(const QByteArray &skeleton) const
    {
        return judgesNothing() || skeleton.isNull() || holdsRuns(skeleton);
    }

    // The letters and digits (lower-case ASCII) an RTF text shows, any other shown character as one
    // blank; a null array where the probe cannot tell what the reader shows (any text may be there).
    static QByteArray RtfSkeleton(QByteArrayView rtf);

private:
    bool holdsRuns(const QByteArray &skeleton) const;

    QList<QByteArray> m_runs;   // longest first
};
