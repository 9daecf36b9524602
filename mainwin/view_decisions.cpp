/*
 * Works out what the main window shows and enables, and the pane arithmetic of its left column, on
 * plain values without touching a widget. DecideView maps a ViewState to its answers and keeps no
 * state. The column functions share a LeftColumn, which pairs the splitter geometry with the
 * sections in it, and SectionFlags, which carry the open flags and remembered sizes from call to
 * call. ArrangeLeftColumn treats the flags as wishes, settles which panes belong and how large
 * they are, then reads the flags back from the heights reached. The toggle and maximise functions
 * change the wishes; KeepClosedSectionsShut repairs the proportions after a height change.
 */
#include "mainwin/view_decisions.h"

#include "platform/rtl/rtl.h"
#include "store/project/rights.h"

#include <algorithm>

// A position outside the string counts as refused, so a short or empty rights string grants
// nothing beyond its end: with "101" right 2 is granted, while rights 1 and 3 are not.
bool RightGranted(const QString &rights, int right)
{
    return right >= 0 && right < rights.size() && rights.at(right) == u'1';
}

ViewDecision DecideView(const ViewState &state)
{
    const auto has = [&state](int right) { return RightGranted(state.rights, right); };
    ViewDecision d;

    // The four main menus, the project commands and saving wait until opening has finished, while
    // the document and image menus and the properties look at projectOpen alone.
    const bool ready = state.projectOpen && !state.projectOpening;
    d.analyzeMenu = ready;
    d.retrieveMenu = ready;
    d.casesMenu = ready;
    d.codesMenu = ready;
    d.documentMenu = state.projectOpen && state.docPanelVisible;
    d.imageMenu = state.projectOpen && state.imagePanelVisible;
    d.propertiesEnabled = state.projectOpen && has(RightAdministrator);
    d.projectCommandsEnabled = ready;
    d.saveEnabled = ready && state.projectModified && !state.packageReadOnly;

    d.caseCommandsVisible = has(RightAddDeleteCases) && has(RightViewVariables);

    d.variableSection = has(RightViewVariables);
    // Reads casesMenu as set above, so that assignment has to stay in front of this one; through
    // it the variables menu waits for the end of opening too.
    d.variablesMenu = d.casesMenu && has(RightAddDeleteVariables) && has(RightViewVariables);
    d.variablesGridEditable = has(RightViewVariables);
    d.variablesPopup = d.variablesMenu;

    d.canCode = state.projectOpen && has(RightCodingFeatures) && has(RightAssignRemoveCodings);
    d.canEditCodebook = d.canCode && has(RightModifyCodebook);

    // Tests the two coding rights directly instead of canCode, so the bar does not depend on an
    // open project.
    d.viewCodingBarVisible = has(RightCodingFeatures) && has(RightAssignRemoveCodings) && state.richTextDocument;
    d.codingBarVisible = d.viewCodingBarVisible && state.viewCodingBarChecked;
    d.imageCodingBarVisible = state.imageCodingBarChecked;

    d.viewCodePanelVisible = has(RightCodingFeatures) && state.richTextDocument;
    // The code panel follows its menu item's check as well: a ResetView must not bring back a panel
    // the user switched off.
    d.codePanelVisible = d.viewCodePanelVisible && state.viewCodePanelChecked;

    d.contentAnalysisVisible = has(RightContentAnalysis) && has(RightViewVariables);

    d.readOnly = !has(RightModifyDocuments) || state.documentReadOnly || state.documentDamaged;
    d.plainToolBarEnabled = !d.readOnly;
    // The first match wins: read-only beats both bars, and the rich-text bar beats the plain one
    // when both are visible. If no branch applies, for instance because the editor already has a
    // tool bar, the answer stays Keep.
    if (d.readOnly)
        d.editorToolBar = EditorToolBar::None;
    else if (!state.editorHasToolBar && state.toolBar1Visible)
        d.editorToolBar = EditorToolBar::RichText;
    else if (!state.editorHasToolBar && state.toolBar2Visible)
        d.editorToolBar = EditorToolBar::PlainText;
    d.imageToolBarVisible = state.imageToolBarChecked;

    d.codeSection = has(RightCodingFeatures);
    return d;
}

// LeftColumn ------------------------------------------------------------------------------------------

