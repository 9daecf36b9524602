// The manual: Help > Contents opens the help window at the contents page of the interface language, its
// links lead from page to page and Back returns, a second Contents raises the same window at the contents
// page, and an outside address goes to the desktop's browser. Every page stands in every language, and
// every link between pages reaches a page.

#include "sample_window_fixture.h"

#include "mainwin/forms/help_window.h"
#include "no_browser_desktop.h"
#include "platform/widgets/interface_translation.h"
#include "store/forms/form_state.h"

#include <QDirIterator>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextFragment>

namespace SampleWindow {
namespace {

class HelpWindowScenario : public SampleWindowFixture
{
protected:
    void TearDown() override
    {
        SampleWindowFixture::TearDown();
        InterfaceTranslation::Install(u"en"_s);
        LanguageId = 9;
    }

    HelpWindow *openContents()
    {
        QMenu *help = part<QMenu>(u"Help1"_s);
        Q_EMIT help->aboutToShow();
        QAction *contents = part<QAction>(u"Help2"_s);
        EXPECT_TRUE(contents->isVisible());
        contents->trigger();
        settle();
        const QList<HelpWindow *> windows = m_window->findChildren<HelpWindow *>();
        EXPECT_EQ(windows.size(), 1);
        return windows.value(0);
    }

    // A click on the first link of the shown page that leads to target.
    static bool clickLink(QTextBrowser *browser, const QString &target)
    {
        for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                if (fragment.charFormat().anchorHref() != target)
                    continue;
                QTextCursor cursor(browser->document());
                cursor.setPosition(fragment.position() + 1);
                const QPoint point = browser->cursorRect(cursor).center();
                QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, point);
                settle();
                return true;
            }
        }
        return false;
    }
};

TEST_F(HelpWindowScenario, ContentsOpensTheManualWhoseLinksLeadFromPageToPage)
{
    ScriptedAnswerer answerer;
    openGarden(answerer);
    HelpWindow *help = openContents();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_FALSE(help->isModal());
    EXPECT_EQ(help->windowTitle(), u"Tessera Help"_s);
    QTextBrowser *browser = help->Browser();
    EXPECT_EQ(help->ShownPage(), u":/help/en/index.html"_s);
    EXPECT_EQ(browser->documentTitle(), u"Tessera Help"_s);
    auto *back = help->findChild<QPushButton *>(u"HelpBack"_s);
    EXPECT_FALSE(back->isEnabled());

    ASSERT_TRUE(clickLink(browser, u"project.html"_s));
    EXPECT_EQ(help->ShownPage(), u":/help/en/project.html"_s);
    EXPECT_EQ(browser->documentTitle(), u"The Project menu"_s);
    EXPECT_TRUE(browser->toPlainText().contains(u"Save as..."_s));
    ASSERT_TRUE(clickLink(browser, u"index.html"_s));
    EXPECT_EQ(help->ShownPage(), u":/help/en/index.html"_s);
    back->click();
    EXPECT_EQ(help->ShownPage(), u":/help/en/project.html"_s);
    help->findChild<QPushButton *>(u"HelpForward"_s)->click();
    EXPECT_EQ(help->ShownPage(), u":/help/en/index.html"_s);

    // An outside address leaves the window for the desktop's browser.
    QStringList opened;
    help->testHookOpenUrlsWith([&](const QUrl &url) {
        opened.append(url.toString());
        return true;
    });
    ASSERT_TRUE(clickLink(browser, u"help.html"_s));
    ASSERT_TRUE(clickLink(browser, u"https://www.norvaneresearch.com/"_s));
    EXPECT_EQ(opened, QStringList{u"https://www.norvaneresearch.com/"_s});
    EXPECT_EQ(help->ShownPage(), u":/help/en/help.html"_s);

    // The window stays beside the main window; a second Contents raises it at the contents page.
    EXPECT_TRUE(m_window->isEnabled());
    EXPECT_EQ(openContents(), help);
    EXPECT_EQ(help->ShownPage(), u":/help/en/index.html"_s);
    ASSERT_TRUE(clickLink(browser, u"files.html"_s));
    help->findChild<QPushButton *>(u"HelpHome"_s)->click();
    EXPECT_EQ(help->ShownPage(), u":/help/en/index.html"_s);
    help->close();
    EXPECT_FALSE(help->isVisible());
    EXPECT_EQ(openContents(), help);
    EXPECT_TRUE(help->isVisible());
    // A minimised window comes back.
    help->showMinimized();
    settle();
    ASSERT_TRUE(help->isMinimized());
    EXPECT_EQ(openContents(), help);
    EXPECT_FALSE(help->isMinimized());
}

// Contents shows the manual of the language the Language menu chose, the open window included.
TEST_F(HelpWindowScenario, ContentsFollowsTheInterfaceLanguage)
{
    ScriptedAnswerer answerer;
    openGarden(answerer);
    struct Row
    {
        const char *item;
        QString page;
        QString title;
    };
    const Row rows[] = {
        {"Language_fr", u":/help/fr/index.html"_s, u"Aide de Tessera"_s},
        {"Language_es", u":/help/es/index.html"_s, u"Ayuda de Tessera"_s},
        {"Language_pl", u":/help/pl/index.html"_s, u"Pomoc programu Tessera"_s},
        {"Language_en", u":/help/en/index.html"_s, u"Tessera Help"_s},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.item);
        part<QAction>(QString::fromLatin1(row.item))->trigger();
        settle();
        HelpWindow *help = openContents();
        ASSERT_NE(help, nullptr);
        EXPECT_EQ(help->ShownPage(), row.page);
        EXPECT_EQ(help->Browser()->documentTitle(), row.title);
    }
}

