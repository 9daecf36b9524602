#pragma once

#include "platform/richtext/paragraph_formats.h"

#include <QDialog>
#include <QList>

class QComboBox;
class QDoubleSpinBox;
class QListWidget;
class QPushButton;

// "Tab Stops": the tab stops of the selected paragraphs: position, alignment and leader of each, set
// and cleared one by one or all at once.
class TabStopsDialog : public QDialog
{
    Q_OBJECT
public:
    explicit TabStopsDialog(QWidget *parent = nullptr);

    void setStops(const QList<TabStop> &stops);
    QList<TabStop> stops() const { return m_stops; }

    QListWidget *StopList = nullptr;
    QDoubleSpinBox *Position = nullptr;   // centimetres
    QComboBox *StopAlignment = nullptr;   // left, centered, right, decimal
    QComboBox *Leader = nullptr;          // none, dots, hyphens, underline, thick line, equals
    QPushButton *SetButton = nullptr;
    QPushButton *ClearButton = nullptr;
    QPushButton *ClearAllButton = nullptr;

    // Set: adds the stop of the controls, or changes the stop at that position.
    void SetClick();
    // Clear: removes the selected stop.
    void ClearClick();
    void ClearAllClick();

private:
    void fillList(int select = -1);
    void showStop(int row);
    QList<TabStop> m_stops;
};
