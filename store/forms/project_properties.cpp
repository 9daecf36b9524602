/*
 * Edits the project's options and users and stores both in the file named by SettingsFile.
 * LoadProperties() fills the widgets, which then hold the working state, with each user's record
 * kept in a row of CoderGrid; options() and users() read it back for WriteProperties(). Two flags
 * keep filling apart from editing: m_filling silences markModified() and the hooks of the
 * miscellaneous page, m_showingUser silences SaveCoderInfo(). ProjectPropertiesClick() runs the
 * cycle on the single dialog: set the mode, load, show, then apply or take back, telling the rest
 * of the program through PropertiesHooks().
 */
#include "store/forms/project_properties.h"

#include "store/forms/control_sizing.h"
#include "store/forms/form_state.h"
#include "store/ini_file.h"
#include "store/forms/logon.h"
#include "store/message_boxes.h"
#include "store/program_state.h"
#include "store/project/project_state.h"
#include "store/project/rights.h"
#include "store/settings_access.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>

using namespace Qt::StringLiterals;

namespace {

// The dialog may be deleted by its parent, the main form. The pointer then turns null, so that
// ProjectProp() makes a new one and deleteInstance() has nothing left to delete.
QPointer<TProjectProp> s_projectProp;

void deleteInstance()
{
    delete s_projectProp.data();
}

// Captions of the option boxes, by right (index 0 unused). A doubled ampersand shows as one.
const char *const kOptionCaptions[kOptionCount + 1] = {
    nullptr,
    QT_TRANSLATE_NOOP("TProjectProp", "Add or delete cases"),
    QT_TRANSLATE_NOOP("TProjectProp", "Add or delete variables && documents"),
    QT_TRANSLATE_NOOP("TProjectProp", "Modify documents"),
    QT_TRANSLATE_NOOP("TProjectProp", "Coding features"),
    QT_TRANSLATE_NOOP("TProjectProp", "Modify codebook"),
    QT_TRANSLATE_NOOP("TProjectProp", "Assign/remove codings"),
    QT_TRANSLATE_NOOP("TProjectProp", "View other users' codings"),
    QT_TRANSLATE_NOOP("TProjectProp", "Coding retrieval && analysis"),
    QT_TRANSLATE_NOOP("TProjectProp", "Content analysis"),
    QT_TRANSLATE_NOOP("TProjectProp", "Statistical analysis"),
    QT_TRANSLATE_NOOP("TProjectProp", "View other users' entries"),
    QT_TRANSLATE_NOOP("TProjectProp", "View command log"),
    QT_TRANSLATE_NOOP("TProjectProp", "View content of variables"),
    QT_TRANSLATE_NOOP("TProjectProp", "Modify variables"),
    QT_TRANSLATE_NOOP("TProjectProp", "Can change menu level"),
};

// The option boxes in their two columns on the page, by right.
constexpr std::array kLeftColumn = {RightCodingFeatures, RightModifyCodebook, RightAssignRemoveCodings,
                                    RightViewOtherUsersCodings, RightCodingRetrieval, RightModifyDocuments,
                                    RightViewOtherUsersEntries, RightViewCommandLog};
// The two columns together have to name each right from 1 to kOptionCount, since later loops
// dereference m_options for that whole range. A new right needs a caption and a place in one of
// the columns.
constexpr std::array kRightColumn = {RightViewVariables, RightAddDeleteCases, RightModifyVariables,
                                     RightAddDeleteVariables, RightContentAnalysis, RightStatisticalAnalysis,
                                     RightChangeMenuLevel};

QString descriptionForEditor(const QString &description)
{
    QString text = description;
    // The pairs go first. Replacing lone carriage returns before them would turn one line end into
    // two: "a\r\nb" would become "a\n\nb".
    text.replace(u"\r\n"_s, u"\n"_s);
    text.replace(u'\r', u'\n');
    return text;
}

QString descriptionFromEditor(const QString &text)
{
    QString description = text;
    // Line ends are stored as CR LF whatever they were when loaded, so a description that held
    // lone line feeds differs from the stored one after OK.
    description.replace(u'\n', u"\r\n"_s);
    return description;
}

} // namespace

ProjectPropertiesHooks &PropertiesHooks()
{
    // One set of hooks, made at first use and shared by the whole program. A hook that has not
    // been set is empty, so callers test it before the call.
    static ProjectPropertiesHooks hooks;
    return hooks;
}

// Building -------------------------------------------------------------------------------------------

