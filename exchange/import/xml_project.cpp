/*
 * Reads an XML project in one forward pass into an XmlProject, and derives unique field names from
 * property names. ReadXmlProject owns the loop over the root's children and lends its
 * QXmlStreamReader to the helpers; each starts on an element's start tag and, unless reading
 * fails, leaves the reader on the matching end tag, which keeps the caller's loop in step. The
 * codebook fills a table of category types that codings in the units are checked against as they
 * close, so it takes effect only for units that follow it. Parse errors stay in the reader until
 * ReadXmlProject turns them into a failure, which empties the project.
 */
#include "exchange/import/xml_project.h"

#include "exchange/import/xml_guard.h"
#include "platform/rtl/rtl.h"
#include "store/project/case_table_schema.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace {

// Gives the free functions and lambdas here a tr(). The name in the macro is the translation
// context, so changing it would detach the existing translations of these messages.
struct XmlProjectText
{
    Q_DECLARE_TR_FUNCTIONS(XmlProject)
};

// Categories nest at most this deep; a deeper file is refused.
constexpr int MaxCategoryDepth = 64;

// One category as a tree node, held only until flatten turns it into codebook lines. Codes and
// subcategories sit in separate lists, so their interleaving in the file is not kept, and a code's
// level stays unset until flatten knows it.
struct Category
{
    QString name;
    QString type;
    QList<XmlCodebookItem> codes;
    QList<Category> categories;
};

// Recurses once per nested category, with depth 0 for a child of "codebook". False means the
// reader holds an error and the category is incomplete.
bool readCategory(QXmlStreamReader &reader, Category &category, int depth)
{
    const QXmlStreamAttributes attributes = reader.attributes();
    category.name = Trim(attributes.value(u"name"_s).toString());
    category.type = attributes.value(u"type"_s).toString();
    while (reader.readNextStartElement()) {
        if (reader.name() == u"code") {
            const QXmlStreamAttributes code = reader.attributes();
            XmlCodebookItem item;
            item.code = true;
            item.name = code.value(u"name"_s).toString();
            // Presence decides, not content: an empty "description" still wins over "script".
            item.description = code.hasAttribute(u"description"_s) ? code.value(u"description"_s).toString()
                                                                  : code.value(u"script"_s).toString();
            item.colour = code.value(u"color"_s).toString();
            category.codes.append(item);
            // Moves to the code's end tag. Without it the next readNextStartElement would meet
            // that end tag and end the category's loop early.
            reader.skipCurrentElement();
        } else if (reader.name() == u"category") {
            // Depths 0 to 63 pass, which makes 64 levels; a child of a category at depth 63 is
            // refused. This also bounds the recursion here and in flatten.
            if (depth + 1 >= MaxCategoryDepth) {
                reader.raiseError(XmlProjectText::tr("The categories are nested more than %n levels deep.", nullptr, MaxCategoryDepth));
                return false;
            }
            Category child;
            if (!readCategory(reader, child, depth + 1))
                return false;
            category.categories.append(std::move(child));
        } else {
            reader.skipCurrentElement();
        }
    }
    // The loop ends alike at the category's end tag and on a parse error; only hasError tells them
    // apart.
    return !reader.hasError();
}

// A category's line, its codes, then its categories, each level deeper.
void flatten(const Category &category, int level, QList<XmlCodebookItem> &items)
{
    XmlCodebookItem item;
    item.level = level;
    item.name = category.name;
    item.type = category.type;
    items.append(item);
    // Copied by value because the level is set on the copy while the category stays const.
    for (XmlCodebookItem code : category.codes) {
        code.level = level + 1;
        items.append(code);
    }
    for (const Category &child : category.categories)
        flatten(child, level + 1, items);
}

