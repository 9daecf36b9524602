// The interface language chosen from the Language menu while the program runs, on the sample "Community
// Garden Voices": the menus, an open Text Retrieval window and a message box follow at once, the search
// reads that language's operator words, the choice is back at the next start, and the installer's marker
// file starts the program in its language once.

#include "sample_window_fixture.h"

#include "analysis/forms/retrieval_forms.h"
#include "analysis/forms/text_retrieval_window.h"
#include "analysis/retrieval_hit_model.h"
#include "mainwin/window/document_controller.h"
#include "platform/widgets/interface_translation.h"
#include "store/forms/form_state.h"

#include <QLabel>
#include <QListWidget>
#include <QTableView>

namespace SampleWindow {
namespace {

struct LanguageRow
{
    const char *item;        // the Language menu's item
    int id;                  // [OPTIONS] Language
    QString projectMenu;     // the Project menu's title
    QString searchButton;    // Text Retrieval's Search button
    QString waitMessage;     // the box that refuses to quit while a save runs
    QString andWord;         // the language's own AND, or empty
};

class LanguageScenario : public SampleWindowFixture
{
protected:
    void SetUp() override
    {
        SampleWindowFixture::SetUp();
        // Made before any switch, as the program makes it at start-up: its texts must follow.
        m_search = std::make_unique<TSearchDlg>();
        SearchDlg = m_search.get();
        m_codes = std::make_unique<TCodeRetrieveDlg>();
        CodeRetrieveDlg = m_codes.get();
    }

    void TearDown() override
    {
        SampleWindowFixture::TearDown();
        SearchDlg = nullptr;
        m_search.reset();
        CodeRetrieveDlg = nullptr;
        m_codes.reset();
        InterfaceTranslation::Install(u"en"_s);
        LanguageId = 9;
    }

    QString projectMenuTitle() const { return part<QMenu>(u"File1"_s)->title(); }

    // Runs each expression in Text Retrieval by sentences; the hit counts, and the Search button's text.
    QList<int> retrieve(const QStringList &expressions, QString *buttonText, const QString &picture)
    {
        QList<int> counts;
        WhenModal(u"SearchDlg"_s, [&](QWidget *dialog) {
            auto *unit = dialog->findChild<QComboBox *>(u"SearchUnit"_s);
            auto *expression = dialog->findChild<QComboBox *>(u"ExpressionStr"_s);
            auto *grid = dialog->findChild<QTableView *>(u"HitGrid"_s);
            auto *run = dialog->findChild<QPushButton *>(u"RunBtn"_s);
            ASSERT_TRUE(unit && expression && grid && run);
            *buttonText = run->text();
            keep(dialog, picture);
            unit->setCurrentIndex(int(RetrievalUnit::Sentence));
            for (const QString &text : expressions) {
                expression->lineEdit()->clear();
                QTest::keyClicks(expression->lineEdit(), text);
                QTest::keyClick(expression->lineEdit(), Qt::Key_Return);
                settle();
                const auto *model = qobject_cast<const RetrievalHitModel *>(grid->model());
                counts.append(model ? model->hitCount() : -1);
            }
            static_cast<QDialog *>(dialog)->reject();
        });
        part<QAction>(u"Textretrieval1"_s)->trigger();
        settle();
        return counts;
    }

    // Code Retrieval of every code; its Search button's text. TESSERA_SCREENSHOT_DIR keeps a picture of it.
    QString retrieveCodes(const QString &picture)
    {
        QString buttonText;
        WhenModal(u"CodeRetrieveDlg"_s, [&](QWidget *dialog) {
            auto *codes = dialog->findChild<QListWidget *>(u"CodeList1"_s);
            auto *run = dialog->findChild<QPushButton *>(u"RunBtn"_s);
            ASSERT_TRUE(codes && run);
            buttonText = run->text();
            for (int i = 0; i < codes->count(); ++i)
                codes->item(i)->setCheckState(Qt::Checked);
            QTest::mouseClick(run, Qt::LeftButton);
            settle();
            keep(dialog, picture);
            static_cast<QDialog *>(dialog)->reject();
        });
        part<QAction>(u"CodeRetrieval1"_s)->trigger();
        settle();
        return buttonText;
    }

