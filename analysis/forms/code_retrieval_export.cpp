// The Code retrieval window's export of the retrieved codes' codings to a new project: the member files
// are built in a scratch folder by BuildHitExport and packed beside the open project, which stays open.

#include "analysis/forms/code_retrieval_window.h"

#include "analysis/code_retrieval_query.h"
#include "analysis/forms/retrieval_controls.h"
#include "analysis/hit_export.h"
#include "analysis/retrieval_hit_model.h"
#include "platform/table/dbf_table.h"
#include "store/coding/codebook_model.h"
#include "store/coding/coding_marks.h"
#include "store/coding/image_store.h"
#include "store/folders.h"
#include "store/main_window_services.h"
#include "store/message_boxes.h"
#include "store/program_state.h"
#include "store/project/case_table_schema.h"
#include "store/project/data_module.h"
#include "store/project/dialog_folders.h"
#include "store/project/project_creation.h"
#include "store/project/project_session.h"
#include "store/project/rights.h"
#include "store/project/variables.h"
#include "store/text/text_routines.h"
#include "store/user_prompt.h"

#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QTemporaryDir>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// The folder the last export went to, for the next.
QString s_exportFolder;

// Whole-number types become Integer, Float and Currency become Number, and Date and DateTime both
// become Date. A type with no case here is judged by the field itself: Number if isNumber() says
// so, otherwise Text.
NewVariableKind KindOfField(const TableField &field, VarDataType type)
{
    switch (type) {
    case VarDataType::SmallInt:
    case VarDataType::Integer:
    case VarDataType::Word:
        return NewVariableKind::Integer;
    case VarDataType::Boolean:
        return NewVariableKind::Boolean;
    case VarDataType::Float:
    case VarDataType::Currency:
        return NewVariableKind::Number;
    case VarDataType::Date:
    case VarDataType::DateTime:
        return NewVariableKind::Date;
    default:
        return field.isNumber() ? NewVariableKind::Number : NewVariableKind::Text;
    }
}

} // namespace

