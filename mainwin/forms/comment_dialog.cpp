/*
 * The comment editor of a coding and the dialog that names the memo types. A swatch click goes
 * through SetMemoType, which keeps the type and recolours the window; the label in the title comes
 * from the MemoLabels callback, or from the defaults while none is set. The labels dialog edits
 * the names in its fields, reads and writes them in the settings, and pushes them as hints to the
 * comment dialog it points to.
 */
#include "mainwin/forms/comment_dialog.h"

#include "store/coding/comment_marks.h"
#include "store/colors.h"
#include "store/project/project_state.h"
#include "store/forms/control_sizing.h"
#include "store/forms/form_state.h"
#include "store/project/project_settings.h"
#include "store/settings_access.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QString swatchStyle(WinColor colour)
{
    return u"QToolButton { background: %1; border: 1px solid #707070; }"_s.arg(ColorFromWin(colour).name());
}

// A text box paints its area with Base, a plain widget with Window, so both roles are set and one
// function serves the memo, the title panel and the dialog. A plain child widget shows its Window
// colour only with autoFillBackground.
void setBackground(QWidget *widget, WinColor colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, ColorFromWin(colour));
    palette.setColor(QPalette::Base, ColorFromWin(colour));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

} // namespace

// ---- TCommentMemo ----

TCommentMemo::TCommentMemo(QWidget *parent)
    : QPlainTextEdit(parent)
    , Now([] { return QDateTime::currentDateTime(); })
{
}

void TCommentMemo::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_D && (event->modifiers() & Qt::ControlModifier)) {
        // When read-only, the key is still consumed but no stamp goes in.
        if (!isReadOnly())
            textCursor().insertText(CommentDateStamp(Now(), locale()));
        event->accept();
        return;
    }
    // Tests the text produced, not the key, since the key that gives a brace differs between
    // keyboard layouts.
    if (event->text().contains(u'{')) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

bool TCommentMemo::canInsertFromMimeData(const QMimeData *source) const
{
    return source->hasText() && QPlainTextEdit::canInsertFromMimeData(source);
}

void TCommentMemo::insertFromMimeData(const QMimeData *source)
{
    if (!source->hasText())
        return;
    QString text = source->text();
    // Only the opening brace goes, the rest is kept: "a{b}c" is inserted as "ab}c".
    text.remove(u'{');
    textCursor().insertText(text);
}

// ---- TCommentDlg ----

TCommentDlg::TCommentDlg(QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setObjectName(u"CommentDlg"_s);
    setWindowTitle(tr("Comment"));
    setSizeGripEnabled(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    TitlePanel = new QWidget(this);
    TitlePanel->setObjectName(u"TitlePanel"_s);
    auto *title = new QHBoxLayout(TitlePanel);
    title->setContentsMargins(4, 2, 4, 2);
    for (int type = 0; type < MemoTypeCount; ++type) {
        auto *shape = new QToolButton(TitlePanel);
        shape->setObjectName(u"Shape%1"_s.arg(type));
        shape->setFixedSize(18, 18);
        shape->setStyleSheet(swatchStyle(MemoSwatchColour(type)));
        shape->setFocusPolicy(Qt::NoFocus);
        connect(shape, &QToolButton::clicked, this, [this, type] { SetMemoType(type); });
        title->addWidget(shape);
        Shape[size_t(type)] = shape;
    }
    LabelsBtn = new QToolButton(TitlePanel);
    LabelsBtn->setObjectName(u"LabelsBtn"_s);
    LabelsBtn->setText(u"..."_s);
    LabelsBtn->setToolTip(tr("Memo labels"));
    LabelsBtn->setFocusPolicy(Qt::NoFocus);
    connect(LabelsBtn, &QToolButton::clicked, this, &TCommentDlg::labelsClick);
    title->addWidget(LabelsBtn);
    TitleLabel = new QLabel(TitlePanel);
    TitleLabel->setObjectName(u"TitleLabel"_s);
    title->addWidget(TitleLabel, 1);
    layout->addWidget(TitlePanel);
    Memo1 = new TCommentMemo(this);
    Memo1->setObjectName(u"Memo1"_s);
    layout->addWidget(Memo1, 1);
    resize(360, 240);
    // Comes after the default size, so that a stored one wins.
    RestoreFormState(this);
}

TCommentDlg::~TCommentDlg()
{
    // The child widgets still exist here; the base destructor deletes them later. Hiding the
    // dialog, as labelsClick does, saves nothing.
    SaveFormState(this);
}

// A number outside the swatches falls back to type 0, so both 6 and -1 give 0. When read-only, the
// stored type stays and only the colours and title are drawn again; a coding's type therefore has
// to be set before SetReadOnly(true).
void TCommentDlg::SetMemoType(int memoType)
{
    if (memoType < 0 || memoType >= MemoTypeCount)
        memoType = 0;
    if (!m_readOnly)
        m_memoType = memoType;
    const int shown = m_memoType;
    WinColor colour = MemoSwatchColour(shown);
    setBackground(Memo1, colour);
    WinColor darker = colour;
    DarkenColor(darker);
    setBackground(TitlePanel, darker);
    setBackground(this, darker);
    const QStringList labels = MemoLabels ? MemoLabels() : DefaultMemoLabels();
    TitleLabel->setText(u" "_s + (shown < labels.size() ? labels.at(shown) : QString()));
}

void TCommentDlg::SetMemoHints(const QStringList &labels)
{
    // A label list shorter than the swatches clears the hints of the rest, so no old text stays.
    for (int type = 0; type < MemoTypeCount; ++type)
        Shape[size_t(type)]->setToolTip(type < labels.size() ? labels.at(type) : QString());
}

void TCommentDlg::SetReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    Memo1->setReadOnly(readOnly);
    for (QToolButton *shape : Shape)
        shape->setEnabled(!readOnly);
}

