#include "platform/richtext/editor/rich_text_editor.h"

#include "platform/richtext/editor/editor_layout.h"
#include "platform/richtext/editor/spelling_marks.h"
#include "platform/richtext/page_setup.h"
#include "platform/richtext/paragraph_formats.h"
#include "platform/richtext/rtf_reader.h"
#include "platform/richtext/rtf_writer.h"
#include "platform/richtext/text_object_handler.h"
#include "platform/richtext/text_objects.h"
#include "platform/spell/spell_checking.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QCryptographicHash>
#include <QEnterEvent>
#include <QImage>
#include <QMimeData>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QElapsedTimer>
#include <QTimer>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTextImageFormat>
#include <QTextLayout>
#include <QTextTable>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString rtfMimeType = u"text/rtf"_s;
const QString applicationRtfMimeType = u"application/rtf"_s;

void InsertDocument(QTextCursor &cursor, const QTextDocument &source)
{
    cursor.insertFragment(QTextDocumentFragment(&source));
}

} // namespace

TnrDBWPRichText::TnrDBWPRichText(QWidget *parent)
    : QTextEdit(parent)
{
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &TnrDBWPRichText::followView);
    m_objectHandler = new TextObjectHandler(this);
    connect(this, &QTextEdit::cursorPositionChanged, this, &TnrDBWPRichText::cleanTypingFormat);
    adoptDocument(new RichTextDocument(this));
}

TnrDBWPRichText::~TnrDBWPRichText() = default;

void TnrDBWPRichText::cleanTypingFormat()
{
    // Text typed next to an object must not inherit the object's data.
    QTextCursor cursor = textCursor();
    if (cursor.hasSelection() || !CarriesObjectData(cursor.charFormat()))
        return;
    cursor.setCharFormat(PlainTextFormat(cursor.charFormat()));
    setTextCursor(cursor);
}

RichTextDocument *TnrDBWPRichText::newDocumentLike() const
{
    // The settings callers give the shown document carry over to the next one.
    auto *document = new RichTextDocument;
    document->setDefaultFont(m_document->defaultFont());
    document->setDefaultTextOption(m_document->defaultTextOption());
    document->setDefaultStyleSheet(m_document->defaultStyleSheet());
    document->setDocumentMargin(m_document->documentMargin());
    document->setIndentWidth(m_document->indentWidth());
    document->setUseDesignMetrics(m_document->useDesignMetrics());
    document->setDefaultCursorMoveStyle(m_document->defaultCursorMoveStyle());
    document->setMaximumBlockCount(m_document->maximumBlockCount());
    document->setBaseUrl(m_document->baseUrl());
    document->setUndoRedoEnabled(m_document->isUndoRedoEnabled());
    return document;
}

void TnrDBWPRichText::adoptDocument(RichTextDocument *document)
{
    // QTextEdit deletes a replaced document of its own; the pointer tells whether it did.
    QPointer<RichTextDocument> previous(m_document);
    document->setParent(this);
    m_document = document;
    m_colouringShown = false;
    setExtraSelections({});
    // Laid out by the editor's layout, which lays out small edits without moving the rest of the text.
    document->setDocumentLayout(NewEditorLayout(document));
    Q_EMIT documentAboutToBeShown(document);
    setDocument(document);
    RefreshPageLayout();
    m_objectHandler->registerWith(document);
    connect(document, &RichTextDocument::markObjectsChanged, this, [this](MarkKind kind, const QStringList &) {
        if (m_colouring && kind == MarkKind::Bookmark)
            applyColouring();
    });
    connect(document, &RichTextDocument::allMarksChanged, this, [this] {
        if (m_colouring)
            applyColouring();
    });
    m_runWaiting.clear();
    m_runFormatsGiven = false;
    m_runPending = false;
    m_runDirtyFrom = m_runDirtyTo = -1;
    connect(document, &QTextDocument::contentsChange, this, &TnrDBWPRichText::noteRunChange);
    connect(document, &RichTextDocument::markObjectsChanged, this, &TnrDBWPRichText::noteRunNames);
    connect(document, &RichTextDocument::allMarksChanged, this, [this] {
        if (!m_runColouring)
            return;
        m_runDirtyFrom = 0;
        m_runDirtyTo = std::numeric_limits<int>::max();
        scheduleRuns();
    });
    if (previous && previous != document) {
        // Later rather than now: the load may have been asked for by one of its signals.
        previous->disconnect(this);
        if (previous->parent() == this)
            previous->deleteLater();
    }
    if (previous != document)
        Q_EMIT documentReplaced(document);
}