TProjectProp::TProjectProp(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint)
{
    setObjectName(u"ProjectProp"_s);
    setWindowTitle(tr("Project properties"));
    setSizeGripEnabled(true);
    setMinimumSize(613, 548);

    auto *layout = new QVBoxLayout(this);
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(u"PageControl"_s);
    layout->addWidget(PageControl, 1);
    buildDescriptionPage();
    buildSecurityPage();
    buildMiscPage();

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    OkBtn = new QPushButton(tr("Ok"), this);
    OkBtn->setObjectName(u"OkBtn"_s);
    OkBtn->setDefault(true);
    CancelBtn = new QPushButton(tr("Cancel"), this);
    CancelBtn->setObjectName(u"CancelBtn"_s);
    buttons->addWidget(OkBtn);
    buttons->addWidget(CancelBtn);
    layout->addLayout(buttons);
    // OK leads to SaveProperties() rather than accept(), so the dialog closes only once the
    // settings have been written.
    connect(OkBtn, &QPushButton::clicked, this, &TProjectProp::SaveProperties);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    // Gives options() a complete base even before a project has been loaded.
    m_loaded = DefaultProjectOptions();
    {
        const QScopedValueRollback<bool> filling(m_filling, true);
        setCoders(DefaultCoders());
    }
    selectRow(0);
    // Comes after the three pages have been added, because it finds their tabs by widget.
    setPageMode(PropertiesMode);
}

void TProjectProp::buildDescriptionPage()
{
    DescriptionPage = new QWidget(PageControl);
    DescriptionPage->setObjectName(u"DescriptionPage"_s);
    auto *layout = new QVBoxLayout(DescriptionPage);
    auto *label = new QLabel(tr("Description:"), DescriptionPage);
    FileDesc = new QPlainTextEdit(DescriptionPage);
    FileDesc->setObjectName(u"FileDesc"_s);
    label->setBuddy(FileDesc);
    ShowDesc = new QCheckBox(tr("Show description upon opening"), DescriptionPage);
    ShowDesc->setObjectName(u"ShowDesc"_s);
    layout->addWidget(label);
    layout->addWidget(FileDesc, 1);
    layout->addWidget(ShowDesc);
    PageControl->addTab(DescriptionPage, tr("Description"));

    // Filling the widgets also sends these signals; markModified() ignores them while m_filling is
    // set.
    connect(FileDesc, &QPlainTextEdit::textChanged, this, &TProjectProp::markModified);
    connect(ShowDesc, &QCheckBox::toggled, this, &TProjectProp::markModified);
}

