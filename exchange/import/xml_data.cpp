/*
 * Turns an XML file into tables in two passes. The first walks the whole document and gathers, for
 * each distinct element path, its count, attributes, children and whether it repeats; from these
 * come the levels and their columns. The second streams the document again and hands one row to a
 * callback for each element at the chosen level's path. Preview and import both run on that second
 * pass, so the levels and columns given to it must come from the same document. The import writes
 * its rows to a temporary interchange file and passes that to the delimited importer.
 */
#include "exchange/import/xml_data.h"

#include "exchange/import/delimited_text.h"
#include "exchange/import/delimited_reader.h"
#include "exchange/import/import_support.h"
#include "exchange/import/xml_guard.h"
#include "store/progress.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QScopeGuard>
#include <QSet>
#include <QXmlStreamReader>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Gives the free functions below a tr() with the translation context XmlData; under another
// context name the existing translations would no longer be found.
struct XmlDataText
{
    Q_DECLARE_TR_FUNCTIONS(XmlData)
};

// What the first pass keeps of a path.
struct LevelStats
{
    XmlLevel level;
    // Starts at the largest value, so the first occurrence reported takes the place whatever its
    // position.
    qint64 order = std::numeric_limits<qint64>::max();   // the document position of its first occurrence
    bool sampleIsText = false;                           // the first occurrence holds exactly one text
    QSet<QString> repeatedChildren;                      // child names met twice in one occurrence
};

// An open element of the first pass.
struct ScanFrame
{
    QString name;
    QString path;
    qint64 order = 0;
    QStringList attributes;
    // A text, a child element and another text make 3 here and 2 in textNodes.
    int childNodes = 0;             // child elements and runs of text
    int textNodes = 0;
    // The reader may deliver one text in several pieces; while this is set, a further piece
    // belongs to the same run and is not counted again.
    bool lastWasText = false;
    QHash<QString, int> childCounts;
    QStringList childOrder;         // distinct child names in the order met; '' for the own text
    // Empty children wait here until the parent ends, since only then is it known whether their
    // name repeats.
    QHash<QString, QPair<qint64, qint64>> emptyChildren;   // name -> (count, first order)
};

// Gathers the statistics of the paths as elements end. finish() reorders m_stats and leaves the
// positions in m_index stale, so it has to be the last call.
class LevelCollector
{
public:
    bool tooMany() const { return m_tooMany; }

    // Finds the entry of a path or adds it; null once MaxXmlLevels paths are held and a new one
    // comes, after which tooMany() stays true. The pointer leads into m_stats, so a later call
    // that adds a path may invalidate it.
    LevelStats *stats(const QString &path, const QString &name)
    {
        auto found = m_index.constFind(path);
        if (found != m_index.constEnd())
            return &m_stats[found.value()];
        if (m_stats.size() >= MaxXmlLevels) {
            m_tooMany = true;
            return nullptr;
        }
        m_index.insert(path, int(m_stats.size()));
        LevelStats added;
        added.level.path = path;
        added.level.name = name;
        m_stats.append(added);
        return &m_stats.last();
    }

    // An element that holds something ends.
    void occurrence(const ScanFrame &frame, bool isText)
    {
        LevelStats *level = stats(frame.path, frame.name);
        if (!level)
            return;
        ++level->level.count;
        // The earliest occurrence in the document decides whether the path counts as plain text;
        // later ones with other content leave that as it is.
        if (frame.order < level->order) {
            level->order = frame.order;
            level->sampleIsText = isText;
        }
        for (const QString &attribute : frame.attributes) {
            if (!level->level.attributes.contains(attribute))
                level->level.attributes.append(attribute);
        }
        // A child met once here becomes a candidate column, one met twice is marked as repeating.
        // The two lists may share a name when occurrences differ: one order with a single line and
        // another with three put the line in both, and finish() then drops it from the children.
        for (const QString &child : frame.childOrder) {
            if (!child.isEmpty() && frame.childCounts.value(child) > 1)
                level->repeatedChildren.insert(child);
            else if (!level->level.children.contains(child))
                level->level.children.append(child);
        }
    }

