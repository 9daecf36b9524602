#pragma once

#include "platform/layout/splitter_geometry.h"

#include <QString>

#include <array>
#include <functional>

// What the main window shows and enables for a given project state, the coder's rights and the view
// settings, and the arithmetic of the three sections of its left column. No widget is involved:
// TMain::ResetView fills a ViewState from what exists, asks these functions and applies the answers.

// What ResetView decides by.
struct ViewState
{
    bool projectOpen = false;            // a project is open (its case table is named)
    bool projectOpening = false;         // a project is being opened right now
    bool projectModified = false;        // the open project holds unsaved changes
    bool packageReadOnly = false;        // the package may not be written: Save is refused
    QString rights;                      // the current coder's rights string, '1' granted
    bool docPanelVisible = true;         // the text document area is shown
    bool imagePanelVisible = false;      // the image document area is shown
    bool richTextDocument = true;        // the document editor saves rich text (not a plain-text memo)
    bool documentReadOnly = false;       // the current document variable is marked read-only, or no document
                                         // is there to edit (no document variable, no case shown)
    bool documentDamaged = false;        // the document shown could not be read whole and is kept unedited
    bool viewCodingBarChecked = true;    // "View Coding Bar"
    bool viewCodePanelChecked = true;    // "View Code Panel"
    bool imageCodingBarChecked = true;   // "View coding bar" of the Image menu
    bool imageToolBarChecked = true;     // "View toolbar" of the Image menu
    bool editorHasToolBar = false;       // the document editor has a tool bar attached
    bool toolBar1Visible = true;         // the rich-text tool bar is shown
    bool toolBar2Visible = false;        // the plain-text tool bar is shown
};

// The tool bar the document editor is to work with.
enum class EditorToolBar { Keep, None, RichText, PlainText };

// The answers of ResetView for one ViewState.
struct ViewDecision
{
    // Menus by project state
    bool analyzeMenu = false;
    bool retrieveMenu = false;
    bool casesMenu = false;
    bool codesMenu = false;
    bool documentMenu = false;
    bool imageMenu = false;
    bool variablesMenu = false;
    bool propertiesEnabled = false;      // "Properties..." and "Users Settings..."
    bool projectCommandsEnabled = false; // Export, Teamwork, "Pack datafile", "Notes...", "Save as..." ...
    bool saveEnabled = false;
    // Case commands: "&Add...", "Delete Cases...", "Add Case...", "Documents/Images..."
    bool caseCommandsVisible = false;
    // Sections of the left column
    bool variableSection = false;        // the variable pane belongs to the column
    bool codeSection = false;            // the code pane belongs to the column
    bool variablesGridEditable = false;
    bool variablesPopup = false;
    // Coding
    bool canCode = false;
    bool canEditCodebook = false;
    bool viewCodingBarVisible = false;
    bool codingBarVisible = false;
    bool imageCodingBarVisible = false;
    bool viewCodePanelVisible = false;
    bool codePanelVisible = false;
    bool contentAnalysisVisible = false;
    // The editor
    bool readOnly = false;
    bool plainToolBarEnabled = false;
    EditorToolBar editorToolBar = EditorToolBar::Keep;
    bool imageToolBarVisible = false;
};

// Returns what the window shows and enables for the state.
ViewDecision DecideView(const ViewState &state);
// True when the rights string grants the right at the 0-based position.
bool RightGranted(const QString &rights, int right);

// Sections of the left column, in the order of their panes.
enum class Section { Cases = 0, Variables = 1, Codes = 2 };
inline constexpr int kSectionCount = 3;

// A pane whose section is closed keeps only its caption: this size.
inline constexpr int kClosedPaneSize = 23;
// A section counts as open when its pane is taller than this.
inline constexpr int kOpenPaneHeight = 27;

// The open flags of the three sections (the check items Record1, Variable2, Code2) and the sizes they
// remember: the Tag of each check item and the Tag of each pane.
struct SectionFlags
{
    std::array<bool, kSectionCount> open{true, true, true};
    std::array<int, kSectionCount> itemTag{};
    std::array<int, kSectionCount> paneTag{};

    bool isOpen(Section section) const { return open[int(section)]; }
    void setOpen(Section section, bool on) { open[int(section)] = on; }
};

// The left column as the layout works on it: which section panes belong to the splitter, in section
// order, with the splitter's own size rules; a pane outside it keeps the size it had.
class LeftColumn
{
public:
    // attached: the sections whose panes are in the splitter, in the splitter's order; detachedSizes:
    // the sizes the other panes keep; minimums: each section pane's own minimum.
    LeftColumn(const SplitterGeometry &geometry, const std::array<bool, kSectionCount> &attached,
               const std::array<int, kSectionCount> &detachedSizes,
               const std::array<int, kSectionCount> &minimums);

