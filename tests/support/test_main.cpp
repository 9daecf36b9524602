#include "test_environment.h"

#include <QApplication>
#include <QStandardPaths>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TestHome();   // before anything asks for a folder
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessera"));
    testing::InitGoogleTest(&argc, argv);
    ResetTestHome();
    return RUN_ALL_TESTS();
}