    // The parent of elements ends: its children of a name met twice repeat; its empty children count
    // only then.
    void parentEnds(const ScanFrame &frame)
    {
        for (auto it = frame.childCounts.cbegin(); it != frame.childCounts.cend(); ++it) {
            // A name met once under this parent is left alone, so a lone empty element adds no
            // level and no count.
            if (it.value() < 2)
                continue;
            // Paths are element names joined by TAB, which an XML name cannot contain, so they
            // split back without doubt.
            const QString path = frame.path + u'\t' + it.key();
            const auto empty = frame.emptyChildren.constFind(it.key());
            if (empty != frame.emptyChildren.constEnd()) {
                LevelStats *level = stats(path, it.key());
                if (!level)
                    return;
                level->level.count += empty.value().first;
                // Empty elements are reported later than their filled siblings, though they may
                // stand before them. With an empty element at position 2 and a filled one of the
                // same name at 3, the entry holds 3 until this step moves it to 2 and marks the
                // sample as not being text.
                if (empty.value().second < level->order) {
                    level->order = empty.value().second;
                    level->sampleIsText = false;
                }
            }
            if (const auto found = m_index.constFind(path); found != m_index.constEnd())
                m_stats[found.value()].level.repeated = true;
        }
    }

    // Sorts the paths by first occurrence and drops the plain variables. An element begins before
    // its children, so a parent is placed ahead of them and its index is already in kept when a
    // child looks it up.
    QList<XmlLevel> finish()
    {
        std::stable_sort(m_stats.begin(), m_stats.end(),
                         [](const LevelStats &a, const LevelStats &b) { return a.order < b.order; });
        QList<XmlLevel> levels;
        QHash<QString, int> kept;
        for (LevelStats &stats : m_stats) {
            // A path that repeats stays a level even when it holds only text, because its values
            // need rows of their own.
            if (stats.sampleIsText && !stats.level.repeated)
                continue;   // a variable of the level above
            XmlLevel level = stats.level;
            // A child that repeats in some occurrence cannot fill a single cell of the row, so it
            // is no column here; it has its own level instead.
            level.children.removeIf([&stats](const QString &child) { return stats.repeatedChildren.contains(child); });
            const qsizetype tab = level.path.lastIndexOf(u'\t');
            // The parent is an index into the returned list, or -1 for the root and for a path
            // whose parent was dropped above.
            level.parent = tab < 0 ? -1 : kept.value(level.path.left(tab), -1);
            kept.insert(level.path, int(levels.size()));
            levels.append(level);
        }
        return levels;
    }

private:
    QList<LevelStats> m_stats;
    QHash<QString, int> m_index;
    bool m_tooMany = false;
};

// A cell as the rows keep it: characters below 32 other than line breaks and TAB made blanks.
QString cellText(QString text)
{
    // Each character is replaced by exactly one blank, so a text that kept the length limit before
    // still keeps it.
    for (QChar &c : text) {
        if (c < u' ' && c != u'\r' && c != u'\n' && c != u'\t')
            c = u' ';
    }
    return text;
}

QStringList pathSegments(const QString &path)
{
    return path.split(u'\t');
}

// The root has depth 1; a path of three names holds two TABs and gives 3.
int depthOf(const XmlLevel &level)
{
    return int(level.path.count(u'\t')) + 1;
}

// On the DTD token: the references to the file's internal entities may add at most ExpansionBudget of the
// file's size, and at most a cell's length to one text or tag (else the reading ends with the reason).
bool checkEntities(QXmlStreamReader &xml, QIODevice &device)
{
    return CheckEntityExpansion(xml, device, ExpansionBudget(device.size()), DelimitedLimits().cellCharacters);
}

QString depthError()
{
    return XmlDataText::tr("The elements of the file are nested more than %n levels deep.", nullptr, MaxXmlDepth);
}

} // namespace