LeftColumn::LeftColumn(const SplitterGeometry &geometry, const std::array<bool, kSectionCount> &attached,
                       const std::array<int, kSectionCount> &detachedSizes,
                       const std::array<int, kSectionCount> &minimums)
    : m_geometry(geometry)
    , m_detachedSizes(detachedSizes)
    , m_minimums(minimums)
{
    // Walking the sections in enum order makes the position in m_order equal to the pane index in
    // the splitter. Every lookup below relies on that pairing, so the geometry passed in must list
    // its panes in the same order.
    for (int i = 0; i < kSectionCount; ++i) {
        if (attached[i])
            m_order.append(Section(i));
    }
    // Checks the number of panes; a different order of the panes would pass unnoticed.
    Q_ASSERT(m_order.size() == m_geometry.paneCount());
}

int LeftColumn::indexOf(Section section) const
{
    return int(m_order.indexOf(section));
}

int LeftColumn::size(Section section) const
{
    const int index = indexOf(section);
    return index >= 0 ? m_geometry.paneSize(index) : m_detachedSizes[int(section)];
}

int LeftColumn::height(Section section) const
{
    const int index = indexOf(section);
    if (index < 0)
        return m_detachedSizes[int(section)];
    const QRect rect = m_geometry.paneRects().at(index);
    // The orientation decides which side of the pane rectangle runs along the column: the height
    // for swHorizontal, otherwise the width.
    return m_geometry.orientation() == TOrientation::swHorizontal ? rect.height() : rect.width();
}

void LeftColumn::setSize(Section section, int size)
{
    const int index = indexOf(section);
    // In the splitter the geometry applies its own limits and a neighbour pays for the change; a
    // detached pane has no neighbour, so its size is stored as given and merely kept from going
    // negative.
    if (index >= 0)
        m_geometry.setPaneSize(index, size);
    else
        m_detachedSizes[int(section)] = std::max(size, 0);
}

void LeftColumn::attach(Section section, int size)
{
    // Attaching twice changes nothing, not even the size. The pane joins at the end of both lists,
    // so whoever needs the order Cases, Variables, Codes has to attach in that order.
    if (attached(section))
        return;
    m_geometry.addPane(size, m_minimums[int(section)]);
    m_order.append(section);
}

void LeftColumn::detach(Section section)
{
    const int index = indexOf(section);
    if (index < 0)
        return;
    // The size has to be read before removePane, after which the index no longer stands for this
    // pane. A later attach can ask for this stored size again.
    m_detachedSizes[int(section)] = m_geometry.paneSize(index);
    m_geometry.removePane(index);
    m_order.removeAt(index);
}

void LeftColumn::writeSizes(const QList<int> &sizes)
{
    // The callbacks read and write the live geometry, so WritePaneSizes sees the effect of each
    // earlier move.
    WritePaneSizes(
        sizes, [this](int index) { return m_geometry.paneSize(index); },
        [this](int index, int size) { m_geometry.setPaneSize(index, size); });
}

QList<int> LeftColumn::attachedSizes() const
{
    QList<int> sizes;
    for (int i = 0; i < m_geometry.paneCount(); ++i)
        sizes.append(m_geometry.paneSize(i));
    return sizes;
}

void WritePaneSizes(const QList<int> &sizes, const std::function<int(int)> &sizeAt,
                    const std::function<void(int, int)> &setSizeAt)
{
    // The writer moves the boundary after a pane, taking the difference from the next pane and
    // clamping at both panes' minimums. Boundaries that move up go first, top to bottom, then those
    // that move down, bottom to top: then no boundary is ever pushed against one that has yet to move.
    const int count = int(sizes.size());
    QList<int> current(count);
    for (int i = 0; i < count; ++i)
        current[i] = sizeAt(i);
    // The ends of the panes, as running sums before and after. Going from 100, 100, 100 to 50,
    // 200, 50 gives from 100, 200, 300 and to 50, 250, 300: boundary 0 moves up first, leaving 50,
    // 150, 100, then boundary 1 moves down and leaves 50, 200, 50.
    QList<int> from(count), to(count);
    int a = 0, b = 0;
    for (int i = 0; i < count; ++i) {
        from[i] = a += current.at(i);
        to[i] = b += sizes.at(i);
    }
    // Sums the panes in front afresh, since earlier moves may have changed them; the pane's new
    // size is its target end less that sum.
    const auto move = [&](int i) {
        int before = 0;
        for (int k = 0; k < i; ++k)
            before += sizeAt(k);
        setSizeAt(i, to.at(i) - before);
    };
    // The end of the last pane is the end of the column and cannot move, so both loops leave it
    // out; with no pane or a single one nothing is written.
    for (int i = 0; i < count - 1; ++i) {
        if (to.at(i) < from.at(i))
            move(i);
    }
    for (int i = count - 2; i >= 0; --i) {
        if (to.at(i) > from.at(i))
            move(i);
    }
}

