/*
 * Lets the user choose which variables receive the parts of each appended file. ProjectVariables
 * sorts the open project's fields by kind, FillVarLists puts them into the four boxes and
 * preselects likely ones, and VarList4Change keeps file name and location apart. The boxes for
 * name and location are filled from the same list in the same order, and the clash test relies on
 * that.
 */
#include "exchange/forms/select_var_dialog.h"

#include "platform/table/dbf_table.h"
#include "store/forms/control_sizing.h"
#include "store/main_window_services.h"
#include "store/message_boxes.h"
#include "store/project/case_table_schema.h"
#include "store/project/data_module.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TSelectVarDlg::TSelectVarDlg(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"SelectVarDlg"_s);
    setWindowTitle(tr("Variable Selection"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    // Qt's default tab order follows creation order, so the boxes are made in the order of the
    // form's rows: name, location, document, graphic.
    auto combo = [this](const char *name) {
        auto *box = new QComboBox(this);
        box->setObjectName(QString::fromLatin1(name));
        return box;
    };
    VarList1 = combo("VarList1");
    VarList4 = combo("VarList4");
    VarList2 = combo("VarList2");
    VarList3 = combo("VarList3");
    form->addRow(tr("Store file name in:"), VarList1);
    LocationLabel = new QLabel(tr("Store file location in:"), this);
    form->addRow(LocationLabel, VarList4);
    form->addRow(tr("Store document in:"), VarList2);
    form->addRow(tr("Store graphic in:"), VarList3);
    layout->addLayout(form);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    OkBtn = buttons->button(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // activated fires for a choice of the user and not for setCurrentIndex, so the reset inside
    // VarList4Change does not call the handler again.
    connect(VarList1, &QComboBox::activated, this, [this] { VarList4Change(VarList1); });
    connect(VarList4, &QComboBox::activated, this, [this] { VarList4Change(VarList4); });
}

void TSelectVarDlg::showEvent(QShowEvent *event)
{
    ApplyPageColor(this);
    QDialog::showEvent(event);
}

TSelectVarDlg::Variables TSelectVarDlg::ProjectVariables()
{
    Variables variables;
    // Without an open case table the three lists stay empty, and the dialog can still be filled
    // from them.
    if (DM && DM->Table1.isOpen()) {
        for (int i = 0; i < DM->Table1.fieldCount(); ++i) {
            const TableField &field = DM->Table1.field(i);
            if (field.system)
                continue;
            // Fields that are neither integers nor blobs are offered nowhere. Blobs are split:
            // those IsDocumentField accepts are documents, the rest count as images.
            if (field.kind == FieldKind::Integer)
                variables.integers.append(field.name);
            else if (field.isBlob())
                (IsDocumentField(DM->Table1, field.name) ? variables.documents : variables.images).append(field.name);
        }
    }
    if (MainWindowServices *services = MainServices())
        variables.currentDocument = services->CurrentDocumentVariable();
    return variables;
}

void TSelectVarDlg::FillVarLists(const Variables &variables)
{
    // Clearing and refilling would otherwise emit a change signal for each intermediate selection.
    // The blockers last until the method returns.
    const QSignalBlocker block1(VarList1), block2(VarList2), block3(VarList3), block4(VarList4);
    const QString none = tr("<none>");
    VarList1->clear();
    VarList1->addItem(none);
    VarList1->addItems(variables.integers);
    VarList2->clear();
    VarList2->addItems(variables.documents);
    VarList3->clear();
    VarList3->addItems(variables.images);

    int file = VarList1->findText(u"FILE"_s);
    if (file < 0)
        file = VarList1->findText(u"FILENO"_s);
    VarList1->setCurrentIndex(file < 0 ? 0 : file);

    VarList4->clear();
    VarList4->addItem(none);
    VarList4->addItems(variables.integers);
    VarList4->setCurrentIndex(VarList4->findText(u"LOCATION"_s));

    // The shown variable is sought among the documents first; if it is not there, it is sought
    // among the images.
    if (!variables.currentDocument.isEmpty()) {
        const int document = VarList2->findText(variables.currentDocument);
        if (document >= 0)
            VarList2->setCurrentIndex(document);
        else
            VarList3->setCurrentIndex(VarList3->findText(variables.currentDocument));
    }
    for (QComboBox *box : {VarList2, VarList3}) {
        box->setEnabled(box->count() > 0);
        if (box->count() > 0 && box->currentIndex() < 0)
            box->setCurrentIndex(0);
    }
}

void TSelectVarDlg::VarList4Change(QComboBox *changed)
{
    if (changed && changed->currentIndex() > 0 && VarList4->currentIndex() == VarList1->currentIndex()) {
        ShowInfo(tr("Locations and file names cannot be stored in the same variable!"));
        VarList4->setCurrentIndex(0);
    }
}