void TCommentDlg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    activate();
}

void TCommentDlg::activate()
{
    if (MemoLabels)
        SetMemoHints(MemoLabels());
    // Sets the type it already has, to draw the title again with labels that may have changed.
    SetMemoType(m_memoType);
}

void TCommentDlg::labelsClick()
{
    if (!EditMemoLabels)
        return;
    // This window stays on top and could cover the labels dialog. Hiding a QDialog also ends its
    // exec() loop, so this relies on the dialog being opened with show().
    hide();
    EditMemoLabels();
    show();
    activate();
}

// ---- TMemoTypeDlg ----

TMemoTypeDlg::TMemoTypeDlg(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"MemoTypeDlg"_s);
    setWindowTitle(tr("Memo labels"));
    auto *layout = new QVBoxLayout(this);
    auto *grid = new QGridLayout();
    const QStringList defaults = DefaultMemoLabels();
    for (int type = 0; type < MemoTypeCount; ++type) {
        auto *swatch = new QLabel(this);
        swatch->setFixedSize(18, 18);
        swatch->setStyleSheet(u"background: %1; border: 1px solid #707070;"_s.arg(ColorFromWin(MemoSwatchColour(type)).name()));
        auto *edit = new QLineEdit(defaults.at(type), this);
        edit->setObjectName(u"M%1"_s.arg(type + 1));
        grid->addWidget(swatch, type, 0);
        grid->addWidget(edit, type, 1);
        M[size_t(type)] = edit;
    }
    layout->addLayout(grid);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(u"OKBtn"_s);
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(u"CancelBtn"_s);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        KeepMemoLabels();
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Tied to the dialog's own rejected signal, so Escape and the title bar put the old labels
    // back just as Cancel does.
    connect(this, &QDialog::rejected, this, [this] {
        for (int type = 0; type < MemoTypeCount && type < m_shown.size(); ++type)
            M[size_t(type)]->setText(m_shown.at(type));
    });
    layout->addWidget(buttons);
    resize(300, sizeHint().height());
}

// Later sources win: the field's present text is the fallback for the program setting, and a
// non-empty project label replaces both. With "Idea" in the program settings and "Theory" in the
// project the field shows "Theory"; without a project label it shows "Idea".
void TMemoTypeDlg::ReadMemoLabels()
{
    const bool project = !SettingsFile.isEmpty();
    for (int type = 0; type < MemoTypeCount; ++type) {
        QLineEdit *edit = M[size_t(type)];
        const QString key = MemoLabelKey(type);
        edit->setText(ReadAppSetting(u"MEMOS"_s, key, edit->text()));
        if (project) {
            const QString fromProject = ReadProjectSetting(u"MEMOS"_s, key);
            if (!fromProject.isEmpty())
                edit->setText(fromProject);
        }
    }
}

QStringList TMemoTypeDlg::Labels() const
{
    QStringList labels;
    for (const QLineEdit *edit : M)
        labels.append(edit->text());
    return labels;
}

QString TMemoTypeDlg::GetMemoLabel(QChar memoType) const
{
    // The :: picks the free function; the bare name would find this member, which takes one
    // argument.
    return ::GetMemoLabel(Labels(), memoType);
}

void TMemoTypeDlg::GetMemoHints()
{
    if (CommentDlg)
        CommentDlg->SetMemoHints(Labels());
}

void TMemoTypeDlg::KeepMemoLabels()
{
    GetMemoHints();
    const bool project = !SettingsFile.isEmpty();
    for (int type = 0; type < MemoTypeCount; ++type) {
        const QString key = MemoLabelKey(type);
        const QString label = M[size_t(type)]->text();
        WriteAppSetting(u"MEMOS"_s, key, label);
        // The project needs its copy because ReadMemoLabels prefers it: an older project label
        // would hide the new program setting at the next reading.
        if (project)
            WriteProjectSetting(u"MEMOS"_s, key, label);
    }
    m_shown = Labels();
}

void TMemoTypeDlg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Taken before the user can type; this is what a rejected dialog puts back.
    m_shown = Labels();
    ApplyPageColor(this);
    if (CommentDlg)
        move(CommentDlg->frameGeometry().topLeft() + QPoint(50, -30));
    raise();
    activateWindow();
}
