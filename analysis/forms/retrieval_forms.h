#pragma once

#include "analysis/forms/comment_list_window.h"
#include "analysis/forms/document_portrait_dlg.h"
#include "analysis/forms/text_retrieval_window.h"

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QTabWidget;
class QTextEdit;
class QAction;

// The retrieval and analysis windows that the project store, the main window and the case editing
// reach. Each holds what those callers set and read; the retrieval work itself lives with each window.

class TCodeRetrieveDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TCodeRetrieveDlg(QWidget *parent = nullptr);
    void RunBtnClick();

    QTabWidget *Notebook = nullptr;
    QCheckBox *isIf = nullptr;
    QListWidget *CodeList1 = nullptr;
    QListWidget *MemoList = nullptr;
    bool RefreshLists = true;
    // The texts of the code list and the document list as a quick retrieval hands them over: codes in
    // the retrieval notation ("[a;b]"), documents one variable name each.
    QString CodeListText;
    QStringList MemoListText;
};

// Set when the case-filter window must re-read the case table's fields at its next activation.
extern bool CaseFilterReload;

class TSimpleQuery : public QDialog
{
    Q_OBJECT
public:
    explicit TSimpleQuery(QWidget *parent = nullptr);
    // Writes the filter section of the project settings.
    void SaveFilter(QObject *sender);
};

// Builds the custom case-list index from the coded-document conditions of the case filter.
void ApplyCustomFilter();

class TDragFilterDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TDragFilterDlg(QWidget *parent = nullptr);
    QString Expression() const;
    void SetExpression(const QString &expression);
    QLineEdit *SearchExpression = nullptr;
};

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

// The code filter, made per use: the launcher sets ReloadLists before showing it; the window re-reads
// its lists at activation when the flag is set and clears it.
class TCodeFilteringDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TCodeFilteringDlg(QWidget *parent = nullptr);
    bool ReloadLists = false;
};

// The windows created once at start-up; null until then.
extern TCodeRetrieveDlg *CodeRetrieveDlg;
extern TSimpleQuery *SimpleQuery;
extern TDragFilterDlg *DragFilterDlg;
extern TDocPortraitDlg *DocPortraitDlg;
extern TBarChartDlg *BarChartDlg;
extern TColorPaletteDlg *ColorPaletteDlg;
extern TTagOptionsDlg *TagOptionsDlg;
extern TDragDropDlg *DragDropDlg;
