#pragma once

#include <QDialog>

#include <functional>

class QPushButton;
class QTextBrowser;
class QUrl;

// "Exportation Instructions": how to export an NVivo project's documents and nodes so that the NVivo
// conversion wizard can read them, for NVivo 9 to 11 and for NVivo 8. Its links act: one opens the
// maker's demonstration page; the others work on the NVivo project file the wizard holds (asked for
// when none is chosen yet): "create the two folders" makes the folders Documents and Nodes beside it,
// "open the project" opens it with the program the system gives it.
class TInstructionDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TInstructionDlg(QWidget *parent = nullptr);

    // The NVivo project file the links act on; asks for it when none is chosen yet; '' when none.
    std::function<QString()> ProjectFile;
    // Opens a file with the program the system gives it (QDesktopServices::openUrl; tests replace it).
    std::function<bool(const QUrl &)> OpenUrl;

    // Prints the instructions.
    void BitBtn1Click();
    // A link of the instructions, by its target.
    void WPRichTextLabel1HyperLinkEvent(const QUrl &link);

    QTextBrowser *WPRichText1 = nullptr;
    QPushButton *BitBtn1 = nullptr;   // "Print"
    QPushButton *BitBtn3 = nullptr;   // "&Close"

protected:
    void showEvent(QShowEvent *event) override;
};
