#pragma once

#include "analysis/case_filter.h"

#include <QDialog>
#include <QMap>
#include <QList>
#include <QString>

#include <array>

class CheckListDropDown;
class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;

// Set when the case-filter window must re-read the case table's fields at its next activation (a
// project was opened or variables were deleted).
extern bool CaseFilterReload;

// "Filtering cases": up to four conditions on variables, joined by AND and OR, that restrict the cases
// of the case list and of every walk over the cases. "&Apply" puts the conditions in force in the data
// module's case filter (a code filter in force stays joined to them), "&Ignore" takes them away; the
// main window then rebuilds the case list. The rows and the filter in force are kept in the project
// settings' FILTER section. Made once at start-up.
class TSimpleQuery : public QDialog
{
    Q_OBJECT
public:
    // The results the dialog closes with; any other leaves the filter as it was.
    enum Result { Applied = 1, Ignored = 5 };

    explicit TSimpleQuery(QWidget *parent = nullptr);
    ~TSimpleQuery() override;

    // Writes the FILTER section of the project settings: "Expression" and "Condition" as the filter in
    // force has them, then the text of every row control in use under its name. Nothing without a
    // project, or before the dialog was prepared for the open project.
    void SaveFilter(QObject *sender);

    // The rows as they stand.
    QList<FilterRow> Rows() const;

    static constexpr int RowCount = 4;

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void done(int result) override;

private:
    struct RowControls
    {
        QComboBox *join = nullptr;       // Bool2..Bool4; none for the first row
        QComboBox *variable = nullptr;   // Var1..Var4
        QComboBox *op = nullptr;         // Operator1..Operator4
        QComboBox *criteria = nullptr;   // Criteria1..Criteria4
        CheckListDropDown *values = nullptr;   // ValueList1..ValueList4
        QDateEdit *date = nullptr;       // Date1..Date4
    };

    void FormActivate();
    void fillVariableLists(bool reload);
    void Var1Change(int row);
    void Operator2Change(int row);
    void DisplayControls(bool fromCriteria);
    void ShowCriteria();
    void fitHeight();
    void LoadFilter();
    void OKBtnClick();
    void IgnoreClick();
    FilterRow rowAt(int row) const;
    // The text of every row control in use, by its name: the rows as SaveFilter keeps them.
    QMap<QString, QString> rowsState() const;
    FilterOperator rowOperator(int row) const;
    FilterJoin rowJoin(int row) const;
    // The field's type and labels, by the case table's field name.
    bool describeVariable(const QString &name, VarDataType *type, bool *labelled) const;
    QWidget *valueControl(int row, FilterVariableKind kind) const;

    std::array<RowControls, RowCount> m_rows;
    QLabel *m_preview = nullptr;        // the rows in words, grouped as they are evaluated
    QPushButton *m_apply = nullptr;
    QPushButton *m_ignore = nullptr;
    QString m_preparedFor;              // the case table the lists were filled for
    bool m_formStateRestored = false;
    QMap<QString, QString> m_shownRows;   // the rows as the dialog showed them on opening
};

// The window created once at start-up; null until then.
extern TSimpleQuery *SimpleQuery;
