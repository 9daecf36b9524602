/*
 * Puts a line edit and an arrow button in one frame and opens a popup holding a tree below or
 * above them. The edit and the tree meet through paths: opening the popup looks up the edit's text
 * as a path and selects that item, and choosing an item writes its path back. Mouse choices arrive
 * through the tree's signal, key presses through an event filter on the edit and the tree. Both
 * ways run chooseItem, then hidePopup, then emit itemChosen.
 */
#include "platform/widgets/tree_combo.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

TTreeCombo::TTreeCombo(QWidget *parent)
    : QFrame(parent)
{
    setFrameShape(QFrame::StyledPanel);
    setFocusPolicy(Qt::StrongFocus);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    m_edit = new QLineEdit(this);
    m_edit->setObjectName(QStringLiteral("TreeComboEdit"));
    m_edit->setFrame(false);
    m_button = new QToolButton(this);
    m_button->setObjectName(QStringLiteral("TreeComboButton"));
    m_button->setArrowType(Qt::DownArrow);
    m_button->setAutoRaise(true);
    // Without this a click on the arrow would take the focus away from the edit.
    m_button->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(m_edit, 1);
    layout->addWidget(m_button);
    setFocusProxy(m_edit);

    // The drop-down lives as long as the combo and keeps its tree between drop-downs.
    m_popup = new QFrame(this, Qt::Popup);
    m_popup->setFrameShape(QFrame::Box);
    auto *popupLayout = new QVBoxLayout(m_popup);
    popupLayout->setContentsMargins(0, 0, 0, 0);
    m_tree = new QTreeWidget(m_popup);
    m_tree->setObjectName(QStringLiteral("TreeComboTree"));
    m_tree->setHeaderHidden(true);
    m_tree->setFrameShape(QFrame::NoFrame);
    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
    popupLayout->addWidget(m_tree);
    m_tree->installEventFilter(this);
    m_edit->installEventFilter(this);

    connect(m_button, &QToolButton::clicked, this, [this] {
        if (isPopupVisible())
            hidePopup();
        else
            showPopup();
    });
    // The popup is closed before the signal goes out, so a handler finds the new text in place and
    // no popup over a window it may open.
    connect(m_tree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item) {
        chooseItem(item);
        hidePopup();
        Q_EMIT itemChosen(item);
    });
    connect(m_edit, &QLineEdit::textChanged, this, &TTreeCombo::textChanged);
}

TTreeCombo::~TTreeCombo() = default;

QString TTreeCombo::text() const
{
    return m_edit->text();
}

void TTreeCombo::setText(const QString &text)
{
    m_edit->setText(text);
}

QString TTreeCombo::itemPath(const QTreeWidgetItem *item) const
{
    QStringList names;
    for (; item; item = item->parent())
        names.prepend(item->text(0));
    return names.join(m_separator);
}

// Goes down one level per name, comparing column 0 with regard to case; of equal siblings the
// first is taken. A name without a match ends the search, so "Trees\Oa" does not fall back to
// "Trees". The names must not contain the separator, since the split would cut them.
QTreeWidgetItem *TTreeCombo::itemOfPath(const QString &path) const
{
    if (path.isEmpty())
        return nullptr;
    const QStringList names = path.split(m_separator);
    QTreeWidgetItem *found = nullptr;
    for (const QString &name : names) {
        QTreeWidgetItem *next = nullptr;
        const int count = found ? found->childCount() : m_tree->topLevelItemCount();
        for (int i = 0; i < count && !next; ++i) {
            QTreeWidgetItem *candidate = found ? found->child(i) : m_tree->topLevelItem(i);
            if (candidate->text(0) == name)
                next = candidate;
        }
        if (!next)
            return nullptr;
        found = next;
    }
    return found;
}

// A changed text also sends textChanged through the edit. The signal itemChosen is left to the
// callers that handle user input, so a choice made from code does not raise it.
void TTreeCombo::chooseItem(QTreeWidgetItem *item)
{
    if (!item)
        return;
    m_tree->setCurrentItem(item);
    m_edit->setText(itemPath(item));
}

void TTreeCombo::showPopup()
{
    if (isPopupVisible())
        return;
    // Must come before the lookup: a handler may fill the tree here, and the path is then searched
    // among the new items.
    Q_EMIT popupAboutToShow();
    if (QTreeWidgetItem *current = itemOfPath(text())) {
        m_tree->setCurrentItem(current);
        m_tree->scrollToItem(current);
    }
    const int rows = 20;
    // With a font height of 14 a row counts 18 pixels, and the 20 rows make a popup of 364.
    const int rowHeight = std::max(m_tree->fontMetrics().height() + 4, 16);
    int height = rows * rowHeight + 4;
    QPoint below = mapToGlobal(QPoint(0, this->height()));
    if (const QScreen *screen = this->screen()) {
        const QRect available = screen->availableGeometry();
        // The popup flips above the combo when it does not fit below and does fit above; otherwise
        // it stays below. With 364 pixels, a combo spanning 900 to 925 and a work area ending at
        // 1039, it opens at 536.
        if (below.y() + height > available.bottom() && mapToGlobal(QPoint(0, 0)).y() - height >= available.top())
            below = mapToGlobal(QPoint(0, -height));
        height = std::min(height, available.height());
    }
    m_popup->setGeometry(QRect(below, QSize(std::max(width(), 200), height)));
    m_popup->show();
    m_tree->setFocus(Qt::PopupFocusReason);
}

void TTreeCombo::hidePopup()
{
    m_popup->hide();
}

bool TTreeCombo::isPopupVisible() const
{
    return m_popup->isVisible();
}

QSize TTreeCombo::sizeHint() const
{
    const QSize edit = m_edit->sizeHint();
    return QSize(edit.width() + m_button->sizeHint().width() + 2, std::max(edit.height(), m_button->sizeHint().height()) + 2);
}

// Returning true swallows the key, so the edit or tree does not act on it as well. Escape closes
// the popup without touching the text; Enter without a current item goes on to the tree.
bool TTreeCombo::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QFrame::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    if (watched == m_edit) {
        const bool altDown = key->key() == Qt::Key_Down && key->modifiers().testFlag(Qt::AltModifier);
        if (altDown || key->key() == Qt::Key_F4) {
            showPopup();
            return true;
        }
    } else if (watched == m_tree) {
        if (key->key() == Qt::Key_Escape) {
            hidePopup();
            return true;
        }
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && m_tree->currentItem()) {
            QTreeWidgetItem *item = m_tree->currentItem();
            chooseItem(item);
            hidePopup();
            Q_EMIT itemChosen(item);
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}
