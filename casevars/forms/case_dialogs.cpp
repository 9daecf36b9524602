/*
 * Runs two dialogs: one gathers the values of a new case, the other picks cases to delete. The
 * new-case grid keeps ordinary values as text in its second column, while documents and memos wait
 * as files in a folder and pictures in a list; the value cells of those rows show no more than a
 * prompt. After an edit of a waiting item the prompts are rebuilt, and Input() hands all three
 * kinds to the caller. The delete dialog keeps a flat list of check states beside the tree, with
 * equal indices, and takes its count and caption from that list.
 */
#include "casevars/forms/case_dialogs.h"

#include "casevars/variable_grid.h"
#include "platform/richtext/editor/rich_text_editor.h"
#include "store/forms/form_state.h"
#include "store/message_boxes.h"
#include "store/project/case_table_schema.h"
#include "store/project/data_module.h"
#include "store/project/dialog_folders.h"
#include "store/project/variables.h"
#include "store/user_prompt.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The capitals tell that something waits already; a row with nothing stored yet gets the same hint
// in lower case.
QString waitingPrompt(bool waiting)
{
    return waiting ? TNewRecordDlg::tr(" [F2 OR DOUBLE-CLICK TO EDIT]") : TNewRecordDlg::tr(" [F2 or double-click to edit]");
}

// A name without variable info gives Unknown, so callers compare the result without a null check,
// and such a row counts as neither document nor memo.
VarDataType typeOf(const QString &name)
{
    const VariableInfo *info = FindVarInfo(name);
    return info ? info->DataType : VarDataType::Unknown;
}

// The value column's editor: label and Boolean lists, a plain edit otherwise.
class NewCaseDelegate : public QStyledItemDelegate
{
public:
    explicit NewCaseDelegate(TNewRecordDlg *dialog)
        : QStyledItemDelegate(dialog), m_dialog(dialog)
    {
    }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override
    {
        // The delegate serves column 1, so the variable is found through the name in column 0 of
        // the same row.
        const QString name = index.siblingAtColumn(0).data().toString();
        const int variable = VarIndex(name);
        const GridEditorChoice choice = ChooseGridEditor(variable, typeOf(name), false, true, true);
        if (choice.editor != GridEditor::LabelList && choice.editor != GridEditor::BooleanList)
            return QStyledItemDelegate::createEditor(parent, option, index);
        auto *combo = new QComboBox(parent);
        combo->addItems(choice.items);
        combo->setMaxVisibleItems(30);
        const int row = index.row();
        // activated comes from the user's choice alone, so setCurrentIndex in setEditorData cannot
        // raise the question. The row number may be kept for later because the dialog adds or
        // removes no rows after its constructor.
        QObject::connect(combo, &QComboBox::activated, combo, [this, combo, row](int item) {
            if (combo->itemText(item) != NewValueItem())
                return;
            // The editor closes first; the question follows from the event loop.
            QTimer::singleShot(0, m_dialog, [dialog = m_dialog, row] { dialog->NewGridComboChange(row); });
        });
        return combo;
    }

    // A cell text that is not in the list gives index -1, and the combo then opens with nothing
    // chosen.
    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        if (auto *combo = qobject_cast<QComboBox *>(editor)) {
            combo->setCurrentIndex(combo->findText(index.data().toString()));
            return;
        }
        QStyledItemDelegate::setEditorData(editor, index);
    }

    // The "new value" item is a command, not a value: it is stored as empty text, and
    // NewGridComboChange fills the cell afterwards.
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        if (auto *combo = qobject_cast<QComboBox *>(editor)) {
            const QString text = combo->currentText();
            model->setData(index, text == NewValueItem() ? QString() : text);
            return;
        }
        QStyledItemDelegate::setModelData(editor, model, index);
    }

private:
    TNewRecordDlg *m_dialog;
};

// The editor of a waiting document or memo.
class WaitingTextEditor : public QDialog
{
public:
    WaitingTextEditor(QWidget *parent, const QString &variable, bool richText)
        : QDialog(parent)
    {
        setObjectName(u"WaitingTextEditor"_s);
        setWindowTitle(variable);
        auto *layout = new QVBoxLayout(this);
        RtfMemo = new TnrDBWPRichText(this);
        RtfMemo->setObjectName(u"RtfMemo"_s);
        RtfMemo->setAcceptRichText(richText);
        layout->addWidget(RtfMemo);
        auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        layout->addWidget(buttons);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        resize(640, 480);
    }
    TnrDBWPRichText *RtfMemo = nullptr;
};

} // namespace

