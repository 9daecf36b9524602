/*
 * Converts one transcript to HTML, loads that into a document and stores it as the only case of a
 * new project. Nothing is created in the work folder before the transcript has been read without
 * an error. A transcript without episodes still makes a project, with a note.
 */
#include "exchange/import/transcriber_import.h"

#include "exchange/import/import_skeleton.h"
#include "exchange/transcriber_file.h"
#include "platform/richtext/document_formats.h"
#include "platform/rtl/rtl.h"
#include "store/project/project_creation.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextDocument>

using namespace Qt::StringLiterals;

ImportOutcome ImportTranscriber(const QString &source, const QString &workFolder)
{
    ImportOutcome outcome;
    const TTranscriberFile transcript(source);
    if (!transcript.Error.isEmpty()) {
        outcome.error = transcript.Error;
        return outcome;
    }
    QTextDocument document;
    DocumentFromHtml(&document, transcript.AsHtml());

    NewVariable file;
    file.name = u"FILE"_s;
    file.kind = NewVariableKind::Integer;
    file.valueLabels = {u"1 = '"_s + Trim(QFileInfo(source).completeBaseName()) + u'\''};
    NewVariable text;
    text.name = u"DOCUMENT"_s;
    text.kind = NewVariableKind::Document;

    ImportSkeleton import(workFolder, outcome);
    if (!import.create({file, text}, u"%1"_s))
        return outcome;
    // An empty document is stored as no bytes, not as RTF without text.
    const QByteArray rtf = document.isEmpty() ? QByteArray() : SaveDocument(&document, DocumentFormat::Rtf);
    // The 1 is the code of FILE's single value label; finish runs only after the case was stored.
    if (!import.append({1, rtf}, [](const QString &why) { return why; }) || !import.finish())
        return outcome;
    if (transcript.EpisodeCount() == 0)
        outcome.notes.append(QCoreApplication::translate("TranscriberImport", "The transcript holds no episode: its document is empty."));
    return outcome;
}
