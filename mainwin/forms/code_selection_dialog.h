#pragma once

#include "mainwin/code_selection_rules.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QListWidget;
class QSpinBox;

// "Code Selection": chooses the codes whose number of codings ("Frequency") or of cases ("Case
// occurrence") over chosen document variables reaches a minimum. Made once with the main window.
class TCodeSelectionDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TCodeSelectionDlg(QWidget *parent = nullptr);

    // Shows the dialog for the documents; on OK the codes reaching the minimum, one per line, in the
    // list's order; on Cancel or a count that did not finish ''.
    QString GetCodeList(const QStringList &documents);
    // Shows the dialog for the checked documents; on OK checks exactly the codes of the code list that
    // reach the minimum (codes without codings are unchecked). Cancel changes no check.
    void SelectCodes(const QListWidget *documentList, QListWidget *codeList);
    // Counts over FreqDocs into FreqList through Counter; false when it did not finish.
    bool ComputeFreq();
    // The codes of FreqList reaching the minimum of the chosen column.
    QStringList ChosenCodes() const;

    FrequencyType ChosenType() const;
    // Walks the cases: fills the list for the documents, false when stopped or failed.
    std::function<bool(const QStringList &documents, FastStringList &freq)> Counter;
    FastStringList FreqList;
    QStringList FreqDocs;
    QComboBox *FreqType = nullptr;
    QSpinBox *MinFreq = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
};
