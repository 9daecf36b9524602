#include "casevars/forms/new_var_name_box.h"

#include "platform/rtl/rtl.h"
#include "platform/table/table_field.h"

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
    while (!fixed.isEmpty() && fixed.at(0).isDigit())
        fixed = Trim(fixed.mid(1));
    if (fixed != name) {
        const QSignalBlocker block(this);
        setText(fixed);
    }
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
        insert(QString(ch.toUpper()));
        return;
    }
    QLineEdit::keyPressEvent(event);
}
