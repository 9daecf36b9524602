#pragma once

// The document editor as the benchmarks show it: the text direction set as the main window sets it for
// a project, the size of a document pane, shown.

#include "platform/richtext/editor/rich_text_editor.h"

#include <QTextDocument>
#include <QTextOption>

inline void ShowAsDocumentPane(TnrDBWPRichText &editor)
{
    QTextOption direction = editor.document()->defaultTextOption();
    direction.setTextDirection(Qt::LeftToRight);
    editor.document()->setDefaultTextOption(direction);
    editor.resize(900, 700);
    editor.show();
}