// Keeps a stack of the open elements and passes each one's statistics on when it ends, so the
// document itself is not held. Names are taken with their prefixes, as in the second pass; the
// paths of the two would not match otherwise.
XmlLevels ReadXmlLevels(QIODevice &device)
{
    XmlLevels result;
    QXmlStreamReader xml(&device);
    LevelCollector collector;
    QList<ScanFrame> frames;
    qint64 order = 0;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::DTD) {
            result.notes = ExternalEntityNotes(xml);
            if (checkEntities(xml, device))
                break;
        }
        if (token == QXmlStreamReader::StartElement) {
            // Tested before the element is pushed: MaxXmlDepth elements may be open at once, and
            // the next one ends the reading.
            if (frames.size() >= MaxXmlDepth) {
                result.error = depthError();
                return result;
            }
            ScanFrame frame;
            frame.name = xml.qualifiedName().toString();
            frame.order = ++order;
            for (const QXmlStreamAttribute &attribute : xml.attributes())
                frame.attributes << attribute.qualifiedName().toString();
            if (!frames.isEmpty()) {
                ScanFrame &parent = frames.last();
                frame.path = parent.path + u'\t' + frame.name;
                ++parent.childNodes;
                parent.lastWasText = false;
                if (parent.childCounts[frame.name]++ == 0)
                    parent.childOrder.append(frame.name);
            } else {
                frame.path = frame.name;
            }
            frames.append(std::move(frame));
        } else if (token == QXmlStreamReader::Characters && !frames.isEmpty()) {
            // Indentation between elements arrives as text too; counted, it would make an element
            // with children look as if it had text of its own.
            if (xml.isWhitespace())
                continue;
            ScanFrame &frame = frames.last();
            if (!frame.lastWasText) {
                ++frame.childNodes;
                ++frame.textNodes;
                frame.lastWasText = true;
                // The element's own text stands among its children under the empty name, once,
                // however many runs it has.
                if (!frame.childOrder.contains(QString()))
                    frame.childOrder.append(QString());
            }
        } else if (token == QXmlStreamReader::EndElement && !frames.isEmpty()) {
            // Taken off the stack first, so that frames.last() below is the parent.
            ScanFrame frame = frames.takeLast();
            collector.parentEnds(frame);
            // An element with an attribute is not empty, even without content.
            const bool empty = frame.childNodes == 0 && frame.attributes.isEmpty();
            if (!empty) {
                collector.occurrence(frame, frame.childNodes == 1 && frame.textNodes == 1);
            } else if (!frames.isEmpty()) {
                auto &seen = frames.last().emptyChildren[frame.name];
                // A new entry starts as 0 and 0, so the first order is set directly; a minimum
                // with it would stay 0.
                seen.second = seen.first == 0 ? frame.order : std::min(seen.second, frame.order);
                ++seen.first;
            }
            if (collector.tooMany()) {
                result.error = XmlDataText::tr("The file holds more than %n kinds of element.", nullptr, MaxXmlLevels);
                return result;
            }
        }
    }
    if (xml.hasError()) {
        result.error = XmlDataText::tr("Line %1, column %2: %3").arg(xml.lineNumber()).arg(xml.columnNumber()).arg(xml.errorString());
        return result;
    }
    result.levels = collector.finish();
    // Happens for a root that is empty or holds nothing but a text, since neither becomes a level.
    if (result.levels.isEmpty()) {
        result.error = XmlDataText::tr("The file holds no data.");
        return result;
    }
    result.ok = true;
    return result;
}

XmlLevels ReadXmlLevelsFile(const QString &file)
{
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly)) {
        XmlLevels result;
        result.error = XmlDataText::tr("The file %1 cannot be read: %2").arg(QDir::toNativeSeparators(file), input.errorString());
        return result;
    }
    return ReadXmlLevels(input);
}

QString XmlLevelCaption(const XmlLevel &level)
{
    if (level.count == 1)
        return XmlDataText::tr("%1 [1 row]").arg(level.name);
    return XmlDataText::tr("%1 [%n rows]", nullptr, int(level.count)).arg(level.name);
}

