/*
 * Turns a presentation into plain text in a QTextDocument. ImportPowerPointText has a ".ppt"
 * converted into a temporary ".pptx" first, then ReadPptxSlides follows the zip's relationship
 * parts from the presentation to its slides and their notes, and the shapes' texts go into the
 * document slide by slide. The parts are read through one PptxMembers, whose budget and failure
 * state are shared by the whole read. A failed read may just mean an absent part, so callers ask
 * tooLarge() and refusal() before they carry on.
 */
#include "exchange/powerpoint_text.h"

#include "exchange/import/xml_guard.h"
#include "exchange/office_conversion.h"
#include "platform/archive/zip_member_device.h"
#include "platform/archive/zip_reader.h"
#include "store/progress.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace {

// Bounds of a presentation read in memory: one member, and all members together (at least the least
// budget, else the file's size times the inflation, never more than the most).
constexpr qint64 kLargestPptxMember = 64LL * 1024 * 1024;
constexpr qint64 kLeastPptxBudget = 32LL * 1024 * 1024;
// A 100 KB file stays at the least budget, as a hundred times its size is only about 10 MB; a 1 MB
// file gets 100 MB; from a little over 5 MB on, the most applies.
constexpr qint64 kPptxInflation = 100;
constexpr qint64 kMostPptxBytes = 512LL * 1024 * 1024;
constexpr int kMostSlides = 10000;
constexpr int kProgressIntervalMs = 500;

// Lends the free functions below a tr() whose translation context is "PowerPointText"; renaming
// that context would detach existing translations.
struct PowerPointTextText
{
    Q_DECLARE_TR_FUNCTIONS(PowerPointText)
};

// The members of a presentation read in memory, all of them together within a budget tied to the file's
// size: text compresses well, but not a thousandfold.
class PptxMembers
{
public:
    explicit PptxMembers(qint64 fileSize)
        : m_budget(std::min(kMostPptxBytes, std::max(kLeastPptxBudget, kPptxInflation * fileSize)))
    {}

    bool open(const QString &fileName) { return m_zip.open(fileName); }
    QString openError() const { return m_zip.errorString(); }

    // Reads a member; false when it is missing or unreadable, (with tooLarge() set) when it would pass
    // the budget, or (with refusal() set) when its document type declares an entity or attribute
    // defaults, which no presentation writer does: entities could expand far past the budget, and defaults
    // repeat on every element.
    bool read(const QString &name, QByteArray *data)
    {
        // Both failures stick: after one, further reads fail at once, so a caller may do several
        // reads and check for the cause once at the end.
        if (m_tooLarge || !m_refusal.isEmpty())
            return false;
        QString error;
        ZipError kind = ZipError::None;
        // The limit is the smaller of the cap for one member and what is left of the budget, so it
        // shrinks as members are read.
        if (!ReadZipMember(m_zip, name, std::min(kLargestPptxMember, m_budget), data, &error, &kind)) {
            m_tooLarge = kind == ZipError::TooLarge;
            return false;
        }
        // The unpacked size is charged, and a member read twice is charged twice.
        m_budget -= data->size();
        // On a refusal data already holds the member's bytes, so callers must go by the return
        // value and not by data.
        m_refusal = EntityOrDefaultsRefusal(*data);
        return m_refusal.isEmpty();
    }
    bool tooLarge() const { return m_tooLarge; }
    const QString &refusal() const { return m_refusal; }

private:
    ZipReader m_zip;
    qint64 m_budget = 0;
    bool m_tooLarge = false;
    QString m_refusal;
};

// The targets of a relationships part by id, resolved against the folder of the part they belong to.
QHash<QString, QString> readRelations(PptxMembers &members, const QString &part)
{
    QHash<QString, QString> targets;
    // For "ppt/slides/slide1.xml" the folder is "ppt/slides" and the relationships are looked for
    // in "ppt/slides/_rels/slide1.xml.rels".
    const QString folder = part.section(u'/', 0, -2);
    const QString relsName = folder + u"/_rels/"_s + part.section(u'/', -1) + u".rels"_s;
    QByteArray data;
    if (!members.read(relsName, &data))
        return targets;
    QXmlStreamReader xml(data);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"Relationship"_s) {
            QString target = xml.attributes().value(u"Target"_s).toString();
            // A target with a leading slash counts from the root of the zip, others from the
            // part's folder: in "ppt/slides", "../notesSlides/notesSlide1.xml" becomes
            // "ppt/notesSlides/notesSlide1.xml". A ".." beyond the root is ignored.
            QStringList parts = target.startsWith(u'/') ? QStringList() : folder.split(u'/', Qt::SkipEmptyParts);
            for (const QString &piece : target.split(u'/', Qt::SkipEmptyParts)) {
                if (piece == u".."_s) {
                    if (!parts.isEmpty())
                        parts.removeLast();
                } else if (piece != u"."_s) {
                    parts.append(piece);
                }
            }
            targets.insert(xml.attributes().value(u"Id"_s).toString(), parts.join(u'/'));
        }
    }
    return targets;
}

