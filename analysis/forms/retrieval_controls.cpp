/*
 * Gives the retrieval windows their shared parts: check lists of codes, combos holding the
 * codebook as a tree, small buttons, a progress bar with Stop, a search footer, and scope objects
 * that bring the case table and main window back after a long run. The codebook and the main
 * window are reached through MainServices() and the case table through DM; both are tested for
 * null before use, so without a project the lists come out empty. Check lists carry code names,
 * while tree items carry codebook indexes, so a tree must be filled again after the codebook
 * changes.
 */
#include "analysis/forms/retrieval_controls.h"

#include "analysis/code_retrieval_query.h"
#include "analysis/retrieval_hit_model.h"
#include "platform/rtl/rtl.h"
#include "platform/table/table_field.h"
#include "platform/widgets/tree_combo.h"
#include "platform/table/dbf_table.h"
#include "store/coding/codebook_model.h"
#include "store/coding/image_store.h"
#include "store/main_window_services.h"
#include "store/project/case_table_schema.h"
#include "store/project/data_module.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>
#include <memory>
#include <utility>
#include <cmath>

void KeepControlState(QWidget *control)
{
    // The mark is a dynamic Qt property, so a widget of any class can carry it without being
    // subclassed.
    control->setProperty("Tag", 1);
}

QPushButton *RetrievalButton(const QString &name, const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    // In a QDialog a push button is auto-default, so Enter in a line edit could press it; the
    // search footer needs Enter for its own search.
    button->setAutoDefault(false);
    return button;
}

QStringList CheckedItems(const QListWidget *list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->checkState() == Qt::Checked)
            items.append(list->item(i)->text());
    }
    return items;
}

QStringList AllItems(const QListWidget *list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items.append(list->item(i)->text());
    return items;
}

void FillCheckList(QListWidget *list, const QStringList &items, const QStringList &checked)
{
    // Building and ticking the items would otherwise send itemChanged again and again; a caller
    // that depends on the ticks refreshes once afterwards. The caller may pass CheckedItems(list)
    // as checked, since that list is complete before clear() runs.
    const QSignalBlocker block(list);
    list->clear();
    for (const QString &text : items) {
        auto *item = new QListWidgetItem(text, list);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(checked.contains(text) ? Qt::Checked : Qt::Unchecked);
    }
}

void CheckItems(QListWidget *list, const QStringList &names)
{
    const QSignalBlocker block(list);
    for (int i = 0; i < list->count(); ++i) {
        QListWidgetItem *item = list->item(i);
        // Items not named lose their tick, and names without an item are ignored. Signals are
        // blocked here too, so the caller has to announce the change itself.
        item->setCheckState(names.contains(item->text(), Qt::CaseInsensitive) ? Qt::Checked : Qt::Unchecked);
    }
}

void FixCheckListBox(QListWidget *list, const QString &text)
{
    CheckItems(list, CheckListNames(text));
}

QStringList CodeNames(const CodebookModel *codebook)
{
    QStringList codes;
    // The null test sits in the loop condition: no codebook gives an empty list, not an error.
    for (int i = 0; codebook && i < codebook->count(); ++i) {
        if (codebook->item(i).isCode())
            codes.append(codebook->item(i).text);
    }
    return codes;
}

QString CodeAtOrAfter(const CodebookModel &codebook, int index)
{
    // A negative index starts at 0 and one past the end gives ''. If item 5 is a category and item
    // 6 its first code, index 5 gives the text of item 6; a category without codes gives the next
    // code further down, even one of another category.
    for (int i = std::max(index, 0); i < codebook.count(); ++i) {
        const int state = codebook.item(i).state;
        if (state >= 2 && state <= 4)
            return codebook.item(i).text;
    }
    return QString();
}

const CodebookModel *CurrentCodebook()
{
    const MainWindowServices *services = MainServices();
    return services ? services->ProjectCodebook() : nullptr;
}

void OfferCodeAt(TTreeCombo *combo, const QTreeWidgetItem *item)
{
    const CodebookModel *codebook = CurrentCodebook();
    // The index stored in the item is looked up in the current codebook, not in the one the tree
    // was filled from. With no item or no codebook the combo keeps its text.
    if (item && codebook)
        combo->setText(CodeAtOrAfter(*codebook, item->data(0, Qt::UserRole).toInt()));
}