void TProjectProp::buildSecurityPage()
{
    SecurityPage = new QWidget(PageControl);
    SecurityPage->setObjectName(u"SecurityPage"_s);
    auto *layout = new QVBoxLayout(SecurityPage);

    auto *switches = new QHBoxLayout;
    UserLogon = new QCheckBox(tr("Users must log"), SecurityPage);
    UserLogon->setObjectName(u"UserLogon"_s);
    LogFromList = new QCheckBox(tr("Select from user list"), SecurityPage);
    LogFromList->setObjectName(u"LogFromList"_s);
    switches->addWidget(UserLogon);
    switches->addWidget(LogFromList);
    switches->addStretch();
    layout->addLayout(switches);

    auto *users = new QHBoxLayout;
    CoderGrid = new QTableWidget(0, CoderColumnCount, SecurityPage);
    CoderGrid->setObjectName(u"CoderGrid"_s);
    CoderGrid->horizontalHeader()->hide();
    CoderGrid->verticalHeader()->hide();
    CoderGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    CoderGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    // No editing in place: names and passwords are entered through TCoderDlg, whose checks would
    // otherwise be bypassed.
    CoderGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    CoderGrid->setColumnWidth(MarkColumn, 10);
    CoderGrid->setColumnWidth(NameColumn, 130);
    // The hidden columns are storage, not decoration: rowRecord() reads the password, rights and
    // colour back from them, so removing one loses that part of the record.
    CoderGrid->setColumnHidden(PasswordColumn, true);
    CoderGrid->setColumnHidden(RightsColumn, true);
    CoderGrid->setColumnHidden(ColorColumn, true);
    CoderGrid->horizontalHeader()->setStretchLastSection(false);
    users->addWidget(CoderGrid, 1);

    auto *buttons = new QVBoxLayout;
    const auto makeButton = [this, buttons](const QString &caption, const QString &name) {
        auto *button = new QPushButton(caption, SecurityPage);
        button->setObjectName(name);
        buttons->addWidget(button);
        return button;
    };
    AddBtn = makeButton(tr("Add"), u"AddBtn"_s);
    EditBtn = makeButton(tr("Edit"), u"EditBtn"_s);
    DeleteBtn = makeButton(tr("Delete"), u"DeleteBtn"_s);
    AdminBtn = makeButton(tr("Set as admin"), u"AdminBtn"_s);
    buttons->addStretch();
    users->addLayout(buttons);
    layout->addLayout(users, 1);
    // Shown while the administrator still has the password every new project starts with, so that whoever
    // sets "Users must log" knows how to get into the project's settings again.
    DefaultPasswordNote = new QLabel(SecurityPage);
    DefaultPasswordNote->setObjectName(u"DefaultPasswordNote"_s);
    DefaultPasswordNote->setWordWrap(true);
    DefaultPasswordNote->hide();
    layout->addWidget(DefaultPasswordNote);

    auto *features = new QGroupBox(tr("Available features:"), SecurityPage);
    features->setObjectName(u"FeaturesGroup"_s);
    auto *grid = new QGridLayout(features);
    const auto addOption = [this, features, grid](int right, int row, int column) {
        auto *box = new QCheckBox(tr(kOptionCaptions[right]), features);
        box->setObjectName(u"Option"_s + QString::number(right));
        // Indexed by the right itself, not by its place on the page, so the columns can be
        // rearranged without touching the code that reads the boxes.
        m_options[right] = box;
        grid->addWidget(box, row, column);
    };
    for (int i = 0; i < int(kLeftColumn.size()); ++i)
        addOption(kLeftColumn[i], i, 0);
    for (int i = 0; i < int(kRightColumn.size()); ++i)
        addOption(kRightColumn[i], i, 1);
    auto *levelRow = new QHBoxLayout;
    auto *levelLabel = new QLabel(tr("Menu level:"), features);
    MenuLevel = new QComboBox(features);
    MenuLevel->setObjectName(u"MenuLevel"_s);
    MenuLevel->addItems({tr("Full mode"), tr("Short mode"), tr("Custom mode")});
    levelLabel->setBuddy(MenuLevel);
    levelRow->addWidget(levelLabel);
    levelRow->addWidget(MenuLevel);
    levelRow->addStretch();
    // The right column holds seven boxes in rows 0 to 6, so the menu level goes into row 7, beside
    // the eighth box on the left.
    grid->addLayout(levelRow, int(kRightColumn.size()), 1);
    layout->addWidget(features);
    PageControl->addTab(SecurityPage, tr("Security/Multi-Users"));

    connect(UserLogon, &QCheckBox::toggled, this, &TProjectProp::markModified);
    connect(LogFromList, &QCheckBox::clicked, this, &TProjectProp::Updatebuttons);
    // Every change of the current row, by mouse, keyboard or selectRow(), shows that user's rights
    // through rowSelected().
    connect(CoderGrid, &QTableWidget::currentCellChanged, this,
            [this](int row, int, int, int) { rowSelected(row); });
    connect(AddBtn, &QPushButton::clicked, this, &TProjectProp::AddCoder);
    connect(EditBtn, &QPushButton::clicked, this, &TProjectProp::EditCoder);
    connect(DeleteBtn, &QPushButton::clicked, this, &TProjectProp::DeleteCoder);
    connect(AdminBtn, &QPushButton::clicked, this, &TProjectProp::SetAsAdmin);
    // One slot serves all the boxes and the menu level: it rebuilds the whole rights string of the
    // current row instead of changing a single position.
    for (int right = 1; right <= kOptionCount; ++right)
        connect(m_options[right], &QCheckBox::toggled, this, &TProjectProp::SaveCoderInfo);
    connect(MenuLevel, &QComboBox::currentIndexChanged, this, &TProjectProp::SaveCoderInfo);
}

