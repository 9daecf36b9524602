#pragma once

#include "casevars/variable_editing.h"

#include <QDialog>
#include <QString>

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QWidget;
class TResizeStringDlg;
class TSetNameDlg;
class VariablesWindow;

// "Variable Editor": the properties of one variable at a time (description, read-only mark, decimals),
// its value labels or the variable whose labels it uses, and its three missing values. Rename, resize and
// "Change to RTF" change the case table's structure on the restructure road. Every change is kept in the
// variables and written to the structure and value-label files as the editor steps on or closes.
class TVarPropertiesDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TVarPropertiesDlg(VariablesWindow &window, QWidget *parent = nullptr);

    // Loads the variable of that name.
    void LoadLabels(const QString &name);
    // Stores what changed into the variables and their files.
    void SaveModifications();
    void UpdateButtons();
    void AddBtnClick();
    void RemoveBtnClick();
    void EditBtnClick();
    void ReorderBtnClick();
    void LinkToChange();
    void NextbtnClick();
    void PriorBtnClick();
    void VarModified();
    void NbDecChange();
    void RenameBtnClick();
    void ResizeBtnClick();
    void ChangeToRTFClick();
    void MissingListChange(int list);
    void FixMissing();
    // The Missing values page came into view: the label lists follow the Values page's changes.
    void MissingPageShown();

    QString CurrentName() const { return m_name; }
    int CurrentIndex() const { return m_index; }
    // A label change touched a variable the case list shows: the command rebuilds the list afterwards.
    bool CaseListReload = false;
    bool FirstActivation = true;

    // Show the rename and resize boxes; tests answer them without a window.
    std::function<int(TSetNameDlg &)> RunSetName;
    std::function<int(TResizeStringDlg &)> RunResize;

    QTabWidget *Pages = nullptr;
    QWidget *PropertiesPage = nullptr;
    QWidget *ValuesPage = nullptr;
    QWidget *MissingPage = nullptr;
    QLabel *ShowType = nullptr;
    QPushButton *ResizeBtn = nullptr;
    QPushButton *ChangeToRTF = nullptr;
    QLabel *DisplayLabel = nullptr;
    QSpinBox *NbDec = nullptr;
    QLabel *DecimalsLabel = nullptr;
    QGroupBox *DescriptionBox = nullptr;
    QLineEdit *ShortDescS = nullptr;
    QPlainTextEdit *LongDescS = nullptr;
    QCheckBox *isReadOnly = nullptr;
    QComboBox *LinkTo = nullptr;
    QLineEdit *TheLabel = nullptr;
    QPushButton *AddBtn = nullptr;
    QPushButton *RemoveBtn = nullptr;
    QPushButton *EditBtn = nullptr;
    QPushButton *ReorderBtn = nullptr;
    QListWidget *LabelList = nullptr;
    QLineEdit *Missing[3] = {};
    QComboBox *MissingList[3] = {};
    QPushButton *PriorBtn = nullptr;
    QPushButton *Nextbtn = nullptr;
    QPushButton *RenameBtn = nullptr;
    QPushButton *BitBtn1 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setPageVisible(QWidget *page, bool visible);
    // Stores the Values page's labels and link into the variables and their files.
    void storeLabels();
    // Shows the three missing values, in their edits and, for a nominal variable, in the label lists.
    void fillMissingValues(const std::array<QString, 3> &values);
    MissingKind missingKind() const;
    void selectMissingLabels();

    VariablesWindow &m_window;
    QString m_name;
    int m_index = -1;
    int m_sourceIndex = -1;
    bool m_loading = false;
    bool m_labelsChanged = false;
    bool m_propertiesChanged = false;
    bool m_missingChanged = false;
    QString m_typeText;
};

// Selects in a missing-value list the label of a stored missing value; no selection when it has none.
void SelectMissingLabel(QComboBox *list, const QString &variable, const QString &value);
