#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class HelpWindow;
class QAction;
class QListWidget;
class QMenu;
class QPoint;
class QUrl;
class TMain;
struct CodeTreeEntry;
enum class WebPage;

// The commands of the main window that open another window or a web page: the case and code filters,
// the text and coding retrievals ("Retrieve Segments..." of the code tree included), the comment list,
// the coding frequency, the chart and the coding overview of the shown document, the notes window, the
// manual, the web pages of the Help menu and the About box; the Retrieve and Analyze menus' states; and the
// "Select all"/"Clear all" pop-up menu the check lists of several dialogs share.
// The window makes it before its widgets and calls createLaunchCommands once its menus exist.
class LaunchersController : public QObject
{
    Q_OBJECT
public:
    explicit LaunchersController(TMain &window);

    // Adds the launchers to the window's menus and binds them; the notes window is made for the run.
    void createLaunchCommands();

    // The web commands: "Internet connection forbidden!" under InternetForbidden, else the page opens; a
    // message says when no browser can be started.
    void OpenWebPage(WebPage page);
    // Pops the shared "Select all"/"Clear all" menu up for a check list of any dialog.
    void PopupSelectList(QListWidget *list, const QPoint &globalPoint);
    // "Chart..." of the shown document, as the command runs it.
    void ShowDocumentChart();
    // The interface language changed: an open manual turns to the same page in the new language.
    void FollowLanguage();
    // Test hook: web pages go to opener in place of the desktop's browser, which a test run must not start.
    void testHookOpenUrlsWith(std::function<bool(const QUrl &)> opener) { OpenUrl = std::move(opener); }

    QAction *CodeRetrievalItem() const { return CodeRetrieval1; }
    QAction *RetrieveSegmentsItem() const { return Retrieve1; }
    // "Coding Overview" and "Document Overview" are checked while the document portrait shows.
    void CheckOverviewItems(bool checked);

private:
    TMain &m_window;
    // The web page commands open pages through this; tests replace it.
    std::function<bool(const QUrl &)> OpenUrl;
    QAction *Filter1 = nullptr;
    QAction *Codefilter1 = nullptr;
    QAction *FilterCases2 = nullptr;
    QAction *Textretrieval1 = nullptr;
    QAction *CodeRetrieval1 = nullptr;
    QAction *Retrieve1 = nullptr;   // CodePopup: "Retrieve Segments..."
    QAction *Listcomments1 = nullptr;
    QAction *Overview1 = nullptr;
    QAction *DocumentOverview1 = nullptr;   // the twin of Overview1
    QAction *List1 = nullptr;
    QAction *ChartDoc1 = nullptr;
    QAction *Help2 = nullptr;
    QAction *HomePage1 = nullptr;
    QAction *MakerHomePage1 = nullptr;
    QAction *Whatsnewinv301 = nullptr;
    QAction *WebUpdate2 = nullptr;
    QAction *About1 = nullptr;
    QMenu *SelectListPopup = nullptr;
    QAction *Selectall1 = nullptr;
    QAction *Clearall1 = nullptr;
    QPointer<QListWidget> m_selectListTarget;
    QPointer<HelpWindow> m_help;   // the manual, made at the first Contents

    // Menu-opening handlers: each decides its launchers' states afresh (mainwin/menu_decisions.h).
    void RetrievalMenuClick();
    void AnalyzeMenuClick();
    // The filters' states in the Cases menu and the case list's pop-up menu.
    void FilterItemsPopup();
    // Shows the notes window without waiting for it.
    void Notepad1Click();
    // "&Filter..." and "Filter Cases...": the case filter dialog; the case list is rebuilt under what it
    // applied or took away.
    void FilterCmdClick();
    // "Code Filter...": the code filter dialog, made for the one use.
    void Codefilter1Click();
    void Textretrieval1Click();
    void CodeRetrievalClick();
    void Listcomments1Click();
    // "Coding Overview" or "Document Overview" (item): shows or hides the document portrait beside the
    // document as the item's check says; both items follow.
    void Overview1Click(const QAction *item);
    void List1Click();
    // "Chart...": the chart of the shown document's codes.
    void ChartDoc1Click();
    // "Retrieve Segments..." on the item at selected of the code tree's items (in tree order).
    void Retrieve1Click(const QList<CodeTreeEntry> &items, int selected);
    // Runs a coding retrieval of codes ("[a;b]") at once; no documents keeps the dialog's choice.
    void FastRetrieve(const QString &codes, const QStringList &documents);
    void LendChartRetrieval();
    // "&About...": the splash as the About box, with the maker's web site.
    // Help > Contents: the manual of the interface language in the help window.
    void Help2Click();
    void About1Click();
    void Selectall1Click();
    void Clearall1Click();
};