void TnrDBWPRichText::SetPageLayout(bool on)
{
    m_pageLayout = on;
    if (!on) {
        setLineWrapMode(QTextEdit::WidgetWidth);
        return;
    }
    RefreshPageLayout();
}

void TnrDBWPRichText::RefreshPageLayout()
{
    if (!m_pageLayout)
        return;
    // The layout's own device carries the zoom; without one the text is laid out at the screen's resolution.
    const QAbstractTextDocumentLayout *layout = document()->documentLayout();
    const QPaintDevice *device = layout ? layout->paintDevice() : nullptr;
    const qreal dpi = device ? device->logicalDpiX() : logicalDpiX();
    const int width = std::max(1, int(std::lround(PageTextWidth(DocumentPageSetup(document())) * dpi / 1440.0)));
    // Each change lays the whole text out again: only a change is made.
    if (lineWrapColumnOrWidth() != width)
        setLineWrapColumnOrWidth(width);
    if (lineWrapMode() != QTextEdit::FixedPixelWidth)
        setLineWrapMode(QTextEdit::FixedPixelWidth);
}

void TnrDBWPRichText::showBuiltDocument(std::unique_ptr<RichTextDocument> document)
{
    document->setModified(false);
    adoptDocument(document.release());
    moveCursor(QTextCursor::Start);
    RefreshMarkColouring();
    if (m_runColouring)
        RefreshRunColouring();
}

RtfReadResult TnrDBWPRichText::LoadData(const QByteArray &data)
{
    // Reading into a document without a layout costs a fraction of reading into the shown one: the
    // layout then lays the whole text out once, as it comes into view.
    std::unique_ptr<RichTextDocument> fresh(newDocumentLike());
    const RtfReadResult result = LoadDocument(fresh.get(), data, m_readFormat);
    if (result.ok)
        showBuiltDocument(std::move(fresh));
    return result;
}

RtfReadResult TnrDBWPRichText::LoadText(const QString &text)
{
    std::unique_ptr<RichTextDocument> fresh(newDocumentLike());
    const RtfReadResult result = LoadDocumentText(fresh.get(), text, m_readFormat);
    if (result.ok)
        showBuiltDocument(std::move(fresh));
    return result;
}

bool TnrDBWPRichText::BuildDocument(const std::function<bool(QTextDocument *document)> &build)
{
    std::unique_ptr<RichTextDocument> fresh(newDocumentLike());
    if (!build(fresh.get()))
        return false;
    showBuiltDocument(std::move(fresh));
    return true;
}

QByteArray TnrDBWPRichText::SaveData() const
{
    return SaveDocument(m_document, m_saveFormat);
}

QString TnrDBWPRichText::SaveText() const
{
    return SaveDocumentText(m_document, m_saveFormat);
}

bool TnrDBWPRichText::SelectBookmark(const QString &name, bool flag)
{
    QTextCursor cursor = textCursor();
    const bool found = m_document->selectMark(cursor, MarkKind::Bookmark, name, !flag);
    if (found)
        setTextCursor(cursor);
    Q_EMIT OnBookmarkChange_NR(false);
    return found;
}

void TnrDBWPRichText::DeleteBookmark(const QString &name, bool flag, bool withText)
{
    Q_UNUSED(flag)   // deleting with the text always takes the start and end objects along
    if (withText)
        m_document->removeMarkWithText(MarkKind::Bookmark, name);
    else
        m_document->removeMarks(MarkKind::Bookmark, name);
    Q_EMIT OnBookmarkChange_NR(true);
}

TextMark TnrDBWPRichText::InsertBookmark(const QString &name)
{
    QTextCursor cursor = textCursor();
    const TextMark mark = m_document->insertMark(cursor, MarkKind::Bookmark, name);
    setTextCursor(cursor);
    return mark;
}

QList<TextMark> TnrDBWPRichText::InsertBookmarks(const QList<MarkPlacement> &placements)
{
    return m_document->insertMarks(MarkKind::Bookmark, placements);
}

