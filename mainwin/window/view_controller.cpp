// ViewController: what the document pane shows: the tool bars, the ruler, the line-number gutter, the image view's
// tool bar and coding bar, and the zoom of the document and of the image view. The document's zoom is for
// the screen only: the stored formats stay, and the code-mark margin and the line numbers follow the text.

#include "mainwin/window/view_controller.h"

#include "mainwin/window/main_window.h"
#include "mainwin/window/pictures_controller.h"

#include "mainwin/window/coding_controller.h"
#include "mainwin/window/project_controller.h"
#include "mainwin/window/document_controller.h"
#include "mainwin/edit_menu_rules.h"
#include "mainwin/forms/layout_widgets.h"
#include "platform/richtext/editor/editor_zoom.h"
#include "platform/richtext/editor/line_number_gutter.h"
#include "platform/richtext/editor/rich_text_editor.h"
#include "store/message_boxes.h"
#include "store/project/project_state.h"
#include "store/user_prompt.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QFrame>
#include <QMenu>
#include <QToolBar>

using namespace Qt::StringLiterals;

ViewController::ViewController(TMain &window)
    : QObject(&window)
    , m_window(window)
{
}

// Finds an action anywhere in the window by its object name and gives null if there is none.
// ApplyToolBarVisibility and CodebarpopupPopup use the result directly, so the items they name
// must exist before they run.
QAction *ViewController::windowItem(const QString &name) const
{
    return m_window.findChild<QAction *>(name);
}

void ViewController::createToolBars(QWidget *parent)
{
    WPToolBar1 = new DocumentToolBar(u"WPToolBar1"_s, DocumentToolBar::Kind::RichText, parent);
    WPToolBar2 = new DocumentToolBar(u"WPToolBar2"_s, DocumentToolBar::Kind::PlainText, parent);
    // Starts disabled and out of sight. ApplyToolBarVisibility later decides whether it shows but
    // leaves the enabled state alone.
    WPToolBar2->setEnabled(false);
    WPToolBar2->hide();
    connect(WPToolBar2, &DocumentToolBar::emptyAreaPressed, this, &ViewController::WPToolBar2MouseDown);
}

void ViewController::WPToolBar2MouseDown()
{
    // The pane changes even when the upgrade is not offered or the user declines it.
    m_window.SetActivePane(4);
    // The case-id upgrade gives every case a new id: nothing happens before the user agrees.
    QAction *upgrade = windowItem(u"UpgradeProject1"_s);
    // The question appears only if a yes can lead to something: a settings file is set and the
    // upgrade item has a command bound to it.
    if (SettingsFile.isEmpty() || !upgrade || !m_window.IsCommandBound(upgrade))
        return;
    if (AskYesNo(tr("Give every case of this project a new case id?")))
        upgrade->trigger();
}

void ViewController::createRulerAndGutter(QWidget *parent)
{
    WPRuler1 = new DocumentRuler(parent);
    WPRuler1->setObjectName(u"WPRuler1"_s);
    WPGutter1 = new LineNumberGutter(parent);
    WPGutter1->setObjectName(u"WPGutter1"_s);
    // Matches "View Line Numbers", which createViewCommands makes unchecked.
    WPGutter1->hide();
}