// The "codebook" element, the reader on its start: each child a category of level 0 with its codes and
// categories, flattened into codebook in document order, and each named category's type (its "type"
// attribute) in categoryTypes. False when the reader failed (a broken file, categories nested too deep).
bool ReadXmlCodebook(QXmlStreamReader &reader, QList<XmlCodebookItem> &codebook, QHash<QString, QString> &categoryTypes)
{
    while (reader.readNextStartElement()) {
        Category category;
        if (!readCategory(reader, category, 0))
            return false;
        flatten(category, 0, codebook);
    }
    // When two categories share a name, the later one in the flattened order replaces the earlier
    // one's type.
    for (const XmlCodebookItem &item : std::as_const(codebook)) {
        if (!item.code && !item.name.isEmpty())
            categoryTypes.insert(item.name, item.type);
    }
    // A parse error between two categories also ends up here. The reader keeps it, and the check
    // after ReadXmlProject's main loop reports it.
    return true;
}

// The content of a "property" or "text" element: its value, text nodes and codings.
void readProperty(QXmlStreamReader &reader, XmlProperty &property, const QHash<QString, QString> &categoryTypes)
{
    const QXmlStreamAttributes attributes = reader.attributes();
    property.name = attributes.value(u"name"_s).toString();
    property.value = attributes.value(u"value"_s).toString();
    // The value comes first in the content, so coding positions count it: with the value "ab" and
    // the text "cde" before a "codestart", start is 5.
    property.content = property.value;
    // atEnd is also true after an error, so a broken file ends the loop; the function reports
    // nothing itself and the error stays in the reader.
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::Characters) {
            property.content += reader.text();
        } else if (token == QXmlStreamReader::StartElement) {
            const QXmlStreamAttributes mark = reader.attributes();
            if (reader.name() == u"codestart") {
                XmlCoding coding;
                coding.key = mark.value(u"key"_s).toString();
                coding.coder = mark.value(u"coder"_s).toString();
                coding.code = mark.value(u"name"_s).toString();
                coding.date = mark.value(u"date"_s).toString();
                coding.category = mark.value(u"category"_s).toString();
                coding.start = property.content.size();
                property.codings.append(coding);
            } else if (reader.name() == u"codeend") {
                const QString key = mark.value(u"key"_s).toString();
                // Closes the first coding with this key that is still open, so a key can be used
                // again once its earlier coding has ended. A "codeend" that matches none changes
                // nothing.
                for (XmlCoding &coding : property.codings) {
                    if (coding.end >= 0 || coding.key != key)
                        continue;
                    // Taken before the line breaks are added, so they lie outside this coding.
                    // With "One ", a start, "two" and an end, the coding runs from 4 to 7; for a
                    // segment the next text begins at 11. A coding still open around it does take
                    // in those four characters.
                    coding.end = property.content.size();
                    coding.segment = categoryTypes.value(coding.category) == u"segment"_s;
                    if (coding.segment)
                        property.content += u"\r\n\r\n"_s;
                    break;
                }
            }
            // Consumes the child element whole, so text inside it never joins the content and the
            // next end tag seen is the property's own.
            reader.skipCurrentElement();
        } else if (token == QXmlStreamReader::EndElement) {
            return;
        }
    }
}

} // namespace

XmlFieldKind XmlTypeToFieldKind(const QString &type)
{
    const QString upper = type.trimmed().toUpper();
    if (upper == u"STRING"_s)
        return XmlFieldKind::Character;
    if (upper == u"NUMERIC"_s || upper == u"INTEGER"_s)
        return XmlFieldKind::Integer;
    if (upper == u"DOUBLE"_s || upper == u"DECIMAL"_s)
        return XmlFieldKind::Double;
    if (upper == u"DATE"_s)
        return XmlFieldKind::Date;
    if (upper == u"DATETIME"_s)
        return XmlFieldKind::DateTime;
    if (upper == u"BOOLEAN"_s)
        return XmlFieldKind::Logical;
    if (upper == u"TEXT"_s)
        return XmlFieldKind::Document;
    if (upper == u"IMAGE"_s)
        return XmlFieldKind::Image;
    // A missing "type" attribute arrives as an empty string and also ends here.
    return XmlFieldKind::Character;
}

