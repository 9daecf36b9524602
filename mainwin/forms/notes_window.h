#pragma once

#include "mainwin/forms/format_requests.h"

#include <QMainWindow>
#include <QRect>

#include <optional>

class DocumentRuler;
class DocumentToolBar;
class QAction;
class QMenu;
class QPrinter;
class DocumentFindReplace;
class TnrDBWPRichText;

// The notes window: the project notes in a rich-text editor with its ruler and formatting bar. It is
// made once and only shown and hidden: every show loads the note from the project, every hide stores
// it when it changed, and the window's bounds are kept per project.
class TKeepNote : public QMainWindow
{
    Q_OBJECT
public:
    explicit TKeepNote(QWidget *parent = nullptr);

    void FormCreate();
    // Applies the project's bounds (else the design size centred on the main window), empties the
    // editor and loads the note.
    void FormShow();
    // Writes the bounds when they moved and stores the note when it changed or was taken over.
    void FormHide();
    // The page colour, the text direction of the project and the caption.
    void FormActivate();

    void New1Click();
    // Empties the editor; Arial 9 pt; page margins of 720 twips on all sides.
    void ClearText();
    // Inserts "[<long date> - <long time>]" and a line break over the selection or at the caret.
    void WPToolButton2Click();
    // The Edit menu opens: Undo and Redo follow the undo stack, Cut and Copy need a selection, Paste
    // anything on the clipboard. MemoPopup2Popup does the same for the context menu.
    void Edit1Click();
    void MemoPopup2Popup();
    void Draft1Click();
    void Page3Click();
    void Close1Click();
    void Open1Click();
    void Save1Click();
    void SaveAs1Click();
    // Prints the note on the default printer.
    void Print1Click();
    void Font1Click();
    // "Page...": the paper and margins the note is laid out and printed on.
    void PageSetup1Click();
    // Prints the note on printer with the note's page margins.
    void PrintTo(QPrinter &printer) const;


    TnrDBWPRichText *Memo1 = nullptr;
    DocumentToolBar *DocumentToolBar1 = nullptr;
    DocumentRuler *DocumentRuler1 = nullptr;
    QMenu *File1 = nullptr;
    QMenu *Edit1 = nullptr;
    QMenu *MemoPopup2 = nullptr;
    QAction *New1 = nullptr;
    QAction *Open1 = nullptr;
    QAction *Save1 = nullptr;
    QAction *SaveAs1 = nullptr;
    QAction *Print1 = nullptr;
    QAction *Close1 = nullptr;
    QAction *Undo1 = nullptr;
    QAction *Redo1 = nullptr;
    QAction *Cut1 = nullptr;
    QAction *Copy1 = nullptr;
    QAction *Paste1 = nullptr;
    QAction *SelectAll1 = nullptr;
    QAction *InsertDateTime1 = nullptr;
    QAction *Find1 = nullptr;
    QAction *Replace1 = nullptr;
    QAction *Font1 = nullptr;
    QAction *Paragraph1 = nullptr;
    QAction *Border1 = nullptr;
    QAction *TabStop1 = nullptr;
    QAction *Bullets1 = nullptr;
    QAction *PageSetup1 = nullptr;
    QAction *Draft1 = nullptr;
    QAction *Page3 = nullptr;
    QAction *Cut2 = nullptr;
    QAction *Copy2 = nullptr;
    QAction *Paste2 = nullptr;
    QAction *Font2 = nullptr;
    QAction *Paragraph2 = nullptr;
    QAction *Border2 = nullptr;
    QAction *TabStop2 = nullptr;
    QAction *Bullets2 = nullptr;
    QAction *PageSetup2 = nullptr;
    QAction *Find2 = nullptr;
    QAction *Replace2 = nullptr;
    QAction *Print2 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;
    void updateCaption();

private:
    void createMenus();
    void updateEditItems(QAction *cut, QAction *copy, QAction *paste);
    bool writeToFile(const QString &file);
    // Applies a format dialog's change to the selection as one undo step.
    void applyFormat(const std::optional<FormatChange> &change);
    // The modeless Find and Replace dialogs of the note; Find Next selects the next hit or says none is left.
    DocumentFindReplace *m_search = nullptr;

    QRect m_shownWith;       // the bounds the window was shown with
    bool m_takeOver = false; // the note came from a legacy file or there was no row
    bool m_loaded = false;   // FormShow loaded the note of the open project
    QString m_fileName;      // the file Save writes to, chosen by Save as
};

// The notes window, made once by the program; nullptr until then.
extern TKeepNote *KeepNote;