bool EditWaitingText(QWidget *parent, const QString &file, const QString &variable, bool richText,
                     const WaitingTextWindowMaker &maker)
{
    WaitingTextWindow made;
    if (maker)
        made = maker(parent, variable, richText);
    // An unset maker, or one that returns just one of the two, leads to the plain window. Both
    // members are replaced together so that the editor belongs to the window shown. made owns that
    // window, so the editor pointer holds until this function returns.
    if (!made.window || !made.editor) {
        auto plain = std::make_unique<WaitingTextEditor>(parent, variable, richText);
        made.editor = plain->RtfMemo;
        made.window = std::move(plain);
    }
    TnrDBWPRichText *const editor = made.editor;
    QFile existing(file);
    // With no file yet the open fails and the editor starts empty.
    if (existing.open(QIODevice::ReadOnly)) {
        const QByteArray data = existing.readAll();
        existing.close();
        // Reading must mirror the writing below: LoadData pairs with SaveData for rich text, and a
        // memo passes through the local 8-bit encoding both ways.
        const RtfReadResult read = richText ? editor->LoadData(data) : editor->LoadText(QString::fromLocal8Bit(data));
        if (!read.ok || !read.complete) {
            // Editing what could not be read whole would write the loss over the file on OK.
            ShowError(TNewRecordDlg::tr("The text waiting for %1 could not be read whole; it stays as it is.")
                          .arg(variable)
                      + u"\r\n"_s + read.message);
            return false;
        }
    }
    // The text just loaded counts as unmodified, so the flag tells only of changes made after this
    // point.
    editor->document()->setModified(false);
    if (made.window->exec() != QDialog::Accepted)
        return false;
    // Empty means no characters at all: a single blank is still text and is written below. When no
    // file was waiting there is nothing to remove, and the result is true all the same.
    if (editor->document()->isEmpty()) {
        // Cleared: the new case gets no text, not the one that waited before.
        QFile waiting(file);
        if (waiting.exists() && !waiting.remove()) {
            ShowError(TNewRecordDlg::tr("Cannot write %1: %2").arg(file, waiting.errorString()));
            return false;
        }
        return true;
    }
    QFile out(file);
    const QByteArray data = richText ? editor->SaveData() : editor->SaveText().toLocal8Bit();
    // Truncate keeps a shorter text from leaving the tail of a longer one: 5 bytes written over 20
    // leave a file of 5. A write that takes fewer bytes than given is reported like a failed open.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(data) != data.size()) {
        ShowError(TNewRecordDlg::tr("Cannot write %1: %2").arg(file, out.errorString()));
        return false;
    }
    return true;
}

TNewRecordDlg::TNewRecordDlg(const QStringList &variables, const QString &waitingFolder, QWidget *parent)
    : QDialog(parent), m_waitingFolder(waitingFolder)
{
    setObjectName(u"NewRecordDlg"_s);
    setWindowTitle(tr("Add new case"));
    auto *layout = new QVBoxLayout(this);
    NewGrid = new QTableWidget(int(variables.size()), 2, this);
    NewGrid->setObjectName(u"NewGrid"_s);
    NewGrid->horizontalHeader()->hide();
    NewGrid->verticalHeader()->hide();
    NewGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    NewGrid->setItemDelegateForColumn(1, new NewCaseDelegate(this));
    NewGrid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked
                             | QAbstractItemView::AnyKeyPressed);
    for (int row = 0; row < variables.size(); ++row) {
        auto *name = new QTableWidgetItem(variables.at(row));
        // Without ItemIsEditable the edit triggers do nothing on a name; only the value column can
        // be typed in.
        name->setFlags(Qt::ItemIsEnabled);
        name->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        NewGrid->setItem(row, 0, name);
        // Each value cell gets its item here, because UpdateData() and Input() use item(row, 1)
        // without a null check.
        NewGrid->setItem(row, 1, new QTableWidgetItem);
    }
    NewGrid->resizeColumnToContents(0);
    NewGrid->setColumnWidth(0, NewGrid->columnWidth(0) + 12);
    layout->addWidget(NewGrid);
    auto *buttons = new QHBoxLayout;
    OkButton = new QPushButton(tr("OK"), this);
    OkButton->setObjectName(u"OkButton"_s);
    // Neither button may be a default one: Enter belongs to the grid, where keyPressEvent moves to
    // the next row, and must not close the dialog.
    OkButton->setDefault(false);
    OkButton->setAutoDefault(false);
    CancelButton = new QPushButton(tr("Cancel"), this);
    CancelButton->setObjectName(u"CancelButton"_s);
    CancelButton->setAutoDefault(false);
    buttons->addStretch();
    buttons->addWidget(OkButton);
    buttons->addWidget(CancelButton);
    buttons->addStretch();
    layout->addLayout(buttons);
    connect(OkButton, &QPushButton::clicked, this, &TNewRecordDlg::okClicked);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // The column is ignored, so a double click on the name opens the editor as well as one on the
    // value.
    connect(NewGrid, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { NewGrid2DblClickCell(row); });
    resize(520, 420);
    UpdateData();
}

