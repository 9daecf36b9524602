#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QTextDocument;
class QTextEdit;
class QWidget;
class TFindReplaceDlg;

// Find and Replace over one editor's document, through the modeless Find and Replace dialogs: Find Next
// selects the next hit (or the one before, searching up), Replace replaces the selected hit and selects
// the next, Replace All replaces every hit as one undo step. The dialogs are children of the editor's
// window and are named prefix + "FindDlg" and prefix + "ReplaceDlg".
class DocumentFindReplace : public QObject
{
    Q_OBJECT

public:
    DocumentFindReplace(QTextEdit *editor, const QString &namePrefix);

    // Shows the Find (or Replace) dialog, with the editor's selection as the text to find.
    void show(bool replace);

private:
    bool findNext(const TFindReplaceDlg *dialog);
    void replaceFound(const TFindReplaceDlg *dialog);

    QTextEdit *m_editor;
    QString m_namePrefix;
    QPointer<TFindReplaceDlg> m_find;
    QPointer<TFindReplaceDlg> m_replace;
};

// The system's page set-up dialog for the document's paper and margins; true when the user changed them
// (the document's page setup is then updated).
bool EditDocumentPageSetup(QTextDocument *document, QWidget *parent);
