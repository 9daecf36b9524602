#pragma once

#include "exchange/document_conversion.h"

#include <QString>
#include <QStringList>

class QTextDocument;

// Slides read from a presentation: a ".pptx" is read here; a ".ppt" is first turned into ".pptx" by
// LibreOffice Impress.
struct SlideText
{
    QStringList shapes;   // each shape's text, in the slide's order
    QStringList notes;    // the notes' texts, the slide number left out
};

// The slides of a ".pptx" file in presentation order; false with reason when the file is no readable
// presentation.
bool ReadPptxSlides(const QString &fileName, QList<SlideText> *slides, QString *reason);

// Fills document with the slides' texts: each shape's text followed by a line break, then (withNotes)
// the notes, then a form feed per slide; the text is black.
DocumentConversionResult ImportPowerPointText(const QString &fileName, QTextDocument *document, bool withNotes);
