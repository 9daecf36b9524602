#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// A dialog's size and the state of its marked controls, kept in the program settings file in the
// section named after the dialog (its objectName). A control is marked by the dynamic property
// "Tag" = 1 and is stored under its objectName:
//
//   control                                      stored                    read back
//   QCheckBox                                    checked, "1"/"0"          checked
//   list view or combo box with checkable items  "[a] [b c]"               exactly those items checked
//   QDoubleSpinBox (numeric edit)                its value                 its value
//   QLineEdit                                    its text                  its text
//   QComboBox whose items hold colours           the colour ($BBGGRR)      the item of that colour
//   QComboBox                                    current index             current index
//   QRadioButton                                 checked, "1"/"0"          checked when stored "1"
//   QGroupBox of radio buttons (radio group)     index of the checked one  that one checked
//   QSlider (track bar)                          position                  position
//   QSpinBox                                     value                     value

// The main window as dialogs see it: the one set by SetMainForm, else the first top-level main window.
QWidget *MainForm();
void SetMainForm(QWidget *form);

// The interface language: 9 English, 12 French, 3082 Spanish, 1045 Polish (the localizer sets it).
extern int LanguageId;
// Sets code to "EN", "FR", "PL" or "ES" for the interface language; any other leaves code as it is.
void LanguageCode(QString &code);

// Writes Top, Left, Width, Height and every marked control into [<form name>]. A failed write is
// recorded (SettingsWriteFailure in store/settings_access.h).
void SaveFormState(QWidget *form);
// Reads the size back (only for a form that can be resized) and every marked control (a value that
// cannot be read leaves its control as it is), then centres the form on the main window's monitor.
void RestoreFormState(QWidget *form);
// Centres the form on the main window's monitor, first making it 50 pixels narrower (lower) than the
// monitor when it is wider (higher).
void CenterOnMainMonitor(QWidget *form);

// Keeps the order of a list's items (column names) under [<form name>] <language code>Columns.
void SaveColumnOrder(const QWidget *form, const QStringList &list);
// Orders list by the kept order: items the kept order lacks first, then the others in the kept order.
void LoadColumnOrder(const QWidget *form, QStringList &list);
// The kept order itself (the items as SaveColumnOrder wrote them); empty when there is none.
QStringList StoredColumnOrder(const QWidget *form);

// An item with the number attached to it for ordering.
struct RankedItem
{
    int rank = -1;
    QString text;
};
// Orders by rank, then by text (case-sensitive).
bool CompareByRankThenText(const RankedItem &a, const RankedItem &b);
// Orders list by stored (a column order as ParseColumnOrder gives it).
void OrderByStoredColumns(QStringList &list, const QStringList &stored);

// The stored text of a column order: items joined by TAB; an item that is empty or holds a blank, a
// control character or a double quote is enclosed in double quotes, its double quotes doubled.
QString ColumnOrderText(const QStringList &items);
// The items of a stored column order, quotes removed; empty pieces are dropped.
QStringList ParseColumnOrder(const QString &text);
// The stored text of a check list: every checked item in square brackets, separated by a blank.
QString CheckListStateText(const QStringList &checkedItems);
// The checked items of a stored check-list text. Without brackets (older texts) the items are the
// pieces between ";" and blanks.
QStringList ParseCheckListState(const QString &text);