// Besides the menus and the editor it needs the ruler and the gutter, so createRulerAndGutter has
// to run first.
void ViewController::createViewCommands()
{
    QMenu *editMenu = m_window.Menu(TopMenu::Document);
    auto *codebarpopup = m_window.findChild<QMenu *>(u"Codebarpopup"_s);
    // The check mark is set before a command is bound to the item, so building the menus runs no
    // handler.
    const auto checkItem = [this](QMenu *menu, const QString &name, const QString &text, bool checked) {
        QAction *action = m_window.addMenuAction(menu, name, text);
        action->setCheckable(true);
        action->setChecked(checked);
        return action;
    };
    // Beside "View Coding Bar" and "View Code Panel".
    QAction *before = windowItem(u"Viewcodebar1"_s);
    ViewToolBar1 = checkItem(editMenu, u"ViewToolBar1"_s, tr("View Tool Bar"), true);
    ViewRuler1 = checkItem(editMenu, u"ViewRuler1"_s, tr("View Ruler"), true);
    Viewlinenumbers1 = checkItem(editMenu, u"Viewlinenumbers1"_s, tr("View Line Numbers"), false);
    // Taking each item out and putting it before "View Coding Bar" in turn keeps the order of this
    // list: tool bar, ruler, line numbers.
    for (QAction *item : {ViewToolBar1, ViewRuler1, Viewlinenumbers1}) {
        editMenu->removeAction(item);
        editMenu->insertAction(before, item);
    }
    m_window.BindCommand(ViewToolBar1, [this] { ViewToolBarClick(); });
    m_window.BindCommand(ViewRuler1, [this] { ViewRulerClick(); });
    // Their twins in the coding bar's pop-up menu, beside "View Code Bar".
    ViewToolBar2 = checkItem(codebarpopup, u"ViewToolBar2"_s, tr("View Tool Bar"), true);
    ViewRuler2 = checkItem(codebarpopup, u"ViewRuler2"_s, tr("View Ruler"), true);
    // The twin only passes its state on to ViewToolBar1, the one item ApplyToolBarVisibility
    // reads, and then runs the same handler. The other direction is covered by CodebarpopupPopup,
    // which refreshes the twins whenever the menu opens.
    m_window.BindCommand(ViewToolBar2, [this] {
        ViewToolBar1->setChecked(ViewToolBar2->isChecked());
        ViewToolBarClick();
    });
    m_window.BindCommand(ViewRuler2, [this] {
        ViewRuler1->setChecked(ViewRuler2->isChecked());
        ViewRulerClick();
    });
    m_window.BindCommand(Viewlinenumbers1, [this] { Viewlinenumbers1Click(); });
    ViewCodeBar2 = m_window.addMenuAction(codebarpopup, u"ViewCodeBar2"_s, tr("View Code Bar"));
    ViewCodeBar2->setCheckable(true);
    m_window.BindCommand(ViewCodeBar2, [this] {
        windowItem(u"Viewcodebar1"_s)->setChecked(ViewCodeBar2->isChecked());
        m_window.Viewcodebar1Click();
    });
    connect(codebarpopup, &QMenu::aboutToShow, this, &ViewController::CodebarpopupPopup);

    // The editor's layout, before the zoom.
    Draftmode1 = checkItem(editMenu, u"Draftmode1"_s, tr("Draft mode"), true);
    Pagemode1 = checkItem(editMenu, u"Pagemode1"_s, tr("Page mode"), false);
    // An action group is exclusive by default, so checking one of the two layouts unchecks the
    // other.
    auto *layoutGroup = new QActionGroup(&m_window);
    layoutGroup->addAction(Draftmode1);
    layoutGroup->addAction(Pagemode1);
    m_window.BindCommand(Draftmode1, [this] { Draftmode1Click(); });
    m_window.BindCommand(Pagemode1, [this] { Pagemode1Click(); });

    Zoom1 = editMenu->addMenu(tr("Zoom"));
    Zoom1->setObjectName(u"Zoom1"_s);
    auto *zoomGroup = new QActionGroup(&m_window);
    // Each item carries its percentage twice: as a captured copy for its command, and as data by
    // which SetZoom finds the item to check. The item for 100 starts checked, the same value Zoom
    // gives while no EditorZoom exists.
    for (const int percent : {50, 75, 100, 125, 150, 200}) {
        QAction *item = checkItem(Zoom1, u"Zoom%1"_s.arg(percent), u"%1 %"_s.arg(percent), percent == 100);
        item->setData(percent);
        zoomGroup->addAction(item);
        m_window.BindCommand(item, [this, percent] { SetZoom(percent); });
        ZoomItems.append(item);
    }
    Zoom1->addSeparator();
    ZOther1 = m_window.addMenuAction(Zoom1, u"ZOther1"_s, tr("Other..."));
    m_window.BindCommand(ZOther1, [this] { ZOtherClick(); });

    // The gutter and the zoom of the editor.
    auto *gutter = qobject_cast<LineNumberGutter *>(WPGutter1);
    if (gutter)
        gutter->setEditor(m_window.Document().TheMemo());
    MemoZoom = new EditorZoom(m_window.Document().TheMemo());
    // The gutter and the ruler follow the signal and not SetZoom, so they keep step with a zoom
    // that reaches MemoZoom another way.
    connect(MemoZoom, &EditorZoom::zoomChanged, this, [this, gutter] {
        if (gutter)
            gutter->setScale(MemoZoom->scale());
        WPRuler1->setScale(MemoZoom->scale());
    });

    // Image
    m_window.BindCommand(windowItem(u"Viewtoolbar2"_s), [this] { Viewtoolbar2Click(); });
    m_window.BindCommand(windowItem(u"Viewcodingpanel1"_s), [this] { Viewcodingpanel1Click(); });
}

