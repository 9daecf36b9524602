#include "analysis/forms/retrieval_forms.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TCodeRetrieveDlg *CodeRetrieveDlg = nullptr;
TSimpleQuery *SimpleQuery = nullptr;
TDragFilterDlg *DragFilterDlg = nullptr;
TDocPortraitDlg *DocPortraitDlg = nullptr;
TBarChartDlg *BarChartDlg = nullptr;
TColorPaletteDlg *ColorPaletteDlg = nullptr;
TTagOptionsDlg *TagOptionsDlg = nullptr;
TDragDropDlg *DragDropDlg = nullptr;
bool CaseFilterReload = true;

TCodeRetrieveDlg::TCodeRetrieveDlg(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"CodeRetrieveDlg"_s);
    setWindowTitle(tr("Code retrieval"));
    auto *layout = new QVBoxLayout(this);
    Notebook = new QTabWidget(this);
    Notebook->setObjectName(u"Notebook"_s);
    isIf = new QCheckBox(this);
    isIf->setObjectName(u"isIf"_s);
    CodeList1 = new QListWidget(this);
    CodeList1->setObjectName(u"CodeList1"_s);
    MemoList = new QListWidget(this);
    MemoList->setObjectName(u"MemoList"_s);
    layout->addWidget(Notebook);
    layout->addWidget(isIf);
    layout->addWidget(CodeList1);
    layout->addWidget(MemoList);
}

void TCodeRetrieveDlg::RunBtnClick()
{
}

TSimpleQuery::TSimpleQuery(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"SimpleQuery"_s);
    setWindowTitle(tr("Filtering cases"));
}

void TSimpleQuery::SaveFilter(QObject *)
{
}

void ApplyCustomFilter()
{
}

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

TBarChartDlg::TBarChartDlg(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"BarChartDlg"_s);
    setWindowTitle(tr("Chart"));
}

void TBarChartDlg::DisplayChart(QWidget *)
{
}

TReportDlg::TReportDlg(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"ReportDlg"_s);
    setWindowTitle(tr("Report"));
    auto *layout = new QVBoxLayout(this);
    RtfMemo = new QTextEdit(this);
    RtfMemo->setObjectName(u"RtfMemo"_s);
    layout->addWidget(RtfMemo);
}

void TReportDlg::ClearButtons()
{
    const auto buttons = findChildren<QToolButton *>();
    for (QToolButton *button : buttons)
        button->setText(u" "_s);
}

TColorPaletteDlg::TColorPaletteDlg(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"ColorPaletteDlg"_s);
}

TTagOptionsDlg::TTagOptionsDlg(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"TagOptionsDlg"_s);
    setWindowTitle(tr("Tag Cloud Options"));
}

TDragDropDlg::TDragDropDlg(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"DragDropDlg"_s);
    setWindowTitle(tr("Coding Table"));
}

TCodeFilteringDlg::TCodeFilteringDlg(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"CodeFilteringDlg"_s);
}
