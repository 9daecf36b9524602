/*
 * Turns paragraph borders, tab leaders and list formats into RTF words, and reads the list tables
 * back. When writing, each list becomes one entry of the list table and one of the override table,
 * with LevelGroup building its nine levels. When reading, RtfListTableReader is fed words and text
 * in the order they occur, and word() keeps track of the table, list and level they belong to.
 * format() then follows an "\ls" number through the override to the list and its level, so it can
 * answer only once both tables have been handed over.
 */
#include "platform/richtext/rtf_paragraph_words.h"

#include "platform/rtl/markers.h"

#include <QTextBlock>
#include <QTextList>

using namespace Qt::StringLiterals;

namespace {

// The word of a border's style.
const char *BorderStyleWord(ParagraphBorder::Style style)
{
    switch (style) {
    case ParagraphBorder::Style::Thick: return "\\brdrth";
    case ParagraphBorder::Style::Double: return "\\brdrdb";
    case ParagraphBorder::Style::Dotted: return "\\brdrdot";
    case ParagraphBorder::Style::Dashed: return "\\brdrdash";
    case ParagraphBorder::Style::Single: break;
    }
    return "\\brdrs";
}

// Text of a level: 7-bit characters as they are (with \ { } ; escaped), others as \'hh or \uN.
void AppendLevelText(QByteArray &out, QStringView text)
{
    for (const QChar ch : text) {
        const char16_t unit = ch.unicode();
        // The ";" has to be escaped because a bare one ends the level text. A place holder
        // character for level 2 is below 0x20 and so comes out as \'02.
        if (unit < 0x20 || unit == u';' || unit == u'\\' || unit == u'{' || unit == u'}') {
            static const char digits[] = "0123456789abcdef";
            out.append("\\'");
            out.append(digits[(unit >> 4) & 0xF]);
            out.append(digits[unit & 0xF]);
        } else if (unit < 0x80) {
            out.append(char(unit));
        } else {
            out.append("\\u" + QByteArray::number(unit > 0x7FFF ? int(unit) - 65536 : int(unit)) + " ?");
        }
    }
}

// The numbers must agree with the switch in RtfListTableReader::format, which maps them back. Any
// other style counts as a bullet, 23.
int NumberingOf(QTextListFormat::Style style)
{
    switch (style) {
    case QTextListFormat::ListDecimal: return 0;
    case QTextListFormat::ListUpperRoman: return 1;
    case QTextListFormat::ListLowerRoman: return 2;
    case QTextListFormat::ListUpperAlpha: return 3;
    case QTextListFormat::ListLowerAlpha: return 4;
    default: return 23;
    }
}

QByteArray LevelGroup(const QTextListFormat &format, int level)
{
    const QTextListFormat::Style style = format.style();
    const int numbering = NumberingOf(style);
    QString text;
    QByteArray numbers;
    if (numbering == 23) {
        text = ListBulletText(style);
        if (text.isEmpty())
            text = ListBulletText(QTextListFormat::ListDisc);
    } else {
        // The number itself is written as a character whose code is the level. Prefix "(" and
        // suffix ")" at level 0 give three characters: "(", code 0, ")".
        text = format.numberPrefix() + QChar(char16_t(level)) + format.numberSuffix();
        // The 1-based place of the number within the text, in hex: after the prefix "(" it is 2,
        // written \'02. A bullet has no number, so its list of places stays empty.
        numbers = "\\'" + QByteArray::number(format.numberPrefix().size() + 1, 16).rightJustified(2, '0');
    }
    QByteArray out = "{\\listlevel\\levelnfc" + QByteArray::number(numbering) + "\\levelnfcn"
                     + QByteArray::number(numbering) + "\\leveljc0\\leveljcn0\\levelfollow0\\levelstartat1{\\leveltext";
    // The length counts the characters of the text before escaping, not the bytes written for
    // them.
    out.append("\\'" + QByteArray::number(text.size(), 16).rightJustified(2, '0'));
    AppendLevelText(out, text);
    out.append(";}{\\levelnumbers" + numbers + ";}");
    // Each level is indented 360 twips more than the one above: 360 at level 0, 3240 at level 8.
    // RtfReader::blockFormat subtracts the same amount when reading.
    out.append("\\fi-360\\li" + QByteArray::number(360 * (level + 1)) + "}");
    return out;
}

} // namespace

