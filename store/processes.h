#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QUrl;

// Starting outside programs and waiting for them.

inline constexpr int kDefaultRunTimeoutMs = 10 * 60 * 1000;

// Runs program with arguments and waits for its end, at most timeoutMs (a negative value waits
// without limit); the window keeps painting meanwhile but takes no input. Returns the exit code, or
// -1 when the program could not start, crashed or was stopped at the time-out. A program that cannot
// start is reported as "Unable to run " followed by the command line.
int RunAndWait(const QString &program, const QStringList &arguments, int timeoutMs = kDefaultRunTimeoutMs);
// The same, run with folder as its working folder (the program's own when folder is empty). With
// keepGoing, the event loop takes input too (a progress box with Stop keeps it from the windows) and
// keepGoing is asked about ten times a second: false ends the program and returns kRunStopped.
inline constexpr int kRunStopped = -2;
int RunInFolder(const QString &program, const QStringList &arguments, const QString &folder,
                int timeoutMs = kDefaultRunTimeoutMs, const std::function<bool()> &keepGoing = {});

// True when the desktop names a program for addresses of that scheme ("https"): $BROWSER, or the handler
// xdg-mime gives. True also where xdg-mime is missing or does not answer: the desktop's own opener decides.
bool WebBrowserAvailable(const QString &scheme);
// Opens address in the desktop's web browser; false when none can be started (WebBrowserAvailable is asked
// first: the desktop's opener tells a missing browser only on its error output).
bool OpenInBrowser(const QUrl &address);
// Opens a web address for the user through opener (OpenInBrowser when none is given) and says why when it
// does not: "Internet connection forbidden!" under InternetForbidden, else "No web browser could be
// started to open <address>." when opener fails. Returns whether the address was opened.
bool OpenWebAddress(const QUrl &address, const std::function<bool(const QUrl &)> &opener = {});