QString TNewRecordDlg::rowName(int row) const
{
    const QTableWidgetItem *item = NewGrid->item(row, 0);
    return item ? item->text() : QString();
}

// True for pictures too, since they are also Blob fields; code that must tell them apart asks
// isPictureRow() afterwards.
bool TNewRecordDlg::isBlobRow(int row) const
{
    const VarDataType type = typeOf(rowName(row));
    return type == VarDataType::Blob || type == VarDataType::Memo;
}

// Without the data module there is no table to ask, and a Blob row is then treated as a document.
bool TNewRecordDlg::isPictureRow(int row) const
{
    return DM && typeOf(rowName(row)) == VarDataType::Blob && IsImageField(DM->Table1, rowName(row));
}

// Derives the prompts anew from what is stored, the waiting files and m_pictures, so no separate
// "has text" flag has to be kept in step. Rows of other types are skipped and keep what the user
// typed.
void TNewRecordDlg::UpdateData()
{
    for (int row = 0; row < NewGrid->rowCount(); ++row) {
        if (!isBlobRow(row))
            continue;
        QTableWidgetItem *item = NewGrid->item(row, 1);
        // Leaving out ItemIsEditable keeps the in-place editor away from the prompt, so the text
        // of these cells cannot be typed over.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        if (isPictureRow(row) && !StoreNewCasePicture) {
            // No picture store in this build: the row offers nothing.
            item->setText(QString());
            item->setFlags(Qt::NoItemFlags);
            continue;
        }
        const bool waiting = isPictureRow(row) ? GraphicIndex(rowName(row)) >= 0
                                               : QFile::exists(WaitingFile(m_waitingFolder, rowName(row)));
        item->setText(waitingPrompt(waiting));
    }
}

// Reached from a double click on any row and from F2, so a row that is out of range or holds an
// ordinary value is turned away here. The prompts are refreshed even after a cancel, which then
// changes nothing.
void TNewRecordDlg::NewGrid2DblClickCell(int row)
{
    if (row < 0 || row >= NewGrid->rowCount() || !isBlobRow(row))
        return;
    const QString name = rowName(row);
    if (isPictureRow(row)) {
        if (!StoreNewCasePicture)
            return;
        QString file;
        // Both a confirmed prompt and a path are needed; otherwise neither the remembered folder
        // nor the waiting picture changes.
        if (PromptOpenFile(tr("Open"), DialogStartFolder(FileDialogKind::Pictures),
                           tr("All (*.gif *.jpg *.jpeg *.png *.bmp *.emf *.wmf);;GIF Image (*.gif);;"
                              "Portable Network Graphic (*.png);;JPEG Image File (*.jpg);;"
                              "JPEG Image File (*.jpeg);;Bitmaps (*.bmp);;Enhanced Metafiles (*.emf);;"
                              "Metafiles (*.wmf)"),
                           file)
            && !file.isEmpty()) {
            RememberDialogFolder(FileDialogKind::Pictures, file);
            SetWaitingPicture(m_pictures, name, file);
        }
    } else {
        const QString file = WaitingFile(m_waitingFolder, name);
        // A Blob that is not a picture is a formatted document; the other type that gets this far
        // is Memo, edited as plain text.
        const bool richText = typeOf(name) == VarDataType::Blob;
        (void)EditWaitingText(this, file, name, richText, MakeTextWindow);   // cancelled, or a failure told there
    }
    UpdateData();
}

