/*
 * Carries dialog state between widgets and the program settings file, one section per form. Saving
 * and restoring walk the form's child widgets, pick the marked ones and hand each to writeControl
 * or readControl, which choose a text form by widget class. Each public call loads its own
 * IniFile, and a save loads first so that the other sections survive. The lower half turns column
 * orders and check lists into single-line texts and back, and sorts a list by a stored order. What
 * the functions share is the language number and the main form, which decides the monitor a form
 * is centred on.
 */
#include "store/forms/form_state.h"

#include "store/forms/control_sizing.h"
#include "store/folders.h"
#include "store/ini_file.h"
#include "store/settings_access.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHash>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QSpinBox>

#include <algorithm>

using namespace Qt::StringLiterals;

int LanguageId = 9;

namespace {

// A QPointer turns null when the widget is destroyed, so MainForm then falls back to its search
// instead of returning a dangling pointer.
QPointer<QWidget> s_mainForm;

// A control without the property yields 0 and is passed over, which also skips the inner widgets
// that Qt creates inside spin boxes and combo boxes. An unnamed control is refused because its
// name is the key.
bool isMarked(const QWidget *control)
{
    return control->property("Tag").toInt() == 1 && !control->objectName().isEmpty();
}

// Only the first item is examined, so an empty combo box counts as an ordinary one and is handled
// by index.
bool isColorCombo(const QComboBox *combo)
{
    return combo->count() > 0 && combo->itemData(0).typeId() == QMetaType::QColor;
}

// The position in this list is the number stored for a radio group, so adding or reordering
// buttons changes what an already stored number selects. Buttons nested deeper inside the group
// are not counted.
QList<QRadioButton *> radioGroupButtons(const QGroupBox *group)
{
    return group->findChildren<QRadioButton *>(QString(), Qt::FindDirectChildrenOnly);
}

// A form of fixed size has equal minimum and maximum sizes.
bool sizeable(const QWidget *form)
{
    return form->minimumSize() != form->maximumSize();
}

// Leaves value untouched when the text is not a whole decimal number, and the result tells the
// caller to leave its control alone. Blanks around the number are accepted.
bool parseInteger(const QString &text, int &value)
{
    bool ok = false;
    const int parsed = text.trimmed().toInt(&ok);
    if (ok)
        value = parsed;
    return ok;
}

// Writes one marked control; the kinds are tried in a fixed order and the first that fits decides.
bool writeControl(IniFile &ini, const QString &section, QWidget *control)
{
    const QString key = control->objectName();
    if (auto *check = qobject_cast<QCheckBox *>(control))
        return ini.writeBool(section, key, check->isChecked());
    // This test must stay ahead of the combo box test: a combo box with checkable items would
    // otherwise be stored as its current index and lose its check marks.
    if (CheckListModel(control))
        return ini.writeString(section, key, CheckListStateText(CheckedItems(control)));
    if (auto *numeric = qobject_cast<QDoubleSpinBox *>(control))
        return ini.writeFloat(section, key, numeric->value());
    if (auto *edit = qobject_cast<QLineEdit *>(control))
        return ini.writeString(section, key, edit->text());
    if (auto *combo = qobject_cast<QComboBox *>(control)) {
        if (isColorCombo(combo)) {
            const QColor color = combo->currentData().value<QColor>();
            // Red is the lowest byte in this form, so pure red is stored as 255 and pure blue as
            // 16711680.
            return ini.writeInteger(section, key, int(ColorToWin(color)));
        }
        return ini.writeInteger(section, key, combo->currentIndex());
    }
    if (auto *radio = qobject_cast<QRadioButton *>(control))
        return ini.writeBool(section, key, radio->isChecked());
    if (auto *group = qobject_cast<QGroupBox *>(control)) {
        const QList<QRadioButton *> buttons = radioGroupButtons(group);
        // Stays -1 when no button is checked; readControl accepts that number and clears the
        // group.
        int index = -1;
        for (int i = 0; i < buttons.size(); ++i) {
            if (buttons.at(i)->isChecked())
                index = i;
        }
        return ini.writeInteger(section, key, index);
    }
    if (auto *slider = qobject_cast<QSlider *>(control))
        return ini.writeInteger(section, key, slider->value());
    if (auto *spin = qobject_cast<QSpinBox *>(control))
        return ini.writeInteger(section, key, spin->value());
    return true;   // a kind that keeps no state
}

// The kinds must be tried in the same order as in writeControl, or a text would be read as another
// kind's format. A control whose key is missing keeps its present state.
void readControl(const IniFile &ini, const QString &section, QWidget *control)
{
    const QString key = control->objectName();
    if (!ini.hasKey(section, key))
        return;
    const QString stored = ini.readString(section, key);
    int number = 0;
    if (auto *check = qobject_cast<QCheckBox *>(control)) {
        // Any number other than 0 ticks the box; a text that is no number changes nothing.
        if (parseInteger(stored, number))
            check->setChecked(number != 0);
    } else if (QAbstractItemModel *model = CheckListModel(control)) {
        const QStringList checked = ParseCheckListState(stored);
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row, 0);
            if (!index.data(Qt::CheckStateRole).isValid())
                continue;
            // Items are matched by their text and not by row, so the stored state survives a
            // reordered list. With "[a] [b c]" stored, the rows a, b and b c become checked,
            // unchecked and checked.
            const bool on = checked.contains(index.data(Qt::DisplayRole).toString());
            model->setData(index, on ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
        }
    } else if (auto *numeric = qobject_cast<QDoubleSpinBox *>(control)) {
        // The present value serves as the default, and the spin box itself limits the result to
        // its range and decimals.
        const double value = ini.readFloat(section, key, numeric->value());
        numeric->setValue(value);
    } else if (auto *edit = qobject_cast<QLineEdit *>(control)) {
        edit->setText(stored);
    } else if (auto *combo = qobject_cast<QComboBox *>(control)) {
        if (!parseInteger(stored, number))
            return;
        if (isColorCombo(combo)) {
            const QColor color = ColorFromWin(WinColor(number));
            for (int i = 0; i < combo->count(); ++i) {
                // The first item of that colour is selected; when none has it, the selection stays
                // as it was.
                if (combo->itemData(i).value<QColor>() == color) {
                    combo->setCurrentIndex(i);
                    break;
                }
            }
        } else if (number >= -1 && number < combo->count()) {
            // With three items the numbers -1 to 2 get here, and -1 clears the selection.
            combo->setCurrentIndex(number);
        }
    } else if (auto *radio = qobject_cast<QRadioButton *>(control)) {
        // A stored 0 is not applied: checking one button of an exclusive set unchecks its
        // siblings, so only the button stored as checked has to act.
        if (parseInteger(stored, number) && number != 0)
            radio->setChecked(true);
    } else if (auto *group = qobject_cast<QGroupBox *>(control)) {
        const QList<QRadioButton *> buttons = radioGroupButtons(group);
        if (!parseInteger(stored, number) || number < -1 || number >= buttons.size())
            return;
        // Each button is set explicitly, because with exclusivity switched off checking one no
        // longer unchecks the others. The button's own exclusivity setting is put back afterwards.
        for (int i = 0; i < buttons.size(); ++i) {
            QRadioButton *button = buttons.at(i);
            const bool exclusive = button->autoExclusive();
            button->setAutoExclusive(false);   // so that -1 can leave every button unchecked
            button->setChecked(i == number);
            button->setAutoExclusive(exclusive);
        }
    } else if (auto *slider = qobject_cast<QSlider *>(control)) {
        if (parseInteger(stored, number))
            slider->setValue(number);
    } else if (auto *spin = qobject_cast<QSpinBox *>(control)) {
        if (parseInteger(stored, number))
            spin->setValue(number);
    }
}

