#pragma once

#include "analysis/forms/code_retrieval_window.h"
#include "analysis/forms/text_retrieval_window.h"

#include <QDialog>
#include <QStringList>

class QComboBox;
class QLineEdit;
class QTextEdit;
class QAction;

// The retrieval and analysis windows that the project store, the main window and the case editing
// reach. Each holds what those callers set and read; the retrieval work itself lives with each window.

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

class TDocPortraitDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TDocPortraitDlg(QWidget *parent = nullptr);
    // Draws the coding overview of the current document; nothing while its panel is hidden.
    void DrawPortrait(QObject *sender);

    QAction *Flat1 = nullptr;
    QAction *Stacked1 = nullptr;
    QList<QAction *> SortItems;   // the five sort orders
};

class TBarChartDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TBarChartDlg(QWidget *parent = nullptr);
    void DisplayChart(QWidget *sender);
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

// The comment list, made per use; the launcher clears the filter of its hit grid before showing it.
class TCommentListDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TCommentListDlg(QWidget *parent = nullptr);
    // The hit grid's filter: one condition per line.
    QStringList HitGridFilter;
    void ClearHitGridFilter() { HitGridFilter.clear(); }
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
extern TSimpleQuery *SimpleQuery;
extern TDragFilterDlg *DragFilterDlg;
extern TDocPortraitDlg *DocPortraitDlg;
extern TBarChartDlg *BarChartDlg;
extern TColorPaletteDlg *ColorPaletteDlg;
extern TTagOptionsDlg *TagOptionsDlg;
extern TDragDropDlg *DragDropDlg;
