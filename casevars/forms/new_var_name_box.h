#pragma once

#include "casevars/variable_transform.h"

#include <QLineEdit>

#include <functional>

class QDialog;
class QRadioButton;

// The name box of the dialogs that make a new variable: upper case, at most 10 characters, only letters,
// digits and "_" typed (NewVarNameKeyPress); a leading digit is dropped as the text changes and the
// "new variable" option becomes checked (NewVarNameChange).
class NewVarNameBox : public QLineEdit
{
    Q_OBJECT
public:
    explicit NewVarNameBox(QRadioButton *isNew, QWidget *parent = nullptr);

    void NewVarNameChange();
    // OK may be pressed: the source is overwritten, or the new name is given and is not the source's.
    bool TargetReady(bool overwrite, const QString &source) const;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QRadioButton *m_isNew;
};

// What a transformation dialog does when its work fails.
enum class TransformFailure {
    CloseWithError,     // the error in the error box, the dialog rejected
    StayOpenWithInfo,   // a refusal before anything changed: told, the dialog keeps what the user set up
};

// Runs a transformation from its dialog: the dialog takes no input and the wait cursor shows meanwhile. Done
// accepts the dialog; a refused or conflicting new name is told and its box takes the focus; a failure is
// handled as failure says; a question the user declined leaves the dialog as it is.
void RunTransformFromDialog(QDialog &dialog, QLineEdit *nameBox, const std::function<TransformOutcome(QString *error)> &run,
                            TransformFailure failure = TransformFailure::CloseWithError);
