#include "analysis/forms/retrieval_forms.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TDocPortraitDlg *DocPortraitDlg = nullptr;
TBarChartDlg *BarChartDlg = nullptr;
TColorPaletteDlg *ColorPaletteDlg = nullptr;
TTagOptionsDlg *TagOptionsDlg = nullptr;
TDragDropDlg *DragDropDlg = nullptr;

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
