#pragma once

#include "platform/richtext/editor/spelling_marks.h"

#include <QDialog>
#include <QPointer>
#include <QSet>

#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextEdit;
class SpellDictionary;

// "Spell check": steps through the words of an editor's document the dictionary does not know, from the
// caret to the end and then from the start back to the caret, each selected in the editor in turn, with
// the dictionary's suggestions. Change replaces the word's text through ReplaceTextHit, which keeps every
// object (coding) of the document in place; Ignore passes the word, Ignore all every word written so.
// A document that may not be changed is checked all the same, Change disabled.
class TSpellCheckDlg : public QDialog
{
    Q_OBJECT

public:
    TSpellCheckDlg(QTextEdit *editor, const SpellDictionary &dictionary, bool mayChange, QWidget *parent = nullptr);

    // The word shown, nothing once the check is complete.
    const std::optional<SpellingWord> &currentWord() const { return m_word; }

    QLineEdit *WordEdit = nullptr;
    QLineEdit *ChangeToEdit = nullptr;
    QListWidget *SuggestionList = nullptr;
    QLabel *StateLabel = nullptr;
    QPushButton *ChangeButton = nullptr;
    QPushButton *IgnoreButton = nullptr;
    QPushButton *IgnoreAllButton = nullptr;
    QPushButton *CloseButton = nullptr;

Q_SIGNALS:
    // A word was changed in the document (the position after its new text).
    void wordChanged(int end);

private:
    void showNext();
    void change();
    void ignore(bool all);
    void updateButtons();

    QPointer<QTextEdit> m_editor;
    const SpellDictionary &m_dictionary;
    bool m_mayChange;
    QSet<QString> m_ignored;
    std::optional<SpellingWord> m_word;
    int m_position = 0;   // where the search goes on
    int m_origin = 0;     // the caret's place when the check began, where it ends
    bool m_wrapped = false;
};