void TProjectProp::buildMiscPage()
{
    MiscPage = new QWidget(PageControl);
    MiscPage->setObjectName(u"MiscPage"_s);
    auto *layout = new QVBoxLayout(MiscPage);
    auto *other = new QGroupBox(tr("Other:"), MiscPage);
    other->setObjectName(u"OtherGroup"_s);
    auto *otherLayout = new QVBoxLayout(other);
    auto *levels = new QHBoxLayout;
    auto *levelsLabel = new QLabel(tr("Maximum levels in the codebook:"), other);
    MaxLevelSpin = new QSpinBox(other);
    MaxLevelSpin->setObjectName(u"MaxLevelSpin"_s);
    // A spin box clamps what it is given, so options() cannot return a level outside this range,
    // whatever was loaded.
    MaxLevelSpin->setRange(kMinCodebookLevels, kMaxCodebookLevels);
    levelsLabel->setBuddy(MaxLevelSpin);
    levels->addWidget(levelsLabel);
    levels->addWidget(MaxLevelSpin);
    levels->addStretch();
    otherLayout->addLayout(levels);
    isRightToLeft = new QCheckBox(tr("Right to left languages support"), other);
    isRightToLeft->setObjectName(u"isRightToLeft"_s);
    isCompressionDisabled = new QCheckBox(
        tr("Disable compression (bigger project file but faster loading and saving)"), other);
    isCompressionDisabled->setObjectName(u"isCompressionDisabled"_s);
    otherLayout->addWidget(isRightToLeft);
    otherLayout->addWidget(isCompressionDisabled);
    layout->addWidget(other);
    layout->addStretch();
    PageControl->addTab(MiscPage, tr("Miscellaneous"));

    connect(MaxLevelSpin, &QSpinBox::valueChanged, this, &TProjectProp::markModified);
    // The direction changes at once, as a preview, before OK. ProjectPropertiesClick() sets it
    // back when the dialog is cancelled.
    connect(isRightToLeft, &QCheckBox::toggled, this, [this](bool checked) {
        if (m_filling)
            return;
        if (const auto &setRightToLeft = PropertiesHooks().setRightToLeft)
            setRightToLeft(checked);
    });
    // The hook runs at each change by the user, whether the box is set or cleared, and does not
    // wait for OK.
    connect(isCompressionDisabled, &QCheckBox::toggled, this, [this] {
        if (m_filling)
            return;
        markModified();
        if (const auto &storeAllMembers = PropertiesHooks().storeAllMembers)
            storeAllMembers();
    });
}

// Users mode leaves only the security page; properties mode shows the other two. The pages are
// hidden, not removed, so their widgets keep their values and users() and options() work in both
// modes.
void TProjectProp::setPageMode(PageMode mode)
{
    m_mode = mode;
    const bool users = mode == UsersMode;
    setWindowTitle(users ? tr("Security / Multi-users settings") : tr("Project properties"));
    PageControl->setTabVisible(PageControl->indexOf(DescriptionPage), !users);
    PageControl->setTabVisible(PageControl->indexOf(MiscPage), !users);
    PageControl->setTabVisible(PageControl->indexOf(SecurityPage), users);
    // With a single page left there is nothing to switch between.
    PageControl->tabBar()->setVisible(!users);
    PageControl->setCurrentWidget(users ? SecurityPage : DescriptionPage);
}

// Runs at each show because the dialog is kept between uses, and the page colour or
// FlatGridChecked may have changed since.
void TProjectProp::FormActivate()
{
    ApplyPageColor(this);
    StyleGrid(CoderGrid, !FlatGridChecked);
}

void TProjectProp::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormActivate();
}

void TProjectProp::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Alt)
        InvalidateWinControls(this);
    QDialog::keyPressEvent(event);
}

void TProjectProp::markModified()
{
    if (!m_filling)
        ProjectModified = true;
}

// Loading and saving ---------------------------------------------------------------------------------

bool TProjectProp::LoadProperties(QString *error)
{
    IniFile ini(SettingsFile);
    QString message;
    // Without a project the load is not tried, and the message set below explains the failure.
    const bool readable = !SettingsFile.isEmpty() && ini.load(&message);
    if (SettingsFile.isEmpty())
        message = tr("No project is open.");
    // An unreadable file leaves ini empty: the dialog shows the defaults.
    const ProjectOptions options = ReadProjectOptions(ini);
    const ProjectUsers users = ReadProjectUsers(ini);
    {
        // Until the end of this block the signals of the widgets neither mark the project as
        // modified nor call the hooks for direction and compression.
        const QScopedValueRollback<bool> filling(m_filling, true);
        // Kept for two uses: options() starts from it for the settings that have no widget here,
        // and a cancelled dialog compares the text direction with it.
        m_loaded = options;
        FileDesc->setPlainText(descriptionForEditor(options.description));
        ShowDesc->setChecked(options.showDescription);
        MaxLevelSpin->setValue(options.maxLevels);
        isRightToLeft->setChecked(options.rightToLeft);
        isCompressionDisabled->setChecked(options.noCompression);
        UserLogon->setChecked(users.userLogon);
        LogFromList->setChecked(users.fromList);
        setCoders(users.coders);
        // Follows setCoders(), since the option boxes are filled from the rights stored in the
        // selected row.
        selectRow(0);
    }
    // Done even when the file could not be read, in which case the defaults become the current
    // options; the return value still reports the failure.
    SetCurrentProjectOptions(options);
    if (const auto &changed = PropertiesHooks().projectOptionsChanged)
        changed(options);
    if (!readable && error)
        *error = message;
    return readable;
}

