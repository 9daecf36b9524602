/*
 * Remembers the current record and the caret and later returns the user to them. SavePosition and
 * RestorePosition share m_savedRecord and m_savedCaret, where 0 means there is nothing to go back
 * to.
 */
#include "mainwin/window/project_controller.h"

#include "mainwin/window/main_window.h"
#include "mainwin/window/document_controller.h"
#include "platform/richtext/editor/rich_text_editor.h"
#include "store/project/data_module.h"

#include <QApplication>
#include <QTextCursor>

void ProjectController::SavePosition()
{
    m_savedRecord = DM && DM->Table1.isOpen() ? DM->Table1.recordNumber() : 0;
    m_savedCaret = m_window.Document().TheMemo() ? m_window.Document().TheMemo()->textCursor().position() : 0;
}

void ProjectController::RestorePosition()
{
    if (!DM || !DM->Table1.isOpen())
        return;
    if (m_savedRecord > 0)
        m_window.MoveToRecord(m_savedRecord);
    TnrDBWPRichText *memo = m_window.Document().TheMemo();
    if (m_savedCaret > 0 && memo) {
        // Lets events raised by the record change run before the caret is placed.
        QApplication::processEvents();
        QTextCursor cursor = memo->textCursor();
        // The text may be shorter now: 10 characters give a characterCount of 11, so a saved 25
        // becomes 10, the last valid position.
        cursor.setPosition(std::min(m_savedCaret, memo->document()->characterCount() - 1));
        memo->setTextCursor(cursor);
    }
}
