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
TDragDropDlg *DragDropDlg = nullptr;

TDocPortraitDlg::TDocPortraitDlg(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"DocPortraitDlg"_s);
    Flat1 = new QAction(tr("Flat"), this);
    Flat1->setObjectName(u"Flat1"_s);
    Flat1->setCheckable(true);
    Stacked1 = new QAction(tr("Stacked"), this);
    Stacked1->setObjectName(u"Stacked1"_s);
    Stacked1->setCheckable(true);
    for (int i = 1; i <= 5; ++i) {
        auto *item = new QAction(this);
        item->setObjectName(u"Sort%1"_s.arg(i));
        item->setCheckable(true);
        SortItems.append(item);
    }
}

void TDocPortraitDlg::DrawPortrait(QObject *)
{
}

TDragDropDlg::TDragDropDlg(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"DragDropDlg"_s);
    setWindowTitle(tr("Coding Table"));
}

TCommentListDlg::TCommentListDlg(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"CommentListDlg"_s);
}
