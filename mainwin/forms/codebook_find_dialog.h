#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// "Find": a small find box for the codebook tree with one button, "Find Next". It stays open while the
// user works in the tree; the start item of the search travels in `Tag`.
class TFindCodeDlg : public QDialog
{
    Q_OBJECT

public:
    explicit TFindCodeDlg(QWidget *parent = nullptr);

    QString findText() const;
    // The index of the item the search started from or last found.
    int Tag = 0;

    QLineEdit *FindText = nullptr;
    QPushButton *FindNextBtn = nullptr;

Q_SIGNALS:
    void find();
};
