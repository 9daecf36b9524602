// The interface language switched under existing widgets: the program's texts follow, in each language and
// back, and what the user typed or what the program built from pieces stays as it is.

#include "platform/widgets/interface_translation.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QString text(const char *context, const char *source)
{
    return QCoreApplication::translate(context, source);
}

class InterfaceTranslationTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(InterfaceTranslation::Install(u"en"_s)); }
    void TearDown() override { InterfaceTranslation::Install(u"en"_s); }
};

TEST_F(InterfaceTranslationTest, ExistingWidgetsFollowEachLanguageAndBack)
{
    QWidget window;
    window.setWindowTitle(text("TProjectProp", "Project properties"));
    auto *label = new QLabel(text("TMain", "Wait until the file is saved!"), &window);
    auto *typed = new QLabel(u"Wait until the file is saved, said Marta"_s, &window);
    auto *button = new QPushButton(text("TSearchDlg", "Search"), &window);
    auto *choices = new QComboBox(&window);
    choices->addItems({text("TSearchDlg", "Search"), u"Marta"_s});
    auto *history = new QComboBox(&window);
    history->setEditable(true);
    history->addItem(u"Search"_s);   // what the user typed earlier
    QMenu menu;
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

TEST_F(InterfaceTranslationTest, AnUnknownLanguageChangesNothing)
{
    ASSERT_TRUE(InterfaceTranslation::Install(u"fr"_s));
    EXPECT_FALSE(InterfaceTranslation::Install(u"xx"_s));
    EXPECT_EQ(InterfaceTranslation::CurrentCode(), u"fr"_s);
    EXPECT_EQ(text("TSearchDlg", "Search"), u"Chercher"_s);
}

TEST_F(InterfaceTranslationTest, TheEnglishCatalogueGivesSingularForms)
{
    EXPECT_EQ(QCoreApplication::translate("CasesController", "Delete %n cases", nullptr, 1), u"Delete 1 case"_s);
    EXPECT_EQ(QCoreApplication::translate("CasesController", "Delete %n cases", nullptr, 3), u"Delete 3 cases"_s);
    ASSERT_TRUE(InterfaceTranslation::Install(u"pl"_s));
    EXPECT_EQ(QCoreApplication::translate("CasesController", "Delete %n cases", nullptr, 1), u"Usu\u0144 1 przypadek"_s);
}

} // namespace