// Keeps a separate order for each interface language: 12 gives "FRColumns". For a language that
// LanguageCode does not know, code stays empty and the key is just "Columns".
QString columnOrderKey()
{
    QString code;
    LanguageCode(code);
    return code + u"Columns"_s;
}

} // namespace

QWidget *MainForm()
{
    // A form set explicitly wins; otherwise the first QMainWindow among the top-level widgets is
    // taken, and null is returned when there is none.
    if (s_mainForm)
        return s_mainForm;
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (qobject_cast<QMainWindow *>(window))
            return window;
    }
    return nullptr;
}

void SetMainForm(QWidget *form)
{
    s_mainForm = form;
}

void LanguageCode(QString &code)
{
    switch (LanguageId) {
    case 9:
        code = u"EN"_s;
        break;
    case 12:
        code = u"FR"_s;
        break;
    case 1045:
        code = u"PL"_s;
        break;
    case 3082:
        code = u"ES"_s;
        break;
    default:
        break;
    }
}

void SaveFormState(QWidget *form)
{
    if (!form || form->objectName().isEmpty())
        return;
    const QString section = form->objectName();
    IniFile ini(ProgramSettingsFile);
    QString error;
    if (!ini.load(&error)) {
        RecordSettingsWriteFailure(error);   // writing now would lose the rest of the file
        return;
    }
    // The chain stops at the first failed write, but the controls below are still written.
    bool written = ini.writeInteger(section, u"Top"_s, form->y()) && ini.writeInteger(section, u"Left"_s, form->x())
        && ini.writeInteger(section, u"Width"_s, form->width())
        && ini.writeInteger(section, u"Height"_s, form->height());
    const QList<QWidget *> controls = form->findChildren<QWidget *>();
    for (QWidget *control : controls) {
        // writeControl stands to the left of && so that it runs for each marked control even after
        // an earlier failure; the other way round, one failure would skip all the rest.
        if (isMarked(control))
            written = writeControl(ini, section, control) && written;
    }
    // A failure is recorded once for the whole form, and whatever could be written is still saved
    // below.
    if (!written)
        RecordSettingsWriteFailure(QCoreApplication::translate("Settings", "The state of %1 cannot be written.").arg(section));
    if (ini.isModified() && !ini.save(&error))
        RecordSettingsWriteFailure(error);
}