// Shows at most one of the two document bars: WPToolBar1 if the editor's format is Rtf, WPToolBar2
// for any other, and neither while the document panel is hidden or "View Tool Bar" is off.
void ViewController::ApplyToolBarVisibility()
{
    const bool shown = ViewToolBar1 && ViewToolBar1->isChecked();
    // isHidden tells only whether the panel itself was hidden, so the answer also holds while the
    // main window is not on the screen yet; isVisible would be false then.
    const bool document = !m_window.DocumentPanel()->isHidden();
    const bool richText = m_window.Document().TheMemo()->saveFormat() == DocumentFormat::Rtf;
    WPToolBar1->setVisible(shown && document && richText);
    WPToolBar2->setVisible(shown && document && !richText);
    // The image view's bars depend on their own two items alone, not on the document shown.
    m_window.Pictures().ShowBars(windowItem(u"Viewtoolbar2"_s)->isChecked(), windowItem(u"Viewcodingpanel1"_s)->isChecked());
}

void ViewController::ViewToolBarClick()
{
    ApplyToolBarVisibility();
    // A bar that comes or goes moves the text in the pane, so the code marks beside it have to be
    // placed again.
    m_window.Coding().SetLayoutChanged();
}

void ViewController::ViewRulerClick()
{
    WPRuler1->setVisible(ViewRuler1->isChecked());
    m_window.Coding().SetLayoutChanged();
}

void ViewController::Viewlinenumbers1Click()
{
    WPGutter1->setVisible(Viewlinenumbers1->isChecked());
    m_window.Coding().SetLayoutChanged();
}

void ViewController::Viewtoolbar2Click()
{
    ApplyToolBarVisibility();
}

void ViewController::Viewcodingpanel1Click()
{
    ApplyToolBarVisibility();
}

int ViewController::Zoom() const
{
    // Before createViewCommands has made MemoZoom the document counts as unscaled.
    return MemoZoom ? MemoZoom->zoom() : 100;
}

void ViewController::SetZoom(int percent)
{
    if (!MemoZoom)
        return;
    MemoZoom->setZoom(percent);
    // A value from "Other..." such as 110 matches no item and leaves them all unchecked.
    for (QAction *item : std::as_const(ZoomItems))
        item->setChecked(item->data().toInt() == percent);
    // Lets the editor take in the new scale before RefreshMarks places marks by the text's
    // position. User input waits, so no second command can start halfway through.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    m_window.Coding().SetLayoutChanged();
    m_window.Coding().RefreshMarks(&m_window, true);
}

bool ViewController::PageMode() const
{
    return m_window.Document().TheMemo()->pageLayout();
}

void ViewController::Draftmode1Click()
{
    // Checking the item here keeps the radio pair right even if the handler is reached without a
    // click on it.
    Draftmode1->setChecked(true);
    applyLayoutMode(false);
}

void ViewController::Pagemode1Click()
{
    Pagemode1->setChecked(true);
    applyLayoutMode(true);
}

void ViewController::applyLayoutMode(bool pageMode)
{
    m_window.Document().TheMemo()->SetPageLayout(pageMode);
    // The text's lines moved: the margin places its marks again, and the overview is drawn anew.
    m_window.Coding().SetLayoutChanged();
    m_window.Coding().RefreshMarks(&m_window, true);
}

void ViewController::ZOtherClick()
{
    // The prompt opens with the current zoom, and cancelling it changes nothing.
    QString text = QString::number(Zoom());
    if (!PromptInput(tr("Zoom level"), tr("Zoom: "), text))
        return;
    // Text that gives no number is told to the user and leaves the zoom as it is; a number goes on
    // to SetZoom without a range test here.
    const std::optional<int> percent = ZoomFromText(text);
    if (!percent) {
        ShowInfo(tr("Invalid number"));
        return;
    }
    SetZoom(*percent);
}

// Runs each time before the pop-up menu shows, since the same settings can be changed from the
// Document menu meanwhile. Setting a check mark does not trigger an action, so no command runs.
void ViewController::CodebarpopupPopup()
{
    m_window.Project().SaveModifications();
    ViewCodeBar2->setChecked(windowItem(u"Viewcodebar1"_s)->isChecked());
    if (ViewToolBar2 && ViewRuler2) {
        ViewToolBar2->setChecked(ViewToolBar1->isChecked());
        ViewRuler2->setChecked(ViewRuler1->isChecked());
    }
}
