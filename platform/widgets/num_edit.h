#pragma once

#include "platform/rtl/num_text.h"

#include <QLineEdit>

// A one-line edit box for numbers: only digits, the locale's decimal separator ("," and "." are taken as
// it) and a leading "-" go in; with RangeCheck the value is kept within RangeMinimum..RangeMaximum when
// the box loses the focus, with a beep for each correction. Texts set before the box is first shown
// (stored option values) get the locale's separator then.
class TNumEdit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(bool IntegerOnly MEMBER IntegerOnly)
    Q_PROPERTY(bool PositiveOnly MEMBER PositiveOnly)
    Q_PROPERTY(bool RangeCheck MEMBER RangeCheck)
    Q_PROPERTY(double RangeMinimum MEMBER RangeMinimum)
    Q_PROPERTY(double RangeMaximum MEMBER RangeMaximum)
    Q_PROPERTY(double Value READ GetValue WRITE SetValue)

public:
    explicit TNumEdit(QWidget *parent = nullptr);

    bool IntegerOnly = false;
    bool PositiveOnly = false;
    bool RangeCheck = false;
    double RangeMinimum = 0;
    double RangeMaximum = 0;

    // The text as a number; RangeMinimum for a text that does not read.
    double GetValue() const;
    void SetValue(double value);

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    NumKeyRules rules() const { return {IntegerOnly, PositiveOnly}; }
    bool m_shown = false;
};