// A form without a name, or a settings file that cannot be loaded, skips only the reading; the
// form is centred in either case. Top and Left are not read, because centring decides the
// position.
void RestoreFormState(QWidget *form)
{
    if (!form)
        return;
    const QString section = form->objectName();
    IniFile ini(ProgramSettingsFile);
    if (!section.isEmpty() && ini.load()) {
        if (sizeable(form)) {
            const int width = ini.readInteger(section, u"Width"_s, form->width());
            const int height = ini.readInteger(section, u"Height"_s, form->height());
            // Raises a stored zero or negative size to 1; the form's own minimum size still
            // applies on top of that.
            form->resize(std::max(width, 1), std::max(height, 1));
        }
        const QList<QWidget *> controls = form->findChildren<QWidget *>();
        for (QWidget *control : controls) {
            if (isMarked(control))
                readControl(ini, section, control);
        }
    }
    // Has to follow the resize, since the position is worked out from the final size.
    CenterOnMainMonitor(form);
}

void CenterOnMainMonitor(QWidget *form)
{
    if (!form)
        return;
    const QWidget *main = MainForm();
    // The main window's screen is preferred, then the form's own, then the primary one; with no
    // screen at all the form stays where it is.
    QScreen *screen = main ? main->screen() : form->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect monitor = screen->availableGeometry();
    int width = form->width();
    int height = form->height();
    if (width > monitor.width())
        width = monitor.width() - 50;
    if (height > monitor.height())
        height = monitor.height() - 50;
    if (width != form->width() || height != form->height())
        form->resize(width, height);
    // Reads the size from the form again, because its minimum size may have kept it larger than
    // asked. On a monitor 1920 wide, a form 2000 wide shrinks to 1870 and lands 25 pixels from the
    // left edge.
    form->move(monitor.left() + (monitor.width() - form->width()) / 2,
               monitor.top() + (monitor.height() - form->height()) / 2);
}

void SaveColumnOrder(const QWidget *form, const QStringList &list)
{
    if (!form || form->objectName().isEmpty())
        return;
    IniFile ini(ProgramSettingsFile);
    QString error;
    // Stops here for the same reason as SaveFormState: saving a file that was not loaded would
    // drop its other contents.
    if (!ini.load(&error)) {
        RecordSettingsWriteFailure(error);
        return;
    }
    if (!ini.writeString(form->objectName(), columnOrderKey(), ColumnOrderText(list))) {
        RecordSettingsWriteFailure(
            QCoreApplication::translate("Settings", "The state of %1 cannot be written.").arg(form->objectName()));
        return;
    }
    if (ini.isModified() && !ini.save(&error))
        RecordSettingsWriteFailure(error);
}

void LoadColumnOrder(const QWidget *form, QStringList &list)
{
    const QStringList stored = StoredColumnOrder(form);
    // Without this test an empty order would give each item rank -1 and sort the list by text,
    // instead of leaving it as the caller built it.
    if (!stored.isEmpty())
        OrderByStoredColumns(list, stored);
}

QStringList StoredColumnOrder(const QWidget *form)
{
    if (!form || form->objectName().isEmpty())
        return {};
    IniFile ini(ProgramSettingsFile);
    if (!ini.load())
        return {};
    return ParseColumnOrder(ini.readString(form->objectName(), columnOrderKey()));
}

// The text decides only between equal ranks, which in OrderByStoredColumns are the items missing
// from the stored order, or duplicates. The comparison goes by character code, so "Z" comes before
// "a".
bool CompareByRankThenText(const RankedItem &a, const RankedItem &b)
{
    if (a.rank != b.rank)
        return a.rank < b.rank;
    return a.text.compare(b.text, Qt::CaseSensitive) < 0;
}

