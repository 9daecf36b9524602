#pragma once

#include <QList>
#include <QObject>

class DocumentRuler;
class DocumentToolBar;
class EditorZoom;
class QAction;
class QMenu;
class QWidget;
class TMain;

// What the document pane shows: the document's tool bars, the ruler WPRuler1 and the line-number gutter
// WPGutter1 (it makes both; the window places them), the image view's tool bar and coding bar, the
// Document menu's "Draft mode"/"Page mode" and Zoom of the editor, and the coding bar's pop-up menu
// Codebarpopup's view items.
// The window makes it before its widgets; createViewCommands runs once the menus and the editor exist.
class ViewController : public QObject
{
    Q_OBJECT
public:
    explicit ViewController(TMain &window);

    // Makes the document's tool bars WPToolBar1 (rich text) and WPToolBar2 (plain text) in the document
    // panel parent; a press on WPToolBar2 outside its buttons makes the document pane active and offers
    // the case-id upgrade.
    void createToolBars(QWidget *parent);
    DocumentToolBar *RichTextToolBar() const { return WPToolBar1; }
    DocumentToolBar *PlainTextToolBar() const { return WPToolBar2; }
    // Makes the ruler and the gutter in the document panel parent.
    void createRulerAndGutter(QWidget *parent);
    DocumentRuler *Ruler() const { return WPRuler1; }
    QWidget *Gutter() const { return WPGutter1; }
    // Adds the view items to the Document menu and the coding bar's pop-up menu and binds them.
    void createViewCommands();

    // The document's display zoom in percent; the margin and the line numbers follow.
    void SetZoom(int percent);
    int Zoom() const;
    // Whether the editor shows its text in page layout ("Page mode"); else in "Draft mode".
    bool PageMode() const;
    // The tool bars follow "View Tool Bar" and the kind of document shown.
    void ApplyToolBarVisibility();

private:
    TMain &m_window;
    DocumentToolBar *WPToolBar1 = nullptr;
    DocumentToolBar *WPToolBar2 = nullptr;
    DocumentRuler *WPRuler1 = nullptr;
    QWidget *WPGutter1 = nullptr;
    QAction *ViewToolBar1 = nullptr;
    QAction *ViewRuler1 = nullptr;
    QAction *ViewToolBar2 = nullptr;          // the coding bar's pop-up menu
    QAction *ViewRuler2 = nullptr;
    QAction *ViewCodeBar2 = nullptr;
    QAction *Viewlinenumbers1 = nullptr;
    QMenu *Zoom1 = nullptr;                   // Document > Zoom
    QList<QAction *> ZoomItems;               // 50 % to 200 %, their percentage as data
    QAction *ZOther1 = nullptr;
    EditorZoom *MemoZoom = nullptr;
    QAction *Draftmode1 = nullptr;            // Document: the radio pair of the editor's layout
    QAction *Pagemode1 = nullptr;

    void WPToolBar2MouseDown();
    void ViewToolBarClick();
    void ViewRulerClick();
    void Viewlinenumbers1Click();
    void Viewtoolbar2Click();
    void Viewcodingpanel1Click();
    // "Draft mode": the text wraps at the editor's width; "Page mode": it runs at the width of the printed
    // page. The layout holds for every case and document of the run; the margin follows it.
    void Draftmode1Click();
    void Pagemode1Click();
    void applyLayoutMode(bool pageMode);
    // "Other...": "Zoom level" asks for a whole number.
    void ZOtherClick();
    // The coding bar's pop-up menu shows the view items' states.
    void CodebarpopupPopup();
    QAction *windowItem(const QString &name) const;
};