void FillCodeTree(TTreeCombo *combo, const CodebookModel *codebook)
{
    QTreeWidget *tree = combo->Tree();
    tree->clear();
    if (!codebook)
        return;
    // Maps each codebook index to its tree item, nullptr until that item is made.
    QList<QTreeWidgetItem *> items(codebook->count(), nullptr);
    for (int i = 0; i < codebook->count(); ++i) {
        auto *item = new QTreeWidgetItem(QStringList{codebook->item(i).text});
        item->setData(0, Qt::UserRole, i);
        const int parent = codebook->parent(i);
        // A parent has to come before its children to be found here. An item whose parent is
        // missing or comes later goes to the top level, so no entry is lost from the tree.
        if (parent >= 0 && parent < i && items.at(parent))
            items.at(parent)->addChild(item);
        else
            tree->addTopLevelItem(item);
        items[i] = item;
    }
    tree->expandAll();
}

QString ChosenCode(const TTreeCombo *combo, const CodebookModel *codebook)
{
    const QString text = combo->text();
    // "Themes\Trust" gives "Trust". Without a backslash lastIndexOf returns -1, so mid(0) keeps
    // the whole text.
    const QString code = Trim(text.mid(text.lastIndexOf(u'\\') + 1));
    // Only a code of the codebook: a typed name would give codings of no code.
    return CodeNames(codebook).contains(code) ? code : QString();
}

namespace {

QToolButton *ToolButton(const QString &name, const QString &text, const QString &hint, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(text);
    button->setToolTip(hint);
    return button;
}

} // namespace

QToolButton *CodeSelectionButton(const QString &name, QListWidget *list, QWidget *parent, std::function<void()> changed,
                                 std::function<void()> opening)
{
    QToolButton *button = ToolButton(name, QCoreApplication::translate("RetrievalControls", "..."),
                                     QCoreApplication::translate("RetrievalControls", "Code selection"), parent);
    // The list is the connection's context object, so the lambda, which uses the list, is
    // disconnected when the list is destroyed.
    QObject::connect(button, &QToolButton::clicked, list,
                     [list, changed = std::move(changed), opening = std::move(opening)] {
        // Runs before the ticks are read, so opening may still refill or change the list and the
        // tree starts from the result.
        if (opening)
            opening();
        MainWindowServices *services = MainServices();
        QStringList checked = CheckedItems(list);
        // checked goes in with the present ticks and comes back with the user's choice; on false
        // the list is left as it was.
        if (!services || !services->SelectCodesInTree(checked))
            return;
        CheckItems(list, checked);
        // CheckItems blocks the list's signals, so this callback is how the window learns of the
        // new ticks.
        if (changed)
            changed();
    });
    return button;
}

QToolButton *DefineNewCodeButton(const QString &name, TTreeCombo *combo, QWidget *parent, std::function<void()> reload,
                                 std::function<bool()> busy)
{
    QToolButton *button = ToolButton(name, QCoreApplication::translate("RetrievalControls", "New code..."),
                                     QCoreApplication::translate("RetrievalControls", "Define new code"), parent);
    QObject::connect(button, &QToolButton::clicked, combo, [combo, reload = std::move(reload), busy = std::move(busy)] {
        MainWindowServices *services = MainServices();
        // RetrievalStatusBar::report lets events run during long work, so this button can be
        // clicked in the middle of it; busy keeps the codebook from being changed then.
        if (!services || (busy && busy()))
            return;
        const QString code = services->DefineNewCode();
        if (code.isEmpty())
            return;
        // The tree is refilled before the text is set, so the new code is already in the tree when
        // the combo names it and a reload cannot overwrite the choice.
        if (reload)
            reload();
        combo->setText(code);
    });
    return button;
}

HitTableSearch::HitTableSearch(QTableView *grid, QWidget *toggleParent, QWidget *parent)
    : QWidget(parent)
    , m_grid(grid)
{
    setObjectName(QStringLiteral("SearchFooter"));
    const QString searchTable = tr("Search table");
    SearchTable = ToolButton(QStringLiteral("SearchTable"), searchTable, searchTable, toggleParent);
    SearchTable->setCheckable(true);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    QToolButton *close = ToolButton(QStringLiteral("CloseSearchFooter"), QString(), tr("Close"), this);
    close->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    FindText = new QLineEdit(this);
    FindText->setObjectName(QStringLiteral("FindText"));
    QPushButton *next = RetrievalButton(QStringLiteral("FindNext"), tr("Next"), this);
    next->setToolTip(tr("Find next occurence"));
    QPushButton *previous = RetrievalButton(QStringLiteral("FindPrevious"), tr("Previous"), this);
    previous->setToolTip(tr("Find previous occurence"));
    FindResult = new QLabel(this);
    FindResult->setObjectName(QStringLiteral("FindResult"));
    layout->addWidget(close);
    layout->addWidget(FindText, 1);
    layout->addWidget(next);
    layout->addWidget(previous);
    layout->addWidget(FindResult);
    // An explicit hide keeps the footer from appearing along with its parent; only the toggle
    // brings it up.
    hide();
    // The default way to go to a row, which a window may replace. The model is asked for at each
    // call, so the grid may be given its model after the footer is made.
    selectRow = [this](int row) {
        m_grid->setCurrentIndex(m_grid->model()->index(row, 0));
        m_grid->selectRow(row);
        m_grid->scrollTo(m_grid->currentIndex());
    };
    connect(SearchTable, &QToolButton::toggled, this, &HitTableSearch::setShown);
    connect(close, &QToolButton::clicked, this, [this] { SearchTable->setChecked(false); });
    connect(next, &QPushButton::clicked, this, [this] { find(true); });
    connect(previous, &QPushButton::clicked, this, [this] { find(false); });
    connect(FindText, &QLineEdit::returnPressed, this, [this] { find(true); });
}

