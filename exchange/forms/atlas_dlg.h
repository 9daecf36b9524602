#pragma once

#include "exchange/import/import_dispatch.h"

#include <QDialog>

class QPushButton;
class QTextEdit;

// "Atlas-ti 5.x Importation Instruction": how to export an ATLAS.ti unit to XML so that it can be
// imported, in English and in French (the French text when French is the interface language). The
// ATLAS.ti import shows it when the export is missing or lacks its quotations' contents.
class TAtlasDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TAtlasDlg(QWidget *parent = nullptr);

    // Imports the unit whose export the chosen file stands for into the job's work folder. A missing
    // export or one without quotation contents is said, the instructions are shown, and nothing is made.
    static ImportOutcome ImportAtlas(const ImportJob &job);
    // The ATLAS.ti textbank folder: the one chosen before (kept in the program settings) while it
    // exists; else "Cannot find Textbank path!" and a folder prompt starting in the export's folder,
    // whose choice is kept. The export's folder when the prompt is cancelled.
    static QString AtlasTextbankPath(const QString &exportFolder);

    // Closes the window.
    void BitBtn1Click();

    QTextEdit *WPRichText1 = nullptr;   // English
    QTextEdit *WPRichText2 = nullptr;   // French
    QPushButton *BitBtn1 = nullptr;
};
