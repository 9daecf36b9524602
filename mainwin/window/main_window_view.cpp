// TMain: what the document pane shows: the tool bars, the ruler, the line-number gutter, the image view's
// tool bar and coding bar, and the zoom of the document and of the image view. The document's zoom is for
// the screen only: the stored formats stay, and the code-mark margin and the line numbers follow the text.

#include "mainwin/window/main_window.h"
#include "mainwin/window/pictures_controller.h"

#include "mainwin/window/coding_controller.h"
#include "mainwin/window/document_controller.h"
#include "mainwin/edit_menu_rules.h"
#include "mainwin/forms/layout_widgets.h"
#include "platform/richtext/editor/editor_zoom.h"
#include "platform/richtext/editor/line_number_gutter.h"
#include "platform/richtext/editor/rich_text_editor.h"
#include "store/message_boxes.h"
#include "store/user_prompt.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QFrame>
#include <QMenu>
#include <QToolBar>

using namespace Qt::StringLiterals;

// Makes the menu items that govern the document pane and carries out their commands: tool bars,
// ruler, line numbers, the image view's bars and the zoom. The check marks of the items are the
// state; the click handlers read them, show or hide the widgets, and for changes around the text
// tell the coding controller that its layout is out of date. MemoZoom holds the zoom, and its
// signal hands the new scale to the gutter and the ruler. The menus, the ruler, the image items
// and the document editor must exist before createViewCommands runs.
void TMain::createViewCommands()
{
    const auto checkItem = [this](QMenu *menu, const QString &name, const QString &text, bool checked) {
        // The check mark is set before a command is bound to the item, so building the menus runs
        // no handler.
        QAction *action = addMenuAction(menu, name, text);
        action->setCheckable(true);
        action->setChecked(checked);
        return action;
    };
    // Beside "View Coding Bar" and "View Code Panel".
    QAction *before = Viewcodebar1;
    ViewToolBar1 = checkItem(EditMenu, u"ViewToolBar1"_s, tr("View Tool Bar"), true);
    ViewRuler1 = checkItem(EditMenu, u"ViewRuler1"_s, tr("View Ruler"), true);
    Viewlinenumbers1 = checkItem(EditMenu, u"Viewlinenumbers1"_s, tr("View Line Numbers"), false);
    for (QAction *item : {ViewToolBar1, ViewRuler1, Viewlinenumbers1}) {
        // addMenuAction has already placed the item in the menu, so it is taken out and put back
        // before the anchor. Inserting before the same anchor each time keeps the order tool bar,
        // ruler, line numbers.
        EditMenu->removeAction(item);
        EditMenu->insertAction(before, item);
    }
    BindCommand(ViewToolBar1, &TMain::ViewToolBarClick);
    BindCommand(ViewRuler1, &TMain::ViewRulerClick);
    // Their twins in the coding bar's pop-up menu, beside "View Code Bar".
    ViewToolBar2 = checkItem(Codebarpopup, u"ViewToolBar2"_s, tr("View Tool Bar"), true);
    ViewRuler2 = checkItem(Codebarpopup, u"ViewRuler2"_s, tr("View Ruler"), true);
    // The handler reads ViewToolBar1 alone, so the twin's check mark is copied there before the
    // handler is called.
    BindCommand(ViewToolBar2, [this] {
        ViewToolBar1->setChecked(ViewToolBar2->isChecked());
        ViewToolBarClick();
    });
    BindCommand(ViewRuler2, [this] {
        ViewRuler1->setChecked(ViewRuler2->isChecked());
        ViewRulerClick();
    });
    BindCommand(Viewlinenumbers1, &TMain::Viewlinenumbers1Click);

    Zoom1 = EditMenu->addMenu(tr("Zoom"));
    Zoom1->setObjectName(u"Zoom1"_s);
    // An action group is exclusive by default in Qt, so choosing one percentage takes the tick off
    // the one before.
    auto *zoomGroup = new QActionGroup(this);
    for (const int percent : {50, 75, 100, 125, 150, 200}) {
        // For 125 this makes an item named Zoom125 with the text "125 %"; the number is also kept
        // as data, which SetZoom compares later.
        QAction *item = checkItem(Zoom1, u"Zoom%1"_s.arg(percent), u"%1 %"_s.arg(percent), percent == 100);
        item->setData(percent);
        zoomGroup->addAction(item);
        BindCommand(item, [this, percent] { SetZoom(percent); });
        ZoomItems.append(item);
    }
    Zoom1->addSeparator();
    ZOther1 = addMenuAction(Zoom1, u"ZOther1"_s, tr("Other..."));
    BindCommand(ZOther1, &TMain::ZOtherClick);

    // The gutter and the zoom of the editor.
    auto *gutter = qobject_cast<LineNumberGutter *>(WPGutter1);
    // If WPGutter1 is not a LineNumberGutter the cast gives null; the zoom then still works and
    // just the ruler follows it.
    if (gutter)
        gutter->setEditor(Document().TheMemo());
    MemoZoom = new EditorZoom(Document().TheMemo());
    connect(MemoZoom, &EditorZoom::zoomChanged, this, [this, gutter] {
        if (gutter)
            gutter->setScale(MemoZoom->scale());
        WPRuler1->setScale(MemoZoom->scale());
    });

    // Image
    BindCommand(Viewtoolbar2, &TMain::Viewtoolbar2Click);
    BindCommand(Viewcodingpanel1, &TMain::Viewcodingpanel1Click);
}

