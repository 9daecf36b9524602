/*
 * Puts up a small tool window with a text field and a button. It does no searching itself: it
 * emits find(), and the receiver reads the text through findText().
 */
#include "mainwin/forms/codebook_find_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

TFindCodeDlg::TFindCodeDlg(QWidget *parent)
    : QDialog(parent, Qt::Tool)
{
    setObjectName(u"FindCode"_s);
    setWindowTitle(tr("Find"));
    auto *row = new QHBoxLayout(this);
    row->addWidget(new QLabel(tr("Find what:"), this));
    FindText = new QLineEdit(this);
    FindText->setObjectName(u"FindText"_s);
    row->addWidget(FindText, 1);
    FindNextBtn = new QPushButton(tr("Find Next"), this);
    FindNextBtn->setObjectName(u"FindNextBtn"_s);
    FindNextBtn->setDefault(true);
    row->addWidget(FindNextBtn);
    connect(FindNextBtn, &QPushButton::clicked, this, &TFindCodeDlg::find);
    connect(FindText, &QLineEdit::returnPressed, this, &TFindCodeDlg::find);
    connect(FindText, &QLineEdit::textChanged, this,
            [this](const QString &text) { FindNextBtn->setEnabled(!text.isEmpty()); });
    // The field starts out empty without a textChanged signal, so the button has to be disabled
    // here once.
    FindNextBtn->setEnabled(false);
}

QString TFindCodeDlg::findText() const
{
    return FindText->text();
}
