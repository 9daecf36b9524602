#pragma once

#include <QLineEdit>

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

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QRadioButton *m_isNew;
};
