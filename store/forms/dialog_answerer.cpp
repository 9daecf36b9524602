#include "store/forms/dialog_answerer.h"

#include "store/forms/custom_message_dlg.h"
#include "store/forms/form_state.h"
#include "store/forms/progress_dialogs.h"
#include "store/forms/shared_printer.h"
#include "store/progress.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPointer>

namespace {
// The widget of the window that asks; the active window, else the main window, when the prompt names none
// or its window is no widget of ours.
QWidget *dialogParent(const QWindow *asking)
{
    if (asking) {
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (QWidget *window : windows) {
            if (window->windowHandle() == asking)
                return window;
        }
    }
    if (QWidget *active = QApplication::activeWindow())
        return active;
    return MainForm();
}

// Gives the asking window the front and the focus back once its box or dialog is gone: closing a modal box
// must not leave the main window over the window that asked.
class FrontKeeper
{
public:
    explicit FrontKeeper(QWidget *window) : m_window(window) {}
    ~FrontKeeper()
    {
        if (m_window && m_window->isVisible()) {
            m_window->raise();
            m_window->activateWindow();
        }
    }
    FrontKeeper(const FrontKeeper &) = delete;
    FrontKeeper &operator=(const FrontKeeper &) = delete;

private:
    QPointer<QWidget> m_window;
};
} // namespace

int DialogAnswerer::answerMessage(const MessagePrompt &prompt)
{
    QWidget *parent = dialogParent(prompt.parent);
    if (prompt.modeless && prompt.kind == MessagePrompt::Kind::Info) {
        // Shown at once and left to the user: no loop of its own that would hold back or swallow a click on the
        // window behind.
        auto *notice = new TCustomMessageDlg(parent);
        notice->setAttribute(Qt::WA_DeleteOnClose);
        notice->setModal(false);
        notice->Prepare(prompt.text, prompt.caption, false);
        notice->show();
        return mrOk;
    }
    const FrontKeeper front(parent);
    if (prompt.kind == MessagePrompt::Kind::Error) {
        QApplication::beep();
        QMessageBox::critical(parent, QApplication::translate("DialogAnswerer", "Tessera Lite"), prompt.text);
        return mrOk;
    }
    const bool yesNo = prompt.kind == MessagePrompt::Kind::Question;
    // A box of its own for every message, so that a message asked from inside another is whole.
    TCustomMessageDlg box(parent);
    box.Prepare(prompt.text, prompt.caption, yesNo, prompt.withCancel);
    const int result = box.exec();
    if (result == mrYes || result == mrNo || result == mrOk || (result == mrCancel && prompt.withCancel))
        return result;
    return prompt.withCancel ? mrCancel : (yesNo ? mrNo : mrOk);
}

bool DialogAnswerer::answerInput(const InputPrompt &prompt, QString &value)
{
    bool ok = false;
    QWidget *parent = dialogParent(prompt.parent);
    const FrontKeeper front(parent);
    const QString text = QInputDialog::getText(parent, prompt.caption, prompt.label, QLineEdit::Normal,
                                               prompt.value, &ok);
    if (ok)
        value = text;
    return ok;
}

bool DialogAnswerer::answerFile(const FilePrompt &prompt, QStringList &files)
{
    QWidget *parent = dialogParent(prompt.parent);
    const FrontKeeper front(parent);
    QString start = prompt.folder;
    if (!prompt.fileName.isEmpty())
        start = prompt.folder.isEmpty() ? prompt.fileName : prompt.folder + u'/' + prompt.fileName;
    switch (prompt.kind) {
    case FilePrompt::Kind::Open: {
        const QString file = QFileDialog::getOpenFileName(parent, prompt.caption, start, prompt.filter);
        files = file.isEmpty() ? QStringList() : QStringList{file};
        break;
    }
    case FilePrompt::Kind::OpenMany:
        files = QFileDialog::getOpenFileNames(parent, prompt.caption, start, prompt.filter);
        break;
    case FilePrompt::Kind::Save: {
        const QString file = QFileDialog::getSaveFileName(parent, prompt.caption, start, prompt.filter,
                                                          prompt.chosenFilter);
        files = file.isEmpty() ? QStringList() : QStringList{file};
        break;
    }
    case FilePrompt::Kind::Folder: {
        const QString folder = QFileDialog::getExistingDirectory(parent, prompt.caption, start);
        files = folder.isEmpty() ? QStringList() : QStringList{folder};
        break;
    }
    }
    return !files.isEmpty();
}

PrintDevice DialogAnswerer::answerPrint(const PrintPrompt &prompt)
{
    // Every print goes to the one shared printer, so that its set-up carries over from command to command.
    QPrinter &printer = SharedPrinter();
    PrintDeviceRelease lent{false, std::nullopt};
    if (prompt.orientation && *prompt.orientation != printer.pageLayout().orientation()) {
        lent.orientationBack = printer.pageLayout().orientation();
        printer.setPageOrientation(*prompt.orientation);
    }
    PrintDevice device(&printer, lent);
    QWidget *parent = dialogParent(prompt.parent);
    const FrontKeeper front(parent);
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        const QString file = QFileDialog::getSaveFileName(
            parent, prompt.caption.isEmpty() ? QApplication::translate("DialogAnswerer", "Print") : prompt.caption,
            printer.outputFileName(), QApplication::translate("DialogAnswerer", "PDF file (*.pdf)"));
        if (file.isEmpty())
            return nullptr;   // the orientation is given back as the device goes
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        return device;
    }
    QPrintDialog dialog(&printer, parent);
    if (!prompt.caption.isEmpty())
        dialog.setWindowTitle(prompt.caption);
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    return device;
}

void InstallDialogServices()
{
    static DialogAnswerer answerer;
    static DialogProgressDisplay display;
    SetFallbackPromptAnswerer(&answerer);
    SetProgressDisplay(&display);
}