    const SplitterGeometry &geometry() const { return m_geometry; }
    int extent() const { return m_geometry.extent(); }
    bool attached(Section section) const { return indexOf(section) >= 0; }
    // The 0-based place of the section's pane in the splitter, -1 outside it.
    int indexOf(Section section) const;
    // The pane's size (its share of the column, its bar included).
    int size(Section section) const;
    // The pane's laid-out height; a pane outside the splitter: its size.
    int height(Section section) const;
    // The splitter's size writer for a pane in it; a pane outside only stores the size.
    void setSize(Section section, int size);
    // Appends the section's pane with the size; the panes before it make room.
    void attach(Section section, int size);
    // Takes the section's pane out; it keeps its size, the others fill its room.
    void detach(Section section);
    // Gives the attached panes these sizes (splitter order) through the size writer.
    void writeSizes(const QList<int> &sizes);
    // The sizes of the attached panes in splitter order, ready to be given to the real panes.
    QList<int> attachedSizes() const;

private:
    SplitterGeometry m_geometry;
    QList<Section> m_order;
    std::array<int, kSectionCount> m_detachedSizes{};
    std::array<int, kSectionCount> m_minimums{};
};

// Gives panes new sizes through a splitter's size writer (setSizeAt moves the boundary after a pane,
// the next pane taking the difference) in an order that does not clamp on the way; sizes add up to
// the extent, the last one follows from the others.
void WritePaneSizes(const QList<int> &sizes, const std::function<int(int)> &sizeAt,
                    const std::function<void(int, int)> &setSizeAt);

// What the arrangement asks the window to do besides sizing the panes.
struct ArrangeResult
{
    bool codebookToLoad = false;   // the code pane joined the column: load the codebook into it
};

// The left-column steps of ResetView: remember the sizes of sections being closed, take the variable
// and code panes out of the column or bring them back by the coder's rights (keeping the pane order),
// size the panes of open and closed sections when a project is open, and finally read the open flags
// back from the pane heights.
ArrangeResult ArrangeLeftColumn(LeftColumn &column, SectionFlags &flags, bool variableRight, bool codeRight,
                                bool projectOpen);

// Reads the open flags from the heights of the panes in the column (a pane taller than 27 is open).
void ReadSectionFlags(const LeftColumn &column, SectionFlags &flags);

// The open/close picture of the cases or variables section: toggles the flag; an opened section
// returns to the size its check item kept and the code pane to the size Code2 kept (each only above
// 23); a closed one keeps its size and the code pane's size in the check items.
void ToggleSection(LeftColumn &column, SectionFlags &flags, Section section);
// The open/close picture of the code section: toggles its flag; when no section is left open the
// variable section opens.
void ToggleCodeSection(SectionFlags &flags);
// The maximise/restore picture: when another section is shown open, this one alone is opened;
// otherwise the others open again. Sections whose pane is not in the column do not count.
void MaximiseSection(const LeftColumn &column, SectionFlags &flags, Section section);
// True when the section is the only one of the column that is open (its picture then offers restore).
bool OnlyOpenSection(const LeftColumn &column, const SectionFlags &flags, Section section);

// After the column changed its height: closed sections go back to their caption size and the open
// ones share the rest in proportion. Nothing changes when no section is open.
void KeepClosedSectionsShut(LeftColumn &column, const SectionFlags &flags);

// The code panel's width until the user sets one: wide enough for the bracket columns and a code's name.
inline constexpr int kCodePanelDefault = 150;

// The pane sizes kept between runs in the program settings.
struct WindowSizes
{
    int codePanel = kCodePanelDefault;   // width of the code panel
    int leftPanel = 200;     // width of the left column
    std::array<int, kSectionCount> pane{};   // sizes of the three panes; 0: a third of the column
};
// The narrowest left column and code panel worth restoring: a stored size below reads as the default.
inline constexpr int kLeftPanelMinimum = 30;
inline constexpr int kCodePanelMinimum = 20;
// Reads a stored width or size: a number not below minimum, else the default (200 for the left column).
int StoredLeftPanelWidth(const QString &text);
int StoredSize(const QString &text, int defaultValue, int minimum = 1);

// The project's pane shares: a percentage of the column height gives a size and back, rounded.
int PaneSizeFromPercent(int percent, int columnHeight);
int PanePercentFromSize(int size, int columnHeight);
