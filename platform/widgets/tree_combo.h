#pragma once

#include <QFrame>
#include <QString>

class QLineEdit;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

// A combo box whose drop-down is a tree: the edit shows the path of the chosen item (the names from
// the top down joined by the path separator, "\" by default) and may be typed into. The tree is an
// ordinary QTreeWidget that the owner fills; it keeps its items, expansion and selection between
// drop-downs.
class TTreeCombo : public QFrame
{
    Q_OBJECT

public:
    explicit TTreeCombo(QWidget *parent = nullptr);
    ~TTreeCombo() override;

    QTreeWidget *Tree() const { return m_tree; }
    QLineEdit *lineEdit() const { return m_edit; }

    QString text() const;
    void setText(const QString &text);

    QString pathSeparator() const { return m_separator; }
    void setPathSeparator(const QString &separator) { m_separator = separator; }
    // The path of an item; '' for none.
    QString itemPath(const QTreeWidgetItem *item) const;
    // The item of a path, nullptr when none.
    QTreeWidgetItem *itemOfPath(const QString &path) const;

    // Chooses an item as the user does: the edit shows its path, the tree selects it.
    void chooseItem(QTreeWidgetItem *item);

    void showPopup();
    void hidePopup();
    bool isPopupVisible() const;

    QSize sizeHint() const override;

Q_SIGNALS:
    // The drop-down is about to show: an owner that fills the tree only when needed fills it now.
    void popupAboutToShow();
    // The user chose an item in the tree; the text is its path.
    void itemChosen(QTreeWidgetItem *item);
    void textChanged(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *m_edit = nullptr;
    QToolButton *m_button = nullptr;
    QFrame *m_popup = nullptr;
    QTreeWidget *m_tree = nullptr;
    QString m_separator = QStringLiteral("\\");
};
