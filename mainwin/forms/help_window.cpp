// The manual's window: a browser of the help pages with Back, Forward and Home.

#include "mainwin/forms/help_window.h"

#include "store/forms/form_state.h"
#include "store/processes.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QUrl resourceUrl(const QString &path)
{
    return QUrl(path.startsWith(u':') ? u"qrc"_s + path : path);
}

} // namespace

HelpWindow::HelpWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(u"HelpWindow"_s);
    setWindowTitle(tr("Tessera Help"));
    resize(760, 640);
    m_openUrl = &OpenInBrowser;

    m_back = new QPushButton(tr("Back"), this);
    m_back->setObjectName(u"HelpBack"_s);
    m_forward = new QPushButton(tr("Forward"), this);
    m_forward->setObjectName(u"HelpForward"_s);
    m_home = new QPushButton(tr("Home"), this);
    m_home->setObjectName(u"HelpHome"_s);
    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(u"HelpBrowser"_s);
    // Links are followed here: the pages' own links stay in the window, outside addresses leave it.
    m_browser->setOpenLinks(false);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_back);
    buttons->addWidget(m_forward);
    buttons->addWidget(m_home);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(m_browser);

    m_back->setEnabled(false);
    m_forward->setEnabled(false);
    connect(m_back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QPushButton::clicked, m_browser, &QTextBrowser::forward);
    connect(m_home, &QPushButton::clicked, this, [this] { m_browser->setSource(m_homePage); });
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QPushButton::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QPushButton::setEnabled);
    connect(m_browser, &QTextBrowser::anchorClicked, this, &HelpWindow::followLink);
}

void HelpWindow::ShowContents(const QString &home)
{
    m_homePage = resourceUrl(home);
    m_browser->setSource(m_homePage);
    if (!m_placed) {
        m_placed = true;
        RestoreFormState(this);
    }
    // A minimised window comes back as it was before.
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void HelpWindow::FollowLanguage(const QString &home)
{
    if (m_homePage.isEmpty())
        return;
    const QString shown = ShownPage();
    m_homePage = resourceUrl(home);
    // Every language keeps its pages under the same names, in a folder of its own.
    const QString counterpart = QFileInfo(home).path() + u'/' + QFileInfo(shown).fileName();
    m_browser->setSource(QFileInfo::exists(counterpart) ? resourceUrl(counterpart) : m_homePage);
    m_browser->clearHistory();
}

QString HelpWindow::ShownPage() const
{
    const QUrl shown = m_browser->source();
    return shown.scheme() == u"qrc"_s ? u':' + shown.path() : shown.toString();
}

void HelpWindow::followLink(const QUrl &link)
{
    const QUrl target = m_browser->source().resolved(link);
    if (target.scheme() == u"qrc"_s || target.scheme().isEmpty())
        m_browser->setSource(target);
    else
        (void)OpenWebAddress(target, m_openUrl);   // it tells the user why the page did not open
}

void HelpWindow::hideEvent(QHideEvent *event)
{
    SaveFormState(this);
    QWidget::hideEvent(event);
}