// The cell is emptied first, so a cancelled or blank answer leaves no value. A label that exists
// already is reported and still put in the cell, and a failure to save the labels is shown without
// taking the new value back.
void TNewRecordDlg::NewGridComboChange(int row)
{
    QTableWidgetItem *item = NewGrid->item(row, 1);
    if (!item)
        return;
    item->setText(QString());
    const QString name = rowName(row);
    QString text;
    if (!PromptInput(tr("Please enter value"), name + u':', text) || text.trimmed().isEmpty())
        return;
    const NewLabelResult added = AddLabelFromGrid(VarIndex(name), text.trimmed());
    if (added.outcome == NewLabelOutcome::Exists) {
        ShowInfo(tr("Label already exists!"));
    } else if (added.outcome == NewLabelOutcome::Added) {
        QString error;
        if (!SaveValueLabels(&error))
            ShowError(error);
    }
    // The label returned by AddLabelFromGrid goes before the typed text; the trimmed text stands
    // in when no label came back.
    item->setText(added.label.isEmpty() ? text.trimmed() : added.label);
    NewGrid->setCurrentCell(row, 1);
}

// The cells of documents, memos and pictures hold prompts, so their rows are passed with empty
// text; their content travels through waitingFolder and pictures.
NewCaseInput TNewRecordDlg::Input() const
{
    NewCaseInput input;
    input.waitingFolder = m_waitingFolder;
    input.pictures = m_pictures;
    for (int row = 0; row < NewGrid->rowCount(); ++row)
        input.rows << NewCaseRow{rowName(row), isBlobRow(row) ? QString() : NewGrid->item(row, 1)->text()};
    return input;
}

// The order matters: an open editor is committed first, then the rows are checked, and the dialog
// closes only when no row is refused. Otherwise the refused variable is named, its value cell
// becomes current and the typed values stay.
void TNewRecordDlg::okClicked()
{
    // A pending cell edit counts.
    QWidget *editor = QApplication::focusWidget();
    // commitData is a protected slot of the view, hence the call by name. It runs the delegate's
    // setModelData, so the item holds the text before Input() reads it. A focus widget outside the
    // grid is left alone.
    if (editor && editor != NewGrid && NewGrid->isAncestorOf(editor))
        QMetaObject::invokeMethod(NewGrid, "commitData", Q_ARG(QWidget *, editor));
    NewGrid->setCurrentCell(-1, -1);
    const QString refused = FirstRefusedRow(Input().rows);
    if (!refused.isEmpty()) {
        ShowInfo(tr("invalid value: %1").arg(refused));
        for (int row = 0; row < NewGrid->rowCount(); ++row) {
            if (rowName(row) == refused)
                NewGrid->setCurrentCell(row, 1);
        }
        return;
    }
    accept();
}

// F2 opens the separate editor on document, memo and picture rows; on others it goes to the base
// class. With no current row, currentRow() is -1, rowName() is empty and the row is not taken for
// a document.
void TNewRecordDlg::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F2 && isBlobRow(NewGrid->currentRow())) {
        NewGrid2DblClickCell(NewGrid->currentRow());
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Enter moves on to the next cell.
        const int row = NewGrid->currentRow();
        // On the last row Enter does nothing: with 3 rows and row 2 current, 3 < 3 fails. The
        // event still ends here, so QDialog does not see it.
        if (row + 1 < NewGrid->rowCount())
            NewGrid->setCurrentCell(row + 1, 1);
        return;
    }
    QDialog::keyPressEvent(event);
}

// The viewport has its real width only once the layout is done. The value column gets what the
// names leave, less one pixel, and at least 40: a viewport of 500 with names of 120 gives 379.
void TNewRecordDlg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    NewGrid->setColumnWidth(1, qMax(40, NewGrid->viewport()->width() - NewGrid->columnWidth(0) - 1));
}

void TNewRecordDlg::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    NewGrid->setColumnWidth(1, qMax(40, NewGrid->viewport()->width() - NewGrid->columnWidth(0) - 1));
}

// Delete Cases

