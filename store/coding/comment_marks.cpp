/*
 * Reads and rewrites the comment and memo type that a mark name carries. MarkComment and
 * MarkMemoType take them out of a name; CommentedMarkName puts them back, passing the comment
 * through StoredComment. CommentChanges runs the old and the new comment through that same stored
 * form, so an edit that makes no difference once stored is not reported. The remaining functions
 * supply memo labels, their settings keys, swatch colours and a date stamp. No state is kept
 * between calls.
 */
#include "store/coding/comment_marks.h"

#include "platform/rtl/markers.h"
#include "store/coding/coding_marks.h"
#include "store/text/text_routines.h"

#include <array>

using namespace Qt::StringLiterals;

QString MarkComment(const QString &name)
{
    const qsizetype bar = name.indexOf(Marker::BrokenBar);
    if (bar < 0)
        return QString();
    // The end marker is no blank: it goes after the trim, and a blank in front of it with a second trim.
    return Trim(CommentEndMarker(Trim(DecodeBreaksAndTabs(name.mid(bar + 1))), false));
}

int MarkMemoType(const QString &name)
{
    const QString id = ExtractCodingId(name);
    const qsizetype dash = id.indexOf(u'-');
    if (dash < 0 || dash + 1 >= id.size())
        return 0;
    // The digits 6 to 9 also give type 0, which keeps the result below MemoTypeCount.
    const QChar digit = id.at(dash + 1);
    return digit >= u'1' && digit <= u'5' ? digit.digitValue() : 0;
}

QString StoredComment(const QString &comment)
{
    // A marker already on the text is taken off first, so storing a comment again does not add a
    // second one.
    const QString trimmed = Trim(CommentEndMarker(Trim(comment), false));
    if (trimmed.isEmpty())
        return QString();
    return EncodeBreaksAndTabs(CommentEndMarker(trimmed, true));
}

QString CommentedMarkName(const QString &oldName, const QString &comment, int memoType)
{
    const qsizetype bar = oldName.indexOf(Marker::BrokenBar);
    QString base = bar < 0 ? oldName : oldName.left(bar);
    const QChar digit = QChar(u'0' + char16_t(memoType >= 0 && memoType < MemoTypeCount ? memoType : 0));
    // With type 2, "A%12-300" has its dash at 4, inside the tail that starts at 2, and becomes
    // "A%12-200"; "A%12" has no dash and becomes "A%12-200" too.
    const qsizetype tailStart = std::max<qsizetype>(0, base.size() - 6);
    const qsizetype dash = base.indexOf(u'-', tailStart);
    if (dash < 0)
        base += u'-' + QString(digit) + u"00"_s;
    else if (dash + 1 < base.size())
        base[dash + 1] = digit;
    else
        base += digit;
    return base + Marker::BrokenBar + StoredComment(comment);
}

bool CommentChanges(const QString &oldName, const QString &comment, int memoType)
{
    // Compared in stored form: a line break typed as LF equals one stored from CR LF.
    return StoredComment(MarkComment(oldName)) != StoredComment(comment) || MarkMemoType(oldName) != memoType;
}

QStringList DefaultMemoLabels()
{
    return {u"Reflections"_s,  u"To keep"_s, u"To further discuss"_s,
            u"Need review"_s,  u"Warning"_s, u"Miscelaneous"_s};
}

QString MemoLabelKey(int memoType)
{
    return u"L"_s + QString::number(memoType + 1);
}

QString GetMemoLabel(const QStringList &labels, QChar memoType)
{
    if (memoType < u'0' || memoType > u'5')
        return QString();
    const int type = memoType.digitValue();
    // A list with fewer labels gives an empty string instead of an index out of range.
    return type < labels.size() ? labels.at(type) : QString();
}

WinColor MemoSwatchColour(int memoType)
{
    static constexpr std::array<WinColor, MemoTypeCount> colours{0xC6FFFF, 0x9DFF9D, 0xFFFF80,
                                                                  0xFFCECE, 0xB0B0FF, 0xAED7FF};
    return memoType >= 0 && memoType < MemoTypeCount ? colours[size_t(memoType)] : colours[0];
}

QString CommentDateStamp(const QDateTime &when, const QLocale &locale)
{
    return u"["_s + locale.toString(when.date(), QLocale::LongFormat) + u" - "_s
           + locale.toString(when.time(), QLocale::LongFormat) + u"]\n"_s;
}