bool ReadXmlProject(QIODevice *device, XmlProject &project, QString *error, const std::function<bool(double)> &progress)
{
    project = XmlProject();
    QXmlStreamReader reader(device);
    const qint64 size = device->size();
    // Every failure goes through here, so the caller never gets a half-read project. A stop
    // requested by progress passes an empty reason, leaving error empty; on success error is not
    // touched.
    const auto fail = [&](const QString &why) {
        project = XmlProject();
        if (error)
            *error = why;
        return false;
    };
    const auto readError = [&] { return fail(NotWellFormedXml(reader)); };
    // The program never declares an entity or attribute defaults: a document type that does is refused.
    if (!ReadToRootElement(reader))
        return reader.hasError() ? readError() : fail(XmlProjectText::tr("The file holds no XML element."));
    if (reader.name() != u"project")
        return fail(XmlProjectText::tr("This XML file is not a project file: its root element is \"%1\".").arg(reader.name()));
    // Outlives the single elements because the codebook writes it and the units read it. A
    // category not in it yields an empty type, so its coding is no segment.
    QHash<QString, QString> categoryTypes;
    while (reader.readNextStartElement()) {
        const QStringView name = reader.name();
        if (name == u"Description") {
            // Text in child elements is left out rather than raising an error. A second
            // "Description" replaces the first.
            project.description = Trim(reader.readElementText(QXmlStreamReader::SkipChildElements));
        } else if (name == u"codebook") {
            project.hasCodebook = true;
            if (!ReadXmlCodebook(reader, project.codebook, categoryTypes))
                return readError();
        } else if (name == u"structure") {
            while (reader.readNextStartElement()) {
                if (reader.name() == u"propertyDef") {
                    const QXmlStreamAttributes attributes = reader.attributes();
                    project.structure.append({attributes.value(u"name"_s).toString(),
                                              attributes.value(u"description"_s).toString(),
                                              XmlTypeToFieldKind(attributes.value(u"type"_s).toString())});
                }
                // Runs for "propertyDef" as well, since reading its attributes does not move the
                // reader past it.
                reader.skipCurrentElement();
            }
        } else if (name == u"units") {
            while (reader.readNextStartElement()) {
                if (reader.name() != u"unit") {
                    reader.skipCurrentElement();
                    continue;
                }
                QList<XmlProperty> unit;
                while (reader.readNextStartElement()) {
                    if (reader.name() == u"property" || reader.name() == u"text") {
                        XmlProperty property;
                        readProperty(reader, property, categoryTypes);
                        unit.append(std::move(property));
                    } else {
                        reader.skipCurrentElement();
                    }
                }
                // A unit without properties is still appended as an empty list, so it keeps its
                // place among the cases.
                project.units.append(std::move(unit));
                // Asked once per unit. Characters are divided by bytes, so the share is an
                // estimate; a device reporting size 0 gets no calls and cannot be stopped this
                // way.
                if (progress && size > 0 && !progress(double(reader.characterOffset()) / double(size)))
                    return fail(QString());
            }
        } else {
            reader.skipCurrentElement();
        }
    }
    // The main loop ends both at the root's end tag and on any error left by the helpers, so this
    // check must come before success.
    if (reader.hasError())
        return readError();
    return true;
}

bool ReadXmlProject(const QByteArray &xml, XmlProject &project, QString *error)
{
    // QBuffer takes a pointer to a non-const array, hence the local; it shares its data with xml
    // rather than copying it, and must outlive the buffer.
    QByteArray bytes = xml;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return ReadXmlProject(&buffer, project, error);
}

QStringList XmlFieldNames(const QStringList &propertyNames)
{
    QStringList names;
    // Seeded with a name no property may receive: one that normalizes to it gets a counter like
    // any duplicate.
    QSet<QString> taken{u"R3C_N0"_s};
    for (const QString &property : propertyNames) {
        const QString base = NormalizeVarName(property);
        QString name = base;
        // Each try starts again from base, not from the last candidate. "AGE" three times gives
        // "AGE", "AG1", "AG2"; at counter 10 it would be "A10".
        for (int counter = 1; taken.contains(name); ++counter) {
            const QString digits = QString::number(counter);
            // At least one character of base is kept, so the name does not shrink to bare digits;
            // a one-letter "X" grows to "X1" instead.
            name = base.left(std::max<qsizetype>(1, base.size() - digits.size())) + digits;
            name.truncate(10);
        }
        // Generated names are reserved too: after "AGE", "AGE", a property "AG1" finds its name
        // taken and becomes "AG2".
        taken.insert(name);
        names.append(name);
    }
    return names;
}