// Goes through checks, the choice of the target, a setup gathered from the window, the build and
// the packing, in that order. A stage that fails returns before the next begins, so nothing is
// packed from a failed build.
void TCodeRetrieveDlg::ExportBtnClick()
{
    if (m_running || HitCount() == 0 || !DM || !DM->Table1.isOpen())
        return;
    // Tested before the file prompt, so that the user is not asked for a name that could not be
    // used.
    const QString conflict = HitExport::ConflictingVariable(m_addedVariables);
    if (!conflict.isEmpty()) {
        ShowInfo(tr("Variable %1 conflicts with Tessera variables.").arg(conflict) + u"\r\n"_s
                 + tr("Remove this variable from the list or rename it."));
        return;
    }

    QString file;
    const QString folder = s_exportFolder.isEmpty() ? ProjectDialogFolder() : s_exportFolder;
    if (!PromptSaveFile(tr("Export retrieved segments"), folder, tr("Project file (*%1)").arg(PackageExtension), file)
        || file.isEmpty())
        return;
    const QFileInfo chosen(file);
    // The last suffix is replaced, whatever was typed: "study.v2.txt" gives the base name
    // "study.v2", to which PackageExtension is added.
    const QString target = chosen.absoluteDir().filePath(chosen.completeBaseName() + PackageExtension);
    // Remembered as soon as a file is chosen, so the next prompt opens here even if this export is
    // refused or stopped.
    s_exportFolder = chosen.absolutePath();
    const QString open = SavePath.isEmpty() ? ProjectFile : SavePath;
    // Both paths are made absolute and compared without regard to case, so the open project is
    // recognised when its name is typed in other capitals or relative to another folder.
    if (!open.isEmpty() && QFileInfo(open).absoluteFilePath().compare(QFileInfo(target).absoluteFilePath(), Qt::CaseInsensitive) == 0) {
        ShowInfo(tr("Cannot create a project with the current project name."));
        return;
    }

    HitExportSetup setup;
    setup.table = &DM->Table1;
    QStringList categories, cases, coders;
    // The labels are taken from the hits now in the list, one entry per hit and list; SortedLabels
    // then makes the lists for the setup.
    for (const RetrievalHit &hit : m_hits->hits()) {
        categories.append(StripBold(hit.cells.value(int(CodeHitColumn::Category))));
        cases.append(StripBold(hit.cells.value(int(CodeHitColumn::Case))));
        coders.append(StripBold(hit.cells.value(int(CodeHitColumn::Coder))));
    }
    setup.categoryList = SortedLabels(categories);
    setup.caseList = SortedLabels(cases);
    setup.coderList = SortedLabels(coders);
    // Every document gives a label, but only a ticked one is exported. Its number is its place in
    // the whole list, counted from 1: with the second and third of three ticked, the numbers are 2
    // and 3.
    for (int i = 0; i < MemoList->count(); ++i) {
        const QString name = MemoList->item(i)->text();
        setup.documentLabels.append(name);
        if (MemoList->item(i)->checkState() == Qt::Checked)
            setup.documents.append({name, IsImageField(DM->Table1, name), i + 1});
    }
    for (int i = 0; i < CodeList1->count(); ++i)
        setup.codes.append(CodeList1->item(i)->text());
    setup.checkedCodes = CheckedItems(CodeList1);
    setup.categories = CodeCategories(CurrentCodebook());
    for (const QString &name : std::as_const(m_addedVariables)) {
        const int field = DM->Table1.fieldIndex(name);
        // A variable that is no longer a field of the table is left out, and the others are still
        // exported.
        if (field < 0)
            continue;
        const TableField &definition = DM->Table1.field(field);
        HitExportVariable variable;
        variable.name = name;
        variable.kind = KindOfField(definition, VarDataTypeOf(definition));
        // A field that gives its width as zero still gets a width of one.
        variable.width = std::max(1, definition.width);
        if (const VariableInfo *info = FindVarInfo(name))
            variable.valueLabels = info->ValueLabels;
        setup.addedVariables.append(variable);
    }
    const ProjectPictures pictures = OpenProjectPictures();
    setup.readAreas = pictures.readAreas;
    setup.loadPicture = pictures.loadPicture;
    MainWindowServices *services = MainServices();
    setup.describeCase = [services] { return services ? services->GetDesc() : QString(); };
    const QString coder = CoderName;
    const bool viewOthers = HasRight(RightViewOtherUsersCodings);
    // The coder and the right are captured by value, so the filter works with what held when the
    // export began.
    setup.filterNames = [coder, viewOthers](QStringList &names) { CheckCodeListAccess(names, coder, viewOthers); };
    setup.progress = [this](int done, int total) { return StatusBar->report(done, total); };

    // QTemporaryDir replaces the X's to get a folder name of its own, and deletes the folder with
    // its contents when this method returns. The packing must therefore be done while it is in
    // scope.
    QTemporaryDir work(QDir(ScratchFolder).filePath(u"export-XXXXXX"_s));
    if (!work.isValid()) {
        ShowInfo(tr("The new project cannot be made: %1").arg(work.errorString()));
        return;
    }
    HitExportResult built;
    {
        // This block ends before any message is shown. The case walk, declared last, is undone
        // first, while the window is still marked busy.
        const BusyScope busy(*this, tr("Exporting..."));
        // However the export ends, the main window is back at its case and shows it.
        const CaseWalkScope walk;
        built = BuildHitExport(setup, work.path());
    }
    if (!built.ok) {
        if (built.stopped)
            ShowInfo(tr("The export was stopped: no project was written."));
        else
            ShowInfo(tr("The new project cannot be made: %1").arg(built.error));
        return;
    }
    const NewProjectResult packed = PackageNewProject({work.path(), target, QString(), {}});
    if (!packed.ok) {
        ShowInfo(tr("The new project cannot be made: %1").arg(packed.error));
        return;
    }
    QString message = tr("%n codings were exported to %1.", nullptr, built.cases).arg(QDir::toNativeSeparators(packed.package));
    if (!built.notes.isEmpty())
        message += u"\r\n\r\n"_s + tr("Some cells were left empty:") + u"\r\n"_s + built.notes.join(u"\r\n"_s);
    ShowInfo(message);
}
