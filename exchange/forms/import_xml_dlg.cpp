/*
 * Lets the user pick a level of an XML file and the columns to take from it. Execute() reads the
 * levels into the tree; selecting one runs XMLTreeClick(), which loads a preview and fills both
 * the grid and the variable list. Row c of the list, column c of the grid and entry c of m_columns
 * always describe the same column, and hiding, ticking and chosenColumns() all rely on that. Every
 * path ends in CheckButtons(), which keeps OK disabled until a level with rows and a ticked
 * variable is present.
 */
#include "exchange/forms/import_xml_dlg.h"

#include "store/message_boxes.h"
#include "store/wait_cursor.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QSplitter>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TImportXMLDlg::TImportXMLDlg(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"ImportXMLDlg"_s);
    setWindowTitle(tr("Importation of XML data"));
    setSizeGripEnabled(true);
    resize(1000, 680);

    auto *layout = new QVBoxLayout(this);
    auto *split = new QSplitter(Qt::Horizontal, this);
    auto *left = new QWidget(split);
    auto *leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    Label1 = new QLabel(tr("Select last level to import:"), left);
    XMLTree = new QTreeWidget(left);
    XMLTree->setObjectName(u"XMLTree"_s);
    XMLTree->setHeaderHidden(true);
    XMLTree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Label1->setBuddy(XMLTree);
    leftLayout->addWidget(Label1);
    leftLayout->addWidget(XMLTree, 1);
    auto *middle = new QWidget(split);
    auto *middleLayout = new QVBoxLayout(middle);
    middleLayout->setContentsMargins(0, 0, 0, 0);
    lbl_columns = new QLabel(tr("Variables to import:"), middle);
    VarList = new QListWidget(middle);
    VarList->setObjectName(u"VarList"_s);
    lbl_columns->setBuddy(VarList);
    middleLayout->addWidget(lbl_columns);
    middleLayout->addWidget(VarList, 1);
    split->addWidget(left);
    split->addWidget(middle);
    split->setSizes({360, 240});
    layout->addWidget(split, 2);

    Label2 = new QLabel(tr("Data to be Imported:"), this);
    AGrid = new QTableWidget(1, 1, this);
    AGrid->setObjectName(u"AGrid"_s);
    AGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    AGrid->horizontalHeader()->setDefaultSectionSize(200);
    Label2->setBuddy(AGrid);
    layout->addWidget(Label2);
    layout->addWidget(AGrid, 3);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    Okbtn = new QPushButton(tr("OK"), this);
    Okbtn->setObjectName(u"Okbtn"_s);
    Okbtn->setDefault(true);
    Okbtn->setEnabled(false);
    CancelBtn = new QPushButton(tr("Cancel "), this);
    CancelBtn->setObjectName(u"CancelBtn"_s);
    buttons->addWidget(Okbtn);
    buttons->addWidget(CancelBtn);
    layout->addLayout(buttons);

    // Both signals are needed: currentItemChanged covers the keyboard, while itemClicked also
    // fires for the item that is already current, so a level whose preview failed can be tried
    // again with a click.
    connect(XMLTree, &QTreeWidget::itemClicked, this, &TImportXMLDlg::XMLTreeClick);
    connect(XMLTree, &QTreeWidget::currentItemChanged, this, &TImportXMLDlg::XMLTreeClick);
    connect(VarList, &QListWidget::itemChanged, this, [this](QListWidgetItem *item) { VarListClickCheck(VarList->row(item)); });
    connect(Okbtn, &QPushButton::clicked, this, &TImportXMLDlg::OkbtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

// Signals are blocked so that emptying the tree and the list does not call the handlers. Clearing
// the grid removes its items but not its size, hence the explicit reset to one cell. A level of -1
// means none chosen and keeps OK disabled.
void TImportXMLDlg::ClearAllData()
{
    const QSignalBlocker blockTree(XMLTree);
    const QSignalBlocker blockList(VarList);
    XMLTree->clear();
    VarList->clear();
    AGrid->clear();
    AGrid->setColumnCount(1);
    AGrid->setRowCount(1);
    m_level = -1;
    m_columns.clear();
    m_rowCount = 0;
}

bool TImportXMLDlg::Execute(const QString &fileName)
{
    ClearAllData();
    m_file = fileName;
    {
        const WaitCursor hourglass;
        m_levels = ReadXmlLevelsFile(fileName);
    }
    if (!m_levels.ok)
        return false;   // levels().error says why
    {
        const QSignalBlocker block(XMLTree);
        QList<QTreeWidgetItem *> items;
        for (qsizetype i = 0; i < m_levels.levels.size(); ++i) {
            const XmlLevel &level = m_levels.levels.at(i);
            // The items list runs parallel to the levels, so a parent can be attached to only if
            // it came earlier. Level 3 with parent 1 goes under items 1; a parent of -1, or one
            // not yet created, puts the item at the top of the tree.
            QTreeWidgetItem *item = level.parent >= 0 && level.parent < items.size()
                                        ? new QTreeWidgetItem(items.at(level.parent))
                                        : new QTreeWidgetItem(XMLTree);
            item->setText(0, XmlLevelCaption(level));
            item->setData(0, Qt::UserRole, int(i));
            items.append(item);
        }
        XMLTree->expandAll();
        XMLTree->scrollToTop();
    }
    QString caption = windowTitle();
    // Cuts off the file name added by an earlier call, so that a second Execute() shows one name
    // and not two.
    if (const qsizetype dash = caption.indexOf(u" - "_s); dash >= 0)
        caption.truncate(dash);
    setWindowTitle(caption + u" - "_s + QFileInfo(fileName).fileName());
    CheckButtons();
    return exec() == QDialog::Accepted;
}

void TImportXMLDlg::XMLTreeClick()
{
    QTreeWidgetItem *item = XMLTree->currentItem();
    if (!item)
        return;
    const int level = item->data(0, Qt::UserRole).toInt();
    const WaitCursor hourglass;
    const XmlTablePreview preview = PreviewXmlTable(m_file, m_levels, level, GridRows);
    // On failure the members, grid and list are left untouched, so they still describe the level
    // loaded before, although the tree now marks another one.
    if (!preview.ok) {
        ShowInfo(preview.error);
        return;
    }
    m_level = level;
    m_columns = preview.columns;
    m_rowCount = preview.rowCount;
    {
        // Without the blocker each new item would run VarListClickCheck(). An unticked first
        // column would then be the only item in the list, and the rule that one variable remains
        // would tick it.
        const QSignalBlocker block(VarList);
        AGrid->clear();
        AGrid->setColumnCount(int(m_columns.size()));
        AGrid->setRowCount(int(preview.rows.size()));
        QStringList headers;
        for (const XmlColumn &column : std::as_const(m_columns))
            headers << column.header;
        AGrid->setHorizontalHeaderLabels(headers);
        for (int r = 0; r < preview.rows.size(); ++r) {
            const QStringList &row = preview.rows.at(r);
            for (int c = 0; c < row.size(); ++c) {
                if (!row.at(c).isEmpty())
                    AGrid->setItem(r, c, new QTableWidgetItem(row.at(c)));
            }
        }
        for (int c = 0; c < AGrid->columnCount(); ++c) {
            // Columns hidden for the previous level are shown again before they are measured. The
            // width is then capped: contents 650 pixels wide get 400, contents of 120 keep 120.
            AGrid->setColumnHidden(c, false);
            AGrid->resizeColumnToContents(c);
            AGrid->setColumnWidth(c, std::min(AGrid->columnWidth(c), 400));
        }
        VarList->clear();
        for (qsizetype c = 0; c < m_columns.size(); ++c) {
            auto *variable = new QListWidgetItem(m_columns.at(c).header, VarList);
            variable->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            variable->setCheckState(preview.varies.at(c) ? Qt::Checked : Qt::Unchecked);
        }
    }
    // With -1 there is no row to tick again, so a level in which no column varies starts with no
    // ticks, all columns hidden and OK disabled.
    VarListClickCheck(-1);
}

void TImportXMLDlg::VarListClickCheck(int row)
{
    int checked = 0;
    for (int c = 0; c < VarList->count(); ++c) {
        const bool ticked = VarList->item(c)->checkState() == Qt::Checked;
        checked += ticked ? 1 : 0;
        AGrid->setColumnHidden(c, !ticked);
    }
    // Example: of three variables only row 2 is ticked and the user unticks it; the count is 0, so
    // row 2 is ticked again and its column, hidden by the loop above, reappears. The blocker keeps
    // that change from calling this method again.
    if (checked == 0 && row >= 0 && row < VarList->count()) {
        // One variable always remains: the one just unticked is ticked again.
        const QSignalBlocker block(VarList);
        VarList->item(row)->setCheckState(Qt::Checked);
        AGrid->setColumnHidden(row, false);
    }
    CheckButtons();
}

void TImportXMLDlg::CheckButtons()
{
    bool anyTicked = false;
    for (int c = 0; c < VarList->count() && !anyTicked; ++c)
        anyTicked = VarList->item(c)->checkState() == Qt::Checked;
    Okbtn->setEnabled(m_level >= 0 && m_rowCount > 0 && anyTicked);
}

QList<XmlColumn> TImportXMLDlg::chosenColumns() const
{
    QList<XmlColumn> chosen;
    for (int c = 0; c < VarList->count() && c < m_columns.size(); ++c) {
        if (VarList->item(c)->checkState() == Qt::Checked)
            chosen.append(m_columns.at(c));
    }
    return chosen;
}

void TImportXMLDlg::OkbtnClick()
{
    if (Okbtn->isEnabled())
        accept();
}
