#pragma once

#include "exchange/import/ris_file.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QListWidget;
class QPushButton;

// "Import RIS Data File": lists the kinds of item a RIS file holds and lets the user tick those that
// become variables of the new project, with two options for the publication year and the pages. The
// ticks last chosen are kept in the program settings ([OPTIONS] "RIS") and ticked again next time.
class TImportRISDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TImportRISDlg(QWidget *parent = nullptr);

    // Scans the file and shows the dialog modally; true when it closed with OK. False without showing
    // it when the scan was stopped, the file could not be read or it holds no RIS reference (scan() says
    // which).
    bool Execute(const QString &file);
    const RisScan &scan() const { return m_scan; }
    // What the user chose.
    RisOptions options() const;

    // Enables the options that apply to the ticked items, and OK while any item is ticked.
    void RefreshButtons();
    // Keeps the ticked items for next time and closes with OK.
    void OkBtnClick();

    QGroupBox *GroupBox2 = nullptr;
    QListWidget *FieldsAvailable = nullptr;
    QGroupBox *GroupBox1 = nullptr;
    QCheckBox *IsPubyearDate = nullptr;
    QCheckBox *IsPages = nullptr;
    QPushButton *OkBtn = nullptr;
    QPushButton *CancelBtn = nullptr;

private:
    void fillItems();
    bool isTicked(int kind) const;

    RisScan m_scan;
    QString m_risSelection;   // ";" + each ticked item + ";"
};