// Works out every bar from the current state, so it can be called after any change. A shown RTF
// document gets WPToolBar1 and any other format WPToolBar2, never both; with the document panel
// hidden or the item unticked, neither shows.
void TMain::ApplyToolBarVisibility()
{
    const bool shown = ViewToolBar1 && ViewToolBar1->isChecked();
    const bool document = !DocPanel->isHidden();
    const bool richText = Document().TheMemo()->saveFormat() == DocumentFormat::Rtf;
    WPToolBar1->setVisible(shown && document && richText);
    WPToolBar2->setVisible(shown && document && !richText);
    // The image view's bars follow their own two items and do not depend on the document's tool
    // bar setting.
    Pictures().ShowBars(Viewtoolbar2->isChecked(), Viewcodingpanel1->isChecked());
}

void TMain::ViewToolBarClick()
{
    ApplyToolBarVisibility();
    // A tool bar that comes or goes shifts the text, so the code-mark margin has to be laid out
    // again.
    Coding().SetLayoutChanged();
}

void TMain::ViewRulerClick()
{
    WPRuler1->setVisible(ViewRuler1->isChecked());
    Coding().SetLayoutChanged();
}

void TMain::Viewlinenumbers1Click()
{
    WPGutter1->setVisible(Viewlinenumbers1->isChecked());
    Coding().SetLayoutChanged();
}

void TMain::Viewtoolbar2Click()
{
    ApplyToolBarVisibility();
}

void TMain::Viewcodingpanel1Click()
{
    ApplyToolBarVisibility();
}

int TMain::Zoom() const
{
    // Before createViewCommands has made the zoom object the document counts as unscaled.
    return MemoZoom ? MemoZoom->zoom() : 100;
}

void TMain::SetZoom(int percent)
{
    if (!MemoZoom)
        return;
    MemoZoom->setZoom(percent);
    // The items are compared with the requested percentage, so a value such as 110, which has no
    // item, leaves none of them ticked.
    for (QAction *item : std::as_const(ZoomItems))
        item->setChecked(item->data().toInt() == percent);
    // Pending layout work runs now, so the marks below are measured against the zoomed text. User
    // input stays queued, which keeps a click from starting another command halfway through.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    Coding().SetLayoutChanged();
    Coding().RefreshMarks(this, true);
}

void TMain::ZOtherClick()
{
    // The prompt opens with the present zoom and the variable then takes the answer; cancelling
    // changes nothing.
    QString text = QString::number(Zoom());
    if (!PromptInput(tr("Zoom level"), tr("Zoom: "), text))
        return;
    const std::optional<int> percent = ZoomFromText(text);
    if (!percent) {
        ShowInfo(tr("Invalid number"));
        return;
    }
    SetZoom(*percent);
}
