/*
 * Keeps the text of a name box in the form a new variable needs, and runs a dialog's
 * transformation with its outcome turned into messages and a closed or open dialog. Typed keys are
 * filtered in keyPressEvent, while NewVarNameChange corrects whatever text results, however it got
 * there.
 */
#include "casevars/forms/new_var_name_box.h"

#include "platform/rtl/rtl.h"
#include "store/message_boxes.h"
#include "platform/table/table_field.h"
#include "store/wait_cursor.h"

#include <QDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QRadioButton>

NewVarNameBox::NewVarNameBox(QRadioButton *isNew, QWidget *parent)
    : QLineEdit(parent), m_isNew(isNew)
{
    setMaxLength(MaxFieldNameLength);
    connect(this, &QLineEdit::textChanged, this, &NewVarNameBox::NewVarNameChange);
}

void NewVarNameBox::NewVarNameChange()
{
    QString name = text();
    QString fixed = name.toUpper();
    // "12ab" becomes "12AB", then "2AB", then "AB"; a name of digits alone ends up empty.
    while (!fixed.isEmpty() && fixed.at(0).isDigit())
        fixed = Trim(fixed.mid(1));
    if (fixed != name) {
        // Without the blocker setText would call this slot again. Slots connected after the
        // constructor still run for the original change and find the corrected text in the box.
        const QSignalBlocker block(this);
        setText(fixed);
    }
    // An empty text leaves the option alone, so a dialog can clear the box without switching to
    // "new variable".
    if (m_isNew && !fixed.isEmpty())
        m_isNew->setChecked(true);
}

void NewVarNameBox::keyPressEvent(QKeyEvent *event)
{
    const QString typed = event->text();
    if (typed.size() == 1 && typed.at(0).isPrint()
        && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        const QChar ch = typed.at(0);
        const bool accepted = (ch >= u'0' && ch <= u'9') || (ch >= u'A' && ch <= u'Z') || (ch >= u'a' && ch <= u'z')
                              || ch == u'_';
        if (!accepted)
            return;
        // insert() replaces a selection and respects the maximum length, as ordinary typing does.
        insert(QString(ch.toUpper()));
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void RunTransformFromDialog(QDialog &dialog, QLineEdit *nameBox, const std::function<TransformOutcome(QString *error)> &run,
                            TransformFailure failure)
{
    dialog.setEnabled(false);
    WaitCursor hourglass;
    QString error;
    const TransformOutcome outcome = run(&error);
    hourglass.restore();
    // Enabled again before the outcome is handled, since a disabled dialog could not give the name
    // box the focus.
    dialog.setEnabled(true);
    switch (outcome) {
    case TransformOutcome::Done:
        dialog.accept();
        break;
    case TransformOutcome::InvalidName:
    case TransformOutcome::NameConflict:
        ShowInfo(error);
        nameBox->setFocus();
        break;
    case TransformOutcome::Declined:
        break;
    case TransformOutcome::Failed:
        if (failure == TransformFailure::StayOpenWithInfo) {
            if (!error.isEmpty())
                ShowInfo(error);
            break;
        }
        if (!error.isEmpty())
            ShowError(error);
        dialog.reject();
        break;
    }
}

bool NewVarNameBox::TargetReady(bool overwrite, const QString &source) const
{
    // Case is ignored, so "AGE" is refused as the new name for a source called "Age".
    return overwrite || (!text().isEmpty() && text().compare(source, Qt::CaseInsensitive) != 0);
}