TDelMultipleDlg::TDelMultipleDlg(const QList<DeleteListItem> &items, int currentRecord, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"DelMultipleDlg"_s);
    setWindowTitle(tr("Delete Cases"));
    setSizeGripEnabled(true);
    auto *layout = new QVBoxLayout(this);
    RecordList = new QTreeWidget(this);
    RecordList->setObjectName(u"RecordList"_s);
    RecordList->setHeaderHidden(true);
    RecordList->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(RecordList);
    auto *buttons = new QHBoxLayout;
    OkButton = new QPushButton(tr("Ok"), this);
    OkButton->setObjectName(u"OkButton"_s);
    CancelButton = new QPushButton(tr("Cancel"), this);
    CancelButton->setObjectName(u"CancelButton"_s);
    buttons->addStretch();
    buttons->addWidget(OkButton);
    buttons->addWidget(CancelButton);
    layout->addLayout(buttons);
    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    PopupMenu = new QMenu(this);
    connect(PopupMenu->addAction(tr("Select all")), &QAction::triggered, this, &TDelMultipleDlg::Selectall1Click);
    connect(PopupMenu->addAction(tr("Unselect all")), &QAction::triggered, this, &TDelMultipleDlg::Unselectall1Click);
    // The point arrives in viewport coordinates, so it is mapped from the viewport and not from
    // the tree itself.
    connect(RecordList, &QTreeWidget::customContextMenuRequested, this,
            [this](const QPoint &point) { PopupMenu->popup(RecordList->viewport()->mapToGlobal(point)); });

    QTreeWidgetItem *current = nullptr;
    for (const DeleteListItem &entry : items) {
        // parent is an index into the entries built so far, which is why parents must come before
        // their children. For a heading at 0 and a case with parent 0, the case goes below the
        // heading; an index of -1 or one not yet built gives a top-level item.
        QTreeWidgetItem *parentItem = entry.parent >= 0 && entry.parent < m_items.size() ? m_items.at(entry.parent) : nullptr;
        auto *item = parentItem ? new QTreeWidgetItem(parentItem) : new QTreeWidgetItem(RecordList);
        item->setText(0, entry.text);
        // A heading never starts checked, even if its recordNumber happens to equal the current
        // one.
        const bool checked = entry.caseEntry && entry.recordNumber == currentRecord;
        item->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
        if (checked)
            current = item;
        // Both lists grow together: index i means the same entry in m_items and m_checks, and the
        // parent indices in m_checks rely on it.
        m_items << item;
        m_checks << CaseCheckItem{entry.parent, entry.caseEntry, entry.recordNumber, checked};
    }
    RecordList->expandAll();
    if (current) {
        RecordList->setCurrentItem(current);
        RecordList->scrollToItem(current);
    }
    // Connected after the fill, so the first check marks do not run the handler.
    connect(RecordList, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem *item, int) {
        if (!m_propagating)
            RecordListItemChecked(item);
    });
    resize(420, 480);
    CheckButtons();
}

// The user's click is copied into m_checks, PropagateCheck works out the effect on the other
// entries there, and the whole result is written back to the tree.
void TDelMultipleDlg::RecordListItemChecked(QTreeWidgetItem *item)
{
    const int index = int(m_items.indexOf(item));
    if (index < 0)
        return;
    m_checks[index].checked = item->checkState(0) == Qt::Checked;
    PropagateCheck(m_checks, index);
    // setCheckState emits itemChanged again for items that change; without the flag each of them
    // would start a propagation of its own.
    m_propagating = true;
    for (int i = 0; i < m_items.size(); ++i)
        m_items.at(i)->setCheckState(0, m_checks.at(i).checked ? Qt::Checked : Qt::Unchecked);
    m_propagating = false;
    CheckButtons();
}

QList<int> TDelMultipleDlg::CheckedRecords() const
{
    return CheckedCases(m_checks);
}

int TDelMultipleDlg::CheckCount() const
{
    return int(CheckedRecords().size());
}

// Reads m_checks and not the tree, so it must run after the list has been updated. With nothing
// checked the button is disabled and reads plain "Ok".
void TDelMultipleDlg::CheckButtons()
{
    const int count = CheckCount();
    OkButton->setEnabled(count > 0);
    OkButton->setText(count > 0 ? DeleteCasesCaption(count) : tr("Ok"));
}

// Sets headings and cases alike, so no propagation is needed. The flag keeps the tree updates from
// calling RecordListItemChecked, and the button is refreshed once at the end.
void TDelMultipleDlg::setAll(bool checked)
{
    for (CaseCheckItem &check : m_checks)
        check.checked = checked;
    m_propagating = true;
    for (QTreeWidgetItem *item : std::as_const(m_items))
        item->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
    m_propagating = false;
    CheckButtons();
}

void TDelMultipleDlg::Selectall1Click()
{
    setAll(true);
}

void TDelMultipleDlg::Unselectall1Click()
{
    setAll(false);
}
