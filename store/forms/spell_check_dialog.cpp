/*
 * Steps through the misspelt words of a text editor and lets the user replace or ignore each one.
 * The search starts at the caret, runs to the end of the document and then goes on from the
 * beginning up to where it started. showNext finds and displays a word; change and ignore move
 * m_position past it and call showNext again. m_word holds the word on show and is empty once the
 * check is complete, and the buttons follow it.
 */
#include "store/forms/spell_check_dialog.h"

#include "platform/richtext/text_finder.h"
#include "platform/spell/spell_dictionary.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// The first search runs at the end of construction, so a word may be selected in the editor before
// the dialog is shown. With a null editor nothing is searched and the dialog reports completion.
TSpellCheckDlg::TSpellCheckDlg(QTextEdit *editor, const SpellDictionary &dictionary, bool mayChange, QWidget *parent)
    : QDialog(parent)
    , m_editor(editor)
    , m_dictionary(dictionary)
    , m_mayChange(mayChange)
{
    setObjectName(u"SpellCheckDlg"_s);
    setWindowTitle(tr("Spell check"));
    auto *grid = new QGridLayout;
    WordEdit = new QLineEdit(this);
    WordEdit->setObjectName(u"WordEdit"_s);
    WordEdit->setReadOnly(true);
    ChangeToEdit = new QLineEdit(this);
    ChangeToEdit->setObjectName(u"ChangeToEdit"_s);
    SuggestionList = new QListWidget(this);
    SuggestionList->setObjectName(u"SuggestionList"_s);
    grid->addWidget(new QLabel(tr("Not in dictionary:"), this), 0, 0);
    grid->addWidget(WordEdit, 0, 1);
    grid->addWidget(new QLabel(tr("Change to:"), this), 1, 0);
    grid->addWidget(ChangeToEdit, 1, 1);
    grid->addWidget(new QLabel(tr("Suggestions:"), this), 2, 0, Qt::AlignTop);
    grid->addWidget(SuggestionList, 2, 1);
    StateLabel = new QLabel(this);
    StateLabel->setObjectName(u"StateLabel"_s);
    grid->addWidget(StateLabel, 3, 0, 1, 2);

    auto *buttons = new QVBoxLayout;
    const auto button = [this, buttons](const QString &name, const QString &text) {
        auto *made = new QPushButton(text, this);
        made->setObjectName(name);
        // Auto-default is off so that Return goes to Change and not to whichever button has the
        // focus.
        made->setAutoDefault(false);
        buttons->addWidget(made);
        return made;
    };
    ChangeButton = button(u"ChangeButton"_s, tr("Change"));
    ChangeButton->setDefault(true);
    IgnoreButton = button(u"IgnoreButton"_s, tr("Ignore"));
    IgnoreAllButton = button(u"IgnoreAllButton"_s, tr("Ignore all"));
    buttons->addStretch(1);
    CloseButton = button(u"CloseButton"_s, tr("Close"));
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(grid, 1);
    layout->addLayout(buttons);

    connect(SuggestionList, &QListWidget::currentTextChanged, ChangeToEdit, &QLineEdit::setText);
    connect(SuggestionList, &QListWidget::itemDoubleClicked, this, [this] { change(); });
    connect(ChangeToEdit, &QLineEdit::textChanged, this, &TSpellCheckDlg::updateButtons);
    connect(ChangeButton, &QPushButton::clicked, this, &TSpellCheckDlg::change);
    connect(IgnoreButton, &QPushButton::clicked, this, [this] { ignore(false); });
    connect(IgnoreAllButton, &QPushButton::clicked, this, [this] { ignore(true); });
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::reject);

    if (m_editor) {
        m_origin = m_editor->textCursor().selectionStart();
        // A word the caret stands in is checked from its start.
        const QTextBlock block = m_editor->document()->findBlock(m_origin);
        // For a word from 10 to 15, a caret at 12 moves the origin to 10, and so does one at 15,
        // just behind the word.
        for (const SpellingWord &word : ParagraphWords(block)) {
            if (word.start < m_origin && m_origin <= word.end)
                m_origin = word.start;
        }
        m_position = m_origin;
    }
    showNext();
}

