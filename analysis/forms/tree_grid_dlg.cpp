/*
 * Shows a table as a tree with value columns, docked into a page or as a free window.
 * CreateTreeGrid reads the rows of a table view, has BuildTreeGridItems arrange them by the
 * codebook into the flat list m_items, and fillModel turns that list into the nested items on
 * screen. Pictures are drawn from m_items, with titles and widths taken from the model and the
 * view, so list and model have to be filled and cleared together. Ticks live only in the model and
 * are read back as names to select rows in a table.
 */
#include "analysis/forms/tree_grid_dlg.h"

#include "output/output_commands.h"
#include "platform/metafile/metafile_writer.h"
#include "store/message_boxes.h"
#include "store/progress.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QFontMetrics>
#include <QHeaderView>
#include <QItemSelection>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTreeView>
#include <QVBoxLayout>

#include <functional>

using namespace Qt::StringLiterals;

TTreeGridDlg *TreeGridDlg = nullptr;

namespace {

constexpr int RowHeight = 18;
constexpr int HeaderHeight = 20;
// How often the build of the columns reports progress (and looks at Stop).
constexpr int ProgressEveryMs = 500;

QIcon treeIcon(int state)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    PaintTreeGridIcon(painter, 0, 0, state);
    return QIcon(pixmap);
}

// Every item below parent, depth first.
void forEachBelow(QStandardItem *parent, const std::function<void(QStandardItem *)> &act)
{
    // Only column 0 is followed, since fillModel hangs children on the name items. An item is
    // handled before its children, so names collected here keep the order of the tree.
    for (int row = 0; row < parent->rowCount(); ++row) {
        QStandardItem *child = parent->child(row, 0);
        if (!child)
            continue;
        act(child);
        forEachBelow(child, act);
    }
}

} // namespace

TTreeGridDlg::TTreeGridDlg(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"TreeGridDlg"_s);
    setWindowTitle(tr("Tree View"));
    setSizeGripEnabled(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    ElTree = new QTreeView(this);
    ElTree->setObjectName(u"ElTree"_s);
    m_model = new QStandardItemModel(this);
    ElTree->setModel(m_model);
    ElTree->setUniformRowHeights(true);
    ElTree->setSelectionMode(QAbstractItemView::SingleSelection);
    ElTree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ElTree->setContextMenuPolicy(Qt::CustomContextMenu);
    QFont headerFont(u"Tahoma"_s);
    headerFont.setBold(true);
    ElTree->header()->setFont(headerFont);
    ElTree->header()->setFixedHeight(HeaderHeight);
    ElTree->header()->setStretchLastSection(false);
    layout->addWidget(ElTree);
    connect(m_model, &QStandardItemModel::itemChanged, this, &TTreeGridDlg::itemChanged);
    connect(ElTree, &QWidget::customContextMenuRequested, this, [this](const QPoint &point) {
        if (m_popup)
            m_popup->popup(ElTree->viewport()->mapToGlobal(point));
    });
    resize(600, 400);
}

void TTreeGridDlg::clearTree()
{
    // The list goes with the model: a picture taken of a cleared tree must not draw the old items.
    m_items.clear();
    m_model->clear();
    // An empty tree shows an empty header, not the model's column number.
    m_model->setHorizontalHeaderLabels({QString()});
}

void TTreeGridDlg::Attach(int kind, QWidget *page, QMenu *popup)
{
    // Only a docked view can return early; kind 0 runs on and clears the tree. A repeated call for
    // the same page keeps the tree and also the popup given first.
    if (m_kind == kind && kind != 0 && parentWidget() == page)
        return;
    Detach();
    clearTree();
    if (kind == 1 && page) {
        setParent(page, Qt::Widget);
        if (!page->layout()) {
            auto *pageLayout = new QVBoxLayout(page);
            pageLayout->setContentsMargins(0, 0, 0, 0);
        }
        page->layout()->addWidget(this);
        m_popup = popup;
        m_kind = 1;
    }
    // setParent hides a widget, so it has to be shown again; a free window appears here too.
    show();
}

void TTreeGridDlg::Detach()
{
    hide();
    // The layout is reached through the parent, so this comes before setParent drops it. While
    // docked, the view is a child of the page and would be deleted with it; afterwards it has no
    // parent to delete it.
    if (QWidget *page = parentWidget(); page && page->layout())
        page->layout()->removeWidget(this);
    setParent(nullptr, Qt::Window);
    m_popup = nullptr;
    m_kind = 0;
}

