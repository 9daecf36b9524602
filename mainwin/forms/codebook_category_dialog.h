#pragma once

#include "platform/rtl/rtl.h"

#include <QDialog>

#include <functional>

class CodebookModel;
class QLineEdit;
class QPlainTextEdit;
class TColorCombo;

// "Category Editor": the name, description and default colour of a category. A colour spread to the
// items beneath the category is written back at once (saveCodebook), so the tree, the stored codebook
// and the margin agree even when the dialog is then cancelled; OK writes the category back the same way.
class TCategoryEditDlg : public QDialog
{
    Q_OBJECT

public:
    TCategoryEditDlg(CodebookModel &model, int category, std::function<void()> saveCodebook,
                     QWidget *parent = nullptr);

    // Asks whether the colour goes to everything beneath the category and spreads it on Yes.
    void ColorChanged(WinColor colour);
    // Checks the name and, when it is sound, writes the category back and closes with OK.
    void OKBtnClick();

    QLineEdit *CategoryName = nullptr;
    QPlainTextEdit *Description = nullptr;
    TColorCombo *DefaultColor = nullptr;

private:
    CodebookModel &m_model;
    int m_category = -1;
    std::function<void()> m_save;
};
