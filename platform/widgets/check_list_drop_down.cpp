/*
 * Shows a combo box whose popup is a list of checkable items and whose closed face shows the
 * checked ones as text. The check states in the list items are the only record of the selection;
 * reading, setting and painting all go through them. Mouse and space key input passes through the
 * event filter to the toggle, and the resulting item change repaints the box and emits the signal.
 */
#include "platform/widgets/check_list_drop_down.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QStylePainter>

#include <utility>

using namespace Qt::StringLiterals;

CheckListDropDown::CheckListDropDown(QWidget *parent)
    : QComboBox(parent)
{
    m_list = new QListWidget(this);
    // The combo box shows the list widget's own model, so that the list is what the popup shows.
    setModel(m_list->model());
    // The model must be set first: the view then already has the combo box's model, and a
    // QListWidget does not allow its model to be replaced.
    setView(m_list);
    // Installed after setView, so this filter runs before the popup's own, which would close the
    // list on a release.
    m_list->viewport()->installEventFilter(this);
    m_list->installEventFilter(this);
    connect(m_list, &QListWidget::itemChanged, this, [this] {
        update();
        Q_EMIT checksChanged();
    });
}

void CheckListDropDown::addCheckItem(const QString &text, bool checked)
{
    auto *item = new QListWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    // Flags and state are set before the item joins the list, so adding it emits no checksChanged.
    m_list->addItem(item);
}

QStringList CheckListDropDown::checkedItems() const
{
    QStringList checked;
    for (int row = 0; row < m_list->count(); ++row) {
        if (m_list->item(row)->checkState() == Qt::Checked)
            checked.append(m_list->item(row)->text());
    }
    return checked;
}

// Items not in names are unchecked, and names without an item are ignored. checksChanged is
// emitted once per item whose state changes, not once per call.
void CheckListDropDown::setCheckedItems(const QStringList &names)
{
    for (int row = 0; row < m_list->count(); ++row) {
        QListWidgetItem *item = m_list->item(row);
        item->setCheckState(names.contains(item->text()) ? Qt::Checked : Qt::Unchecked);
    }
}

QString CheckListDropDown::checkListText() const
{
    // With A and C checked this gives "[A;C]", in list order; with none, "[]".
    return u'[' + checkedItems().join(u';') + u']';
}

void CheckListDropDown::showPopup()
{
    m_pressedInList = false;
    QComboBox::showPopup();
}

void CheckListDropDown::toggle(const QModelIndex &index)
{
    // A click below the last item gives row -1, for which item() returns null, so nothing changes.
    if (QListWidgetItem *item = m_list->item(index.row()); item && index.isValid())
        item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

bool CheckListDropDown::eventFilter(QObject *watched, QEvent *event)
{
    // The release of the press that opened the list is no click on an item.
    if (watched == m_list->viewport() && event->type() == QEvent::MouseButtonPress) {
        m_pressedInList = true;
        return true;
    }
    if (watched == m_list->viewport() && event->type() == QEvent::MouseButtonRelease) {
        if (std::exchange(m_pressedInList, false))
            toggle(m_list->indexAt(static_cast<QMouseEvent *>(event)->position().toPoint()));
        return true;
    }
    if (watched == m_list && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Space) {
        toggle(m_list->currentIndex());
        return true;
    }
    return QComboBox::eventFilter(watched, event);
}

void CheckListDropDown::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // Must follow initStyleOption, which fills in the current row's text.
    option.currentText = checkListText();
    option.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}