// Ranks each item by its place in stored, or -1 when it is absent, and sorts. With stored Date,
// Name, the list Name, Size, Date, Author gets ranks 1, -1, 0, -1 and becomes Author, Size, Date,
// Name. Stored names that list lacks are not added.
void OrderByStoredColumns(QStringList &list, const QStringList &stored)
{
    QHash<QString, int> positions;
    positions.reserve(stored.size());
    for (int i = 0; i < stored.size(); ++i) {
        // For a name stored twice, the first place counts.
        if (!positions.contains(stored.at(i)))
            positions.insert(stored.at(i), i);
    }
    QList<RankedItem> ranked;
    ranked.reserve(list.size());
    for (const QString &item : std::as_const(list))
        ranked.append(RankedItem{positions.value(item, -1), item});
    std::stable_sort(ranked.begin(), ranked.end(), CompareByRankThenText);
    for (int i = 0; i < ranked.size(); ++i)
        list[i] = ranked.at(i).text;
}

QString ColumnOrderText(const QStringList &items)
{
    QStringList pieces;
    pieces.reserve(items.size());
    for (const QString &item : items) {
        // The limit 0x20 takes in the TAB, so a TAB inside an item ends up within quotes and is
        // not taken for a separator on reading.
        const bool quote = item.isEmpty()
            || std::any_of(item.cbegin(), item.cend(), [](QChar ch) { return ch.unicode() <= 0x20 || ch == u'"'; });
        if (!quote) {
            pieces.append(item);
            continue;
        }
        QString quoted = item;
        // Must be done before the enclosing quotes are added, or those would be doubled as well.
        // The item b "c" becomes "b ""c""".
        quoted.replace(u"\""_s, u"\"\""_s);
        pieces.append(u'"' + quoted + u'"');
    }
    return pieces.join(u'\t');
}

// Reads what ColumnOrderText writes. Adjacent TABs yield nothing, while a quoted empty item "" is
// kept as an empty string, which is why the writer quotes empty items.
QStringList ParseColumnOrder(const QString &text)
{
    QStringList items;
    const qsizetype size = text.size();
    qsizetype i = 0;
    while (i < size) {
        if (text.at(i) == u'\t') {
            ++i;
            continue;
        }
        QString item;
        if (text.at(i) == u'"') {
            // A quoted item runs to the quote that is not doubled; text after it up to the TAB belongs to it.
            ++i;
            while (i < size) {
                if (text.at(i) == u'"') {
                    // Two quotes in a row stand for one within the item; a single quote ends it.
                    // If the closing quote is missing, the item runs to the end of the text.
                    if (i + 1 < size && text.at(i + 1) == u'"') {
                        item += u'"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                item += text.at(i++);
            }
            while (i < size && text.at(i) != u'\t')
                item += text.at(i++);
            items.append(item);
            continue;
        }
        // In an item that does not begin with a quote, later quotes are ordinary characters.
        while (i < size && text.at(i) != u'\t')
            item += text.at(i++);
        items.append(item);
    }
    return items;
}

QString CheckListStateText(const QStringList &checkedItems)
{
    QStringList pieces;
    pieces.reserve(checkedItems.size());
    for (const QString &item : checkedItems)
        pieces.append(u'[' + item + u']');
    return pieces.join(u' ');
}

QStringList ParseCheckListState(const QString &text)
{
    QStringList items;
    // The older form splits at both separators, so "a;b c" gives a, b and c.
    if (!text.contains(u'[')) {
        QString pieces = text;
        pieces.replace(u' ', u';');
        for (const QString &piece : pieces.split(u';', Qt::SkipEmptyParts))
            items.append(piece);
        return items;
    }
    // For "[a] [b c]" the first round finds "] [" at 2, takes "a" and moves to the bracket at 4.
    // The second finds no further separator and takes "b c" up to the last bracket at 8.
    const QString trimmed = Trim(text);
    qsizetype i = 0;
    while (i < trimmed.size()) {
        if (trimmed.at(i) != u'[') {
            ++i;
            continue;
        }
        // An item runs to the "] [" that opens the next one, the last one to the last ']'.
        const qsizetype next = trimmed.indexOf(u"] ["_s, i + 1);
        if (next >= 0) {
            items.append(trimmed.mid(i + 1, next - i - 1));
            i = next + 2;
            continue;
        }
        const qsizetype close = trimmed.lastIndexOf(u']');
        // Searching from the end lets the last item contain a closing bracket: "[x]y]" gives
        // "x]y". With no closing bracket, the rest of the text is the item.
        items.append(close > i ? trimmed.mid(i + 1, close - i - 1) : trimmed.mid(i + 1));
        break;
    }
    return items;
}