bool TProjectProp::WriteProperties(QString *error)
{
    if (SettingsFile.isEmpty()) {
        if (error)
            *error = tr("No project is open.");
        return false;
    }
    IniFile ini(SettingsFile);
    QString message;
    // Writing over a file that could not be read would lose the codebook and everything else it holds.
    if (!ini.load(&message)) {
        RecordSettingsWriteFailure(message);
        if (error)
            *error = message;
        return false;
    }
    // Both writers work on ini, and save() is reached only if both succeed, so a failure in the
    // second one does not store the result of the first.
    if (!WriteProjectOptions(ini, options()) || !WriteProjectUsers(ini, users())) {
        message = tr("The project properties cannot be written into %1.").arg(SettingsFile);
        RecordSettingsWriteFailure(message);
        if (error)
            *error = message;
        return false;
    }
    // When the values equal those in the file, nothing is saved and ProjectModified keeps its
    // state, yet the call counts as a success.
    if (!ini.isModified())
        return true;
    if (!ini.save(&message)) {
        RecordSettingsWriteFailure(message);
        if (error)
            *error = message;
        return false;
    }
    ProjectModified = true;
    return true;
}

bool TProjectProp::SaveProperties()
{
    // Brings the selected row up to date with the option boxes before users() reads the rows.
    SaveCoderInfo();
    QString error;
    if (!WriteProperties(&error)) {
        ShowError(error);
        // The dialog stays open with the edits in place, so the user can try again or cancel.
        return false;
    }
    accept();
    return true;
}

ProjectOptions TProjectProp::options() const
{
    ProjectOptions options = m_loaded;   // the e-mail, backup and log settings are kept as loaded
    options.description = descriptionFromEditor(FileDesc->toPlainText());
    options.showDescription = ShowDesc->isChecked();
    options.maxLevels = MaxLevelSpin->value();
    options.rightToLeft = isRightToLeft->isChecked();
    options.noCompression = isCompressionDisabled->isChecked();
    return options;
}

ProjectUsers TProjectProp::users() const
{
    // Assembled from the live widgets, so it includes users added and rights changed since the
    // load.
    return ProjectUsers{UserLogon->isChecked(), LogFromList->isChecked(), coders()};
}

// Users ----------------------------------------------------------------------------------------------

QList<CoderRecord> TProjectProp::coders() const
{
    // The list follows the row order, so a row number is also the index of that user here.
    // EditCoder() relies on this when it passes its row to TCoderDlg.
    QList<CoderRecord> result;
    result.reserve(CoderGrid->rowCount());
    for (int row = 0; row < CoderGrid->rowCount(); ++row)
        result.append(rowRecord(row));
    return result;
}

void TProjectProp::setCoders(const QList<CoderRecord> &coders)
{
    // The rollback restores the earlier value rather than false, so a call from LoadProperties()
    // does not end the outer filling too soon.
    const QScopedValueRollback<bool> filling(m_filling, true);
    // Going through zero rows drops the old items and the current cell. The callers therefore
    // select a row afterwards.
    CoderGrid->setRowCount(0);
    CoderGrid->setRowCount(int(coders.size()));
    for (int row = 0; row < CoderGrid->rowCount(); ++row)
        setRow(row, coders.at(row));
    updateAdministratorMarks();
}

void TProjectProp::setRow(int row, const CoderRecord &record)
{
    const auto put = [this, row](int column, const QString &text) {
        auto *item = CoderGrid->item(row, column);
        if (!item) {
            item = new QTableWidgetItem;
            CoderGrid->setItem(row, column, item);
        }
        item->setText(text);
    };
    // The mark starts empty; updateAdministratorMarks() sets it from the rights, so it has to run
    // after rows are written.
    put(MarkColumn, QString());
    put(NameColumn, record.name);
    put(PasswordColumn, record.password);
    put(RightsColumn, record.rights);
    put(ColorColumn, record.color);
    auto *mark = CoderGrid->item(row, MarkColumn);
    mark->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont courier(u"Courier New"_s);
    courier.setStyleHint(QFont::Monospace);
    mark->setFont(courier);
}