// A switch while the manual is open turns it to the same page in the new language, whose contents
// Home then leads to; the pages of the other language are no longer behind Back.
TEST_F(HelpWindowScenario, AnOpenManualTurnsToTheSamePageInTheNewLanguage)
{
    ScriptedAnswerer answerer;
    openGarden(answerer);
    HelpWindow *help = openContents();
    ASSERT_NE(help, nullptr);
    QTextBrowser *browser = help->Browser();
    ASSERT_TRUE(clickLink(browser, u"project.html"_s));
    ASSERT_EQ(help->ShownPage(), u":/help/en/project.html"_s);

    part<QAction>(u"Language_fr"_s)->trigger();
    settle();
    EXPECT_EQ(help->ShownPage(), u":/help/fr/project.html"_s);
    EXPECT_NE(browser->documentTitle(), u"The Project menu"_s);
    EXPECT_FALSE(help->findChild<QPushButton *>(u"HelpBack"_s)->isEnabled());
    help->findChild<QPushButton *>(u"HelpHome"_s)->click();
    EXPECT_EQ(help->ShownPage(), u":/help/fr/index.html"_s);
    EXPECT_EQ(browser->documentTitle(), u"Aide de Tessera"_s);

    // A closed manual turns too, and Contents opens it in the language of the moment.
    help->close();
    part<QAction>(u"Language_pl"_s)->trigger();
    settle();
    EXPECT_EQ(openContents(), help);
    EXPECT_EQ(help->ShownPage(), u":/help/pl/index.html"_s);
}

// The pages of one language's manual, by file name.
QStringList pagesOf(const QString &language)
{
    QStringList pages;
    for (QDirIterator it(u":/help/"_s + language, {u"*.html"_s}, QDir::Files); it.hasNext();)
        pages.append(QFileInfo(it.next()).fileName());
    pages.sort();
    return pages;
}

TEST(HelpPages, EveryPageStandsInEveryLanguageAndEveryLinkReachesAPage)
{
    const QStringList english = pagesOf(u"en"_s);
    ASSERT_TRUE(english.contains(u"index.html"_s));
    EXPECT_GE(english.size(), 15);
    static const QRegularExpression link(uR"re(href="([^"]*)")re"_s);
    static const QRegularExpression title(u"<title>([^<]+)</title>"_s);
    for (const QString &language : {u"en"_s, u"fr"_s, u"es"_s, u"pl"_s}) {
        SCOPED_TRACE(language.toStdString());
        EXPECT_EQ(pagesOf(language), english);
        int pageLinks = 0;
        for (const QString &page : pagesOf(language)) {
            SCOPED_TRACE(page.toStdString());
            QFile file(u":/help/"_s + language + u'/' + page);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QString html = QString::fromUtf8(file.readAll());
            EXPECT_FALSE(title.match(html).captured(1).trimmed().isEmpty());
            EXPECT_FALSE(html.contains(u"<script"_s, Qt::CaseInsensitive));
            for (auto it = link.globalMatch(html); it.hasNext();) {
                const QUrl target(it.next().captured(1));
                if (!target.scheme().isEmpty()) {
                    EXPECT_EQ(target.scheme(), u"https"_s) << target.toString().toStdString();
                    continue;
                }
                ++pageLinks;
                const QString path = target.path();
                EXPECT_TRUE(QFileInfo::exists(u":/help/"_s + language + u'/' + path)) << path.toStdString();
            }
        }
        // Every page but the contents leads back to it, and the contents to every page.
        EXPECT_GE(pageLinks, 2 * (english.size() - 1));
    }
}


// A web link of the manual on a desktop that can start no browser, and where the program may not go online:
// the user is told so, as by the Help menu's web pages, and the manual stays at its page.
TEST_F(HelpWindowScenario, AWebLinkSaysSoWhenItCannotOpen)
{
    ASSERT_FALSE(QStandardPaths::findExecutable(u"xdg-mime"_s).isEmpty()) << "scripts/install-deps.sh installs xdg-utils";
    ScriptedAnswerer answerer;
    openGarden(answerer);
    HelpWindow *help = openContents();
    ASSERT_NE(help, nullptr);
    QTextBrowser *browser = help->Browser();
    ASSERT_TRUE(clickLink(browser, u"help.html"_s));
    const QString site = u"https://www.norvaneresearch.com/"_s;
    answerer.clear();
    {
        const NoBrowserDesktop desktop;
        ASSERT_TRUE(desktop.isValid());
        ASSERT_TRUE(clickLink(browser, site));
    }
    EXPECT_EQ(answerer.texts(), QStringList{u"No web browser could be started to open %1."_s.arg(site)});
    EXPECT_EQ(help->ShownPage(), u":/help/en/help.html"_s);

    // Under "Internet.no" no browser is asked for.
    answerer.clear();
    const bool forbidden = InternetForbidden;
    const auto restore = qScopeGuard([forbidden] { InternetForbidden = forbidden; });
    InternetForbidden = true;
    QStringList opened;
    help->testHookOpenUrlsWith([&opened](const QUrl &url) {
        opened.append(url.toString());
        return true;
    });
    ASSERT_TRUE(clickLink(browser, site));
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(answerer.texts(), QStringList{u"Internet connection forbidden!"_s});
    help->close();
}

} // namespace
} // namespace SampleWindow
