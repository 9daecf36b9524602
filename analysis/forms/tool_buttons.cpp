/*
 * Builds a checkable or plain text-only QToolButton, owned by the given parent; the object name is
 * read as Latin-1 characters.
 */
#include "analysis/forms/tool_buttons.h"

#include <QToolButton>

QToolButton *NewToolButton(QWidget *parent, const char *name, const QString &text, const QString &hint, bool toggle)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(text);
    button->setToolTip(hint);
    button->setCheckable(toggle);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return button;
}