CoderRecord TProjectProp::rowRecord(int row) const
{
    const auto text = [this, row](int column) {
        const auto *item = CoderGrid->item(row, column);
        // A cell without an item reads as an empty string, so a row that was just inserted gives
        // an empty record instead of a crash.
        return item ? item->text() : QString();
    };
    return CoderRecord{text(NameColumn), text(PasswordColumn), text(RightsColumn), text(ColorColumn)};
}

// Changes the stored text alone. Marks, buttons and the modified flag are up to the caller.
void TProjectProp::setRowRights(int row, const QString &rights)
{
    if (auto *item = CoderGrid->item(row, RightsColumn))
        item->setText(rights);
}

void TProjectProp::updateAdministratorMarks()
{
    for (int row = 0; row < CoderGrid->rowCount(); ++row) {
        const bool admin = rowRecord(row).isAdministrator();
        for (int column : {MarkColumn, NameColumn}) {
            auto *item = CoderGrid->item(row, column);
            if (!item)
                continue;
            QFont font = item->font();
            font.setBold(admin);
            item->setFont(font);
            if (admin)
                item->setForeground(QColor(Qt::red));
            else
                item->setData(Qt::ForegroundRole, QVariant());
        }
        // Unlike the cells in the loop above, this item is used without a test, so setRow() must
        // have run for each row beforehand.
        CoderGrid->item(row, MarkColumn)->setText(admin ? u"*"_s : QString());
    }
    updatePasswordNote();
}

void TProjectProp::updatePasswordNote()
{
    // The comparison is with the first default coder's password, so DefaultCoders() must not
    // return an empty list.
    const QString defaultPassword = DefaultCoders().constFirst().password;
    QString administrator;
    // The search stops at the first administrator row that still has this password; the note names
    // that user and is hidden when there is none.
    for (int row = 0; row < CoderGrid->rowCount() && administrator.isEmpty(); ++row) {
        const CoderRecord record = rowRecord(row);
        if (record.isAdministrator() && record.password == defaultPassword)
            administrator = record.name;
    }
    DefaultPasswordNote->setText(tr("The administrator %1 logs on with the password \"%2\", which has never been "
                                    "changed: change it with \"Edit\" before users must log on.")
                                     .arg(administrator, defaultPassword));
    DefaultPasswordNote->setVisible(!administrator.isEmpty());
}

void TProjectProp::selectRow(int row)
{
    if (row < 0 || row >= CoderGrid->rowCount()) {
        CoderGrid->setCurrentCell(-1, -1);
        // Called directly because no signal comes if there was no current cell before; the option
        // boxes still have to be reset.
        rowSelected(-1);
        return;
    }
    if (CoderGrid->currentRow() == row)
        rowSelected(row);   // the same row again: the signal would not come
    else
        CoderGrid->setCurrentCell(row, NameColumn);
}

// The boxes are filled first and the buttons follow. Neither step changes a row, so selecting a
// user does not modify the project.
void TProjectProp::rowSelected(int row)
{
    ShowUserInfo(row);
    updateRowButtons();
}

void TProjectProp::updateRowButtons()
{
    const int row = CoderGrid->currentRow();
    // The administrator cannot be deleted and is administrator already.
    const bool other = row >= 0 && rowRecord(row).rights.startsWith(u'0');
    DeleteBtn->setEnabled(other);
    AdminBtn->setEnabled(other);
    EditBtn->setEnabled(row >= 0);
}

OptionChecks TProjectProp::optionChecks() const
{
    OptionChecks checks{};
    // Rights count from 1 and the array from 0, so right 1 is at index 0 and right 15 at index 14.
    for (int right = 1; right <= kOptionCount; ++right)
        checks[right - 1] = m_options[right]->isChecked();
    return checks;
}

