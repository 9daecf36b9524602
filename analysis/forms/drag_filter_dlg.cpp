/*
 * Keeps the filter's keyword expression in a line edit and passes it in and out as plain text;
 * nothing here checks it or applies it to rows.
 */
#include "analysis/forms/drag_filter_dlg.h"

#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// The constructor does not set this; whoever makes the window assigns it.
TDragFilterDlg *DragFilterDlg = nullptr;

TDragFilterDlg::TDragFilterDlg(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"DragFilterDlg"_s);
    setWindowTitle(tr("Filter Rows"));
    auto *layout = new QVBoxLayout(this);
    SearchExpression = new QLineEdit(this);
    SearchExpression->setObjectName(u"SearchExpression"_s);
    layout->addWidget(SearchExpression);
}

QString TDragFilterDlg::Expression() const
{
    return SearchExpression->text();
}

void TDragFilterDlg::SetExpression(const QString &expression)
{
    SearchExpression->setText(expression);
}