int TnrDBWPRichText::PositionAtPoint(const QPoint &viewportPoint) const
{
    const QPointF documentPoint(viewportPoint.x() + horizontalScrollBar()->value(),
                                viewportPoint.y() + verticalScrollBar()->value());
    return m_document->documentLayout()->hitTest(documentPoint, Qt::ExactHit);
}

std::optional<TextMark> TnrDBWPRichText::HyperlinkAtPoint(const QPoint &viewportPoint) const
{
    const int pos = PositionAtPoint(viewportPoint);
    if (pos < 0)
        return std::nullopt;
    // The hit gives the nearest character boundary: the character under the point is the one on
    // the side of the point.
    const QTextBlock block = m_document->findBlock(pos);
    int character = pos;
    if (block.isValid() && block.layout()) {
        const int offset = pos - block.position();
        const QTextLine line = block.layout()->lineForTextPosition(offset);
        if (line.isValid()) {
            const QRectF blockRect = m_document->documentLayout()->blockBoundingRect(block);
            const qreal x = blockRect.left() + line.cursorToX(offset);
            if (viewportPoint.x() + horizontalScrollBar()->value() < x)
                character = pos - 1;
        }
    }
    return HyperlinkAt(m_document, character);
}

void TnrDBWPRichText::setToolBar(QWidget *toolBar)
{
    if (m_toolBarDetached) {
        m_rememberedToolBar = toolBar;
        return;
    }
    m_toolBar = toolBar;
    Q_EMIT toolBarChanged(toolBar);
}

void TnrDBWPRichText::DetachToolBar(bool detach)
{
    if (detach && !m_toolBarDetached) {
        m_rememberedToolBar = m_toolBar;
        m_toolBar = nullptr;
        m_toolBarDetached = true;
        Q_EMIT toolBarChanged(nullptr);
    } else if (!detach && m_toolBarDetached) {
        m_toolBar = m_rememberedToolBar;
        m_rememberedToolBar = nullptr;
        m_toolBarDetached = false;
        Q_EMIT toolBarChanged(m_toolBar);
    }
}

void TnrDBWPRichText::SuspendUpdates()
{
    if (m_suspendCount++ == 0) {
        setUpdatesEnabled(false);
        viewport()->setUpdatesEnabled(false);
    }
}

void TnrDBWPRichText::ResumeUpdates()
{
    if (m_suspendCount == 0)
        return;
    if (--m_suspendCount == 0) {
        viewport()->setUpdatesEnabled(true);
        setUpdatesEnabled(true);
        viewport()->update();
    }
}

int TnrDBWPRichText::LineTop(int pos) const
{
    const QTextBlock block = m_document->findBlock(pos);
    if (pos < 0 || !block.isValid())
        return -1;
    const QRectF blockRect = m_document->documentLayout()->blockBoundingRect(block);
    QTextLine line = block.layout() ? block.layout()->lineForTextPosition(pos - block.position()) : QTextLine();
    const qreal lineY = line.isValid() ? line.y() : 0;
    return qRound(blockRect.top() + lineY) - verticalScrollBar()->value();
}

int TnrDBWPRichText::LineHeight(int pos) const
{
    const QTextBlock block = m_document->findBlock(pos);
    if (pos < 0 || !block.isValid())
        return -1;
    const QRectF blockRect = m_document->documentLayout()->blockBoundingRect(block);
    const QTextLine line = block.layout() ? block.layout()->lineForTextPosition(pos - block.position()) : QTextLine();
    return qRound(line.isValid() ? line.height() : blockRect.height());
}

int TnrDBWPRichText::ScrollPosition() const
{
    return verticalScrollBar()->value();
}

void TnrDBWPRichText::SetScrollPosition(int value)
{
    verticalScrollBar()->setValue(value);
}

void TnrDBWPRichText::SetMarkColouring(MarkColouring colouring)
{
    m_colouring = std::move(colouring);
    RefreshMarkColouring();
}

void TnrDBWPRichText::RefreshMarkColouring()
{
    applyColouring();
}

QTextEdit::ExtraSelection TnrDBWPRichText::colouredText(int from, int to, const QTextCharFormat &format) const
{
    // The cursor follows the edits of the text: it is anchored at the end and keeps its place when
    // text is typed at the start, so that text typed at either edge of the mark, which joins it,
    // is coloured too.
    ExtraSelection selection;
    selection.cursor = QTextCursor(m_document);
    selection.cursor.setPosition(to);
    selection.cursor.setPosition(from, QTextCursor::KeepAnchor);
    selection.cursor.setKeepPositionOnInsert(true);
    selection.format = format;
    return selection;
}