// Arrangement -----------------------------------------------------------------------------------------

namespace {

// A pane outside the column is no candidate for the size rules: its stored size says nothing about
// the column, and giving it room would lend the column nothing.
bool sizeAbove(const LeftColumn &column, Section section, int limit)
{
    return column.attached(section) && column.size(section) > limit;
}

// Handles Cases, Variables and Codes in turn, each step starting from the sizes the previous one
// left. Room passes between neighbouring panes, which is why some sizes are written in several
// moves. The flags are read here and never changed.
void sizePanes(LeftColumn &column, const SectionFlags &flags)
{
    const int whole = column.extent();

    // Cases: an open section squeezed to its caption takes the size it kept; the variable pane lends
    // the room (it is given the size first and gives it up again).
    if (flags.isOpen(Section::Cases)) {
        if (column.attached(Section::Cases) && column.height(Section::Cases) <= kOpenPaneHeight) {
            // A kept size below the caption size, such as the initial 0, cannot reopen the
            // section, so 200 stands in.
            int size = flags.paneTag[int(Section::Cases)];
            if (size < kClosedPaneSize)
                size = 200;
            // Growing Cases takes room from Variables, its neighbour, so Variables first borrows
            // from Codes. With 23, 300 and 400 and a size of 200, limits aside: 23, 500, 200, then
            // 200, 323, 200, then 200, 123, 400. Codes is back at 400 and Variables has paid the
            // 177. If Variables is detached, its two writes cancel out.
            column.setSize(Section::Variables, column.size(Section::Variables) + size);
            column.setSize(Section::Cases, size);
            column.setSize(Section::Variables, column.size(Section::Variables) - size);
        }
    } else if (sizeAbove(column, Section::Cases, kClosedPaneSize)) {
        column.setSize(Section::Cases, kClosedPaneSize);
    }

    // Variables
    if (flags.isOpen(Section::Variables)) {
        // The limit here is 31, above kOpenPaneHeight: a pane of 28 to 31 would read back as open
        // but is still treated as squeezed.
        if (column.attached(Section::Variables) && column.height(Section::Variables) <= 31) {
            column.setSize(Section::Variables, flags.paneTag[int(Section::Variables)]);
            column.setSize(Section::Codes, flags.paneTag[int(Section::Codes)]);
            column.setSize(Section::Variables, 200);
            // Half of a roomy case pane goes to its neighbour, the variable pane: 300 becomes 150
            // and frees 150.
            if (sizeAbove(column, Section::Cases, 69))
                column.setSize(Section::Cases, column.size(Section::Cases) / 2);
        }
    } else if (sizeAbove(column, Section::Variables, kClosedPaneSize)) {
        column.setSize(Section::Variables, kClosedPaneSize);
    }

    // Codes
    if (flags.isOpen(Section::Codes)) {
        if (column.attached(Section::Codes) && column.height(Section::Codes) <= 31) {
            // Variables borders on Codes, so halving it feeds Codes directly. Otherwise the room
            // comes from Cases and travels through Variables: 300, 90, 23 becomes 150, 240, 23 and
            // then 150, 23, 240.
            if (sizeAbove(column, Section::Variables, 92)) {
                column.setSize(Section::Variables, column.size(Section::Variables) / 2);
            } else if (flags.isOpen(Section::Cases) && sizeAbove(column, Section::Cases, 92)) {
                column.setSize(Section::Cases, column.size(Section::Cases) / 2);
                if (sizeAbove(column, Section::Variables, kClosedPaneSize))
                    column.setSize(Section::Variables, kClosedPaneSize);
            }
        }
    } else {
        // A closed code pane gives its room to the nearest open section. Asking for the whole
        // extent is a deliberate excess that the splitter cuts to what the neighbours can spare;
        // for Cases, Variables has to collect the room from Codes first.
        column.setSize(Section::Codes, kClosedPaneSize);
        if (flags.isOpen(Section::Variables)) {
            column.setSize(Section::Variables, whole);
        } else if (flags.isOpen(Section::Cases)) {
            column.setSize(Section::Variables, whole);
            column.setSize(Section::Cases, whole);
        } else {
            column.setSize(Section::Codes, flags.itemTag[int(Section::Codes)]);
            for (const Section section : {Section::Cases, Section::Variables, Section::Codes}) {
                if (sizeAbove(column, section, kClosedPaneSize))
                    column.setSize(section, kClosedPaneSize);
            }
        }
    }
}

} // namespace

