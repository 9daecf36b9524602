/*
 * Lets the user pick an Access database and one of its tables, with a preview of the first rows.
 * Execute puts the path in MSFilename, and OpenMDB lists that file's tables; choosing one runs
 * TableNamesChange, which reads the preview and enables Import. The path and the table are kept in
 * the widgets themselves, and chosenFile and chosenTable read them from there. Each database
 * access opens its own AccessDatabase, so no connection stays open while the dialog waits.
 */
#include "exchange/forms/import_access_dlg.h"

#include "store/message_boxes.h"
#include "store/project/dialog_folders.h"
#include "store/user_prompt.h"
#include "store/wait_cursor.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The preview's text of a value.
QString previewText(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? u"True"_s : u"False"_s;
    case QMetaType::QDateTime: {
        // A time of exactly midnight is taken as a plain date, so 2024-03-01 00:00:00 shows as
        // 2024-03-01.
        const QDateTime moment = value.toDateTime();
        return moment.time() == QTime(0, 0) ? moment.date().toString(Qt::ISODate)
                                             : moment.toString(u"yyyy-MM-dd hh:mm:ss"_s);
    }
    default:
        return value.toString();
    }
}

} // namespace

TImportAccessDlg::TImportAccessDlg(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"ImportAccessDlg"_s);
    setWindowTitle(tr("MS Access"));
    setSizeGripEnabled(true);

    auto *layout = new QVBoxLayout(this);
    auto *top = new QGridLayout;
    auto *fileLabel = new QLabel(tr("Filename:"), this);
    MSFilename = new QLineEdit(this);
    MSFilename->setObjectName(u"MSFilename"_s);
    MSFilename->setReadOnly(true);
    MSFilename->setMinimumWidth(380);
    fileLabel->setBuddy(MSFilename);
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(u"SpeedButton1"_s);
    SpeedButton1->setText(u"..."_s);
    auto *tableLabel = new QLabel(tr("Table name:"), this);
    TableNames = new QComboBox(this);
    TableNames->setObjectName(u"TableNames"_s);
    tableLabel->setBuddy(TableNames);
    top->addWidget(fileLabel, 0, 0);
    top->addWidget(MSFilename, 0, 1);
    top->addWidget(SpeedButton1, 0, 2);
    top->addWidget(tableLabel, 1, 0);
    top->addWidget(TableNames, 1, 1);
    layout->addLayout(top);

    // The limit in the text is worked out from MemoBindSize, so it follows the constant when that
    // changes.
    LimitsLabel = new QLabel(tr("The database is only read. Access 97 to 2003 databases (.mdb) and unencrypted "
                                "Access 2007 and later databases (.accdb) can be read. OLE objects, attachments "
                                "and multi-value fields are left out; memos are read up to %1 bytes.")
                                 .arg(AccessDatabase::MemoBindSize - 1),
                             this);
    LimitsLabel->setObjectName(u"LimitsLabel"_s);
    LimitsLabel->setWordWrap(true);
    layout->addWidget(LimitsLabel);

    auto *buttons = new QHBoxLayout;
    Button1 = new QPushButton(tr("Preview >>"), this);
    Button1->setObjectName(u"Button1"_s);
    CreateBtn = new QPushButton(tr("Import"), this);
    CreateBtn->setObjectName(u"CreateBtn"_s);
    // Import stays off until TableNamesChange sees a chosen table.
    CreateBtn->setEnabled(false);
    CreateBtn->setDefault(true);
    BitBtn2 = new QPushButton(tr("Cancel"), this);
    BitBtn2->setObjectName(u"BitBtn2"_s);
    buttons->addWidget(Button1);
    buttons->addStretch();
    buttons->addWidget(CreateBtn);
    buttons->addWidget(BitBtn2);
    layout->addLayout(buttons);

    PreviewGrid = new QTableWidget(this);
    PreviewGrid->setObjectName(u"PreviewGrid"_s);
    PreviewGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    PreviewGrid->verticalHeader()->setDefaultSectionSize(20);
    PreviewGrid->setVisible(false);
    layout->addWidget(PreviewGrid, 1);

    connect(TableNames, &QComboBox::currentIndexChanged, this, &TImportAccessDlg::TableNamesChange);
    connect(Button1, &QPushButton::clicked, this, &TImportAccessDlg::Button1Click);
    connect(SpeedButton1, &QToolButton::clicked, this, &TImportAccessDlg::SpeedButton1Click);
    connect(CreateBtn, &QPushButton::clicked, this, [this] {
        if (!CreateBtn->isEnabled())
            return;
        // The callback is optional; when none is set, the chosen table is enough to accept.
        if (chooseTarget) {
            // The target project is asked for now that the table is chosen; without one the dialog stays
            // open on the table chosen.
            if (chooseTarget().isEmpty())
                return;
        }
        accept();
    });
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

