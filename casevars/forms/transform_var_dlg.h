#pragma once

#include "casevars/variable_transform.h"

#include <QDialog>

class NewVarNameBox;
class QCheckBox;
class QPushButton;
class QRadioButton;
class VariablesWindow;

// "Variable Transformation": turns the variable into the kind's type, in place ("Overwrite existing
// variable") or into a new variable ("Store into a new variable named:").
class TTransformVarDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TTransformVarDlg(VariablesWindow &window, QWidget *parent = nullptr);

    // Prepares the dialog for the variable and kind and shows it modally; the modal result.
    int Execute(const QString &name, TransformKind kind, const QString &caption);
    // Prepares without showing (Execute's first half).
    void Prepare(const QString &name, TransformKind kind);
    void CheckButtons();
    // Runs the transformation; the dialog closes after a run and stays open after a refused name.
    void OKBtnClick();

    TransformOutcome Outcome() const { return m_outcome; }

    QRadioButton *isOverwrite = nullptr;
    QRadioButton *isNew = nullptr;
    NewVarNameBox *NewVarName = nullptr;
    QCheckBox *IsOrderValue = nullptr;
    QCheckBox *isTruncate = nullptr;
    QPushButton *OKBtn = nullptr;
    QPushButton *CancelBtn = nullptr;

private:
    VariablesWindow &m_window;
    QString m_name;
    TransformKind m_kind = TransformKind::RealToInteger;
    TransformOutcome m_outcome = TransformOutcome::Declined;
};
