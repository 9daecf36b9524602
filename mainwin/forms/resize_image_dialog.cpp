/*
 * Asks for a new picture size, in percent or as width and height, and resizes an image to it.
 * ResizeGraphic leads through the steps: Prepare takes the picture's size and ratio, the dialog
 * runs, and TargetSize gives LanczosResize the size to produce. The spin boxes drive one another,
 * so a slot that sets a box blocks that box's signals. RotateGraphic turns an image without a
 * dialog.
 */
#include "mainwin/forms/resize_image_dialog.h"

#include "mainwin/picture_transform.h"
#include "platform/rtl/rtl.h"
#include "store/message_boxes.h"
#include "store/wait_cursor.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TFrmResizeImage::TFrmResizeImage(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"FrmResizeImage"_s);
    setWindowTitle(tr("Resize"));
    auto *layout = new QVBoxLayout(this);
    ByPercentage = new QRadioButton(tr("By percentage"), this);
    ByPercentage->setObjectName(u"ByPercentage"_s);
    ByPercentage->setChecked(true);
    sePercent = new QSpinBox(this);
    sePercent->setObjectName(u"sePercent"_s);
    sePercent->setRange(1, 10000);
    sePercent->setValue(100);
    sePercent->setSuffix(u" %"_s);
    ByAbsoluteSize = new QRadioButton(tr("By absolute size"), this);
    ByAbsoluteSize->setObjectName(u"ByAbsoluteSize"_s);
    chkMaintain = new QCheckBox(tr("Maintain aspect ratio"), this);
    chkMaintain->setObjectName(u"chkMaintain"_s);
    chkMaintain->setChecked(true);
    seWidth = new QSpinBox(this);
    seWidth->setObjectName(u"seWidth"_s);
    seWidth->setRange(1, 999999);
    seHeight = new QSpinBox(this);
    seHeight->setObjectName(u"seHeight"_s);
    seHeight->setRange(1, 999999);
    layout->addWidget(ByPercentage);
    layout->addWidget(sePercent);
    layout->addWidget(ByAbsoluteSize);
    auto *form = new QFormLayout;
    form->addRow(chkMaintain);
    form->addRow(tr("Width:"), seWidth);
    form->addRow(tr("Height:"), seHeight);
    layout->addLayout(form);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &TFrmResizeImage::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // Watching one radio button is enough: the two share a parent and exclude each other, so a
    // change of mode toggles this one.
    connect(ByPercentage, &QRadioButton::toggled, this, &TFrmResizeImage::RefreshButtons);
    connect(sePercent, &QSpinBox::valueChanged, this, &TFrmResizeImage::sePercentChange);
    connect(seWidth, &QSpinBox::valueChanged, this, [this] { seSizeChange(true); });
    connect(seHeight, &QSpinBox::valueChanged, this, [this] { seSizeChange(false); });
    connect(chkMaintain, &QCheckBox::toggled, this, &TFrmResizeImage::chkMaintainClick);
    RefreshButtons();
}

void TFrmResizeImage::Prepare(QSize size)
{
    m_source = size;
    // 800 by 600 gives about 1.33; a height of 0 gives 1.0 instead of a division by zero.
    m_aspect = size.height() > 0 ? double(size.width()) / size.height() : 1.0;
    {
        const QSignalBlocker blockWidth(seWidth);
        const QSignalBlocker blockHeight(seHeight);
        seWidth->setValue(size.width());
        seHeight->setValue(size.height());
    }
    RefreshButtons();
    // The percentage may still stand from an earlier picture, so the size boxes are worked out
    // again for this one.
    sePercentChange();
}

void TFrmResizeImage::RefreshButtons()
{
    const bool percent = ByPercentage->isChecked();
    sePercent->setEnabled(percent);
    chkMaintain->setEnabled(!percent);
    seWidth->setEnabled(!percent);
    seHeight->setEnabled(!percent);
}

void TFrmResizeImage::sePercentChange()
{
    const QSize size = PercentSize(m_source, sePercent->value());
    const QSignalBlocker blockWidth(seWidth);
    const QSignalBlocker blockHeight(seHeight);
    seWidth->setValue(std::max(size.width(), 1));
    seHeight->setValue(std::max(size.height(), 1));
}

// The side just changed leads and the other follows: for 800 by 600, a width of 400 gives a height
// of 300, and a height of 150 gives a width of 200. A ratio of 0, from a picture without width, is
// not divided by.
void TFrmResizeImage::seSizeChange(bool widthChanged)
{
    if (!chkMaintain->isChecked() || m_aspect <= 0)
        return;
    if (widthChanged) {
        // Without the blocker the height would answer back: for 1000 by 2, a width of 100 gives a
        // height of 1, which would set the width to 500.
        const QSignalBlocker block(seHeight);
        seHeight->setValue(std::max(int(Round(seWidth->value() / m_aspect)), 1));
    } else {
        const QSignalBlocker block(seWidth);
        seWidth->setValue(std::max(int(Round(seHeight->value() * m_aspect)), 1));
    }
}

// Checking the box lets the width lead; unchecking it changes neither number.
void TFrmResizeImage::chkMaintainClick()
{
    if (chkMaintain->isChecked())
        seSizeChange(true);
}

// In percent mode the size is computed from the source and not read from the boxes, which cannot
// show less than 1 or more than 999999.
QSize TFrmResizeImage::TargetSize() const
{
    if (ByPercentage->isChecked())
        return PercentSize(m_source, sePercent->value());
    return {seWidth->value(), seHeight->value()};
}

// A size that CheckResizeTarget objects to keeps the dialog open with its values, so the user can
// correct them.
void TFrmResizeImage::accept()
{
    const QString problem = CheckResizeTarget(TargetSize());
    if (!problem.isEmpty()) {
        ShowInfo(problem);
        return;
    }
    QDialog::accept();
}

// The image is replaced once the resizing has succeeded; after Cancel or a null result it is left
// as it was and false is returned.
bool TFrmResizeImage::ResizeGraphic(QImage &graphic)
{
    if (graphic.isNull() || graphic.width() == 0 || graphic.height() == 0)
        return false;
    Prepare(graphic.size());
    if (exec() != QDialog::Accepted)
        return false;
    WaitCursor hourglass;
    const QImage resized = LanczosResize(graphic, TargetSize());
    hourglass.restore();
    if (resized.isNull())
        return false;
    graphic = resized;
    return true;
}

void RotateGraphic(QImage &graphic, int degrees)
{
    if (!graphic.isNull())
        graphic = TurnPicture(graphic, degrees);
}
