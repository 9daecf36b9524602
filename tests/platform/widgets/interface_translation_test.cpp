// The interface language switched under existing widgets: the program's texts follow, in each language and
// back, and what the user typed or what the program built from pieces stays as it is.

#include "platform/widgets/interface_translation.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Looks the source up under its context in the catalogue installed at the moment of the call, so
// the same arguments give another text after a switch of language.
QString text(const char *context, const char *source)
{
    return QCoreApplication::translate(context, source);
}

class InterfaceTranslationTest : public testing::Test
{
protected:
    // A test starts in English whatever ran before it, and stops here if that catalogue cannot be
    // installed.
    void SetUp() override { ASSERT_TRUE(InterfaceTranslation::Install(u"en"_s)); }
    // The installed language belongs to the whole process, so it is put back for the tests that
    // follow.
    void TearDown() override { InterfaceTranslation::Install(u"en"_s); }
};

TEST_F(InterfaceTranslationTest, ExistingWidgetsFollowEachLanguageAndBack)
{
    QWidget window;
    window.setWindowTitle(text("TProjectProp", "Project properties"));
    auto *label = new QLabel(text("TMain", "Wait until the file is saved!"), &window);
    // Begins like the interface text above and then goes its own way, so a match on the first
    // words alone would show up as a wrong change.
    auto *typed = new QLabel(u"Wait until the file is saved, said Marta"_s, &window);
    auto *button = new QPushButton(text("TSearchDlg", "Search"), &window);
    auto *choices = new QComboBox(&window);
    // One entry from the catalogue and one plain name in the same box: each entry has to be judged
    // by itself, not the box as a whole.
    choices->addItems({text("TSearchDlg", "Search"), u"Marta"_s});
    auto *history = new QComboBox(&window);
    history->setEditable(true);
    history->addItem(u"Search"_s);   // what the user typed earlier
    QMenu menu;
    // The menu has no parent; it is reached only through its action, which is added to the window
    // below.
    menu.setTitle(text("TMain", "&Project"));
    window.addAction(menu.menuAction());
    auto *layout = new QVBoxLayout(&window);
    for (QWidget *w : std::initializer_list<QWidget *>{label, typed, button, choices, history})
        layout->addWidget(w);

    struct Row
    {
        QString code;
        QString title, label, button, menu;
    };
    // Each row starts from the language of the row before it, Spanish from French for example, so
    // a text must be traced back to its source from a translation too. English stands last to
    // check the way back.
    const Row rows[] = {
        {u"fr"_s, u"Propri\u00e9t\u00e9s du projet"_s, u"Attendez la fin de l'enregistrement du fichier !"_s, u"Chercher"_s, u"&Projet"_s},
        {u"es"_s, u"Propiedades del proyecto"_s, u"\u00a1Espere a que se guarde el archivo!"_s, u"Buscar"_s, u"&Proyecto"_s},
        {u"pl"_s, u"W\u0142a\u015bciwo\u015bci projektu"_s, u"Poczekaj, a\u017c plik zostanie zapisany!"_s, u"Szukaj"_s, u"&Projekt"_s},
        {u"en"_s, u"Project properties"_s, u"Wait until the file is saved!"_s, u"Search"_s, u"&Project"_s},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.code.toStdString());
        ASSERT_TRUE(InterfaceTranslation::Install(row.code));
        EXPECT_EQ(InterfaceTranslation::CurrentCode(), row.code);
        // The call takes no language, so the catalogue has to be installed before it.
        InterfaceTranslation::RetranslateWidget(&window);
        EXPECT_EQ(window.windowTitle(), row.title);
        EXPECT_EQ(label->text(), row.label);
        EXPECT_EQ(button->text(), row.button);
        EXPECT_EQ(choices->itemText(0), row.button);
        EXPECT_EQ(menu.title(), row.menu);
        EXPECT_EQ(typed->text(), u"Wait until the file is saved, said Marta"_s);
        EXPECT_EQ(choices->itemText(1), u"Marta"_s);
        EXPECT_EQ(history->itemText(0), u"Search"_s) << "an editable box keeps what was typed";
    }
}

