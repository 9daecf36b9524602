/*
 * A line edit that keeps its text a number while the user types or pastes. keyPressEvent tests
 * each change against the current text, with the selection counted as replaced, before it goes in.
 * The range is applied later, in focusOutEvent and only with RangeCheck on, so an entry may be out
 * of range while it is being typed.
 */
#include "platform/widgets/num_edit.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>

TNumEdit::TNumEdit(QWidget *parent)
    : QLineEdit(parent)
{
}

double TNumEdit::GetValue() const
{
    bool ok = false;
    const double value = NumTextToFloat(text(), &ok);
    // Text that does not parse, such as a half-typed entry, reads as RangeMinimum.
    return ok ? value : RangeMinimum;
}

void TNumEdit::SetValue(double value)
{
    setText(NumFloatText(value));
}

void TNumEdit::showEvent(QShowEvent *event)
{
    // Separators are normalised on the first show only; hiding and showing again leaves the text
    // alone.
    if (!m_shown) {
        m_shown = true;
        const QString normal = NormalizeDecimalSeparators(text(), LocaleDecimalSeparator());
        if (normal != text())
            setText(normal);
    }
    QLineEdit::showEvent(event);
}

void TNumEdit::keyPressEvent(QKeyEvent *event)
{
    const QChar separator = LocaleDecimalSeparator();
    const int start = hasSelectedText() ? selectionStart() : cursorPosition();
    const int length = hasSelectedText() ? int(selectedText().size()) : 0;
    if (event->matches(QKeySequence::Paste)) {
        // A paste goes in only when the text stays a number.
        QString candidate = text();
        candidate.replace(start, length,
                          NormalizeDecimalSeparators(QApplication::clipboard()->text().trimmed(), separator));
        if (NumTextAcceptable(candidate, rules(), separator))
            QLineEdit::keyPressEvent(event);
        return;
    }
    const QString typed = event->text();
    if (typed.size() != 1 || !typed.front().isPrint() || (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))) {
        // Backspace, Delete, movement and the editing shortcuts.
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QChar key = FilterNumKey(typed.front(), text(), start, length, rules(), separator);
    if (key.isNull()) {
        // Accepting the refused key keeps it from travelling on to the parent widget.
        event->accept();
        return;
    }
    if (key == typed.front()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // The filter returned another character than the one typed, so it is inserted directly;
    // insert() also replaces the selection.
    insert(QString(key));
    event->accept();
}

void TNumEdit::focusOutEvent(QFocusEvent *event)
{
    if (RangeCheck) {
        const NumClamp clamp = ClampNumText(text(), RangeMinimum, RangeMaximum);
        if (clamp.beep) {
            QApplication::beep();
            setText(clamp.text);
        }
    }
    // The base class emits editingFinished from here, so the text is clamped first for its
    // handlers to read.
    QLineEdit::focusOutEvent(event);
}
