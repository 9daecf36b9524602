#pragma once

#include "exchange/import/xml_data.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;

// "Importation of XML data": the levels of an XML file in a tree; choosing one shows its table (the
// first rows of it) and lists its columns as variables, those whose values differ ticked. OK imports the
// ticked variables of the level chosen (ImportXmlData).
class TImportXMLDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TImportXMLDlg(QWidget *parent = nullptr);

    // Reads the levels of the file (hourglass meanwhile) and shows the dialog modally; true when it closed
    // with OK. A file that does not read gives false at once, levels().error saying why.
    bool Execute(const QString &fileName);

    const XmlLevels &levels() const { return m_levels; }
    int chosenLevel() const { return m_level; }
    // The ticked columns of the level chosen.
    QList<XmlColumn> chosenColumns() const;

    // Shows the table of the level selected in the tree.
    void XMLTreeClick();
    // Shows the ticked columns only; one stays ticked.
    void VarListClickCheck(int row);
    // OK while a row is shown and a variable is ticked.
    void CheckButtons();
    void OkbtnClick();

    QLabel *Label1 = nullptr;
    QTreeWidget *XMLTree = nullptr;
    QLabel *lbl_columns = nullptr;
    QListWidget *VarList = nullptr;
    QLabel *Label2 = nullptr;
    QTableWidget *AGrid = nullptr;
    QPushButton *Okbtn = nullptr;
    QPushButton *CancelBtn = nullptr;

    // The rows the grid shows at most.
    static constexpr int GridRows = 1000;

private:
    void ClearAllData();

    QString m_file;
    XmlLevels m_levels;
    int m_level = -1;
    QList<XmlColumn> m_columns;
    qint64 m_rowCount = 0;
};
