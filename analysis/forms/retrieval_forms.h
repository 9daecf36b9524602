#pragma once

#include "analysis/forms/case_filter_dlg.h"
#include "analysis/forms/code_filter_dlg.h"
#include "analysis/forms/code_retrieval_window.h"
#include "analysis/forms/comment_list_window.h"
#include "analysis/forms/document_portrait_dlg.h"
#include "analysis/forms/drag_filter_dlg.h"
#include "analysis/forms/text_retrieval_window.h"

#include <QDialog>
#include <QStringList>

class QComboBox;
class QLineEdit;
class QTextEdit;
class QAction;

// The retrieval and analysis windows that the project store, the main window and the case editing
// reach. Each holds what those callers set and read; the retrieval work itself lives with each window.

class TBarChartDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TBarChartDlg(QWidget *parent = nullptr);
    void DisplayChart(QWidget *sender);
};

class TReportDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TReportDlg(QWidget *parent = nullptr);
    void ClearButtons();
    QTextEdit *RtfMemo = nullptr;
};

class TColorPaletteDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TColorPaletteDlg(QWidget *parent = nullptr);
};

class TTagOptionsDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TTagOptionsDlg(QWidget *parent = nullptr);
};

class TDragDropDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TDragDropDlg(QWidget *parent = nullptr);
};

// The windows created once at start-up; null until then.
extern TDocPortraitDlg *DocPortraitDlg;
extern TBarChartDlg *BarChartDlg;
extern TColorPaletteDlg *ColorPaletteDlg;
extern TTagOptionsDlg *TagOptionsDlg;
extern TDragDropDlg *DragDropDlg;