// The texts of the shapes of a slide or notes part, in document order; notes leave out the slide
// number placeholder and any text that is a whole number.
QStringList shapeTexts(const QByteArray &data, bool notes)
{
    QStringList texts;
    QXmlStreamReader xml(data);
    int depth = 0;          // nesting of p:sp
    QString shape;
    QString paragraph;
    QStringList paragraphs;
    bool skip = false;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const QStringView name = xml.name();
            if (name == u"sp"_s) {
                // Only the outermost shape starts afresh; the text of a shape nested in it is
                // gathered into the same entry. Text outside any shape is not collected.
                if (depth++ == 0) {
                    paragraphs.clear();
                    paragraph.clear();
                    skip = false;
                }
            } else if (depth > 0 && name == u"ph"_s) {
                const QStringView type = xml.attributes().value(u"type"_s);
                // These placeholders are left out on slides as well as in notes; only the
                // whole-number test below depends on notes.
                if (type == u"sldNum"_s || type == u"sldImg"_s)
                    skip = true;
            } else if (depth > 0 && name == u"t"_s) {
                paragraph += xml.readElementText(QXmlStreamReader::IncludeChildElements);
            } else if (depth > 0 && name == u"br"_s) {
                // A vertical tab keeps a line break inside a paragraph apart from the newline that
                // joins paragraphs; ImportPowerPointText relies on the difference.
                paragraph += u'\v';
            } else if (depth > 0 && name == u"tab"_s) {
                paragraph += u'\t';
            }
        } else if (token == QXmlStreamReader::EndElement) {
            const QStringView name = xml.name();
            if (depth > 0 && name == u"p"_s) {
                paragraphs.append(paragraph);
                paragraph.clear();
            } else if (name == u"sp"_s && depth > 0 && --depth == 0) {
                shape = paragraphs.join(u'\n');
                bool number = false;
                // Only the success flag matters here: in notes a shape reading "7" is dropped
                // while "7 points" stays, and on a slide both stay.
                shape.trimmed().toLongLong(&number);
                if (!shape.trimmed().isEmpty() && !skip && !(notes && number))
                    texts.append(shape);
            }
        }
    }
    return texts;
}

} // namespace

bool ReadPptxSlides(const QString &fileName, QList<SlideText> *slides, QString *reason)
{
    slides->clear();
    PptxMembers members(QFileInfo(fileName).size());
    if (!members.open(fileName)) {
        *reason = PowerPointTextText::tr("The presentation cannot be opened: %1").arg(members.openError());
        return false;
    }
    // Shared exit for both sticky failures. It drops the slides gathered so far, so a caller gets
    // no partial list, and a refusal takes precedence in the message.
    const auto tooLarge = [&] {
        slides->clear();
        if (!members.refusal().isEmpty())
            *reason = PowerPointTextText::tr("The presentation is damaged: %1").arg(members.refusal());
        else
            *reason = PowerPointTextText::tr("The presentation is too large: its parts unpack to more than the program reads from a file "
                         "of this size.");
        return false;
    };
    QByteArray data;
    const QString presentation = u"ppt/presentation.xml"_s;
    if (!members.read(presentation, &data)) {
        if (members.tooLarge() || !members.refusal().isEmpty())
            return tooLarge();
        *reason = PowerPointTextText::tr("The file is no PowerPoint presentation.");
        return false;
    }
    const QHash<QString, QString> relations = readRelations(members, presentation);
    if (!members.refusal().isEmpty())
        return tooLarge();
    // A slide is shown once, however often the presentation names it.
    QStringList order;
    QSet<QString> named;
    QXmlStreamReader xml(data);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"sldId"_s) {
            for (const QXmlStreamAttribute &attribute : xml.attributes()) {
                // A sldId carries a plain numeric id and a namespaced one; only the namespaced one
                // is a relationship id that can be looked up in relations.
                if (attribute.name() != u"id"_s || attribute.namespaceUri().isEmpty())
                    continue;
                const QString part = relations.value(attribute.value().toString());
                // An id without a relation gives an empty part, which is kept every time so that
                // the slide holds its place. Ids leading to slide1, nothing and slide1 again yield
                // two entries: slide1 and an empty one. Part names are compared without regard to
                // case.
                if (part.isEmpty() || !named.contains(part.toCaseFolded())) {
                    named.insert(part.toCaseFolded());
                    order.append(part);
                }
            }
        }
    }
    if (order.size() > kMostSlides) {
        *reason = PowerPointTextText::tr("The presentation has too many slides.");
        return false;
    }
    for (const QString &slidePart : std::as_const(order)) {
        SlideText slide;
        // A slide that is missing or unreadable stays in the list without texts, so later slides
        // keep their numbers.
        if (!slidePart.isEmpty() && members.read(slidePart, &data)) {
            slide.shapes = shapeTexts(data, false);
            const QHash<QString, QString> slideRelations = readRelations(members, slidePart);
            // The hash has no set order, so a slide with several notes parts gets the first one
            // that happens to be read; notes parts are recognised by their path.
            for (auto it = slideRelations.cbegin(); it != slideRelations.cend(); ++it) {
                if (it.value().contains(u"notesSlide"_s) && members.read(it.value(), &data)) {
                    slide.notes = shapeTexts(data, true);
                    break;
                }
            }
        }
        // Checked after the slide, its relations and its notes, since a failure in any of these
        // reads only shows up as absent text until here.
        if (members.tooLarge() || !members.refusal().isEmpty())
            return tooLarge();
        slides->append(slide);
    }
    return true;
}