void TProjectProp::ShowUserInfo(int row)
{
    // Each setChecked() that changes a box calls SaveCoderInfo(). Without this flag the first one
    // would write a mixture of the old and new user's boxes into the current row.
    const QScopedValueRollback<bool> showing(m_showingUser, true);
    // With no valid row the rights are empty, and the boxes show what OptionsFromRights() makes of
    // an empty string.
    const QString rights = row >= 0 && row < CoderGrid->rowCount() ? rowRecord(row).rights : QString();
    const OptionChecks checks = OptionsFromRights(rights);
    for (int right = 1; right <= kOptionCount; ++right)
        m_options[right]->setChecked(checks[right - 1]);
    // The levels count from 1 and the combo box from 0: level 2 selects index 1, "Short mode".
    // SaveCoderInfo() adds the 1 again.
    MenuLevel->setCurrentIndex(int(MenuLevelOfRights(rights)) - 1);
    // Needed even so, because no signal comes when the new user's boxes equal the previous user's.
    Updatebuttons();
}

// Works from one snapshot of the boxes. Disabling a box does not clear it, so its check still
// counts in optionChecks() and is stored with the rights.
void TProjectProp::Updatebuttons()
{
    const OptionChecks checks = optionChecks();
    for (int right = 1; right <= kOptionCount; ++right)
        m_options[right]->setEnabled(IsOptionAvailable(right, checks));
}

void TProjectProp::SaveCoderInfo()
{
    // Done before the tests below, so that the boxes are enabled correctly even when there is no
    // row to store into.
    Updatebuttons();
    if (m_showingUser)
        return;
    const int row = CoderGrid->currentRow();
    if (row < 0 || row >= CoderGrid->rowCount())
        return;
    const QString rights = rowRecord(row).rights;
    // A combo box without a selection gives -1 + 1 = 0, which the clamp raises to level 1.
    const auto level = static_cast<MenuLevelMode>(std::clamp(MenuLevel->currentIndex() + 1, 1, 3));
    const QString changed = RightsFromOptions(rights, optionChecks(), level);
    // An unchanged string leaves the project unmodified; this matters because SaveProperties()
    // calls this method without any edit having been made.
    if (changed == rights)
        return;
    setRowRights(row, changed);
    markModified();
}

void TProjectProp::SetAsAdmin()
{
    const int selected = CoderGrid->currentRow();
    if (selected < 0)
        return;
    // Goes through all rows, so that exactly one keeps the mark: if row 0 was administrator and
    // row 2 is selected, row 0 gets 0 and row 2 gets 1.
    for (int row = 0; row < CoderGrid->rowCount(); ++row) {
        // Padding to one character comes first, because an empty rights string has no position to
        // assign to.
        QString rights = PadRights(rowRecord(row).rights, 1);
        rights[RightAdministrator] = row == selected ? u'1' : u'0';
        setRowRights(row, rights);
    }
    // Writing the rights sends no signal that this dialog listens to, so the marks and the buttons
    // are refreshed by hand.
    updateAdministratorMarks();
    updateRowButtons();
    markModified();
}

void TProjectProp::DeleteCoder()
{
    const int row = CoderGrid->currentRow();
    // Tested here as well as through the button's state, so a direct call cannot remove an
    // administrator either.
    if (row < 0 || rowRecord(row).isAdministrator())
        return;
    if (!AskYesNo(tr("Are you sure you want to delete this coder and all its codings?")))
        return;
    // Taken before the row disappears, with a tab after the name. The codings are not touched yet:
    // ProjectPropertiesClick() passes the names on after OK, and a cancelled dialog leaves them
    // alone.
    m_deletedCoders.append(rowRecord(row).name + u'\t');
    CoderGrid->removeRow(row);
    markModified();
    // Selects the row that moved up, or the new last one. Deleting row 2 of three gives min(2, 1)
    // = 1; in an emptied grid the result is -1, which selectRow() takes as no selection.
    selectRow(std::min(row, CoderGrid->rowCount() - 1));
}

void TProjectProp::AddCoder()
{
    TCoderDlg box(this);
    QString name;
    QString password;
    // The box checks against the rows as they are now, including users added since the dialog was
    // opened.
    if (!box.EditCoder(coders(), -1, name, password))
        return;
    const int row = CoderGrid->rowCount();
    CoderGrid->insertRow(row);
    // The inserted row has no items yet, so it is filled before the marks are updated and before
    // it is selected. The colour starts empty.
    setRow(row, CoderRecord{name, password, NewCoderRights(), QString()});
    updateAdministratorMarks();
    markModified();
    selectRow(row);
}