QByteArray RtfBorderWords(const ParagraphBorder &border, int colorIndex)
{
    if ((border.sides & BorderBox) == 0)
        return {};
    QByteArray line = BorderStyleWord(border.style);
    line += "\\brdrw" + QByteArray::number(border.widthTwips);
    line += "\\brsp" + QByteArray::number(border.spaceTwips);
    // Index 0 means the automatic colour and is expressed by leaving the word out.
    if (colorIndex > 0)
        line += "\\brdrcf" + QByteArray::number(colorIndex);
    if ((border.sides & BorderBox) == BorderBox)
        return "\\box" + line;
    QByteArray out;
    if (border.sides & BorderTop)
        out += "\\brdrt" + line;
    if (border.sides & BorderLeft)
        out += "\\brdrl" + line;
    if (border.sides & BorderBottom)
        out += "\\brdrb" + line;
    if (border.sides & BorderRight)
        out += "\\brdrr" + line;
    return out;
}

QByteArray RtfTabLeaderWord(TabLeader leader)
{
    switch (leader) {
    case TabLeader::Dots: return "tldot";
    case TabLeader::Hyphens: return "tlhyph";
    case TabLeader::Underline: return "tlul";
    case TabLeader::ThickLine: return "tlth";
    case TabLeader::Equals: return "tleq";
    case TabLeader::None: break;
    }
    return {};
}

std::optional<TabLeader> RtfTabLeaderOf(const QByteArray &word)
{
    // Compares with the words the writer uses, so a leader added to RtfTabLeaderWord has to be
    // added to this list too or it will not be read back.
    for (const TabLeader leader : {TabLeader::Dots, TabLeader::Hyphens, TabLeader::Underline, TabLeader::ThickLine,
                                   TabLeader::Equals}) {
        if (word == RtfTabLeaderWord(leader))
            return leader;
    }
    // A second dotted leader that is read but not written: it comes back as "tldot".
    if (word == "tlmdot")
        return TabLeader::Dots;
    return std::nullopt;
}

QByteArray RtfListTables(const QList<QTextListFormat> &lists)
{
    if (lists.isEmpty())
        return {};
    QByteArray out = "{\\*\\listtable";
    for (qsizetype n = 0; n < lists.size(); ++n) {
        // Ids start at 1 because the reader takes an override id of 0 to mean that no \listid was
        // seen.
        out.append("\r\n{\\list\\listtemplateid" + QByteArray::number(n + 1) + "\\listhybrid");
        for (int level = 0; level < 9; ++level)
            out.append(LevelGroup(lists.at(n), level));
        out.append("{\\listname ;}\\listid" + QByteArray::number(n + 1) + "}");
    }
    out.append("}\r\n{\\*\\listoverridetable");
    for (qsizetype n = 0; n < lists.size(); ++n) {
        // List and override share one number, so the third list is \listid3 and is used through
        // \ls3.
        out.append("{\\listoverride\\listid" + QByteArray::number(n + 1) + "\\listoverridecount0\\ls"
                   + QByteArray::number(n + 1) + "}");
    }
    out.append("}");
    return out;
}

QString ListItemMark(const QTextList *list, const QTextBlock &block)
{
    if (!list)
        return {};
    const QTextListFormat::Style style = list->format().style();
    if (!IsNumberedListStyle(style)) {
        const QString bullet = ListBulletText(style);
        return bullet.isEmpty() ? ListBulletText(QTextListFormat::ListDisc) : bullet;
    }
    return list->itemText(block);
}