// A height of 27 reads as closed and 28 as open. A section outside the column keeps the flag it
// had.
void ReadSectionFlags(const LeftColumn &column, SectionFlags &flags)
{
    for (const Section section : {Section::Cases, Section::Variables, Section::Codes}) {
        if (column.attached(section))
            flags.setOpen(section, column.height(section) > kOpenPaneHeight);
    }
}

ArrangeResult ArrangeLeftColumn(LeftColumn &column, SectionFlags &flags, bool variableRight, bool codeRight,
                                bool projectOpen)
{
    ArrangeResult result;

    // Sections being closed remember the size they had.
    for (const Section section : {Section::Cases, Section::Variables, Section::Codes}) {
        // A closed flag on a pane still taller than 30 means the section is just being closed.
        // This has to run before any pane is moved, or the size that sizePanes reopens it with
        // would be lost.
        if (column.attached(section) && column.height(section) > 30 && !flags.isOpen(section))
            flags.paneTag[int(section)] = column.size(section);
    }

    const int third = column.extent() / 3;
    if (!variableRight) {
        // ReadSectionFlags skips detached sections, so the flag has to be cleared here to stop a
        // missing pane from counting as open.
        flags.setOpen(Section::Variables, false);
        column.detach(Section::Variables);
    } else if (!column.attached(Section::Variables)) {
        // The code pane steps out and back in after the variable pane, so the order stays.
        const bool codesAttached = column.attached(Section::Codes);
        // Detaching stores the code pane's size, which size() then returns for attaching it again.
        // The codebook is not reloaded, as the pane merely steps aside.
        if (codesAttached)
            column.detach(Section::Codes);
        column.attach(Section::Variables, third);
        if (codesAttached)
            column.attach(Section::Codes, column.size(Section::Codes));
    }

    if (!codeRight) {
        column.detach(Section::Codes);
    } else if (!column.attached(Section::Codes)) {
        column.attach(Section::Codes, third);
        result.codebookToLoad = true;
    }

    // Without an open project the panes may join or leave, but the sizing rules and the reading
    // back are skipped.
    if (projectOpen) {
        sizePanes(column, flags);
        ReadSectionFlags(column, flags);
    }
    return result;
}

// Flips the flag and moves sizes between the panes and the item tags. Closing records the sizes
// but does not shrink the pane; that happens in sizePanes. A tag still at 0 is not above 23, so
// opening then writes no size for it.
void ToggleSection(LeftColumn &column, SectionFlags &flags, Section section)
{
    const int index = int(section);
    const int codes = int(Section::Codes);
    flags.open[index] = !flags.open[index];
    if (flags.open[index]) {
        if (flags.itemTag[index] > kClosedPaneSize)
            column.setSize(section, flags.itemTag[index]);
        if (flags.itemTag[codes] > kClosedPaneSize)
            column.setSize(Section::Codes, flags.itemTag[codes]);
    } else {
        flags.itemTag[index] = column.size(section);
        flags.itemTag[codes] = column.size(Section::Codes);
    }
}

void ToggleCodeSection(SectionFlags &flags)
{
    flags.setOpen(Section::Codes, !flags.isOpen(Section::Codes));
    if (!flags.isOpen(Section::Cases) && !flags.isOpen(Section::Variables) && !flags.isOpen(Section::Codes))
        flags.setOpen(Section::Variables, true);
}

namespace {

// A detached section can still carry an open flag, so the flag counts only together with
// membership in the column.
bool shownOpen(const LeftColumn &column, const SectionFlags &flags, Section section)
{
    return column.attached(section) && flags.isOpen(section);
}

} // namespace

