#pragma once

#include <QDateTimeEdit>

// The in-place editor of a date or date-time value (the VARIABLES pane, the spreadsheet editor): a picker
// shown in the program's date pattern with a two-digit day and month and a four-digit year, so that a
// date is typed as the cells show it ("01/07/1973", "01/07/1973 14:30:00"). A part typed in full moves
// on to the next by itself; the separator the user types after it is then taken as already passed.
class DateCellEditor : public QDateTimeEdit
{
    Q_OBJECT
public:
    DateCellEditor(bool withTime, QWidget *parent = nullptr);

    // The editor holds a time of day after the date.
    bool withTime() const { return m_withTime; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool m_withTime;
};
