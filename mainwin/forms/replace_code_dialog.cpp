/*
 * Finds the codings of one code, case by case, and gives them another code. Prepare readies the
 * search and fills the code boxes and the variable list; later changes in these controls run
 * through memoListChanged or codeBoxTextChanged into RefreshButtons. m_state holds where the
 * search stands and decides what is possible, while the host supplies the coding names, shows the
 * cases and does the recoding. findNext moves the search on; ReplaceClick and ReplaceAllClick
 * recode the coding it stands on and then call it again.
 */
#include "mainwin/forms/replace_code_dialog.h"

#include "mainwin/forms/codebook_views.h"
#include "store/coding/mark_layout.h"
#include "platform/widgets/tree_combo.h"
#include "store/coding/codebook_model.h"
#include "store/message_boxes.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

QString TReplaceCodeDlg::LastMemoListText;

// The host is held by reference and the codebook by pointer, so both must outlive the dialog. The
// codebook may be null: Prepare then leaves the code boxes unfilled.
TReplaceCodeDlg::TReplaceCodeDlg(CodeSearchHost &host, const CodebookModel *codebook, const QList<int> &records,
                                 int currentRecord, QWidget *parent)
    : QDialog(parent), m_host(host), m_codebook(codebook), m_state(records, currentRecord)
{
    setObjectName(u"ReplaceCodeDlg"_s);
    setWindowTitle(tr("Search code"));

    SearchCode = new TTreeCombo(this);
    SearchCode->setObjectName(u"SearchCode"_s);
    ReplaceCode = new TTreeCombo(this);
    ReplaceCode->setObjectName(u"ReplaceCode"_s);
    MemoList = new QListWidget(this);
    MemoList->setObjectName(u"MemoList"_s);
    MemoList->setMaximumHeight(110);

    FindBtn = new QPushButton(tr("Find Next"), this);
    FindBtn->setObjectName(u"FindBtn"_s);
    FindBtn->setDefault(true);
    ReplaceBtn = new QPushButton(tr("Replace"), this);
    ReplaceBtn->setObjectName(u"ReplaceBtn"_s);
    ReplaceAllBtn = new QPushButton(tr("Replace all"), this);
    ReplaceAllBtn->setObjectName(u"ReplaceAllBtn"_s);
    CloseBtn = new QPushButton(tr("Close"), this);
    CloseBtn->setObjectName(u"CloseBtn"_s);

    auto *fields = new QGridLayout;
    auto *findLabel = new QLabel(tr("Find code:"), this);
    findLabel->setBuddy(SearchCode->lineEdit());
    auto *replaceLabel = new QLabel(tr("Replace with:"), this);
    replaceLabel->setBuddy(ReplaceCode->lineEdit());
    auto *inLabel = new QLabel(tr("Search in:"), this);
    inLabel->setBuddy(MemoList);
    fields->addWidget(findLabel, 0, 0);
    fields->addWidget(SearchCode, 0, 1);
    fields->addWidget(replaceLabel, 1, 0);
    fields->addWidget(ReplaceCode, 1, 1);
    fields->addWidget(inLabel, 2, 0, Qt::AlignTop);
    fields->addWidget(MemoList, 2, 1);
    fields->setColumnStretch(1, 1);

    auto *buttons = new QVBoxLayout;
    for (QPushButton *button : {FindBtn, ReplaceBtn, ReplaceAllBtn, CloseBtn})
        buttons->addWidget(button);
    buttons->addStretch(1);

    auto *layout = new QHBoxLayout(this);
    layout->addLayout(fields, 1);
    layout->addLayout(buttons);
    resize(520, sizeHint().height());

    connect(FindBtn, &QPushButton::clicked, this, &TReplaceCodeDlg::FindNextClick);
    connect(ReplaceBtn, &QPushButton::clicked, this, &TReplaceCodeDlg::ReplaceClick);
    connect(ReplaceAllBtn, &QPushButton::clicked, this, &TReplaceCodeDlg::ReplaceAllClick);
    connect(CloseBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(MemoList, &QListWidget::itemChanged, this, &TReplaceCodeDlg::memoListChanged);
    for (TTreeCombo *box : {SearchCode, ReplaceCode}) {
        // A null item becomes index -1, which codeBoxChosen does not look up in the codebook; it
        // then just handles the box's text.
        connect(box, &TTreeCombo::itemChosen, this, [this, box](QTreeWidgetItem *item) {
            codeBoxChosen(box, item ? item->data(0, CodebookIndexRole).toInt() : -1);
        });
        connect(box, &TTreeCombo::textChanged, this, [this, box] { codeBoxTextChanged(box); });
    }
}

void TReplaceCodeDlg::Prepare(const QStringList &variables, const QString &currentVariable)
{
    m_state.Execute();
    if (m_codebook) {
        FillCodebookCombo(SearchCode, *m_codebook);
        FillCodebookCombo(ReplaceCode, *m_codebook);
    }
    // "[]", the text when nothing was checked, has two characters and so gives way to the current
    // variable; "[A]" with three is the shortest that names one.
    const QString text = LastMemoListText.size() < 3 ? u"["_s + currentVariable + u"]"_s : LastMemoListText;
    {
        // Each setCheckState would otherwise emit itemChanged and call memoListChanged on a
        // half-filled list; one call after the block replaces them.
        const QSignalBlocker block(MemoList);
        MemoList->clear();
        for (const QString &variable : variables) {
            auto *item = new QListWidgetItem(variable, MemoList);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
            // A whole word: DOC is not checked by "[DOC2]".
            const QRegularExpression word(u"(?<![A-Za-z0-9_])"_s + QRegularExpression::escape(variable)
                                              + u"(?![A-Za-z0-9_])"_s,
                                          QRegularExpression::CaseInsensitiveOption);
            // The match ignores case, so "[doc;memo]" checks both DOC and MEMO.
            item->setCheckState(word.match(text).hasMatch() ? Qt::Checked : Qt::Unchecked);
        }
    }
    memoListChanged();
}

int TReplaceCodeDlg::Execute(const QStringList &variables, const QString &currentVariable)
{
    Prepare(variables, currentVariable);
    const int result = exec();
    // Taken however the dialog was closed, so the checks of this opening are the start of the
    // next.
    LastMemoListText = MemoListText();
    return result;
}

QString TReplaceCodeDlg::MemoListText() const
{
    QStringList names;
    for (int row = 0; row < MemoList->count(); ++row) {
        if (MemoList->item(row)->checkState() == Qt::Checked)
            names.append(MemoList->item(row)->text());
    }
    return u"["_s + names.join(u';') + u"]"_s;
}

void TReplaceCodeDlg::memoListChanged()
{
    QStringList checked;
    for (int row = 0; row < MemoList->count(); ++row) {
        if (MemoList->item(row)->checkState() == Qt::Checked)
            checked.append(MemoList->item(row)->text());
    }
    m_state.SetSelectedDocs(checked);
    RefreshButtons();
}

void TReplaceCodeDlg::codeBoxChosen(TTreeCombo *box, int index)
{
    // A category chosen gives the first code beneath it.
    if (m_codebook && index >= 0 && index < m_codebook->count() && !m_codebook->item(index).isCode())
        box->setText(FirstCodeFrom(*m_codebook, index));
    // Runs also when no text was set above, so the category path is removed and the buttons are
    // refreshed either way.
    codeBoxTextChanged(box);
}

void TReplaceCodeDlg::codeBoxTextChanged(TTreeCombo *box)
{
    // The box shows a code without its category path.
    const QString code = CodeOfBoxText(box->text());
    if (code != box->text()) {
        // Without the blocker, setting the text would emit textChanged and enter this method
        // again.
        const QSignalBlocker block(box);
        box->setText(code);
    }
    RefreshButtons();
}

void TReplaceCodeDlg::RefreshButtons()
{
    const QString code = SearchCode->text();
    FindBtn->setEnabled(m_state.CanFind(code));
    const bool replace = m_state.CanReplace(code, ReplaceCode->text());
    ReplaceBtn->setEnabled(replace);
    ReplaceAllBtn->setEnabled(replace);
}

// Moves to the next coding and shows it, or shows the case where the search stands. ReplacingAll
// is read once, so BeginCodeSearch and EndCodeSearch get the same value. EndCodeSearch comes
// before ShowSearchCase, so the case is shown with the search already closed for the host.
CodeSearchStep TReplaceCodeDlg::findNext()
{
    const QString code = SearchCode->text();
    // Another code is a new search: one that stood at the end would otherwise search nothing more.
    if (code != m_searchedCode) {
        if (m_state.Started())
            m_state.StartOver();
        m_searchedCode = code;
    }
    const bool all = m_state.ReplacingAll();
    m_host.BeginCodeSearch(all);
    CodeSearchStep step = m_state.FindNext(
        code, [this](int record, const QString &variable) { return m_host.SearchMarkNames(record, variable); },
        [this](int done, int total) { return m_host.CodeSearchProgress(done, total); });
    m_host.EndCodeSearch(all);
    if (step == CodeSearchStep::Found)
        m_host.ShowSearchCase(m_state.FoundRecord(), m_state.FoundVariable(), m_state.FoundName(),
                              m_state.FoundOccurrence());
    else
        m_host.ShowSearchCase(m_state.CurrentRecord(), QString(), QString(), 0);   // the variable shown stays
    // Found and Stopped return here; the question below belongs to the end of the cases.
    if (step != CodeSearchStep::EndOfCases)
        return step;

    // At the end of the cases: perhaps once more from the first case.
    const CodeSearchEnd end = m_state.AtEnd(code);
    if (!end.question.isEmpty()) {
        if (!AskYesNo(end.question))
            return step;
        m_state.RestartAtFirst();
        // The second round is a call of this same method. The code is unchanged, so the StartOver
        // branch is passed over, and the inner call gives its own message from AtEnd.
        step = findNext();
        // Without any coding found the search once more has said so itself.
        if (step == CodeSearchStep::EndOfCases && m_state.FoundCount() > 0 && !m_state.ReplacingAll())
            ShowInfo(CodeSearchState::NotFound(code));
    } else if (!end.message.isEmpty()) {
        ShowInfo(end.message);
    }
    return step;
}

void TReplaceCodeDlg::FindNextClick()
{
    if (!m_state.CanFind(SearchCode->text()))
        return;
    (void)findNext();   // the step shows in the case and the buttons
    RefreshButtons();
}

// Recodes the coding that m_state stands on. It is counted after the host has changed it, so a
// refused change leaves the count alone.
bool TReplaceCodeDlg::replaceFound()
{
    const QString newName = m_state.ReplacementName(ReplaceCode->text());
    if (!m_host.ReplaceSearchCoding(m_state.FoundRecord(), m_state.FoundVariable(), m_state.FoundName(),
                                    m_state.FoundOccurrence(), newName))
        return false;
    m_state.CountReplacement();
    return true;
}

void TReplaceCodeDlg::ReplaceClick()
{
    if (!m_state.CanReplace(SearchCode->text(), ReplaceCode->text()))
        return;
    // A refused replacement keeps the search on the same coding, and at the end of the cases no
    // further search is started.
    if (replaceFound() && !m_state.AtEndOfCases())
        (void)findNext();   // the step shows in the case and the buttons
    RefreshButtons();
}

void TReplaceCodeDlg::ReplaceAllClick()
{
    if (!m_state.CanReplace(SearchCode->text(), ReplaceCode->text()))
        return;
    // Set before the first findNext, which passes it to the host and leaves out its closing
    // message because of it, and cleared again before the result is shown.
    m_state.SetReplacingAll(true);
    // Each round recodes the coding found and looks for the next one: with three codings left,
    // three rounds replace them, and the loop ends once no name is found.
    while (!m_state.FoundName().isEmpty()) {
        // Breaking off after a refusal matters: going round again without a new search would try
        // the same coding without end.
        if (!replaceFound() || m_state.AtEndOfCases())
            break;
        // Replacements made before the stop stay made and are counted in the message below.
        if (findNext() == CodeSearchStep::Stopped)
            break;
    }
    m_state.SetReplacingAll(false);
    if (m_state.ReplaceCount() > 0)
        ShowInfo(tr("%n replacements!", nullptr, m_state.ReplaceCount()));
    RefreshButtons();
}
