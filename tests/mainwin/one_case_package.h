#pragma once

// Packs the project of the coding window tests: one case, "Anna", whose document DOC holds a text and its
// marks, with a codebook.

#include "platform/richtext/rich_text_document.h"
#include "platform/richtext/rtf_writer.h"
#include "platform/table/dbf_table.h"
#include "platform/table/table_files.h"
#include "store/project/project_package.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QTextCursor>

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

// Each mark (name, from, to) lies over the text as it stands before any mark; a name beginning "<LK>" is a
// link. codebookLines are the [CODES] section's lines; withNote adds a NOTE memo holding "A plain note".
// The project is built in folder and packed as package.
inline void BuildOneCasePackage(const QString &folder, const QString &package, const QString &text,
                                QList<std::tuple<QString, int, int>> marks, const QByteArray &codebookLines,
                                bool withNote = false)
{
    using namespace Qt::StringLiterals;
    RichTextDocument document;
    document.setPlainText(text);
    // From the end, so that the positions of the marks still to come stay.
    std::sort(marks.begin(), marks.end(), [](const auto &a, const auto &b) { return std::get<1>(a) > std::get<1>(b); });
    for (const auto &[name, from, to] : marks) {
        QTextCursor cursor(&document);
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        document.insertMark(cursor, name.startsWith(u"<LK>"_s) ? MarkKind::Hyperlink : MarkKind::Bookmark, name);
    }
    QDir().mkpath(folder);
    const QString table = folder + u"TesseraProj.DBF"_s;
    QString error;
    ASSERT_TRUE(CreateTable(table,
                            u"R3C_N0,C,10,0,NULL;NAME,C,20,0,NULL;DOC,BINARY,10,0;"_s
                                + (withNote ? u"NOTE,M,10,0,NULL;"_s : QString()),
                            &error))
        << error.toStdString();
    {
        DbfTable cases;
        ASSERT_TRUE(cases.open(table));
        ASSERT_TRUE(cases.append());
        ASSERT_TRUE(cases.setValue(u"R3C_N0"_s, u"^AAAAAAAA1"_s));
        ASSERT_TRUE(cases.setValue(u"NAME"_s, u"Anna"_s));
        ASSERT_TRUE(cases.setBlob(cases.fieldIndex(u"DOC"_s), WriteRtf(&document)));
        if (withNote) {
            ASSERT_TRUE(cases.setValue(u"NOTE"_s, u"A plain note"_s));
        }
        ASSERT_TRUE(cases.post());
        cases.close();
    }
    QFile settings(folder + u"TesseraProj.NVJ"_s);
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write("[OPTIONS]\r\nDescription=Case #{CASENUM}\r\n\r\n[CODES]\r\n" + codebookLines);
    settings.close();
    const PackageSaveResult packed = PackNewProject(folder, package);
    ASSERT_TRUE(packed.ok) << packed.error.toStdString();
}