void RtfListTableReader::word(const QByteArray &word, bool hasParameter, int parameter)
{
    // The level text ends at the next control word, which keeps the content of \levelnumbers out
    // of it. Only \leveltemplateid, which may stand inside the level text, lets it go on.
    if (m_collectingText && word != "leveltemplateid")
        m_collectingText = false;
    if (word == "listtable") {
        m_inOverride = false;
        return;
    }
    if (word == "listoverridetable") {
        m_inOverride = true;
        return;
    }
    if (m_inOverride) {
        // Clearing the id here keeps an \ls from being tied to the list of the override before it.
        // Within one override, \listid must come before \ls.
        if (word == "listoverride")
            m_overrideId = 0;
        else if (word == "listid" && hasParameter)
            m_overrideId = parameter;
        else if (word == "ls" && hasParameter && m_overrideId != 0 && m_overrides.size() < 1000)
            m_overrides.insert(parameter, m_overrideId);
        return;
    }
    if (word == "list") {
        m_current = ListDefinition();
        m_inList = true;
    } else if (word == "listlevel" && m_inList) {
        if (m_current.levels.size() < 9)
            m_current.levels.append(Level());
    } else if (word == "levelnfc" && hasParameter && !m_current.levels.isEmpty()) {
        m_current.levels.last().numbering = parameter;
    } else if (word == "leveltext" && !m_current.levels.isEmpty()) {
        m_current.levels.last().text.clear();
        m_collectingText = true;
    } else if (word == "listid" && hasParameter && m_inList) {
        // \listid comes after the levels, so the list is complete when it is stored. A repeated id
        // replaces the earlier list; the limit bounds the memory a long table can take.
        if (m_lists.size() < 1000)
            m_lists.insert(parameter, m_current);
        m_inList = false;
    }
}

void RtfListTableReader::text(const QString &text)
{
    if (!m_collectingText || m_current.levels.isEmpty())
        return;
    QString &levelText = m_current.levels.last().text;
    // The length is tested before appending, so one long piece may take the text past 64. The
    // length character is still in front here; format() drops it.
    if (levelText.size() < 64)
        levelText.append(text);
}

std::optional<QTextListFormat> RtfListTableReader::format(int ls, int level) const
{
    const auto id = m_overrides.constFind(ls);
    if (id == m_overrides.cend())
        return std::nullopt;
    const auto definition = m_lists.constFind(*id);
    if (definition == m_lists.cend())
        return std::nullopt;
    level = std::clamp(level, 0, 8);
    QTextListFormat format;
    format.setIndent(level + 1);
    Level levelDefinition;
    // A level beyond those defined takes the last one defined. A list without any level keeps the
    // defaults of Level and becomes a disc bullet.
    if (level < definition->levels.size())
        levelDefinition = definition->levels.at(level);
    else if (!definition->levels.isEmpty())
        levelDefinition = definition->levels.constLast();
    // The level text: its length character, then the text up to ";".
    QString text = levelDefinition.text.mid(1);
    const qsizetype end = text.indexOf(u';');
    if (end >= 0)
        text.truncate(end);
    switch (levelDefinition.numbering) {
    case 0: format.setStyle(QTextListFormat::ListDecimal); break;
    case 1: format.setStyle(QTextListFormat::ListUpperRoman); break;
    case 2: format.setStyle(QTextListFormat::ListLowerRoman); break;
    case 3: format.setStyle(QTextListFormat::ListUpperAlpha); break;
    case 4: format.setStyle(QTextListFormat::ListLowerAlpha); break;
    default: {
        // Bullets, by their mark; the private-use marks of symbol fonts other writers use among them.
        const QChar mark = text.isEmpty() ? QChar() : text.at(0);
        if (mark == QChar(0x25E6) || mark == u'o' || mark == QChar(0xF06F))
            format.setStyle(QTextListFormat::ListCircle);
        else if (mark == QChar(0x25AA) || mark == QChar(0x25A0) || mark == QChar(0xF0A7) || mark == QChar(0xF06E))
            format.setStyle(QTextListFormat::ListSquare);
        else
            format.setStyle(QTextListFormat::ListDisc);
        return format;
    }
    }
    // The number's place holder is a character below 9: what stands before it is the prefix, after it
    // the suffix.
    qsizetype holder = -1;
    // Place holders are the level numbers 0 to 8. In "(", code 0, ")" the holder is at 1, which
    // gives the prefix "(" and the suffix ")".
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i).unicode() < 9) {
            holder = i;
            break;
        }
    }
    if (holder >= 0) {
        format.setNumberPrefix(text.left(holder));
        QString suffix = text.mid(holder + 1);
        // Nested numbers ("1.1.") keep only the part after the last place holder.
        for (qsizetype i = suffix.size() - 1; i >= 0; --i) {
            // For code 0, ".", code 1, "." the suffix first reads ".", code 1, "."; searching from
            // the end finds code 1 and leaves ".".
            if (suffix.at(i).unicode() < 9) {
                suffix = suffix.mid(i + 1);
                break;
            }
        }
        format.setNumberSuffix(suffix);
    } else {
        format.setNumberSuffix(u"."_s);
    }
    return format;
}
