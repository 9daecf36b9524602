#pragma once

#include "analysis/forms/bar_chart_dlg.h"
#include "analysis/forms/case_filter_dlg.h"
#include "analysis/forms/code_filter_dlg.h"
#include "analysis/forms/code_retrieval_window.h"
#include "analysis/forms/coding_table_window.h"
#include "analysis/forms/color_palette_dlg.h"
#include "analysis/forms/comment_list_window.h"
#include "analysis/forms/document_portrait_dlg.h"
#include "analysis/forms/row_filter_dialog.h"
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

// The project was closed: every retrieval window kept for the program run forgets its hits and lists.
void ClearRetrievalWindows();

// The windows created once at start-up; null until then.
extern TDocPortraitDlg *DocPortraitDlg;