void TnrDBWPRichText::RefreshMarkColouring(const QString &name)
{
    Q_UNUSED(name)   // the colouring in view is worked out whole: it costs what the view holds
    applyColouring();
}

void TnrDBWPRichText::viewRange(int &from, int &to) const
{
    // The shown paragraphs and a screenful or so on either side; all of them while the editor is not shown.
    from = 0;
    to = std::numeric_limits<int>::max();
    if (!isVisible() || viewport()->height() <= 0)
        return;
    // Found by halving the paragraphs by their places: a hit test of a point above the first paragraph
    // or between two would look at every paragraph after it.
    QAbstractTextDocumentLayout *layout = m_document->documentLayout();
    const auto blockAt = [&](qreal y) {
        return LastBlockAtOrAbove(m_document, y, [layout](const QTextBlock &block) { return layout->blockBoundingRect(block); });
    };
    const qreal top = verticalScrollBar()->value();
    QTextBlock first = blockAt(top);
    QTextBlock last = blockAt(top + viewport()->height());
    for (int i = 0; i < 40 && first.previous().isValid(); ++i)
        first = first.previous();
    for (int i = 0; i < 40 && last.next().isValid(); ++i)
        last = last.next();
    from = first.position();
    to = last.position() + last.length();
}

void TnrDBWPRichText::applyColouring()
{
    m_colouringApplyPending = false;
    // Only the coloured bookmarks in and near the view go to the view, which looks at every selection
    // it has on every paint; scrolling brings in the others. The view redraws only the selections that
    // changed. The marks come from the document's index each time; the selections' cursors follow the
    // edits until then. A mark reaching beyond the range is cut at its edge: a cursor's place is laid
    // out when it is set, and the text far from the view is laid out only when the layout comes to it.
    QList<ExtraSelection> selections;
    m_colouringShown = bool(m_colouring);
    if (m_colouring) {
        viewRange(m_colouringFrom, m_colouringTo);
        const int last = m_document->characterCount() - 1;
        // Marks inside marks would have the view draw their text once for each: the text is cut into runs
        // at the marks' edges instead, each run drawn with the formats of the marks covering it merged,
        // an inner mark's over the one around it; neighbouring runs alike are one.
        const QList<TextMark> marks = m_document->marksOverlapping(MarkKind::Bookmark, m_colouringFrom, m_colouringTo);
        std::vector<QTextCharFormat> formats(size_t(marks.size()));
        struct Edge
        {
            int pos;
            int mark;
            bool start;
        };
        std::vector<Edge> edges;
        for (int i = 0; i < marks.size(); ++i) {
            const TextMark &mark = marks.at(i);
            const int start = std::max(mark.textStart(), m_colouringFrom);
            const int end = std::min({mark.endPos, m_colouringTo, last});
            if (end <= start || !m_colouring(mark, formats[size_t(i)]))
                continue;
            edges.push_back({start, i, true});
            edges.push_back({end, i, false});
        }
        std::sort(edges.begin(), edges.end(), [](const Edge &a, const Edge &b) { return a.pos < b.pos; });
        std::set<int> covering;   // mark indices: document order of the starts
        int runStart = -1;
        QTextCharFormat runFormat;
        // One selection for each paragraph a run crosses: the view would lay out the whole text to
        // find where a selection across paragraphs is.
        const auto closeRun = [&](int end) {
            for (QTextBlock block = runStart >= 0 ? m_document->findBlock(runStart) : QTextBlock();
                 block.isValid() && block.position() < end; block = block.next()) {
                const int spanStart = std::max(runStart, block.position());
                const int spanEnd = std::min(end, block.position() + block.length() - 1);
                if (spanEnd > spanStart)
                    selections.append(colouredText(spanStart, spanEnd, runFormat));
            }
            runStart = -1;
        };
        for (size_t i = 0; i < edges.size();) {
            const int pos = edges[i].pos;
            for (; i < edges.size() && edges[i].pos == pos; ++i) {
                if (edges[i].start)
                    covering.insert(edges[i].mark);
                else
                    covering.erase(edges[i].mark);
            }
            QTextCharFormat format;
            for (int mark : covering)
                format.merge(formats[size_t(mark)]);
            if (runStart >= 0 && !covering.empty() && format == runFormat)
                continue;
            closeRun(pos);
            if (!covering.empty()) {
                runStart = pos;
                runFormat = format;
            }
        }
    }
    setExtraSelections(selections);
}