// Lists the columns from the outermost ancestor down to the chosen level, then that level's
// children. An index out of range gives an empty list.
QList<XmlColumn> XmlLevelColumns(const XmlLevels &levels, int level)
{
    QList<XmlColumn> columns;
    if (level < 0 || level >= levels.levels.size())
        return columns;
    QList<int> chain;
    for (int at = level; at >= 0; at = levels.levels.at(at).parent)
        chain.prepend(at);
    QSet<QString> attributeNames;
    for (const int at : std::as_const(chain)) {
        const XmlLevel &current = levels.levels.at(at);
        if (current.parent >= 0) {
            const XmlLevel &parent = levels.levels.at(current.parent);
            // A repeated parent without attributes has nothing to tell its rows apart, so its
            // place in the document stands in as a key, under a header such as no_order.
            if (parent.repeated && parent.attributes.isEmpty())
                columns.append({XmlColumn::Position, at, parent.name, u"no_"_s + parent.name});
        }
        for (const QString &attribute : current.attributes) {
            QString header = attribute;
            // With an attribute id on both order and line, the outer one keeps id and the inner
            // one becomes id_line.
            if (attributeNames.contains(attribute))
                header = attribute + u'_' + current.name;
            attributeNames.insert(attribute);
            columns.append({XmlColumn::Attribute, at, attribute, header});
        }
    }
    const XmlLevel &chosen = levels.levels.at(level);
    for (const QString &child : chosen.children)
        columns.append({XmlColumn::Child, level, child, child.isEmpty() ? chosen.name : child});

    // Every header once: an attribute and a child of one name, or two parents of one name, apart.
    QSet<QString> used;
    for (XmlColumn &column : columns) {
        const QString base = column.header;
        // Compared without regard to case: id followed by ID gives id and ID_2. Only the header
        // changes; the second pass finds values by the column's name.
        for (int n = 2; used.contains(column.header.toUpper()); ++n)
            column.header = base + u'_' + QString::number(n);
        used.insert(column.header.toUpper());
    }
    return columns;
}