// Two passes, because the answer about the other sections must be complete before any flag
// changes. With Cases and Codes open, maximising Codes closes the others; doing it again, with
// none of them open, opens all three.
void MaximiseSection(const LeftColumn &column, SectionFlags &flags, Section section)
{
    bool otherOpen = false;
    for (const Section other : {Section::Cases, Section::Variables, Section::Codes}) {
        if (other != section && shownOpen(column, flags, other))
            otherOpen = true;
    }
    for (const Section other : {Section::Cases, Section::Variables, Section::Codes}) {
        if (other == section)
            flags.setOpen(other, true);
        else
            flags.setOpen(other, !otherOpen);
    }
}

bool OnlyOpenSection(const LeftColumn &column, const SectionFlags &flags, Section section)
{
    if (!shownOpen(column, flags, section))
        return false;
    for (const Section other : {Section::Cases, Section::Variables, Section::Codes}) {
        if (other != section && shownOpen(column, flags, other))
            return false;
    }
    return true;
}

void KeepClosedSectionsShut(LeftColumn &column, const SectionFlags &flags)
{
    const int count = column.geometry().paneCount();
    if (count < 2)
        return;
    QList<Section> sections;
    for (const Section section : {Section::Cases, Section::Variables, Section::Codes}) {
        if (column.attached(section))
            sections.append(section);
    }
    // Puts the sections in splitter order, so that sections.at(i) belongs to pane i in the loops
    // below.
    std::sort(sections.begin(), sections.end(),
              [&column](Section a, Section b) { return column.indexOf(a) < column.indexOf(b); });

    QList<int> target(count);
    int closedTotal = 0;
    qint64 openTotal = 0;
    int openCount = 0;
    bool changed = false;
    for (int i = 0; i < count; ++i) {
        const int size = column.geometry().paneSize(i);
        if (flags.isOpen(sections.at(i))) {
            openTotal += size;
            ++openCount;
            target[i] = size;
        } else {
            // A closed pane already smaller than its caption size is left so and does not count as
            // a change.
            target[i] = std::min(size, kClosedPaneSize);
            closedTotal += target[i];
            changed = changed || target[i] != size;
        }
    }
    // With no open pane nobody could take the freed room, and an open total of 0 would end in a
    // division by zero.
    if (!changed || openCount == 0 || openTotal <= 0)
        return;

    // The open panes share what the closed ones leave, in proportion; the last open one takes the rest.
    const int room = column.extent() - closedTotal;
    int given = 0;
    int lastOpen = -1;
    for (int i = 0; i < count; ++i) {
        if (!flags.isOpen(sections.at(i)))
            continue;
        // The product is formed in 64 bits so it cannot overflow. With a closed pane of 123 and
        // open ones of 200 and 300, the closed one drops to 23, the room is 600, and the open ones
        // get 240 and 360.
        target[i] = int(Round(double(qint64(target[i]) * room) / double(openTotal)));
        given += target[i];
        lastOpen = i;
    }
    // Rounding can leave the shares a little off the room; the last open pane absorbs the
    // difference, so the targets add up to the extent. lastOpen is set, since openCount is not 0.
    target[lastOpen] += room - given;
    // Tests all open panes before anything is written, so the column is either resized completely
    // or not at all.
    for (int i = 0; i < count; ++i) {
        if (flags.isOpen(sections.at(i)) && target[i] < column.geometry().paneMinimum(i))
            return;   // the open panes would fall below their minimums: leave the column as it is
    }
    column.writeSizes(target);
}

// Stored sizes ----------------------------------------------------------------------------------------

int StoredSize(const QString &text, int defaultValue, int minimum)
{
    // Empty text, text that is no whole number and values below the minimum all give the default:
    // "12" with a minimum of 30 reads as the default, "30" as 30.
    bool ok = false;
    const int value = Trim(text).toInt(&ok);
    return ok && value >= minimum ? value : defaultValue;
}

int StoredLeftPanelWidth(const QString &text)
{
    return StoredSize(text, 200, kLeftPanelMinimum);
}

int PaneSizeFromPercent(int percent, int columnHeight)
{
    // 33 percent of 700 gives 231. Because shares are whole percentages, a round trip can shift a
    // size: 240 of 700 is stored as 34 percent and comes back as 238.
    return int(Round(double(percent) * columnHeight / 100.0));
}

int PanePercentFromSize(int size, int columnHeight)
{
    // A column without height has no shares, so the answer is 0 instead of a division by zero.
    return columnHeight > 0 ? int(Round(double(size) / columnHeight * 100.0)) : 0;
}
