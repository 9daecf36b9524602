#pragma once

#include "mainwin/case_list_model.h"
#include "store/project/variables.h"

#include <QDialog>
#include <QList>
#include <QStringList>

#include <functional>

class QCloseEvent;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;
class QShowEvent;

// The case descriptor dialog ("Case description"): tree or list display, the main and secondary
// grouping variables and the description template of the case list. It edits its own copy of the
// descriptor; Apply hands that copy to the main window, Close leaves the descriptor in force as it is.
class TCaseDescForm : public QDialog
{
    Q_OBJECT
public:
    explicit TCaseDescForm(QWidget *parent = nullptr);

    // Called by Apply with the descriptor as the dialog shows it.
    void setApplyHandler(std::function<void(const CaseDescriptor &)> handler) { m_apply = std::move(handler); }

    // Fills the dialog from the descriptor and the case table's variables: the variable list gets
    // "CASENUM" and every variable that is neither a document, an image nor a memo (the case id left
    // out), the grouping combos "<none>" and the same names.
    void ReadCaseDescriptor(const CaseDescriptor &descriptor, const QList<VariableInfo> &variables);
    // The descriptor as the dialog shows it; the grouping is main TAB secondary, the secondary left
    // empty while no main variable is chosen.
    CaseDescriptor descriptor() const;
    // The names offered for the description and the grouping, in field order.
    QStringList variableNames() const { return m_names; }

    // Shows the secondary combo only with a main variable; it offers every item but the main one.
    void GroupByChange();
    // Inserts the braced name of the clicked variable at the caret of the description string.
    void VarListClick(QListWidgetItem *item);
    // Apply and Close are enabled only while the description string is not blank.
    void DescStringChange();
    // Captions the grouping box "Grouping" for the tree and "Sorting" for the list.
    void isTreeClick();
    // Apply: the main window rebuilds the case list from the descriptor and stores it in the project.
    void Apply();

    QRadioButton *isTree = nullptr;
    QRadioButton *isGrid = nullptr;
    QGroupBox *GroupBox2 = nullptr;
    QComboBox *GroupBy = nullptr;
    QLabel *GroupBy2Label = nullptr;
    QComboBox *GroupBy2 = nullptr;
    QGroupBox *GroupBox1 = nullptr;
    QListWidget *VarList = nullptr;
    QLineEdit *DescString = nullptr;
    QPushButton *BitBtn1 = nullptr;   // "Apply"
    QPushButton *BitBtn2 = nullptr;   // "Close"

public Q_SLOTS:
    // A blank description cannot be left behind: Escape and the window's close button wait like Close.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QString noneText() const;
    QString secondaryChoice() const;

    QStringList m_names;
    std::function<void(const CaseDescriptor &)> m_apply;
};
