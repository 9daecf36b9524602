#pragma once

#include "mainwin/view_decisions.h"

#include <QObject>

#include <array>
#include <utility>

class QAction;
class QMenu;
class QToolButton;
class QWidget;
class SectionCaption;
class TMain;
class TPane;
class TSplitterWnd;

// The left column of the main window: its three sections — cases, variables, codes — each a pane (Pane1,
// Pane2, Pane3) with its caption (CaptionCase, CaptionVariable, CaptionCode) and the pictures that open or
// close it (RecImage, VarImage, CodeImage) and maximise or restore it (MaxRec, MaxVar, MaxCode), in the splitter
// LeftPanel; the sections' open flags (Record1, Variable2, Code2), "Hide Code Panel" and "Hide Variable Panel",
// and the project's pane shares. The window makes it before its widgets; createLeftColumn builds the column
// round the case list, the variables grid and the code tree, and ResetView arranges it through ArrangeColumn.
class PanesController : public QObject
{
    Q_OBJECT
public:
    explicit PanesController(TMain &window);

    // Makes the column, its sections and their commands; the window places the column returned.
    QWidget *createLeftColumn();
    TSplitterWnd *Column() const { return LeftPanel; }
    SectionCaption *Caption(Section section) const;
    // The sections' sizes in the column, cases first.
    std::array<int, kSectionCount> PaneSizes() const;

    // Brings the column into line with the decision of ResetView; a code section shown again shows the codebook.
    void ArrangeColumn(const ViewState &state, const ViewDecision &decision);
    // The maximise pictures and the open/close pictures follow the column as it now is.
    void UpdatePictures();
    // Each section's open/close picture shows "up" when its pane is open, else "down".
    void ResetGraphics();
    // Gives the column width and its pane sizes kept in the program settings ("Pane 1", "Pane 2").
    void ResizeColumn(int width);
    void ReadPaneSizes();
    // The open flags and remembered sizes of the three sections.
    SectionFlags Sections() const;
    // The project's pane shares: the case and variable panes as whole percentages of the column height.
    void SetPaneShares(int casePercent, int variablePercent);
    std::pair<int, int> PaneShares() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TMain &m_window;
    TSplitterWnd *LeftPanel = nullptr;
    TPane *Pane1 = nullptr;
    TPane *Pane2 = nullptr;
    TPane *Pane3 = nullptr;
    SectionCaption *CaptionCase = nullptr;
    SectionCaption *CaptionVariable = nullptr;
    SectionCaption *CaptionCode = nullptr;
    QToolButton *RecImage = nullptr;
    QToolButton *MaxRec = nullptr;
    QToolButton *VarImage = nullptr;
    QToolButton *MaxVar = nullptr;
    QToolButton *CodeImage = nullptr;
    QToolButton *MaxCode = nullptr;
    // The open flags of the three sections: check items of a menu that is never shown.
    QMenu *Garbage1 = nullptr;
    QAction *Record1 = nullptr;
    QAction *Variable2 = nullptr;
    QAction *Code2 = nullptr;
    QAction *Hidecode1 = nullptr;
    QAction *Hidepanel1 = nullptr;
    SectionFlags m_sectionTags;      // the remembered sizes; the open flags live in the check items

    void createSectionFlags();
    TPane *paneOf(Section section) const;
    LeftColumn currentLeftColumn() const;
    void applyLeftColumn(const LeftColumn &column);
    void storeSections(const SectionFlags &flags);
    // Maximises section in the left column, as its maximise button asks.
    void maximise(Section section, QObject *button);
    void syncLeftColumnHeight();
    void stretchVariableGrid();
    void LeftPanelPaneResize();
    void LeftPanelResize();
    void RecImageClick();
    void VarImageClick();
    void Code2Click();
    void MaxRecClick();
    void MaxVarClick();
    void MaxCodeClick();
    void Hidecode1Click();
    void Hidepanel1Click();
    void CaptionCaseResize();
};
