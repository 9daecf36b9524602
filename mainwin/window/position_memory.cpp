/*
 * Keeps a single remembered place in two file-wide integers, where 0 means nothing to go back to;
 * a second save overwrites the first, so pairs of calls cannot be nested.
 */
#include "mainwin/window/position_memory.h"

#include "mainwin/window/document_controller.h"
#include "mainwin/window/main_window.h"
#include "platform/richtext/editor/rich_text_editor.h"
#include "store/project/data_module.h"

#include <QApplication>
#include <QTextCursor>

namespace {
int s_record = 0;
int s_caret = 0;
} // namespace

void SavePosition()
{
    s_record = DM && DM->Table1.isOpen() ? DM->Table1.recordNumber() : 0;
    s_caret = Main && Main->Document().TheMemo() ? Main->Document().TheMemo()->textCursor().position() : 0;
}

void RestorePosition()
{
    if (!Main || !DM || !DM->Table1.isOpen())
        return;
    if (s_record > 0)
        Main->MoveToRecord(s_record);
    if (s_caret > 0 && Main->Document().TheMemo()) {
        QApplication::processEvents();
        QTextCursor cursor = Main->Document().TheMemo()->textCursor();
        // characterCount() includes the final paragraph mark, so the last valid position is one
        // less: a remembered 500 becomes 120 in a document of 121 characters.
        cursor.setPosition(std::min(s_caret, Main->Document().TheMemo()->document()->characterCount() - 1));
        Main->Document().TheMemo()->setTextCursor(cursor);
    }
}