// Streams the document and calls row at the end of each element on the chosen path, with one cell
// for each column in order. A false from row stops the reading and still returns true, so a caller
// that stops must remember why; false with error is kept for failures.
bool ReadXmlRows(QIODevice &device, const XmlLevels &levels, int level, const QList<XmlColumn> &columns,
                 const std::function<bool(const QStringList &row)> &row, QString *error)
{
    if (level < 0 || level >= levels.levels.size()) {
        *error = XmlDataText::tr("The file has no such level.");
        return false;
    }
    const XmlLevel &chosen = levels.levels.at(level);
    const QStringList segments = pathSegments(chosen.path);
    const int rowDepth = int(segments.size());

    // Where each value goes: the columns by the depth of the element that gives them.
    QHash<QString, int> childColumn;
    QHash<int, QHash<QString, int>> attributeColumn;   // depth -> attribute -> column
    QHash<int, int> positionColumn;                    // depth of the element whose parent's place it is
    for (qsizetype c = 0; c < columns.size(); ++c) {
        const XmlColumn &column = columns.at(c);
        const int depth = depthOf(levels.levels.at(column.level));
        switch (column.kind) {
        // Child columns need no depth: XmlLevelColumns gives them for the chosen level only.
        case XmlColumn::Child: childColumn.insert(column.name, int(c)); break;
        case XmlColumn::Attribute: attributeColumn[depth].insert(column.name, int(c)); break;
        case XmlColumn::Position: positionColumn.insert(depth, int(c)); break;
        }
    }

    struct Frame
    {
        QString name;
        bool onPath = false;            // its path is a beginning of the chosen level's
        qint64 position = 0;            // its place among its parent's elements
        qint64 children = 0;
        QXmlStreamAttributes attributes;
        int childNodes = 0;             // of a child of a row: its elements and texts
        QString text;
        bool lastWasText = false;
    };
    QList<Frame> frames;
    QStringList cells;
    QString ownText;
    QXmlStreamReader xml(&device);
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::DTD && checkEntities(xml, device))
            break;
        if (token == QXmlStreamReader::StartElement) {
            if (frames.size() >= MaxXmlDepth) {
                *error = depthError();
                return false;
            }
            Frame frame;
            frame.name = xml.qualifiedName().toString();
            const int depth = int(frames.size()) + 1;
            if (!frames.isEmpty()) {
                Frame &parent = frames.last();
                // Counts every child element of the parent, whatever its name, so an order after a
                // heading element has position 2.
                frame.position = ++parent.children;
                parent.lastWasText = false;
                ++parent.childNodes;
            } else {
                frame.position = 1;
            }
            // The depth test comes first and keeps the index within segments. An element is on the
            // path only if its parent is, so a same-named element elsewhere starts no row.
            frame.onPath = depth <= rowDepth && (frames.isEmpty() || frames.last().onPath)
                           && frame.name == segments.at(depth - 1);
            // Needed down to the row's children: ancestors and the row give values from them, a
            // child only whether it has any.
            if (depth <= rowDepth + 1)
                frame.attributes = xml.attributes();
            if (frame.onPath && depth == rowDepth) {
                // Starts each row with blank cells, so a value missing here does not carry over
                // from the row before.
                cells = QStringList(columns.size());
                ownText.clear();
            }
            frames.append(std::move(frame));
        } else if ((token == QXmlStreamReader::Characters) && !frames.isEmpty()) {
            if (xml.isWhitespace())
                continue;
            const int depth = int(frames.size());
            Frame &frame = frames.last();
            if (!frame.lastWasText)
                ++frame.childNodes;
            frame.lastWasText = true;
            const bool inRow = frames.size() >= rowDepth && frames.at(rowDepth - 1).onPath;
            // Text is gathered only for the row's element and its direct children; deeper text is
            // merely counted as a node of its element.
            QString *text = inRow && depth == rowDepth ? &ownText : inRow && depth == rowDepth + 1 ? &frame.text : nullptr;
            // Tested before the piece is added, so a joined text never grows past the limit.
            if (text && text->size() + xml.text().size() > DelimitedLimits().cellCharacters) {
                // Internal entities may repeat a text far beyond the file's size.
                *error = XmlDataText::tr("Line %1: a text of more than %n characters, more than the program reads from one cell.",
                                         nullptr, int(DelimitedLimits().cellCharacters))
                             .arg(xml.lineNumber());
                return false;
            }
            if (text)
                *text += xml.text();
        } else if (token == QXmlStreamReader::EndElement && !frames.isEmpty()) {
            const int depth = int(frames.size());
            const bool inRow = depth >= rowDepth && frames.at(rowDepth - 1).onPath;
            if (inRow && depth == rowDepth + 1) {
                // A child of the row: its text, nothing, or its name with "_1".
                const Frame &child = frames.last();
                const auto column = childColumn.constFind(child.name);
                if (column != childColumn.constEnd()) {
                    // A child holding just the text Ann gives Ann; an address with elements
                    // inside, or one with attributes alone, gives address_1. One with neither
                    // content nor attributes leaves the cell blank.
                    if (child.childNodes == 1 && !child.text.isEmpty())
                        cells[column.value()] = cellText(child.text);
                    else if (child.childNodes > 0 || !child.attributes.isEmpty())
                        cells[column.value()] = child.name + u"_1"_s;
                }
            } else if (inRow && depth == rowDepth) {
                if (const auto own = childColumn.constFind(QString()); own != childColumn.constEnd() && !ownText.isEmpty())
                    cells[own.value()] = cellText(ownText);
                // The attributes of the row's element and of its ancestors, and their parents' places.
                for (int d = 1; d <= rowDepth; ++d) {
                    const Frame &frame = frames.at(d - 1);
                    if (const auto found = attributeColumn.constFind(d); found != attributeColumn.constEnd()) {
                        for (const QXmlStreamAttribute &attribute : frame.attributes) {
                            const auto column = found.value().constFind(attribute.qualifiedName().toString());
                            if (column != found.value().constEnd())
                                cells[column.value()] = cellText(attribute.value().toString());
                        }
                    }
                    if (d > 1) {
                        if (const auto column = positionColumn.constFind(d); column != positionColumn.constEnd()) {
                            const Frame &parent = frames.at(d - 2);
                            // The column belongs to the element at depth d but shows the one above
                            // it: an order that is the third element of its parent gives order_3.
                            cells[column.value()] = parent.name + u'_' + QString::number(parent.position);
                        }
                    }
                }
                if (!row(cells))
                    return true;
            }
            frames.removeLast();
        }
    }
    if (xml.hasError()) {
        *error = XmlDataText::tr("Line %1, column %2: %3").arg(xml.lineNumber()).arg(xml.columnNumber()).arg(xml.errorString());
        return false;
    }
    return true;
}