DocumentConversionResult ImportPowerPointText(const QString &fileName, QTextDocument *document, bool withNotes)
{
    DocumentConversionResult result;
    QString source = fileName;
    // Must outlive ReadPptxSlides, because the converted file lies in it and the folder is deleted
    // when this goes out of scope.
    QTemporaryDir folder;
    if (QFileInfo(fileName).suffix().compare(u"ppt"_s, Qt::CaseInsensitive) == 0) {
        if (!IsPowerPointInstalled()) {
            result.reason = OfficeMissingMessage(u".ppt"_s);
            result.missingConverter = true;
            return result;
        }
        if (!folder.isValid()) {
            result.reason = PowerPointTextText::tr("No temporary folder could be made for the conversion.");
            return result;
        }
        const OfficeBatch batch = ConvertWithOffice({fileName}, u"pptx:Impress MS PowerPoint 2007 XML"_s, folder.path());
        // value(0) also copes with an empty list, so a batch that failed as a whole and a single
        // failed file both end here; past this check at(0) is in range.
        if (batch.outputs.value(0).isEmpty()) {
            result.reason = batch.reason.isEmpty() ? PowerPointTextText::tr("LibreOffice could not convert the presentation.") : batch.reason;
            return result;
        }
        source = batch.outputs.at(0);
    }
    QList<SlideText> slides;
    if (!ReadPptxSlides(source, &slides, &result.reason))
        return result;

    // The cursor starts at the beginning, so the slides go ahead of anything the document already
    // holds.
    QTextCursor cursor(document);
    QTextCharFormat black;
    black.setForeground(Qt::black);
    cursor.setCharFormat(black);
    QElapsedTimer sinceProgress;
    bool progressShown = false;
    const QString name = QFileInfo(fileName).fileName();
    for (int i = 0; i < slides.size(); ++i) {
        // The first slide reports at once, which also starts the timer before elapsed() is first
        // asked; later reports wait for the interval.
        if (!progressShown || sinceProgress.elapsed() >= kProgressIntervalMs) {
            ShowProgress(name, false, 100.0 * i / slides.size());
            sinceProgress.start();
            progressShown = true;
        }
        QStringList texts = slides.at(i).shapes;
        if (withNotes)
            texts += slides.at(i).notes;
        for (const QString &text : std::as_const(texts)) {
            const QStringList paragraphs = text.split(u'\n');
            for (const QString &paragraph : paragraphs) {
                // A line separator breaks the line without ending the block, so a paragraph of the
                // slide remains one paragraph of the document.
                cursor.insertText(QString(paragraph).replace(u'\v', QChar::LineSeparator), black);
                cursor.insertBlock();
            }
        }
        // Written for slides without text too, so the form feeds count the slides; the next
        // slide's text follows in the same block.
        cursor.insertText(QString(QChar(12)), black);
    }
    if (progressShown)
        ShowProgress(QString(), false, 0);
    // Form feeds do not count as text: three empty slides leave just three of them, and the import
    // reports failure.
    result.ok = !document->toPlainText().trimmed().remove(QChar(12)).isEmpty();
    if (!result.ok)
        result.reason = PowerPointTextText::tr("The presentation holds no text.");
    return result;
}