bool TTreeGridDlg::CreateTreeGrid(const QTableView *grid, int nameColumn, int firstValueColumn,
                                  const CodebookModel &codebook, int categoryColumn)
{
    // The table is copied as displayed text before anything is cleared, so a missing model or too
    // many columns leaves the previous tree standing. The limit counts all columns of the table,
    // hidden ones included.
    const QAbstractItemModel *table = grid ? grid->model() : nullptr;
    if (!table)
        return false;
    const int columns = table->columnCount();
    if (columns > TreeGridMaxColumns) {
        ShowInfo(tr("The tree display cannot have more than 1000 columns."));
        return false;
    }
    QList<TreeGridSource> rows;
    for (int row = 0; row < table->rowCount(); ++row) {
        TreeGridSource source;
        source.name = table->index(row, nameColumn).data().toString();
        if (categoryColumn >= 0)
            source.category = table->index(row, categoryColumn).data().toString();
        for (int column = firstValueColumn; column < columns; ++column)
            source.values.append(table->index(row, column).data().toString());
        rows.append(source);
    }

    clearTree();
    ElTree->setUpdatesEnabled(false);
    // Runs on each way out below, so neither a stop nor a finished build leaves the progress shown
    // or the view frozen.
    const auto resume = qScopeGuard([this] {
        ShowProgress(QString(), false, 0);
        ElTree->setUpdatesEnabled(true);
    });
    QStringList titles{table->headerData(nameColumn, Qt::Horizontal).toString()};
    QList<int> widths{std::max(grid->columnWidth(nameColumn), 200)};
    // A stop left over from earlier work would otherwise end this build at its first report.
    CancelRequested = false;
    QElapsedTimer sinceReport;
    sinceReport.start();
    const QFontMetrics headerMetrics(ElTree->header()->font());
    for (int column = firstValueColumn; column < columns; ++column) {
        if (sinceReport.elapsed() > ProgressEveryMs) {
            ShowProgress(tr("Displaying tree view %1").arg(column), true, column * 100.0 / columns);
            sinceReport.restart();
            if (CancelRequested) {
                clearTree();
                return false;
            }
        }
        const QString title = table->headerData(column, Qt::Horizontal).toString();
        titles.append(title);
        // Width 0 marks a section to hide. Otherwise the larger need wins: a column of 40 pixels
        // whose title takes 60 gets 60 + 14 = 74.
        widths.append(grid->isColumnHidden(column) || grid->columnWidth(column) == 0
                          ? 0
                          : std::max(grid->columnWidth(column), headerMetrics.horizontalAdvance(title) + 14));
    }
    m_items = BuildTreeGridItems(codebook, rows);
    m_model->setColumnCount(int(titles.size()));
    m_model->setHorizontalHeaderLabels(titles);
    fillModel();
    for (int section = 0; section < widths.size(); ++section) {
        ElTree->setColumnHidden(section, widths.at(section) == 0);
        if (widths.at(section) > 0)
            ElTree->setColumnWidth(section, widths.at(section));
    }
    ElTree->expandAll();
    return true;
}

void TTreeGridDlg::fillModel()
{
    const QIcon categoryIcon = treeIcon(TreeGridCategory);
    const QIcon codeIcon = treeIcon(TreeGridCode);
    // Holds the name item of each entry at the entry's own index, so a parent must stand before
    // its children in m_items. With parents -1, 0, 0 the first entry goes under the root and the
    // next two under made.at(0).
    QList<QStandardItem *> made;
    made.reserve(m_items.size());
    for (const TreeGridItem &item : std::as_const(m_items)) {
        auto *name = new QStandardItem(item.state == TreeGridCode ? codeIcon : categoryIcon, item.text);
        name->setEditable(false);
        name->setSizeHint(QSize(-1, RowHeight));
        name->setData(item.state, Qt::UserRole);
        if (m_checkBoxes) {
            name->setCheckable(true);
            name->setCheckState(Qt::Unchecked);
        }
        QList<QStandardItem *> line{name};
        for (const QString &value : item.values) {
            auto *cell = new QStandardItem(value);
            cell->setEditable(false);
            cell->setTextAlignment(Qt::AlignCenter);
            line.append(cell);
        }
        QStandardItem *parent = item.parent >= 0 ? made.at(item.parent) : m_model->invisibleRootItem();
        parent->appendRow(line);
        made.append(name);
    }
}

void TTreeGridDlg::SetCheckBoxes(bool shown)
{
    if (m_checkBoxes == shown)
        return;
    m_checkBoxes = shown;
    // Each change below reaches itemChanged, where a category would start its own pass over its
    // children; the flag keeps that out until the rollback restores it.
    const QScopedValueRollback<bool> propagating(m_propagating, true);
    forEachBelow(m_model->invisibleRootItem(), [shown](QStandardItem *item) {
        item->setCheckable(shown);
        // The check state has to be emptied to remove the box, since a view draws one wherever
        // that role holds a value, checkable or not. Earlier ticks are lost.
        item->setData(shown ? QVariant(Qt::Unchecked) : QVariant(), Qt::CheckStateRole);
    });
}