    std::unique_ptr<TSearchDlg> m_search;
    std::unique_ptr<TCodeRetrieveDlg> m_codes;
};

TEST_F(LanguageScenario, TheLanguageMenuSwitchesTheRunningProgramAndTheChoiceIsKept)
{
    const LanguageRow rows[] = {
        {"Language_fr", 12, u"&Projet"_s, u"Chercher"_s, u"Attendez la fin de l'enregistrement du fichier !"_s, u"ET"_s},
        {"Language_es", 3082, u"&Proyecto"_s, u"Buscar"_s, u"\u00a1Espere a que se guarde el archivo!"_s, u"Y"_s},
        {"Language_en", 9, u"&Project"_s, u"Search"_s, u"Wait until the file is saved!"_s, {}},
        {"Language_pl", 1045, u"&Projekt"_s, u"Szukaj"_s, u"Poczekaj, a\u017c plik zostanie zapisany!"_s, {}},
    };
    ScriptedAnswerer answerer;
    openGarden(answerer);
    ASSERT_FALSE(DataFile.isEmpty());
    ASSERT_EQ(projectMenuTitle(), u"&Project"_s);

    for (const LanguageRow &row : rows) {
        SCOPED_TRACE(row.item);
        auto *item = part<QAction>(QString::fromLatin1(row.item));
        ASSERT_NE(item, nullptr);
        item->trigger();
        settle();
        EXPECT_EQ(LanguageId, row.id);
        EXPECT_TRUE(item->isChecked());
        EXPECT_EQ(ReadAppSetting(u"OPTIONS"_s, u"Language"_s), QString::number(row.id));
        EXPECT_EQ(projectMenuTitle(), row.projectMenu);

        // A window made before the switch, and the search's operator words: under French and Spanish the
        // language's AND finds what AND finds; under English "et" is a word like any other.
        const QString code = u"language_"_s + QString::fromLatin1(row.item).section(u'_', 1);
        QString button;
        const QString own = row.andWord.isEmpty() ? u"et"_s : row.andWord;
        const QList<int> counts =
            retrieve({u"garden AND people"_s, u"garden "_s + own + u" people"_s}, &button, code + u"_text_retrieval.png"_s);
        EXPECT_EQ(button, row.searchButton);
        ASSERT_EQ(counts.size(), 2);
        EXPECT_GT(counts[0], 0);
        if (!row.andWord.isEmpty())
            EXPECT_EQ(counts[1], counts[0]) << "the language's own operator word";
        else
            EXPECT_LT(counts[1], counts[0]) << "\"et\" is searched as a word";

        keep(m_window.get(), code + u"_main.png"_s);
        EXPECT_EQ(retrieveCodes(code + u"_code_retrieval.png"_s), row.searchButton);

        // A message box.
        answerer.clear();
        SaveInProgress = true;
        part<QAction>(u"Quit1"_s)->trigger();
        settle();
        SaveInProgress = false;
        ASSERT_FALSE(answerer.texts().isEmpty());
        EXPECT_EQ(answerer.texts().last(), row.waitMessage);
    }

    // The retrieval window's caption counts its hits in the language of the moment.
    QString button;
    const QList<int> found = retrieve({u"garden AND people"_s}, &button, u"language_pl_caption.png"_s);
    const int hits = m_search->Hits().hitCount();
    ASSERT_EQ(found, QList<int>{hits});
    ASSERT_GT(hits, 0);
    const QString polish = m_search->windowTitle();
    // The status bar's caret position, built from figures, follows too.
    QTextEdit *memo = m_window->Document().TheMemo();
    ASSERT_NE(memo, nullptr);
    // At the second paragraph, wherever the hits shown left the caret.
    memo->moveCursor(QTextCursor::Start);
    memo->moveCursor(QTextCursor::NextBlock);
    settle();
    QLabel *caret = m_window->StatusPanel(3);
    const QString polishCaret = caret->text();
    EXPECT_FALSE(polishCaret.isEmpty());
    part<QAction>(u"Language_fr"_s)->trigger();
    settle();
    EXPECT_EQ(caret->text(), u" Par. 2, Col. 1  "_s);
    EXPECT_NE(caret->text(), polishCaret);
    EXPECT_NE(m_search->windowTitle(), polish);
    EXPECT_EQ(m_search->windowTitle(), QCoreApplication::translate("TSearchDlg", "Text Retrieval - %n Hits", nullptr, hits));
    EXPECT_FALSE(m_search->windowTitle().startsWith(u"Text Retrieval"_s));

    // The last choice, French, is back at the next start.
    closeWindow();
    InterfaceTranslation::Install(u"en"_s);
    LanguageId = 9;
    startWindow();
    EXPECT_EQ(LanguageId, 12);
    EXPECT_EQ(projectMenuTitle(), u"&Projet"_s);

    // The installer's Spanish marker wins once, and goes.
    closeWindow();
    const QString marker = UserDataFolder + u"Language.es"_s;
    QFile file(marker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    startWindow();
    EXPECT_EQ(LanguageId, 3082);
    EXPECT_EQ(projectMenuTitle(), u"&Proyecto"_s);
    EXPECT_FALSE(QFileInfo::exists(marker));
    EXPECT_EQ(ReadAppSetting(u"OPTIONS"_s, u"Language"_s), u"3082"_s);
}

} // namespace
} // namespace SampleWindow