void HitTableSearch::setShown(bool shown)
{
    // The button's checked state leads. A call that disagrees with it only flips the button, and
    // the nested call, which now agrees, does the work, so button and footer stay in step.
    if (SearchTable->isChecked() != shown) {
        SearchTable->setChecked(shown);   // comes back here through toggled
        return;
    }
    setVisible(shown);
    FindResult->clear();
    if (shown)
        FindText->setFocus();
}

void HitTableSearch::find(bool forward)
{
    const QString text = FindText->text();
    const QAbstractItemModel *model = m_grid->model();
    if (text.isEmpty() || !model || model->rowCount() == 0)
        return;
    // Row numbers in ascending order, each at most once because the column loop breaks at its
    // first match. The binary searches below rely on that order.
    QList<int> matches;
    for (int row = 0; row < model->rowCount(); ++row) {
        if (skipRow && skipRow(row))
            continue;
        for (int column = 0; column < model->columnCount(); ++column) {
            if (m_grid->isColumnHidden(column))
                continue;
            const QModelIndex index = model->index(row, column);
            const QVariant plain = index.data(RetrievalHitModel::PlainTextRole);
            const QString cell = plain.isValid() ? plain.toString() : index.data().toString();
            if (cell.contains(text, Qt::CaseInsensitive)) {
                matches.append(row);
                break;
            }
        }
    }
    if (matches.isEmpty()) {
        FindResult->setText(tr("(%1 of %2)").arg(0).arg(0));
        return;
    }
    // This is -1 when no row is current: searching forward then takes the first match, and
    // searching back wraps to the last.
    const int current = m_grid->currentIndex().row();
    qsizetype next = -1;
    if (forward) {
        // The first match beyond the current row. With matches 2, 5, 9 and current row 5 this
        // gives position 2, row 9; from row 9 it gives 3, past the end, and wraps to row 2.
        next = std::upper_bound(matches.cbegin(), matches.cend(), current) - matches.cbegin();
        if (next >= matches.size())
            next = 0;
    } else {
        // The match just before the current row, which need not be a match itself. With matches 2,
        // 5, 9, row 7 gives position 1, row 5; row 2 gives -1 and wraps to row 9.
        next = std::lower_bound(matches.cbegin(), matches.cend(), current) - matches.cbegin() - 1;
        if (next < 0)
            next = matches.size() - 1;
    }
    if (selectRow)
        selectRow(matches.at(next));
    FindResult->setText(tr("(%1 of %2)").arg(next + 1).arg(matches.size()));
}

bool IsAddedVariableField(const TableField &field)
{
    if (field.name.compare(QString::fromUtf16(CaseIdFieldName), Qt::CaseInsensitive) == 0)
        return false;
    switch (field.kind) {
    case FieldKind::Character:
    case FieldKind::Integer:
    case FieldKind::Logical:
    case FieldKind::Date:
    case FieldKind::DateTime:
    case FieldKind::Double:
    case FieldKind::Numeric:
    case FieldKind::Currency:
        return true;
    // A kind not listed above is refused, so a new field kind is not offered as a column until it
    // is added there.
    default:
        return false;
    }
}

QStringList AddedVariableNames()
{
    QStringList names;
    if (!DM || !DM->Table1.isOpen())
        return names;
    for (int i = 0; i < DM->Table1.fieldCount(); ++i) {
        if (IsAddedVariableField(DM->Table1.field(i)))
            names.append(DM->Table1.field(i).name);
    }
    return names;
}

CaseWalkScope::CaseWalkScope()
{
    // Taken before the walk moves the table. It stays 0 when no table is open, which the
    // destructor reads as no case to go back to.
    if (DM && DM->Table1.isOpen())
        m_record = DM->Table1.recordNumber();
    if (DM)
        DM->Table1DisableControls();
    if (MainWindowServices *services = MainServices())
        services->SetBulkScanActive(true);
    // This flag is set and cleared, not counted, so these scopes must not be nested: the inner one
    // would clear it while the outer walk is still going on.
    FastBrowsingMode = true;
}