bool TImportAccessDlg::Execute(const QString &file)
{
    MSFilename->setText(QDir::toNativeSeparators(file));
    // On failure the dialog is never shown and no message appears here; the reason is left in
    // m_error.
    if (!OpenMDB())
        return false;
    return exec() == QDialog::Accepted;
}

QString TImportAccessDlg::chosenFile() const
{
    // Undoes the toNativeSeparators used for display, so code that opens the file gets Qt's form
    // of the path.
    return QDir::fromNativeSeparators(MSFilename->text());
}

QString TImportAccessDlg::chosenTable() const
{
    // Index -1 means that nothing is chosen and gives an empty name, which TableNamesChange treats
    // as "no table".
    return TableNames->currentIndex() >= 0 ? TableNames->currentText() : QString();
}

bool TImportAccessDlg::OpenMDB()
{
    QStringList tables;
    bool listed = false;
    {
        // The inner block restores the cursor and closes the database before the widgets are
        // refilled. The error must be fetched inside it, while the database object still exists.
        const WaitCursor hourglass;
        AccessDatabase database(chosenFile());
        listed = database.listTables(&tables);
        m_error = listed ? QString() : database.error();
    }
    {
        // Adding items to an empty combo box selects the first one. Without the blocker that would
        // run TableNamesChange and read a table nobody chose.
        const QSignalBlocker block(TableNames);
        TableNames->clear();
        TableNames->addItems(tables);
        TableNames->setCurrentIndex(-1);
    }
    // With the signal blocked, TableNamesChange doesn't run, so the previous file's preview and
    // the Import button are reset here.
    PreviewGrid->clear();
    PreviewGrid->setRowCount(0);
    PreviewGrid->setColumnCount(0);
    CreateBtn->setEnabled(false);
    // The listing itself succeeded, so m_error is still empty and needs a text of its own for this
    // case.
    if (listed && tables.isEmpty())
        m_error = tr("The database holds no table.");
    return listed && !tables.isEmpty();
}

void TImportAccessDlg::TableNamesChange()
{
    const QString table = chosenTable();
    // Enabled before the read and switched off again below if the read fails.
    CreateBtn->setEnabled(!table.isEmpty());
    if (table.isEmpty())
        return;
    const WaitCursor hourglass;
    AccessDatabase database(chosenFile());
    QList<AccessField> fields;
    QList<AccessRow> rows;
    // Rows are collected first because the grid's size depends on both the fields and the row
    // count, which are known once the call returns.
    const bool read = database.readTable(table, &fields, PreviewRows, [&rows](const AccessRow &row) {
        rows.append(row);
        return true;
    });
    // clear() removes the header labels too, so they are set again for each table.
    PreviewGrid->clear();
    PreviewGrid->setColumnCount(int(fields.size()));
    PreviewGrid->setRowCount(int(rows.size()));
    QStringList headers;
    for (const AccessField &field : std::as_const(fields))
        headers << field.name;
    PreviewGrid->setHorizontalHeaderLabels(headers);
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < rows.at(r).size(); ++c) {
            const QString text = previewText(rows.at(r).at(c));
            // A cell without an item shows blank, so empty values need no object.
            if (!text.isEmpty())
                PreviewGrid->setItem(r, c, new QTableWidgetItem(text));
        }
    }
    PreviewGrid->resizeColumnsToContents();
    // Columns fitted to their contents can become very wide with long texts; 300 pixels is the
    // most each one gets.
    for (int c = 0; c < PreviewGrid->columnCount(); ++c)
        PreviewGrid->setColumnWidth(c, std::min(PreviewGrid->columnWidth(c), 300));
    // Rows that arrived before the failure stay visible, but the table can't be imported.
    if (!read) {
        CreateBtn->setEnabled(false);
        ShowInfo(database.error());
    }
}

void TImportAccessDlg::Button1Click()
{
    // The button's text is the record of whether the preview is open, so a translation of "Preview
    // >>" must keep the ">>" and that of "Preview <<" must not contain it.
    const bool show = Button1->text().contains(u">>"_s);
    PreviewGrid->setVisible(show);
    Button1->setText(show ? tr("Preview <<") : tr("Preview >>"));
    // Enlarges the window to at least 820 by 560 but never shrinks a larger one; closing the
    // preview fits it to the remaining controls.
    if (show)
        resize(std::max(width(), 820), std::max(height(), 560));
    else
        adjustSize();
}

void TImportAccessDlg::SpeedButton1Click()
{
    QString chosen;
    // Starts in the current file's folder, or in the project's dialog folder when no file has been
    // set.
    const QString start = chosenFile().isEmpty() ? ProjectDialogFolder() : QFileInfo(chosenFile()).absolutePath();
    if (!PromptOpenFile(tr("MS Access"), start,
                        tr("MS Access (*.mdb *.accdb)"), chosen) || chosen.isEmpty())
        return;
    // Must come before OpenMDB, which takes the path from this field. If opening fails, the new
    // path stays there with an empty table list and Import off.
    MSFilename->setText(QDir::toNativeSeparators(chosen));
    if (!OpenMDB())
        ShowInfo(m_error);
}