// With the origin at 40, a word at 60 is shown first; when nothing more follows, the search
// restarts at 0 and may show one at 5. Reaching 60 again ends the check, because that is not
// before the origin.
void TSpellCheckDlg::showNext()
{
    m_word.reset();
    if (m_editor) {
        const QTextDocument *document = m_editor->document();
        if (!m_wrapped) {
            m_word = NextMisspeltWord(document, m_position, m_dictionary, m_ignored, false);
            if (!m_word) {
                m_wrapped = true;
                m_position = 0;
            }
        }
        // Also entered in the very call where the first pass ran out, so the user notices no break
        // at the end of the text.
        if (m_wrapped && !m_word) {
            m_word = NextMisspeltWord(document, m_position, m_dictionary, m_ignored, false);
            if (m_word && m_word->start >= m_origin)
                m_word.reset();
        }
    }
    // Clearing the list can empty the replacement line through currentTextChanged, so it must come
    // before that line is filled.
    SuggestionList->clear();
    if (!m_word) {
        WordEdit->clear();
        ChangeToEdit->clear();
        StateLabel->setText(tr("The spelling check is complete."));
        // Called directly because clearing a line that is already empty sends no textChanged.
        updateButtons();
        CloseButton->setFocus();
        return;
    }
    StateLabel->setText(m_mayChange ? QString() : tr("The document is read-only: words are shown, not changed."));
    WordEdit->setText(m_word->text);
    const QStringList suggestions = m_dictionary.suggestions(m_word->text);
    SuggestionList->addItems(suggestions);
    // Without suggestions the misspelt word itself is offered for editing.
    ChangeToEdit->setText(suggestions.value(0, m_word->text));
    if (!suggestions.isEmpty())
        SuggestionList->setCurrentRow(0);
    // textCursor returns a copy, so the selection shows only after setTextCursor.
    QTextCursor cursor = m_editor->textCursor();
    cursor.setPosition(m_word->start);
    cursor.setPosition(m_word->end, QTextCursor::KeepAnchor);
    m_editor->setTextCursor(cursor);
    m_editor->ensureCursorVisible();
    updateButtons();
}

// The checks repeat what the disabled button enforces because a double click on a suggestion gets
// here too. An empty replacement or a failed one leaves the word on show.
void TSpellCheckDlg::change()
{
    if (!m_word || !m_editor || !m_mayChange || m_editor->isReadOnly())
        return;
    const QString replacement = ChangeToEdit->text();
    if (replacement.isEmpty())
        return;
    // After the wrap, replacing a word of 4 characters at 5 by one of 5 moves an origin of 40 to
    // 41. A word at or behind the origin leaves it as it is.
    const int end = ReplaceTextHit(m_editor->document(), TextHit{m_word->start, m_word->end}, replacement);
    if (end < 0)
        return;
    // The text after the word moved by the change of length; so did the place the check ends.
    if (m_word->start < m_origin)
        m_origin += int(replacement.size() - m_word->text.size());
    // The search goes on behind the replacement, so the new text is not checked itself.
    m_position = end;
    QTextCursor cursor = m_editor->textCursor();
    cursor.setPosition(end);
    m_editor->setTextCursor(cursor);
    // Sent before showNext, so receivers find the caret behind the replacement and not yet on the
    // next word.
    Q_EMIT wordChanged(end);
    showNext();
}

// Ignoring once passes over this occurrence only, and a later one is shown again; ignoring all
// adds the word to the set handed to each search.
void TSpellCheckDlg::ignore(bool all)
{
    if (!m_word)
        return;
    if (all)
        m_ignored.insert(m_word->text);
    // Read before showNext, which empties m_word first.
    m_position = m_word->end;
    showNext();
}

// When changes are not allowed, the ignore buttons stay enabled so that the user can still step
// through the words.
void TSpellCheckDlg::updateButtons()
{
    const bool word = m_word.has_value();
    ChangeButton->setEnabled(word && m_mayChange && !ChangeToEdit->text().isEmpty());
    ChangeToEdit->setEnabled(word && m_mayChange);
    IgnoreButton->setEnabled(word);
    IgnoreAllButton->setEnabled(word);
}