void TTreeGridDlg::itemChanged(QStandardItem *item)
{
    // Setting the children raises this slot again, which m_propagating ends at once. Ticks run
    // downward only: ticking a code leaves the category above it as it is.
    if (m_propagating || !item || item->column() != 0 || item->data(Qt::UserRole).toInt() != TreeGridCategory)
        return;
    const QScopedValueRollback<bool> propagating(m_propagating, true);
    const Qt::CheckState state = item->checkState();
    forEachBelow(item, [state](QStandardItem *child) { child->setCheckState(state); });
}

QStringList TTreeGridDlg::MarkedNames() const
{
    // Ticked categories are listed beside ticked codes, and a name can occur twice.
    QStringList names;
    if (m_checkBoxes) {
        forEachBelow(m_model->invisibleRootItem(), [&names](QStandardItem *item) {
            if (item->checkState() == Qt::Checked)
                names.append(item->text());
        });
    } else if (const QModelIndex current = ElTree->currentIndex(); current.isValid()) {
        names.append(current.siblingAtColumn(0).data().toString());
    }
    return names;
}

int TTreeGridDlg::SelectLines(QTableView *grid, int nameColumn) const
{
    if (!grid || !grid->model() || !grid->selectionModel())
        return 0;
    // Whole texts are compared, case included, and each matching row counts: A marked, in a table
    // of A, B, A, gives 2. With no names the empty selection still clears the one in the grid.
    const QStringList names = MarkedNames();
    const QAbstractItemModel *table = grid->model();
    QItemSelection selection;
    int selected = 0;
    for (int row = 0; row < table->rowCount(); ++row) {
        if (names.contains(table->index(row, nameColumn).data().toString())) {
            selection.select(table->index(row, 0), table->index(row, table->columnCount() - 1));
            ++selected;
        }
    }
    grid->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    return selected;
}

TreeGridPictureStyle TTreeGridDlg::pictureStyle() const
{
    TreeGridPictureStyle style;
    // Widths are those the view has now, so a section the user dragged keeps its size in the
    // picture; 0 stands for a hidden one.
    for (int section = 0; section < m_model->columnCount(); ++section) {
        style.titles.append(m_model->headerData(section, Qt::Horizontal).toString());
        style.widths.append(ElTree->isColumnHidden(section) ? 0 : ElTree->columnWidth(section));
    }
    style.font = ElTree->font();
    style.headerFont = ElTree->header()->font();
    style.rowHeight = RowHeight;
    style.headerHeight = HeaderHeight;
    style.indent = ElTree->indentation();
    return style;
}

QImage TTreeGridDlg::CreateImage() const
{
    // Collapsing branches or ticking items never changes m_items, so neither shows in the picture.
    return TreeGridImage(m_items, pictureStyle());
}

void TTreeGridDlg::SaveToDisk()
{
    SavePicture(CreateImage());
}

void TTreeGridDlg::Print()
{
    PrintGraphic(CreateImage());
}

void TTreeGridDlg::SaveToBitmap()
{
    QApplication::clipboard()->setImage(CreateImage());
}

void TTreeGridDlg::SaveToMetafile()
{
    const TreeGridPictureStyle style = pictureStyle();
    const QSize size = TreeGridPictureSize(m_items, style);
    // The metafile is written to a file, hence the folder, which removes itself and its contents
    // when the method ends. The QFile below is declared later and so closed earlier, before its
    // file goes.
    QTemporaryDir folder;
    const QString file = folder.filePath(u"tree.emf"_s);
    QString error;
    if (!folder.isValid()
        || !WriteMetafile(MetafileKind::Emf, size, [&](QPainter &painter) { PaintTreeGrid(painter, m_items, style); },
                          file, &error)) {
        ShowError(tr("The picture could not be copied.") + u"\n\n"_s + error);
        return;
    }
    QFile written(file);
    if (!written.open(QIODevice::ReadOnly)) {
        ShowError(tr("The picture could not be copied.") + u"\n\n"_s + written.errorString());
        return;
    }
    const QByteArray emf = written.readAll();
    auto *mime = new QMimeData;
    mime->setData(u"image/emf"_s, emf);
    mime->setData(u"image/x-emf"_s, emf);
    QApplication::clipboard()->setMimeData(mime);
}
