/*
 * Turns the scan of a reference file into a list of checkable kinds and hands the choice back as
 * RisOptions. Execute() scans first, then fills the list and runs the dialog; from then on each
 * tick reaches RefreshButtons() through itemChanged. The list widget itself holds the choice, with
 * the number of each kind in the item's user data, so options() needs the dialog object to be
 * still alive. Ticks pass between runs as one string, read in the constructor and written when OK
 * is pressed.
 */
#include "exchange/forms/import_ris_dlg.h"

#include "store/settings_access.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TImportRISDlg::TImportRISDlg(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"ImportRISDlg"_s);
    setWindowTitle(tr("Import RIS Data File"));
    m_risSelection = ReadAppSetting(u"OPTIONS"_s, u"RIS"_s);

    auto *layout = new QVBoxLayout(this);
    GroupBox2 = new QGroupBox(tr("Select variables to import:"), this);
    GroupBox2->setObjectName(u"GroupBox2"_s);
    auto *listLayout = new QVBoxLayout(GroupBox2);
    FieldsAvailable = new QListWidget(GroupBox2);
    FieldsAvailable->setObjectName(u"FieldsAvailable"_s);
    FieldsAvailable->setMinimumSize(260, 300);
    listLayout->addWidget(FieldsAvailable);
    layout->addWidget(GroupBox2, 1);

    GroupBox1 = new QGroupBox(tr("Importation options"), this);
    GroupBox1->setObjectName(u"GroupBox1"_s);
    auto *optionsLayout = new QVBoxLayout(GroupBox1);
    IsPubyearDate = new QCheckBox(tr("Transform publication year into a date"), GroupBox1);
    IsPubyearDate->setObjectName(u"IsPubyearDate"_s);
    IsPages = new QCheckBox(tr("Merge start and end pages"), GroupBox1);
    IsPages->setObjectName(u"IsPages"_s);
    optionsLayout->addWidget(IsPubyearDate);
    optionsLayout->addWidget(IsPages);
    layout->addWidget(GroupBox1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    OkBtn = new QPushButton(tr("OK"), this);
    OkBtn->setObjectName(u"OkBtn"_s);
    OkBtn->setDefault(true);
    CancelBtn = new QPushButton(tr("Cancel"), this);
    CancelBtn->setObjectName(u"CancelBtn"_s);
    buttons->addWidget(OkBtn);
    buttons->addWidget(CancelBtn);
    layout->addLayout(buttons);

    connect(FieldsAvailable, &QListWidget::itemChanged, this, &TImportRISDlg::RefreshButtons);
    connect(OkBtn, &QPushButton::clicked, this, &TImportRISDlg::OkBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

bool TImportRISDlg::Execute(const QString &file)
{
    m_scan = ScanRisFile(file);
    if (m_scan.ok && m_scan.found().isEmpty()) {
        // Another tagged format (a Web of Science export) or no references at all: there is nothing to pick.
        m_scan.ok = false;
        m_scan.error = tr("The file %1 holds no RIS reference.").arg(QDir::toNativeSeparators(file));
    }
    if (!m_scan.ok)
        return false;
    fillItems();
    RefreshButtons();
    return exec() == QDialog::Accepted;
}

void TImportRISDlg::fillItems()
{
    // Setting flags and check state emits itemChanged, which would run RefreshButtons() on a
    // half-filled list. Execute() calls it once after the fill instead.
    const QSignalBlocker block(FieldsAvailable);
    FieldsAvailable->clear();
    for (const int kind : m_scan.found()) {
        auto *item = new QListWidgetItem(RisItemText(kind), FieldsAvailable);
        item->setData(Qt::UserRole, kind);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        // The semicolons on both sides make the match exact: ";Title;" is found in
        // ";Author;Title;" but not in ";Short Title;". Matching is by shown text, so a tick is
        // lost if that text changes. With nothing stored, no item is ticked and OK starts
        // disabled.
        const bool ticked = m_risSelection.contains(u';' + item->text() + u';');
        item->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    }
}

// A kind the file does not hold has no row and counts as not ticked, so the options depending on
// it are greyed.
bool TImportRISDlg::isTicked(int kind) const
{
    for (int row = 0; row < FieldsAvailable->count(); ++row) {
        const QListWidgetItem *item = FieldsAvailable->item(row);
        if (item->data(Qt::UserRole).toInt() == kind)
            return item->checkState() == Qt::Checked;
    }
    return false;
}

void TImportRISDlg::RefreshButtons()
{
    IsPubyearDate->setEnabled(isTicked(RisKinds::PublicationYear));
    // Merging needs both page kinds; with only the start page ticked the option is grey, and
    // options() then returns false for it even if its box is checked.
    IsPages->setEnabled(isTicked(RisKinds::StartPage) && isTicked(RisKinds::EndPage));
    bool any = false;
    for (int row = 0; row < FieldsAvailable->count() && !any; ++row)
        any = FieldsAvailable->item(row)->checkState() == Qt::Checked;
    OkBtn->setEnabled(any);
}

RisOptions TImportRISDlg::options() const
{
    RisOptions chosen;
    for (int row = 0; row < FieldsAvailable->count(); ++row) {
        const QListWidgetItem *item = FieldsAvailable->item(row);
        if (item->checkState() == Qt::Checked)
            chosen.kinds << item->data(Qt::UserRole).toInt();
    }
    // An option that does not apply to the ticked items is greyed out and changes nothing.
    chosen.pubYearAsDate = IsPubyearDate->isEnabled() && IsPubyearDate->isChecked();
    chosen.mergePages = IsPages->isEnabled() && IsPages->isChecked();
    return chosen;
}

void TImportRISDlg::OkBtnClick()
{
    if (!OkBtn->isEnabled())
        return;
    // The leading semicolon gives the first entry a separator on both sides, as the lookup in
    // fillItems() needs: ticking Author and Title yields ";Author;Title;". The string is rebuilt
    // from the current list alone and replaces the stored one.
    m_risSelection = u";"_s;
    for (int row = 0; row < FieldsAvailable->count(); ++row) {
        const QListWidgetItem *item = FieldsAvailable->item(row);
        if (item->checkState() == Qt::Checked)
            m_risSelection += item->text() + u';';
    }
    (void)WriteAppSetting(u"OPTIONS"_s, u"RIS"_s, m_risSelection);   // a lost preference is no failure
    accept();
}