void TProjectProp::EditCoder()
{
    const int row = CoderGrid->currentRow();
    if (row < 0)
        return;
    TCoderDlg box(this);
    QString name;
    QString password;
    if (!box.EditCoder(coders(), row, name, password))
        return;
    // The returned name is not used, since the box keeps it when editing. Confirming the same
    // password does not count as a change.
    if (rowRecord(row).password == password)
        return;
    if (auto *item = CoderGrid->item(row, PasswordColumn))
        item->setText(password);
    // Changing the password is what can make the note disappear or, if the default one is typed,
    // appear.
    updatePasswordNote();
    markModified();
}

// The single instance and the commands ----------------------------------------------------------------

TProjectProp *ProjectProp()
{
    if (!s_projectProp) {
        s_projectProp = new TProjectProp(MainForm());
        // The dialog can be made more than once if the main form is replaced, but the post routine
        // is registered a single time.
        static bool cleanupRegistered = false;
        if (!cleanupRegistered) {
            qAddPostRoutine(deleteInstance);
            cleanupRegistered = true;
        }
    }
    return s_projectProp;
}

bool LoadProjectProperties(QString *error)
{
    // Loading goes through the dialog's widgets, so this creates the dialog, without showing it,
    // if it does not exist yet.
    return ProjectProp()->LoadProperties(error);
}

void ProjectPropertiesClick(TProjectProp::PageMode mode)
{
    // Both menu items are the administrator's; a command tests the right again where it acts.
    if (SettingsFile.isEmpty() || !HasRight(RightAdministrator))
        return;
    TProjectProp *dialog = ProjectProp();
    const ProjectPropertiesHooks &hooks = PropertiesHooks();
    dialog->setPageMode(mode);
    // The dialog outlives a cancelled run, and names left from that run would otherwise have their
    // codings removed at the next OK.
    dialog->ClearDeletedCoders();
    // Both values are noted before anything can change them: the edits set ProjectModified, and
    // ApplyCurrentCoder() replaces the rights.
    const bool couldViewVariables = HasRight(RightViewVariables);
    const bool wasModified = ProjectModified;

    QString error;
    // After a failed load the dialog is not shown, and the hooks at the end are not called.
    if (!dialog->LoadProperties(&error)) {
        ShowError(error);
        return;
    }
    dialog->selectRow(0);
    RestoreFormState(dialog);
    // Accepted means that SaveProperties() has already written the file. What follows brings the
    // running program in line with it.
    const bool confirmed = dialog->exec() == QDialog::Accepted;
    SaveFormState(dialog);

    if (confirmed) {
        const ProjectOptions options = dialog->options();
        SetCurrentProjectOptions(options);
        if (hooks.projectOptionsChanged)
            hooks.projectOptionsChanged(options);
        const QList<CoderRecord> coders = dialog->coders();
        // If "Set as admin" handed the mark to somebody else, that user becomes the current coder
        // here, with the rights just edited.
        for (const CoderRecord &coder : coders) {
            if (coder.isAdministrator())
                ApplyCurrentCoder(coder);   // the last administrator row wins
        }
        // The deleted coders' codings go first, so that a reopen shows the project without them.
        if (!dialog->DeletedCoders().isEmpty() && hooks.applyCoderChanges)
            hooks.applyCoderChanges(dialog->DeletedCoders());
        // The project is reopened only when the right to view variables was gained in this run,
        // which is why the earlier value is compared.
        if (!couldViewVariables && HasRight(RightViewVariables) && hooks.reopenProject)
            hooks.reopenProject();
    } else {
        // Nothing was written: the project is as it was, and so is the editor's direction.
        ProjectModified = wasModified;
        // The box may have been toggled and its preview applied. The hook is called only if the
        // box still differs from the loaded value, so toggling it twice needs no correction.
        const bool storedRightToLeft = dialog->loadedOptions().rightToLeft;
        if (dialog->isRightToLeft->isChecked() != storedRightToLeft && hooks.setRightToLeft)
            hooks.setRightToLeft(storedRightToLeft);
    }

    // From here on the steps run after OK and Cancel alike.
    if (hooks.resetView)
        hooks.resetView();
    // Asked again now because OK may have switched the log-on requirement on or off.
    if (hooks.setSwitchCoderVisible)
        hooks.setSwitchCoderVisible(ProjectRequiresLogon());
    if (hooks.reloadCodeColors)
        hooks.reloadCodeColors();
}

void ShowProjectProperties()
{
    ProjectPropertiesClick(TProjectProp::PropertiesMode);
}

void ShowUsersSettings()
{
    ProjectPropertiesClick(TProjectProp::UsersMode);
}
