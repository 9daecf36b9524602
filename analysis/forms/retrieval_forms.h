#pragma once

#include "analysis/forms/bar_chart_dlg.h"
#include "analysis/forms/case_filter_dlg.h"
#include "analysis/forms/code_filter_dlg.h"
#include "analysis/forms/code_retrieval_window.h"
#include "analysis/forms/color_palette_dlg.h"
#include "analysis/forms/drag_filter_dlg.h"
#include "analysis/forms/tag_options_dlg.h"
#include "analysis/forms/text_retrieval_window.h"

#include <QDialog>
#include <QStringList>

class QComboBox;
class QLineEdit;
class QTextEdit;
class QAction;

// The retrieval and analysis windows that the project store, the main window and the case editing
// reach. Each holds what those callers set and read; the retrieval work itself lives with each window.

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

// The windows created once at start-up; null until then.
extern TDocPortraitDlg *DocPortraitDlg;
extern TDragDropDlg *DragDropDlg;
