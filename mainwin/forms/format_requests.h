#pragma once

#include <QTextCursor>

#include <functional>
#include <optional>

class QWidget;

// The paragraph format dialogs asked about a selection: each shows its dialog with the format of the
// selection's first paragraph and returns the change to apply to a selection as one edit; nothing when
// the dialog was cancelled or chose no change. The caller applies it where the text may still be
// formatted (the document view and the notes window share them).
using FormatChange = std::function<void(QTextCursor &selection)>;

std::optional<FormatChange> AskParagraphFormat(QWidget *parent, const QTextCursor &selection);
std::optional<FormatChange> AskBorderFormat(QWidget *parent, const QTextCursor &selection);
std::optional<FormatChange> AskTabStops(QWidget *parent, const QTextCursor &selection);
std::optional<FormatChange> AskBullets(QWidget *parent, const QTextCursor &selection);
