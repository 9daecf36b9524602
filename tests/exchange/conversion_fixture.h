#pragma once

#include "support/scripted_answerer.h"
#include "support/test_environment.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Files for the document conversion tests: written into a temporary folder; ZIP packages (EPUB,
// PowerPoint) made by Python's zipfile, which writes any member name it is given.
namespace ConversionTest {

using namespace Qt::StringLiterals;

class Fixture : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    QString path(const QString &name) const { return m_dir.filePath(name); }

    QString write(const QString &name, const QByteArray &bytes) const
    {
        const QString file = path(name);
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return file;
    }

    // members: name, then bytes; a member whose bytes are "ZEROS:<n>" holds n zero bytes.
    QString zip(const QString &name, const QList<std::pair<QString, QByteArray>> &members) const
    {
        const QString target = path(name);
        QString script = u"import sys, zipfile\nz = zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED)\n"_s;
        QStringList arguments{u"-c"_s, QString(), target};
        int n = 0;
        for (const auto &[member, bytes] : members) {
            const QString source = path(u"zipsrc/%1"_s.arg(n));
            if (bytes.startsWith("ZEROS:"))
                script += u"z.writestr(sys.argv[%1], b'\\0' * %2)\n"_s.arg(2 + 2 * n).arg(QString::fromLatin1(bytes.mid(6)));
            else {
                write(u"zipsrc/%1"_s.arg(n), bytes);
                script += u"z.writestr(sys.argv[%1], open(sys.argv[%2], 'rb').read())\n"_s.arg(2 + 2 * n).arg(3 + 2 * n);
            }
            arguments << member << source;
            ++n;
        }
        script += u"z.close()\n"_s;
        arguments[1] = script;
        QProcess python;
        python.start(u"python3"_s, arguments);
        EXPECT_TRUE(python.waitForFinished(300000));
        EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().constData();
        return target;
    }

    QTemporaryDir m_dir;
};

inline bool HaveOffice()
{
    return !QStandardPaths::findExecutable(u"soffice"_s).isEmpty();
}

} // namespace ConversionTest
