/*
 * Builds the Find and the Replace dialog from one class and reports the user's choices to whoever
 * listens. It does no searching: buttons emit OnFind or OnReplace, and the receiver reads the
 * fields back through the getters. Controls that belong to one kind only are created just for that
 * kind, so code shared by both tests their pointers first. Closing goes through done, which hides
 * the dialog and emits OnClose.
 */
#include "store/forms/find_replace_dialogs.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TFindReplaceDlg::TFindReplaceDlg(Kind kind, QWidget *parent)
    : QDialog(parent), m_kind(kind)
{
    const bool replace = kind == Kind::Replace;
    setObjectName(replace ? u"dlgReplace"_s : u"dlgFind"_s);
    setWindowTitle(replace ? tr("Replace") : tr("Find"));
    setModal(false);

    auto *columns = new QHBoxLayout(this);
    auto *left = new QVBoxLayout;
    auto *fields = new QGridLayout;
    FindEdit = new QLineEdit(this);
    FindEdit->setObjectName(u"FindEdit"_s);
    FindEdit->setMinimumWidth(220);
    auto *findLabel = new QLabel(tr("Fi&nd what:"), this);
    // The buddy makes the label's Alt shortcut move the focus to the field.
    findLabel->setBuddy(FindEdit);
    fields->addWidget(findLabel, 0, 0);
    fields->addWidget(FindEdit, 0, 1);
    if (replace) {
        ReplaceEdit = new QLineEdit(this);
        ReplaceEdit->setObjectName(u"ReplaceEdit"_s);
        auto *replaceLabel = new QLabel(tr("Re&place with:"), this);
        replaceLabel->setBuddy(ReplaceEdit);
        fields->addWidget(replaceLabel, 1, 0);
        fields->addWidget(ReplaceEdit, 1, 1);
    }
    left->addLayout(fields);

    auto *options = new QHBoxLayout;
    auto *boxes = new QVBoxLayout;
    WholeWordBox = new QCheckBox(tr("Match &whole word only"), this);
    WholeWordBox->setObjectName(u"WholeWordBox"_s);
    MatchCaseBox = new QCheckBox(tr("Match &case"), this);
    MatchCaseBox->setObjectName(u"MatchCaseBox"_s);
    boxes->addWidget(WholeWordBox);
    boxes->addWidget(MatchCaseBox);
    boxes->addStretch(1);
    options->addLayout(boxes);
    // Only Find offers a direction; for Replace the radio buttons do not exist and Down() answers
    // true.
    if (!replace) {
        auto *direction = new QGroupBox(tr("Direction"), this);
        auto *directions = new QHBoxLayout(direction);
        // Sharing the group box as parent makes the two radio buttons exclude each other.
        UpButton = new QRadioButton(tr("&Up"), direction);
        UpButton->setObjectName(u"UpButton"_s);
        DownButton = new QRadioButton(tr("&Down"), direction);
        DownButton->setObjectName(u"DownButton"_s);
        DownButton->setChecked(true);
        directions->addWidget(UpButton);
        directions->addWidget(DownButton);
        options->addWidget(direction);
    }
    left->addLayout(options);
    left->addStretch(1);
    columns->addLayout(left, 1);

    auto *buttons = new QVBoxLayout;
    const auto addButton = [this, buttons](const QString &name, const QString &text) {
        auto *button = new QPushButton(text, this);
        button->setObjectName(name);
        // Buttons in a QDialog are auto-default and would take over Enter when focused; with that
        // off, Enter stays with Find Next.
        button->setAutoDefault(false);
        buttons->addWidget(button);
        return button;
    };
    FindNextButton = addButton(u"FindNextButton"_s, tr("&Find Next"));
    FindNextButton->setDefault(true);
    if (replace) {
        ReplaceButton = addButton(u"ReplaceButton"_s, tr("&Replace"));
        ReplaceAllButton = addButton(u"ReplaceAllButton"_s, tr("Replace &All"));
    }
    CancelButton = addButton(u"CancelButton"_s, tr("Cancel"));
    buttons->addStretch(1);
    columns->addLayout(buttons);

    // The click is passed on as a signal, so the dialog stays open for repeated searches.
    connect(FindNextButton, &QPushButton::clicked, this, &TFindReplaceDlg::OnFind);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    if (replace) {
        connect(ReplaceButton, &QPushButton::clicked, this, [this] { replaceRequested(false); });
        connect(ReplaceAllButton, &QPushButton::clicked, this, [this] { replaceRequested(true); });
    }
    connect(FindEdit, &QLineEdit::textChanged, this, &TFindReplaceDlg::updateButtons);
    // Nothing has been typed yet, so no textChanged has come; this call sets the first state, with
    // the search buttons disabled.
    updateButtons();
    FindEdit->setFocus();
}

QString TFindReplaceDlg::FindText() const
{
    return FindEdit->text();
}

void TFindReplaceDlg::SetFindText(const QString &text)
{
    FindEdit->setText(text);
    // With everything selected, the user's first keystroke replaces the suggested text.
    FindEdit->selectAll();
}

QString TFindReplaceDlg::ReplaceText() const
{
    // A Find dialog has no replacement field and returns an empty string.
    return ReplaceEdit ? ReplaceEdit->text() : QString();
}

bool TFindReplaceDlg::MatchCase() const
{
    return MatchCaseBox->isChecked();
}

bool TFindReplaceDlg::WholeWord() const
{
    return WholeWordBox->isChecked();
}

bool TFindReplaceDlg::Down() const
{
    return !UpButton || !UpButton->isChecked();
}

// QDialog's accept and reject both end here, so Cancel, Esc and closing a visible dialog all emit
// OnClose, after the dialog has been hidden.
void TFindReplaceDlg::done(int result)
{
    QDialog::done(result);
    Q_EMIT OnClose();
}

void TFindReplaceDlg::updateButtons()
{
    // An empty find text finds nothing.
    const bool hasText = !FindEdit->text().isEmpty();
    FindNextButton->setEnabled(hasText);
    // Both replace buttons are created together, so testing one pointer covers the two.
    if (ReplaceButton) {
        ReplaceButton->setEnabled(hasText);
        ReplaceAllButton->setEnabled(hasText);
    }
}

// Both replace buttons share one signal, and m_replaceAll tells them apart only while it is being
// emitted. The rollback then restores the old value, so a receiver has to read the choice inside
// its slot; a queued connection would come too late.
void TFindReplaceDlg::replaceRequested(bool all)
{
    const QScopedValueRollback<bool> replacingAll(m_replaceAll, all);
    Q_EMIT OnReplace();
}