namespace {

// In a table, Tab goes to the next cell and Shift+Tab to the one before, as in a word processor; the
// first and last cells keep the caret. False when the caret is in no table (the key types a tab).
bool moveAcrossCells(QTextEdit *editor, bool forward)
{
    QTextCursor cursor = editor->textCursor();
    QTextTable *table = cursor.currentTable();
    if (!table)
        return false;
    // The cells in reading order, a merged cell once.
    std::vector<QTextTableCell> cells;
    for (int row = 0; row < table->rows(); ++row) {
        for (int column = 0; column < table->columns(); ++column) {
            const QTextTableCell cell = table->cellAt(row, column);
            if (cell.isValid() && cell.row() == row && cell.column() == column)
                cells.push_back(cell);
        }
    }
    const QTextTableCell current = table->cellAt(cursor);
    const auto at = std::find_if(cells.begin(), cells.end(), [&current](const QTextTableCell &cell) {
        return cell.firstPosition() == current.firstPosition();
    });
    if (at == cells.end())
        return true;
    const std::ptrdiff_t index = (at - cells.begin()) + (forward ? 1 : -1);
    if (index < 0 || index >= std::ptrdiff_t(cells.size()))
        return true;
    editor->setTextCursor(cells[std::size_t(index)].firstCursorPosition());
    return true;
}

} // namespace

void TnrDBWPRichText::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)
        && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        && moveAcrossCells(this, event->key() == Qt::Key_Tab && !(event->modifiers() & Qt::ShiftModifier))) {
        event->accept();
        return;
    }
    cleanTypingFormat();
    // A key may move the caret by the lines of its paragraph: a paragraph whose layout waits (after an
    // edit at many places) is laid out first, as asking where it stands does.
    (void)m_document->documentLayout()->blockBoundingRect(textCursor().block());   // asked for the layout alone
    QTextEdit::keyPressEvent(event);
}

void TnrDBWPRichText::inputMethodEvent(QInputMethodEvent *event)
{
    cleanTypingFormat();
    QTextEdit::inputMethodEvent(event);
}

void TnrDBWPRichText::enterEvent(QEnterEvent *event)
{
    QTextEdit::enterEvent(event);
    m_mouseInside = true;
}

void TnrDBWPRichText::leaveEvent(QEvent *event)
{
    QTextEdit::leaveEvent(event);
    m_mouseInside = false;
}

QMimeData *TnrDBWPRichText::createMimeDataFromSelection() const
{
    const QTextCursor cursor = textCursor();
    auto *data = new QMimeData;
    const QByteArray rtf = WriteRtfSelection(cursor);
    data->setData(QString::fromLatin1(RichTextMimeType), rtf);
    data->setData(rtfMimeType, rtf);
    QString plain = SelectionPlainText(cursor);
    plain.remove(u'\x02');
    plain.remove(u'\x03');
    data->setText(plain);
    return data;
}

bool TnrDBWPRichText::canInsertFromMimeData(const QMimeData *source) const
{
    return source->hasFormat(QString::fromLatin1(RichTextMimeType)) || source->hasFormat(rtfMimeType)
        || source->hasFormat(applicationRtfMimeType) || QTextEdit::canInsertFromMimeData(source);
}

void TnrDBWPRichText::insertFromMimeData(const QMimeData *source)
{
    if (isReadOnly() || !source)
        return;
    const int before = m_document->revision();
    insertMimeDataAtCursor(source);
    if (m_document->revision() != before)
        Q_EMIT mimeDataInserted();
}

