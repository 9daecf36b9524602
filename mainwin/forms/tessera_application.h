#pragma once

#include <QApplication>

#include <exception>

// The program's application object: the last net for an exception that a handler let through.
class TApplication : public QApplication
{
    Q_OBJECT
public:
    TApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;
    // Drops an exception whose message mentions the clipboard (another program holding it) and shows
    // any other as a sentence saying that the last action could not be finished (ExceptionSentence),
    // never the exception's own text.
    static void MyAppExceptions(const QString &message, const std::exception *error = nullptr);
};
