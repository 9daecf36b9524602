/*
 * Defines the document portrait window's pointer, and empties the search and code retrieval
 * windows when a project closes, skipping either if not yet created.
 */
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

void ClearRetrievalWindows()
{
    if (SearchDlg)
        SearchDlg->InitAll(true);
    if (CodeRetrieveDlg)
        CodeRetrieveDlg->ProjectClosed();
}