// Reads the file to its end even after maxRows rows are kept, because rowCount and varies describe
// the whole level.
XmlTablePreview PreviewXmlTable(const QString &file, const XmlLevels &levels, int level, int maxRows)
{
    XmlTablePreview preview;
    preview.columns = XmlLevelColumns(levels, level);
    preview.varies = QList<bool>(preview.columns.size(), false);
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly)) {
        preview.error = XmlDataText::tr("The file %1 cannot be read: %2").arg(QDir::toNativeSeparators(file), input.errorString());
        return preview;
    }
    QStringList first;
    preview.ok = ReadXmlRows(input, levels, level, preview.columns, [&](const QStringList &row) {
        // The first row is the yardstick: a column varies once any later row differs from it
        // there, and it stays so.
        if (preview.rowCount++ == 0)
            first = row;
        else {
            for (qsizetype c = 0; c < row.size(); ++c)
                preview.varies[c] = preview.varies.at(c) || row.at(c) != first.at(c);
        }
        if (preview.rows.size() < maxRows)
            preview.rows.append(row);
        return true;
    }, &preview.error);
    return preview;
}

// Writes the rows to an interchange file in workFolder and imports that file, adding the notes of
// the first pass to the result.
DelimitedImportResult ImportXmlData(const QString &file, const XmlLevels &levels, int level,
                                    const QList<XmlColumn> &columns, const QString &workFolder)
{
    DelimitedImportResult result;
    // Cleared at the start, so a cancel left from an earlier task does not stop this one.
    CancelRequested = false;
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly)) {
        result.error = XmlDataText::tr("The file %1 cannot be read: %2").arg(QDir::toNativeSeparators(file), input.errorString());
        return result;
    }
    const QString interchange = QDir(workFolder).filePath(u"TesseraImport.tab"_s);
    // Stands outside the block below, so the file is still there for the import at the end and is
    // removed on every way out.
    const auto removeInterchange = qScopeGuard([&interchange] { QFile::remove(interchange); });
    {
        const auto hideProgress = qScopeGuard([] { ShowProgress(QString(), false, 0); });
        SetProgressTask(XmlDataText::tr("Reading the XML file"));
        TabInterchangeWriter writer;
        QStringList header;
        for (const XmlColumn &column : columns)
            header << column.header;
        QString error;
        if (!writer.open(interchange, header, &error)) {
            result.error = error;
            return result;
        }
        // At least 1, so the percentage never divides by zero.
        const double size = std::max<double>(1, double(input.size()));
        const qint64 budget = ExpansionBudget(input.size());
        qint64 text = 0;
        qint64 rows = 0;
        bool failed = false;
        bool overBudget = false;
        const bool read = ReadXmlRows(input, levels, level, columns, [&](const QStringList &row) {
            // Each cell counts its length and 1. The attributes of an ancestor are repeated in
            // every row beneath it, so the rows can come to far more text than the file holds.
            for (const QString &cell : row)
                text += cell.size() + 1;
            if (text > budget) {
                overBudget = true;
                return false;
            }
            if (!writer.writeRow(row)) {
                failed = true;
                return false;
            }
            // A cancel is looked at only every 256 rows, so up to 255 more may be written before
            // it takes effect.
            if (++rows % 256 == 0) {
                ShowProgress(XmlDataText::tr("Reading the XML file"), true, 100.0 * double(input.pos()) / size);
                if (CancelRequested) {
                    result.stopped = true;
                    return false;
                }
            }
            return true;
        }, &result.error);
        // ReadXmlRows returns true when the callback stops it, so these flags are tested before
        // its result; otherwise a partly written file would go on to the import.
        if (result.stopped)
            return result;
        if (overBudget) {
            result.error = XmlDataText::tr("The rows of the level come to more than %1 MB of text, more than the program takes from "
                              "an XML file of %2 KB. Nothing was imported.")
                               .arg(budget >> 20)
                               .arg((input.size() + 1023) / 1024);
            return result;
        }
        // close() comes first in the condition, so it also runs after a failed write.
        if (!writer.close(&error) || failed) {
            result.error = error;
            return result;
        }
        if (!read)
            return result;
        if (rows == 0) {
            result.error = XmlDataText::tr("The level holds no row.");
            return result;
        }
    }
    // The block above has ended by now, so the writer is destroyed and its progress display hidden
    // before the importer opens the file.
    DelimitedImportResult imported = ImportDelimitedFile(interchange, workFolder, TabInterchangeOptions());
    imported.notes << levels.notes;
    return imported;
}