void TnrDBWPRichText::insertMimeDataAtCursor(const QMimeData *source)
{
    QByteArray rtf = source->data(QString::fromLatin1(RichTextMimeType));
    if (rtf.isEmpty())
        rtf = source->data(rtfMimeType);
    if (rtf.isEmpty())
        rtf = source->data(applicationRtfMimeType);
    QTextCursor cursor = textCursor();
    if (LooksLikeRtf(rtf)) {
        RichTextDocument pasted;
        pasted.setDefaultFont(m_document->defaultFont());
        if (ReadRtf(rtf, &pasted).ok) {
            InsertDocument(cursor, pasted);
            setTextCursor(cursor);
            return;
        }
    }
    if (source->hasHtml()) {
        RichTextDocument pasted;
        pasted.setDefaultFont(m_document->defaultFont());
        DocumentFromHtml(&pasted, source->html());
        InsertDocument(cursor, pasted);
        setTextCursor(cursor);
        return;
    }
    if (source->hasImage()) {
        const QImage image = qvariant_cast<QImage>(source->imageData());
        if (!image.isNull()) {
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "PNG");
            QTextImageFormat format;
            format.setName(u"tessera-picture:"_s
                           + QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex()));
            format.setWidth(image.width());
            format.setHeight(image.height());
            format.setProperty(TextObject::PictureDataProperty, bytes);
            format.setProperty(TextObject::PictureKindProperty, u"png"_s);
            format.setProperty(TextObject::PicturePixelWidthProperty, image.width());
            format.setProperty(TextObject::PicturePixelHeightProperty, image.height());
            cursor.insertImage(format);
            setTextCursor(cursor);
            return;
        }
    }
    if (source->hasText()) {
        cursor.insertText(source->text(), PlainTextFormat(cursor.charFormat()));
        setTextCursor(cursor);
    }
}

WritableScope::WritableScope(QTextEdit *editor)
    : m_editor(editor), m_wasReadOnly(editor && editor->isReadOnly())
{
    if (m_editor)
        m_editor->setReadOnly(false);
}

WritableScope::~WritableScope()
{
    if (m_editor)
        m_editor->setReadOnly(m_wasReadOnly);
}

void TnrDBWPRichText::SetRunColouring(RunColouring colouring)
{
    m_runColouring = std::move(colouring);
    RefreshRunColouring();
}

void TnrDBWPRichText::noteRunChange(int from, int removed, int added)
{
    if (!m_runColouring && m_runWaiting.isEmpty())
        return;
    // The range waiting to be worked out again, carried over this edit and widened by what it changed.
    if (m_runDirtyTo < 0) {
        m_runDirtyFrom = from;
        m_runDirtyTo = from + added;
    } else if (m_runDirtyTo != std::numeric_limits<int>::max()) {
        const auto carried = [&](int pos, bool end) {
            if (pos < from)
                return pos;
            if (pos >= from + removed)
                return pos + added - removed;
            return end ? from + added : from;
        };
        m_runDirtyFrom = std::min(carried(m_runDirtyFrom, false), from);
        m_runDirtyTo = std::max(carried(m_runDirtyTo, true), from + added);
    }
    scheduleRuns();
}

void TnrDBWPRichText::noteRunNames(MarkKind kind, const QStringList &names)
{
    if (!m_runColouring || kind != MarkKind::Bookmark)
        return;
    // A mark whose objects changed may have paired differently: its runs can change anywhere between
    // the first and the last object of its name (what the edit removed lies in the edit's own range).
    for (const QString &name : names) {
        const QList<int> positions = m_document->markObjectPositions(kind, name);
        if (positions.isEmpty())
            continue;
        if (m_runDirtyTo < 0) {
            m_runDirtyFrom = positions.first();
            m_runDirtyTo = positions.last() + 1;
        } else {
            m_runDirtyFrom = std::min(m_runDirtyFrom, positions.first());
            m_runDirtyTo = std::max(m_runDirtyTo, positions.last() + 1);
        }
    }
    scheduleRuns();
}

void TnrDBWPRichText::scheduleRuns()
{
    if (m_runPending || m_runDirtyTo < 0)
        return;
    m_runPending = true;
    QMetaObject::invokeMethod(this, [this] {
        if (!m_runPending)
            return;
        m_runPending = false;
        const int from = m_runDirtyFrom;
        const int to = m_runDirtyTo;
        m_runDirtyFrom = m_runDirtyTo = -1;
        refreshRuns(from, to);
    }, Qt::QueuedConnection);
}

void TnrDBWPRichText::RefreshRunColouring()
{
    m_runPending = false;
    m_runDirtyFrom = m_runDirtyTo = -1;
    refreshRuns(0, std::numeric_limits<int>::max());
}