// A project's texts that read like interface words, and two sources that share one translation: only the
// strings the catalogues handed out change, each back to its own source.
TEST_F(InterfaceTranslationTest, OnlyTextsSetFromTheCatalogueChangeEachFromItsOwnSource)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    // Program texts: "Cas" in French for both, "Buscar" in Spanish for both.
    auto *cases = new QPushButton(text("CodingFrequency", "Cases"), &window);
    auto *find = new QPushButton(text("DocumentToolBar", "Find"), &window);
    auto *search = new QPushButton(text("CodebookController", "Search"), &window);
    // Data: a value label and a variable name equal to interface words, in a label, a fixed box and a list.
    auto *valueLabel = new QLabel(QString::fromUtf8(QByteArray("Text")), &window);
    auto *labels = new QComboBox(&window);
    // fromUtf8() builds new strings with the same characters as interface words. Equal characters
    // alone must not make them change; only the third entry came from the catalogue.
    labels->addItems({QString::fromUtf8(QByteArray("Comment")), QString::fromUtf8(QByteArray("Case")),
                      text("TCommentListDlg", "Case")});
    auto *names = new QListWidget(&window);
    names->addItems({QString::fromUtf8(QByteArray("Case")), text("TextRetrieval", "Case")});
    for (QWidget *w : std::initializer_list<QWidget *>{cases, find, search, valueLabel, labels, names})
        layout->addWidget(w);

    // Spanish comes again after French, so texts that read alike in one language must part again
    // in the next. A search by the shown text could not do this: "Buscar" leads to Find as well as
    // to Search.
    for (const QString &code : {u"es"_s, u"fr"_s, u"es"_s, u"pl"_s, u"en"_s}) {
        SCOPED_TRACE(code.toStdString());
        ASSERT_TRUE(InterfaceTranslation::Install(code));
        InterfaceTranslation::RetranslateWidget(&window);
        // The expected text is looked up again from the widget's own context and source, so no
        // table of translations is needed here.
        EXPECT_EQ(cases->text(), text("CodingFrequency", "Cases"));
        EXPECT_EQ(find->text(), text("DocumentToolBar", "Find"));
        EXPECT_EQ(search->text(), text("CodebookController", "Search"));
        EXPECT_EQ(labels->itemText(2), text("TCommentListDlg", "Case"));
        EXPECT_EQ(names->item(1)->text(), text("TextRetrieval", "Case"));
        EXPECT_EQ(valueLabel->text(), u"Text"_s);
        // Entries 0 and 1 stay while entry 2 of the same box changes.
        EXPECT_EQ(labels->itemText(0), u"Comment"_s);
        EXPECT_EQ(labels->itemText(1), u"Case"_s);
        EXPECT_EQ(names->item(0)->text(), u"Case"_s);
    }
    // Compared with literal words, so that this last check does not lean on the lookup that the
    // loop used on both sides.
    EXPECT_EQ(cases->text(), u"Cases"_s);
    EXPECT_EQ(find->text(), u"Find"_s);
}

TEST_F(InterfaceTranslationTest, AnUnknownLanguageChangesNothing)
{
    ASSERT_TRUE(InterfaceTranslation::Install(u"fr"_s));
    // French is installed first because a silent return to English would otherwise look the same
    // as no change.
    EXPECT_FALSE(InterfaceTranslation::Install(u"xx"_s));
    EXPECT_EQ(InterfaceTranslation::CurrentCode(), u"fr"_s);
    // The reported code alone is not enough: the catalogue in use has to be the French one still.
    EXPECT_EQ(text("TSearchDlg", "Search"), u"Chercher"_s);
}

TEST_F(InterfaceTranslationTest, TheEnglishCatalogueGivesSingularForms)
{
    // The source has only the plural wording, and %n takes the count. Without an English catalogue
    // the result for 1 would read "Delete 1 cases".
    EXPECT_EQ(QCoreApplication::translate("CasesController", "Delete %n cases", nullptr, 1), u"Delete 1 case"_s);
    EXPECT_EQ(QCoreApplication::translate("CasesController", "Delete %n cases", nullptr, 3), u"Delete 3 cases"_s);
    ASSERT_TRUE(InterfaceTranslation::Install(u"pl"_s));
    EXPECT_EQ(QCoreApplication::translate("CasesController", "Delete %n cases", nullptr, 1), u"Usu\u0144 1 przypadek"_s);
}

} // namespace
