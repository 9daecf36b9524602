#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QAction;
class QMenu;
class QPoint;
class TMain;

// The documents' files of the main window: files dropped on the window (new cases on the case list, a
// document on the editor, a picture on the image view), the Document File menu (import, export and print
// the shown document), "Documents/Images..." that appends documents as new cases, and Export > Documents.
// It makes the import dialogs kept for the run. The window makes it before its widgets and calls
// createDocumentFileCommands once its menus and the editor exist.
class DocumentFilesController : public QObject
{
    Q_OBJECT
public:
    explicit DocumentFilesController(TMain &window);

    // Adds the document file commands to the window's menus and takes the drops of the window and the editor.
    void createDocumentFileCommands();

    // Makes the import dialogs kept for the run, once.
    void CreateImportDialogs();
    // Files dropped at a global point of the window.
    void WMDropFiles(const QStringList &files, const QPoint &globalPoint);

    QMenu *DocumentFileMenu() const { return DocumentFile1; }
    QAction *ImportDocumentItem() const { return ImportDocument1; }
    QAction *ExportDocumentItem() const { return ExportDocument1; }
    QAction *PrintDocumentItem() const { return PrintDocument1; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TMain &m_window;
    QMenu *DocumentFile1 = nullptr;
    QAction *ImportDocument1 = nullptr;
    QAction *ExportDocument1 = nullptr;
    QAction *PrintDocument1 = nullptr;
    QAction *ExportDocuments1 = nullptr;

    void ImportDocumentClick();
    // Reads a document file into the document view; false (told why) when it gave no text.
    bool importIntoDocumentView(const QString &file);
    void ExportDocumentClick();
    // Prints the shown document on the default printer; without a printer a message says so.
    void Print1Click();
    void Appenddocuments1Click();
    void ExportDocumentsClick();
};