void TnrDBWPRichText::refreshRuns(int from, int to)
{
    // Whole paragraphs: the runs of each paragraph in the range are worked out afresh.
    const int count = m_document->characterCount();
    const QTextBlock firstBlock = m_document->findBlock(std::clamp(from, 0, count - 1));
    const QTextBlock lastBlock = m_document->findBlock(std::clamp(to, 0, count - 1));
    if (!firstBlock.isValid() || !lastBlock.isValid())
        return;
    from = firstBlock.position();
    to = lastBlock.position() + lastBlock.length();
    if (from == 0 && to >= count)
        m_runWaiting.clear();

    // The runs' formats by paragraph, keyed by the paragraph's position.
    std::map<int, std::pair<QTextBlock, QList<QTextLayout::FormatRange>>> byBlock;
    if (m_runColouring) {
        const QList<TextMark> marks = m_document->marksOverlapping(MarkKind::Bookmark, from, to);
        struct Edge
        {
            int pos;
            int mark;
            bool start;
        };
        std::vector<Edge> edges;
        for (int i = 0; i < marks.size(); ++i) {
            const TextMark &mark = marks.at(i);
            if (mark.textLength() <= 0 || mark.textStart() >= to || mark.endPos <= from)
                continue;
            edges.push_back({std::max(mark.textStart(), from), i, true});
            edges.push_back({std::min(mark.endPos, to), i, false});
        }
        std::sort(edges.begin(), edges.end(), [](const Edge &a, const Edge &b) { return a.pos < b.pos; });
        std::set<int> covering;   // mark indices: the order of the mark list
        QTextBlock block = firstBlock;
        const auto addRun = [&](int runFrom, int runTo, const QTextCharFormat &format) {
            if (!block.isValid() || block.position() > runFrom)
                block = m_document->findBlock(runFrom);
            while (block.isValid() && block.position() + block.length() <= runFrom)
                block = block.next();
            for (QTextBlock b = block; b.isValid() && b.position() < runTo; b = b.next()) {
                const int start = std::max(runFrom, b.position());
                const int end = std::min(runTo, b.position() + b.length() - 1);
                if (end > start) {
                    auto &entry = byBlock[b.position()];
                    entry.first = b;
                    entry.second.append({start - b.position(), end - start, format});
                }
                block = b;
            }
        };
        for (size_t i = 0; i < edges.size();) {
            const int pos = edges[i].pos;
            for (; i < edges.size() && edges[i].pos == pos; ++i) {
                if (edges[i].start)
                    covering.insert(edges[i].mark);
                else
                    covering.erase(edges[i].mark);
            }
            if (covering.empty() || i >= edges.size())
                continue;
            QStringList names;
            names.reserve(qsizetype(covering.size()));
            for (int mark : covering)
                names.append(marks.at(mark).name);
            QTextCharFormat format;
            if (m_runColouring(names, format))
                addRun(pos, edges[i].pos, format);
        }
    }
    // Each paragraph of the range whose formats differ from its runs waits for them. While no paragraph of
    // this document was given run formats, only those with runs can differ (a load need not look at the
    // others, nor make them a layout).
    if (!m_runFormatsGiven) {
        for (QTextBlock b = firstBlock; b.isValid() && b.position() < to; b = b.next())
            m_runWaiting.remove(b.fragmentIndex());
        for (const auto &[position, entry] : byBlock)
            m_runWaiting.insert(entry.first.fragmentIndex(), {entry.first, entry.second});
    } else {
        for (QTextBlock b = firstBlock; b.isValid() && b.position() < to; b = b.next()) {
            const auto found = byBlock.find(b.position());
            const QList<QTextLayout::FormatRange> wanted = found == byBlock.end() ? QList<QTextLayout::FormatRange>()
                                                                                : found->second.second;
            if (b.layout()->formats() == wanted)
                m_runWaiting.remove(b.fragmentIndex());
            else
                m_runWaiting.insert(b.fragmentIndex(), {b, wanted});
        }
    }
    applyVisibleRuns();
}

