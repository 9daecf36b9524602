#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;

// "Filter Rows": the coding table's row filter. What the project's opening and saving reach of it
// today: the keyword expression, kept in the project settings as [OPTIONS] "Drag Filter". Made once at
// start-up.
class TDragFilterDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TDragFilterDlg(QWidget *parent = nullptr);
    QString Expression() const;
    void SetExpression(const QString &expression);
    QLineEdit *SearchExpression = nullptr;
};

// The window created once at start-up; null until then.
extern TDragFilterDlg *DragFilterDlg;
