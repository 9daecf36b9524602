/*
 * Lets the user choose what a coded-segment report shows, and keeps the choice in two places: the
 * shared CurrentReportOptions() and the program settings file. The constructor builds the controls
 * and then FormCreate fills them through LoadReportOptions, which refreshes the shared options
 * from the file. On OK, shownOptions turns the controls back into a ReportOptions, which goes to
 * the shared options first and to the file second. Until then the controls hold the only copy of
 * the user's changes, so Cancel just drops them.
 */
#include "analysis/forms/report_options_dlg.h"

#include "store/folders.h"
#include "store/forms/control_sizing.h"
#include "store/forms/form_state.h"
#include "store/ini_file.h"
#include "store/message_boxes.h"
#include "store/program_state.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ReportOptions LoadReportOptions()
{
    // The file is read anew on each call, so values it holds replace options changed earlier in
    // the run.
    IniFile settings(ProgramSettingsFile);
    if (settings.load())   // an unreadable file leaves the options of the run
        ReadReportOptions(settings, CurrentReportOptions());
    // Returned by value: a caller that changes the result does not change the shared options.
    return CurrentReportOptions();
}

TReportOptionsDlg::TReportOptionsDlg(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"ReportOptionsDlg"_s);
    setWindowTitle(tr("Report Options"));
    // Each box is a child of the group box passed in, not of the dialog.
    const auto box = [](const QString &name, const QString &text, QWidget *parent) {
        auto *check = new QCheckBox(text, parent);
        check->setObjectName(name);
        return check;
    };
    auto *layout = new QVBoxLayout(this);
    auto *shown = new QGroupBox(tr("Display"), this);
    auto *grid = new QGridLayout(shown);
    CaseLabel = box(u"CaseLabel"_s, tr("Case label"), shown);
    CodeName = box(u"CodeName"_s, tr("Code name"), shown);
    ManyCodes = box(u"ManyCodes"_s, tr("if more than one"), shown);
    Coder = box(u"Coder"_s, tr("Coder"), shown);
    CodingDate = box(u"CodingDate"_s, tr("Coding date"), shown);
    DocumentVariable = box(u"DocumentVariable"_s, tr("Document variable"), shown);
    ManyDocuments = box(u"ManyDocuments"_s, tr("if more than one"), shown);
    Variables = box(u"Variables"_s, tr("Values of additional variables"), shown);
    Comments = box(u"Comments"_s, tr("Comment (if any)"), shown);
    Conditions = box(u"Conditions"_s, tr("Conditions met (if any)"), shown);
    GroupSegments = box(u"GroupSegments"_s, tr("Group segments on identical reference"), shown);
    grid->addWidget(CaseLabel, 0, 0);
    grid->addWidget(CodeName, 1, 0);
    grid->addWidget(ManyCodes, 1, 1);
    grid->addWidget(Coder, 2, 0);
    grid->addWidget(CodingDate, 3, 0);
    grid->addWidget(DocumentVariable, 4, 0);
    grid->addWidget(ManyDocuments, 4, 1);
    // Row span 1, column span 2: these captions run across both columns, so they do not push the
    // "if more than one" boxes of rows 1 and 4 to the right.
    grid->addWidget(Variables, 5, 0, 1, 2);
    grid->addWidget(Comments, 6, 0, 1, 2);
    grid->addWidget(Conditions, 7, 0, 1, 2);
    grid->addWidget(GroupSegments, 8, 0, 1, 2);
    layout->addWidget(shown);

    auto *mode = new QGroupBox(tr("Layout mode"), this);
    mode->setObjectName(u"LayoutMode"_s);
    auto *modes = new QVBoxLayout(mode);
    // The two radio buttons exclude each other because they share the parent mode; no button group
    // is needed.
    Layout0 = new QRadioButton(tr("Reference then segment (indented)"), mode);
    Layout0->setObjectName(u"Layout0"_s);
    Layout1 = new QRadioButton(tr("Segment then reference (flush right)"), mode);
    Layout1->setObjectName(u"Layout1"_s);
    modes->addWidget(Layout0);
    modes->addWidget(Layout1);
    layout->addWidget(mode);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(u"BitBtn1"_s);
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(u"BitBtn2"_s);
    layout->addWidget(buttons);
    // OK goes to BitBtn1Click instead of accept(), so the options are stored before the dialog
    // closes.
    connect(buttons, &QDialogButtonBox::accepted, this, &TReportOptionsDlg::BitBtn1Click);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Must stay last: it sets every control created above.
    FormCreate();
}

void TReportOptionsDlg::FormCreate()
{
    // A layout of 1 checks Layout1 and any other value checks Layout0, so one of the two is
    // checked from the start.
    const ReportOptions options = LoadReportOptions();
    CaseLabel->setChecked(options.caseLabel);
    CodeName->setChecked(options.codeName);
    ManyCodes->setChecked(options.manyCodes);
    Coder->setChecked(options.coder);
    CodingDate->setChecked(options.codingDate);
    DocumentVariable->setChecked(options.documentVariable);
    ManyDocuments->setChecked(options.manyDocuments);
    Variables->setChecked(options.variables);
    Comments->setChecked(options.comments);
    Conditions->setChecked(options.conditions);
    GroupSegments->setChecked(options.groupSegments);
    (options.layout == 1 ? Layout1 : Layout0)->setChecked(true);
}

ReportOptions TReportOptionsDlg::shownOptions() const
{
    // Starts from the defaults, not from the current options: a new field in ReportOptions needs a
    // line here and in FormCreate, or OK resets it to its default.
    ReportOptions options;
    options.caseLabel = CaseLabel->isChecked();
    options.codeName = CodeName->isChecked();
    options.manyCodes = ManyCodes->isChecked();
    options.coder = Coder->isChecked();
    options.codingDate = CodingDate->isChecked();
    options.documentVariable = DocumentVariable->isChecked();
    options.manyDocuments = ManyDocuments->isChecked();
    options.variables = Variables->isChecked();
    options.comments = Comments->isChecked();
    options.conditions = Conditions->isChecked();
    options.groupSegments = GroupSegments->isChecked();
    options.layout = Layout1->isChecked() ? 1 : 0;
    return options;
}

void TReportOptionsDlg::BitBtn1Click()
{
    // Set before the file is touched, so the choices hold for this run even when writing fails.
    CurrentReportOptions() = shownOptions();
    IniFile settings(ProgramSettingsFile);
    QString error;
    // The steps run in order and stop at the first failure, so a settings file that could not be
    // loaded is not saved over.
    if (!settings.load(&error) || !WriteReportOptions(settings, CurrentReportOptions()) || !settings.save(&error))
        ShowInfo(tr("The report options could not be written to the settings file: %1").arg(error));
    // Reached after a failed write too: the caller gets Accepted either way.
    accept();
}

void TReportOptionsDlg::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Alt)
        InvalidateWinControls(this);
    // Alt is passed on like the other keys; QDialog also needs this call for Escape and Enter.
    QDialog::keyPressEvent(event);
}