CaseWalkScope::~CaseWalkScope()
{
    FastBrowsingMode = false;
    MainWindowServices *services = MainServices();
    if (services)
        services->SetBulkScanActive(false);
    // Moves back while the views are still detached, so they are attached again at the user's case
    // and show none in between.
    if (DM && DM->Table1.isOpen() && m_record > 0)
        (void)DM->Table1.gotoRecord(m_record);   // back to the case the user was on, when it is still there
    if (DM)
        DM->Table1EnableControls();
    // Comes last, once the scan flags are cleared and the table stands at the restored record.
    if (services)
        services->ReadRecord(false, 0, true);
}

RetrievalStatusBar::RetrievalStatusBar(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("StatusBar"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    StatusText = new QLabel(this);
    Gauge1 = new QProgressBar(this);
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    Gauge1->setRange(0, 100);
    StopBtn = RetrievalButton(QStringLiteral("StopBtn"), tr("Stop"), this);
    connect(StopBtn, &QPushButton::clicked, this, &RetrievalStatusBar::requestStop);
    layout->addWidget(StatusText);
    layout->addWidget(Gauge1, 1);
    layout->addWidget(StopBtn);
    hide();
}

void RetrievalStatusBar::start(const QString &text)
{
    m_stopRequested = false;
    // With 0 here the first report is always past the 200 ms limit, so it paints at once.
    m_lastPaint = 0;
    Gauge1->setValue(0);
    StatusText->setText(text);
    show();
}

void RetrievalStatusBar::finish()
{
    m_stopRequested = false;
    Gauge1->setValue(0);
    StatusText->clear();
    hide();
}

bool RetrievalStatusBar::report(int done, int total)
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // Events run only when the bar is painted, so a Stop click takes effect at the next paint.
    // Other input gets through as well, and a window has to guard its commands while it works.
    if (now - m_lastPaint >= 200 || done >= total) {
        m_lastPaint = now;
        // 2 of 3 gives 67. The factor 100.0 makes the product floating point, so a large count
        // cannot overflow an int; a total of 0 shows 0.
        Gauge1->setValue(total > 0 ? int(std::lround(done * 100.0 / total)) : 0);
        // Stop and the progress bar need the events.
        QCoreApplication::processEvents();
    }
    // Read after the events ran, so a Stop clicked during this very call already counts.
    return !m_stopRequested;
}

QHash<QString, QString> CodeCategories(const CodebookModel *codebook)
{
    QHash<QString, QString> categories;
    for (int i = 0; codebook && i < codebook->count(); ++i) {
        if (!codebook->item(i).isCode())
            continue;
        const int parent = codebook->parent(i);
        // Keys are upper case, so a lookup must convert its code the same way. The category is the
        // direct parent, not the topmost one.
        categories.insert(codebook->item(i).text.toUpper(), codebook->item(parent >= 0 ? parent : i).text);
    }
    return categories;
}

ProjectPictures OpenProjectPictures()
{
    // Both functions below share this reader, which lives as long as either of them. Whether there
    // is an image store is settled here once: if it is opened later, a new ProjectPictures is
    // needed.
    std::shared_ptr<ImageRows> rows;
    if (DM && DM->DB1.isOpen() && DM->MMTable.isOpen())
        rows = std::make_shared<ImageRows>(DM->DB1, DM->MMTable);
    ProjectPictures pictures;
    pictures.readAreas = [rows](const QString &reference) {
        return rows ? SplitInfoText(rows->ReadAreas(reference)) : QStringList();
    };
    pictures.loadPicture = [rows](const QString &reference) {
        QImage picture;
        // A failed load may leave something in picture, so it is reset: callers recognise failure
        // by a null image.
        if (rows && rows->LoadPicture(reference, &picture) != ImageRows::LoadResult::Loaded)
            picture = QImage();
        return picture;
    };
    return pictures;
}

CodingAllHitsScope::CodingAllHitsScope(std::function<void(bool busy)> setBusy)
    : m_setBusy(std::move(setBusy)), m_record(DM && DM->Table1.isOpen() ? DM->Table1.recordNumber() : 0)
{
    // setBusy is called without a test here and in the destructor, so it must hold a function. The
    // record number was taken before this call.
    m_setBusy(true);
}

CodingAllHitsScope::~CodingAllHitsScope()
{
    m_setBusy(false);
    QString ignored;
    if (MainWindowServices *services = MainServices(); services && m_record > 0)
        (void)services->ShowCaseDocument(m_record, QString(), &ignored);   // a failure leaves the case shown
}
