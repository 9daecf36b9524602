/*
 * Sets up a date or date-time editor in the program's date pattern and swallows a typed separator
 * that the cursor has already passed.
 */
#include "casevars/forms/date_cell_editor.h"

#include "platform/rtl/rtl.h"
#include "platform/table/table_dates.h"

#include <QKeyEvent>
#include <QLineEdit>

DateCellEditor::DateCellEditor(bool withTime, QWidget *parent)
    : QDateTimeEdit(parent)
    , m_withTime(withTime)
{
    setDisplayFormat(withTime ? DateTimeEditFormat(TableDateFormat()) : DateEditFormat(TableDateFormat()));
    setCalendarPopup(true);
}

void DateCellEditor::keyPressEvent(QKeyEvent *event)
{
    const QString typed = event->text();
    if (typed.size() == 1 && !typed.at(0).isLetterOrNumber() && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        const QLineEdit *line = lineEdit();
        // With a part selected, the cursor may stand at its end, so the start of the selection is
        // used. After "01" in "01/07/1973" the month starts at 3, and the "/" at 2 matches the
        // typed one.
        const int at = line->hasSelectedText() ? line->selectionStart() : line->cursorPosition();
        // Right after a separator the editor has moved on already: a second move would skip a part.
        if (at > 0 && at <= line->text().size() && line->text().at(at - 1) == typed.at(0)) {
            event->accept();
            return;
        }
    }
    QDateTimeEdit::keyPressEvent(event);
}
