/*
 * Turns a list of tree items into lines of text and back. Captions are escaped, so a TAB or line
 * break inside one cannot be taken for a field or line end when DecodePageTree splits the data.
 * The two directions treat a bad level differently: the writer moves it to an allowed one, the
 * reader refuses the whole tree. The reader gathers items in a local list and hands them over
 * after the last line has passed.
 */
#include "platform/sidedb/page_tree.h"

#include <QCoreApplication>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QByteArray header = "TesseraPageTree 1";

struct SideDatabaseText
{
    Q_DECLARE_TR_FUNCTIONS(SideDatabase)
};

QString escaped(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar ch : text) {
        switch (ch.unicode()) {
        case u'\\':
            result += u"\\\\"_s;
            break;
        case u'\t':
            result += u"\\t"_s;
            break;
        case u'\n':
            result += u"\\n"_s;
            break;
        case u'\r':
            result += u"\\r"_s;
            break;
        default:
            result += ch;
        }
    }
    return result;
}

// On failure result holds the part read so far.
bool unescaped(const QString &text, QString *result)
{
    result->clear();
    result->reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (ch != u'\\') {
            *result += ch;
            continue;
        }
        // The step past the backslash comes first, so one at the very end of the text is an error.
        if (++i >= text.size())
            return false;
        switch (text.at(i).unicode()) {
        case u'\\':
            *result += u'\\';
            break;
        case u't':
            *result += u'\t';
            break;
        case u'n':
            *result += u'\n';
            break;
        case u'r':
            *result += u'\r';
            break;
        default:
            return false;
        }
    }
    return true;
}

} // namespace

QByteArray EncodePageTree(const QList<PageTreeItem> &items)
{
    QByteArray out = header + '\n';
    // Starting at -1 leaves 0 as the only level for the first item. Levels 0, 2, 1 are written as
    // 0, 1, 1: the 2 is cut to one below its predecessor, and the 1 then fits.
    int previous = -1;
    for (const PageTreeItem &item : items) {
        const int level = std::clamp(item.level, 0, std::min(previous + 1, MaxPageTreeLevel));
        previous = level;
        out += QByteArray::number(level) + '\t' + QByteArray::number(item.imageIndex) + '\t'
               + QByteArray::number(item.tag) + '\t' + escaped(item.text).toUtf8() + '\n';
    }
    return out;
}

bool DecodePageTree(const QByteArray &data, QList<PageTreeItem> *items, QString *error)
{
    // The list is emptied before anything is checked, so a refused tree leaves it empty.
    items->clear();
    if (data.isEmpty())
        return true;
    const auto failAt = [error](qsizetype line, const QString &why) {
        if (error)
            *error = SideDatabaseText::tr("The page tree is damaged at line %1: %2").arg(line).arg(why);
        return false;
    };
    const QList<QByteArray> lines = data.split('\n');
    QByteArray first = lines.first();
    if (first.endsWith('\r'))
        first.chop(1);
    if (first != header) {
        // The prefix has 16 characters, so what follows it is the version shown in the message.
        if (first.startsWith("TesseraPageTree "))
            return failAt(1, SideDatabaseText::tr("version %1 is not known.").arg(QString::fromUtf8(first.mid(16))));
        return failAt(1, SideDatabaseText::tr("it is not a page tree."));
    }
    QList<PageTreeItem> result;
    int previous = -1;
    // The index counts from 0 with the header at 0, hence number + 1 in the messages.
    for (qsizetype number = 1; number < lines.size(); ++number) {
        QByteArray line = lines.at(number);
        if (line.endsWith('\r'))
            line.chop(1);
        // The LF that ends the last item also yields an empty piece, which is passed over here.
        if (line.isEmpty())
            continue;
        // Splitting the raw bytes cannot cut a character, as UTF-8 uses no TAB byte inside a
        // longer sequence.
        const QList<QByteArray> parts = line.split('\t');
        if (parts.size() != 4)
            return failAt(number + 1, SideDatabaseText::tr("it has %n fields instead of 4.", nullptr, int(parts.size())));
        bool levelOk = false;
        bool imageOk = false;
        bool tagOk = false;
        PageTreeItem item;
        item.level = parts.at(0).toInt(&levelOk);
        item.imageIndex = parts.at(1).toInt(&imageOk);
        item.tag = parts.at(2).toLongLong(&tagOk);
        if (!levelOk || !imageOk || !tagOk)
            return failAt(number + 1, SideDatabaseText::tr("a number is not valid."));
        // With previous at -1 the first item must have level 0.
        if (item.level < 0 || item.level > previous + 1 || item.level > MaxPageTreeLevel)
            return failAt(number + 1, SideDatabaseText::tr("level %1 cannot follow level %2.").arg(item.level).arg(previous));
        const QString text = QString::fromUtf8(parts.at(3));
        if (!unescaped(text, &item.text))
            return failAt(number + 1, SideDatabaseText::tr("the text holds an unknown escape."));
        previous = item.level;
        result.append(item);
    }
    *items = std::move(result);
    return true;
}
