#pragma once

#include <QString>
#include <QUrl>
#include <QWidget>

#include <functional>

class QPushButton;
class QTextBrowser;

// The program's manual (Help > Contents): its pages, kept as resources under ":/help/<language>/", in a
// window of its own beside the main window, with Back, Forward and Home. Links between the pages stay in
// the window; a link to an outside address opens in the desktop's browser, as the Help menu's web pages do
// (OpenWebAddress: a box says when the program may not go online or no browser can be started). The window
// keeps its size in the program settings.
class HelpWindow : public QWidget
{
    Q_OBJECT
public:
    explicit HelpWindow(QWidget *parent);

    // Shows the window (raised, when it is open already) at home, a resource path such as
    // ":/help/en/index.html", which Home goes back to from then on.
    void ShowContents(const QString &home);
    // The interface language changed: home becomes that language's first page, and the page shown is
    // replaced by the same page in that language (home when it has none). The window is not raised.
    void FollowLanguage(const QString &home);

    QTextBrowser *Browser() const { return m_browser; }
    // The page shown, as a resource path (":/help/en/index.html").
    QString ShownPage() const;
    // Test hook: outside addresses go to opener in place of the desktop's browser.
    void testHookOpenUrlsWith(std::function<bool(const QUrl &)> opener) { m_openUrl = std::move(opener); }

protected:
    void hideEvent(QHideEvent *event) override;

private:
    QTextBrowser *m_browser = nullptr;
    QPushButton *m_back = nullptr;
    QPushButton *m_forward = nullptr;
    QPushButton *m_home = nullptr;
    QUrl m_homePage;
    bool m_placed = false;
    std::function<bool(const QUrl &)> m_openUrl;

    void followLink(const QUrl &link);
};