void TnrDBWPRichText::applyVisibleRuns()
{
    m_runApplyPending = false;
    // A paragraph's waiting formats may be out of date until the runs are worked out again.
    if (m_runWaiting.isEmpty() || m_runPending)
        return;
    int from = 0;
    int to = 0;
    viewRange(from, to);
    int dirtyFrom = std::numeric_limits<int>::max();
    int dirtyTo = -1;
    for (QTextBlock block = m_document->findBlock(from); block.isValid() && block.position() < to; block = block.next()) {
        const auto found = m_runWaiting.find(block.fragmentIndex());
        if (found == m_runWaiting.end())
            continue;
        if (found->block == block && block.layout()) {
            block.layout()->setFormats(found->formats);
            m_runFormatsGiven = true;
            dirtyFrom = std::min(dirtyFrom, block.position());
            dirtyTo = std::max(dirtyTo, block.position() + block.length());
        }
        m_runWaiting.erase(found);
    }
    if (dirtyTo >= 0)
        m_document->markContentsDirty(dirtyFrom, std::min(dirtyTo, m_document->characterCount()) - dirtyFrom);
}

void TnrDBWPRichText::followView()
{
    // The colours of the text coming into view are given before it is painted: at once between edits
    // (one paint), else once the event loop runs.
    const bool now = DocumentBetweenEdits(m_document);
    if (!m_runWaiting.isEmpty()) {
        if (now && !m_runPending && !m_runApplyPending) {
            applyVisibleRuns();
        } else if (!m_runApplyPending) {
            m_runApplyPending = true;
            QMetaObject::invokeMethod(this, &TnrDBWPRichText::applyVisibleRuns, Qt::QueuedConnection);
        }
    }
    if (!m_colouringShown || m_colouringApplyPending)
        return;
    int from = 0;
    int to = 0;
    viewRange(from, to);
    if (from >= m_colouringFrom && to <= m_colouringTo)
        return;
    if (now) {
        applyColouring();
        return;
    }
    m_colouringApplyPending = true;
    QMetaObject::invokeMethod(this, &TnrDBWPRichText::applyColouring, Qt::QueuedConnection);
}

void TnrDBWPRichText::resizeEvent(QResizeEvent *event)
{
    QTextEdit::resizeEvent(event);
    followView();
}

void TnrDBWPRichText::paintEvent(QPaintEvent *event)
{
    QTextEdit::paintEvent(event);
    // The offsets QTextEdit draws the document at.
    const int x = isRightToLeft() ? horizontalScrollBar()->maximum() - horizontalScrollBar()->value()
                                  : horizontalScrollBar()->value();
    const QPoint offset(-x, -verticalScrollBar()->value());
    QPainter painter(viewport());
    painter.translate(offset);
    PaintParagraphDecorations(painter, document(), QRectF(event->rect()).translated(-offset));
    if (!m_spellingMarks || !SpellChecking::instance().marksShown())
        return;
    const SpellDictionary *dictionary = SpellChecking::instance().dictionary();
    if (!dictionary)
        return;
    PaintMisspellings(painter, document(), QRectF(event->rect()).translated(-offset), *dictionary, m_uncheckedWords);
    if (!m_uncheckedWords.isEmpty() && !m_spellCheckPending) {
        m_spellCheckPending = true;
        QTimer::singleShot(0, this, &TnrDBWPRichText::checkUncheckedWords);
    }
}

void TnrDBWPRichText::SetSpellingMarks(bool on)
{
    if (on == m_spellingMarks)
        return;
    m_spellingMarks = on;
    m_uncheckedWords.clear();
    if (on)
        connect(&SpellChecking::instance(), &SpellChecking::spellingChanged, viewport(), qOverload<>(&QWidget::update),
                Qt::UniqueConnection);
    else
        disconnect(&SpellChecking::instance(), &SpellChecking::spellingChanged, viewport(), nullptr);
    viewport()->update();
}

void TnrDBWPRichText::checkUncheckedWords()
{
    m_spellCheckPending = false;
    const SpellDictionary *dictionary = SpellChecking::instance().dictionary();
    if (!dictionary || !m_spellingMarks) {
        m_uncheckedWords.clear();
        return;
    }
    // A slice at a time, so that typing and scrolling never wait for a screenful of new words.
    QElapsedTimer slice;
    slice.start();
    for (auto it = m_uncheckedWords.begin(); it != m_uncheckedWords.end() && slice.elapsed() < 15;)  {
        (void)dictionary->isKnown(*it);   // the answer is kept for the paint
        it = m_uncheckedWords.erase(it);
    }
    if (!m_uncheckedWords.isEmpty()) {
        m_spellCheckPending = true;
        QTimer::singleShot(0, this, &TnrDBWPRichText::checkUncheckedWords);
    }
    viewport()->update();
}
