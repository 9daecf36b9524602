#include "mainwin/edit_menu_rules.h"

#include <vector>

using namespace Qt::StringLiterals;

bool DocumentMayChange(const EditMenuInput &input)
{
    return input.documentShown && input.modifyRight && !input.variableReadOnly;
}

EditMenuState DecideEditMenu(const EditMenuInput &input)
{
    const bool editable = DocumentMayChange(input);
    EditMenuState state;
    state.cut = input.hasSelection && editable;
    state.copy = input.hasSelection;
    state.paste = input.clipboardHasData && editable && !input.gridFocused;
    state.replace = editable;
    state.import = state.replace;
    state.format = state.replace && input.richText;
    return state;
}

MemoPopupState DecideMemoPopup(const EditMenuInput &input)
{
    const bool editable = DocumentMayChange(input);
    MemoPopupState state;
    state.items = DecideEditMenu(input);
    state.items.import = editable;
    state.items.format = editable;
    state.formatItems = editable && input.richText;
    state.codeAsVisible = input.codeBoxHasCode && input.richText;
    state.codeAsEnabled = state.codeAsVisible && state.items.cut && !input.selectedTextEmpty;
    return state;
}

QString CodeAsCaption(const QString &words, const QString &code)
{
    return words + u" \""_s + code + u'"';
}

bool IsLineBreakChar(QChar ch)
{
    return ch == u'\r' || ch == u'\n' || ch == QChar::ParagraphSeparator || ch == QChar::LineSeparator;
}

namespace {

bool printable(QChar ch)
{
    return ch.unicode() >= 33 && !IsLineBreakChar(ch);
}

} // namespace

QList<LineJoin> DecideLineJoins(const QString &text, int from, int to)
{
    QList<LineJoin> joins;
    from = std::max(from, 0);
    to = std::min<int>(to, int(text.size()));
    if (from + 2 >= to)
        return joins;
    // The joins are made one by one from the end, so that the text after a break is seen as the joins
    // after it left it (a break there may have become a blank or gone); the text before it is still the
    // original. The search for what follows a break may go on past the range.
    enum class Joined : char { No, ToBlank, Removed };
    std::vector<Joined> joined(text.size(), Joined::No);
    const int size = int(text.size());
    const auto charAt = [&](int j) { return joined[size_t(j)] == Joined::ToBlank ? QChar(u' ') : text.at(j); };
    for (int i = to - 1; i >= from + 1; --i) {
        if (!IsLineBreakChar(text.at(i)))
            continue;
        // The next printable character after the break, with no other break on the way; and the character
        // right after it.
        bool followed = false;
        int next = -1;
        for (int j = i + 1; j < size; ++j) {
            if (joined[size_t(j)] == Joined::Removed)
                continue;
            const QChar ch = charAt(j);
            if (next < 0)
                next = j;
            if (IsLineBreakChar(ch))
                break;
            if (printable(ch)) {
                followed = true;
                break;
            }
        }
        if (!followed)
            continue;
        // The nearest break or printable character before it.
        bool ends = false;
        for (int j = i - 1; j >= from; --j) {
            const QChar ch = text.at(j);
            if (IsLineBreakChar(ch) || ch == u'.' || ch == u'!' || ch == u'?') {
                ends = true;
                break;
            }
            if (printable(ch))
                break;
        }
        if (ends)
            continue;
        const bool blankBefore = text.at(i - 1) == u' ';
        const bool blankAfter = next >= 0 && charAt(next) == u' ';
        const bool toBlank = !blankBefore && !blankAfter;
        joined[size_t(i)] = toBlank ? Joined::ToBlank : Joined::Removed;
        joins.append({i, toBlank});
    }
    return joins;
}

std::optional<int> CharacterToRemove(int caret, bool backward, int documentEnd,
                                     const std::function<bool(int pos)> &isMarkObject)
{
    if (backward) {
        for (int pos = caret - 1; pos >= 0; --pos) {
            if (!isMarkObject(pos))
                return pos;
        }
    } else {
        for (int pos = caret; pos < documentEnd; ++pos) {
            if (!isMarkObject(pos))
                return pos;
        }
    }
    return std::nullopt;
}

std::optional<int> ZoomFromText(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok || value < MinimumZoom || value > MaximumZoom)
        return std::nullopt;
    return value;
}
