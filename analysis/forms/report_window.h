#pragma once

#include <QDialog>
#include <QString>

class QAction;
class QMenu;
class QMenuBar;
class QPrinter;
class QTextDocument;
class DocumentFindReplace;
class TnrDBWPRichText;

// "Report": a document editor window in which a report is read, edited, saved in the formats users
// exchange (RTF, Word, OpenDocument, HTML, text) and printed. Its caller makes it for one report, fills
// its document, shows it modally and frees it. Closing it, or opening another file over it, after the
// report was edited asks first: the report is kept nowhere unless it is saved.
class TReportDlg : public QDialog
{
    Q_OBJECT

public:
    explicit TReportDlg(QWidget *parent = nullptr);

    // The window as the editor of one text (a new case's document or memo): titled with its name, OK and
    // Cancel below, no file commands, its tool buttons without captions; a plain text (richText false)
    // without the formatting bar and ruler. OK ends it accepted without a question; Cancel asks before
    // edits are lost.
    void UseAsEditor(const QString &title, bool richText);

    QTextDocument *document() const;
    TnrDBWPRichText *editor() const { return RtfMemo; }
    // The file the report was last opened from or saved to; '' for none.
    QString fileName() const { return m_fileName; }

    // Menu handlers, named after their items.
    void New1Click();
    void Open1Click();
    void Save1Click();
    void SaveAs1Click();
    void Print1Click();
    void Close1Click();

    // Writes the report into file in the format its extension tells (".rtf", ".docx", ".odt", ".htm",
    // ".html", ".txt"); false, the reason shown, when it cannot (and quietly when the user stopped the
    // conversion of a Word or OpenDocument file: the file is left as it was).
    bool SaveToFile(const QString &file);
    // Reads file into the report; false, the reason shown and the report unchanged, when it cannot (quietly
    // when the user stopped its conversion).
    bool LoadFromFile(const QString &file);
    // Prints on printer with the report's page margins.
    void PrintTo(QPrinter &printer) const;

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    // True when the report holds no edits that would be lost, or the user lets them go.
    bool mayDiscardEdits();

    TnrDBWPRichText *RtfMemo = nullptr;
    QMenuBar *MainMenu = nullptr;
    QAction *New1 = nullptr;
    QAction *Open1 = nullptr;
    QAction *Save1 = nullptr;
    QAction *SaveAs1 = nullptr;
    QAction *PageSetup1 = nullptr;
    QAction *Print1 = nullptr;
    QAction *Close1 = nullptr;
    QAction *Find1 = nullptr;
    QAction *Replace1 = nullptr;
    QString m_fileName;
    DocumentFindReplace *m_search = nullptr;
    QWidget *m_bars = nullptr;
    bool m_editorMode = false;
};
