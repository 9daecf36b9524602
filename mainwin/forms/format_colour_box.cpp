/*
 * Fills a combo box with colours and translates between its selection and a QColor. Item 0 carries
 * no colour and stands for the invalid QColor; the items after it keep their colour as item data,
 * which FormatColour reads and SelectFormatColour searches. All three functions rely on that
 * layout.
 */
#include "mainwin/forms/format_colour_box.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QPixmap>

namespace {

QIcon Swatch(const QColor &colour)
{
    QPixmap pixmap(14, 14);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

} // namespace

QComboBox *NewFormatColourBox(QWidget *parent, const QString &firstItem)
{
    auto *box = new QComboBox(parent);
    box->addItem(firstItem);
    const std::pair<const char *, QColor> named[] = {
        {QT_TRANSLATE_NOOP("FormatColourBox", "Black"), QColor(0, 0, 0)},
        {QT_TRANSLATE_NOOP("FormatColourBox", "Maroon"), QColor(128, 0, 0)},
        {QT_TRANSLATE_NOOP("FormatColourBox", "Green"), QColor(0, 128, 0)},
        {QT_TRANSLATE_NOOP("FormatColourBox", "Olive"), QColor(128, 128, 0)},
        {QT_TRANSLATE_NOOP("FormatColourBox", "Navy"), QColor(0, 0, 128)},
        {QT_TRANSLATE_NOOP("FormatColourBox", "Purple"), QColor(128, 0, 128)},
        {QT_TRANSLATE_NOOP("FormatColourBox", "Teal"), QColor(0, 128, 128)},
        {QT_TRANSLATE_NOOP("FormatColourBox", "Gray"), QColor(128, 128, 128)},
        {QT_TRANSLATE_NOOP("FormatColourBox", "Silver"), QColor(192, 192, 192)},
        {QT_TRANSLATE_NOOP("FormatColourBox", "Red"), QColor(255, 0, 0)},
        {QT_TRANSLATE_NOOP("FormatColourBox", "Lime"), QColor(0, 255, 0)},
        {QT_TRANSLATE_NOOP("FormatColourBox", "Yellow"), QColor(255, 255, 0)},
        {QT_TRANSLATE_NOOP("FormatColourBox", "Blue"), QColor(0, 0, 255)},
        {QT_TRANSLATE_NOOP("FormatColourBox", "Fuchsia"), QColor(255, 0, 255)},
        {QT_TRANSLATE_NOOP("FormatColourBox", "Aqua"), QColor(0, 255, 255)},
        {QT_TRANSLATE_NOOP("FormatColourBox", "White"), QColor(255, 255, 255)},
    };
    // The names were only marked for translation in the table; the context given here must match
    // the one used there.
    for (const auto &[name, colour] : named)
        box->addItem(Swatch(colour), QCoreApplication::translate("FormatColourBox", name), colour);
    return box;
}

QColor FormatColour(const QComboBox *box)
{
    // An index of -1, nothing selected, also gives the invalid colour.
    return box->currentIndex() <= 0 ? QColor() : box->currentData().value<QColor>();
}

void SelectFormatColour(QComboBox *box, const QColor &colour)
{
    if (!colour.isValid()) {
        box->setCurrentIndex(0);
        return;
    }
    for (int i = 1; i < box->count(); ++i) {
        // rgb() leaves out the alpha value, so a half-transparent red selects the opaque Red item.
        if (box->itemData(i).value<QColor>().rgb() == colour.rgb()) {
            box->setCurrentIndex(i);
            return;
        }
    }
    // An unlisted colour gets an item named by its hex value, such as #123456 at index 17 of a new
    // box. It stays there, so selecting it again finds it in the loop.
    box->addItem(Swatch(colour), colour.name(), colour);
    box->setCurrentIndex(box->count() - 1);
}
