#pragma once

#include "analysis/row_filter.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <memory>

class QCheckBox;
class QComboBox;
class QListWidget;
class QPushButton;
class QSpinBox;
class QToolButton;

// "Filter Rows": the coding table's row filter. Three tests that can be combined: a keyword expression
// the row's text must satisfy, the number of codings of the row, and whether the row carries one of a
// set of codes. Apply prepares the expression (an unbalanced one is shown and the dialog stays open) and
// closes with QDialog::Accepted; Ignore (and Escape) closes with IgnoreResult, which turns the filter
// off. The check boxes, the coding test and its number are kept from one run to the next; the
// expression is kept with the project ([OPTIONS] "Drag Filter"). Made once at start-up.
class TDragFilterDlg : public QDialog
{
    Q_OBJECT
public:
    // The result of Ignore.
    static constexpr int IgnoreResult = 5;

    explicit TDragFilterDlg(QWidget *parent = nullptr);
    ~TDragFilterDlg() override;

    // The expression text, as a project keeps it.
    QString Expression() const;
    void SetExpression(const QString &expression);

    // The settings as the controls hold them: what the coding table filters by after Apply.
    RowFilterSettings Settings() const;
    // The keyword verdict for one row's text (without bold markup), with the expression Apply prepared;
    // true when the keyword test was off.
    bool IsExpressionInText(const QString &text);

    // Handlers, named after their controls.
    void RefreshButtons();
    void FormActivate();
    void SpeedButton1Click();
    void ApplyBtnClick();
    void IgnoreBtnClick();

    QCheckBox *IsTextSearch = nullptr;
    QComboBox *SearchExpression = nullptr;
    QCheckBox *WholeWord = nullptr;
    QCheckBox *CaseSensitive = nullptr;
    QCheckBox *isCoding = nullptr;
    QComboBox *CodingTest = nullptr;
    QSpinBox *NbCodes = nullptr;
    QCheckBox *isSelectedCodes = nullptr;
    QComboBox *CodeListBool = nullptr;
    QListWidget *CodeList = nullptr;
    QToolButton *SpeedButton1 = nullptr;
    QPushButton *ApplyBtn = nullptr;
    QPushButton *IgnoreBtn = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void done(int result) override;

private:
    std::unique_ptr<RowFilter> m_filter;   // the settings Apply prepared
    bool m_firstShow = true;
};

// The window created once at start-up; null until then.
extern TDragFilterDlg *DragFilterDlg;
