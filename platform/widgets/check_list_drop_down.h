#pragma once

#include <QComboBox>
#include <QStringList>

class QListWidget;

// A drop-down list of check boxes over a QListWidget (which the code selection dialogs read and tick):
// clicking an item or pressing the space bar ticks or clears it and leaves the list open; the box shows
// the ticked items between "[" and "]", separated by ";".
class CheckListDropDown : public QComboBox
{
    Q_OBJECT
public:
    explicit CheckListDropDown(QWidget *parent = nullptr);

    QListWidget *list() const { return m_list; }
    // Adds an item, ticked or not.
    void addCheckItem(const QString &text, bool checked);
    QStringList checkedItems() const;
    // Ticks exactly the items named.
    void setCheckedItems(const QStringList &names);
    // "[" + the ticked items joined by ";" + "]".
    QString checkListText() const;
    void showPopup() override;

Q_SIGNALS:
    // An item was ticked or cleared.
    void checksChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void toggle(const QModelIndex &index);

    QListWidget *m_list = nullptr;
    bool m_pressedInList = false;
};
