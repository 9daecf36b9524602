// The interface language switched while windows are open, on a project whose names, values and labels read
// like interface words ("None", "Date", "Text", "Case", "Unknown", "Comment"): after each switch every
// window shows exactly what a fresh start in that language shows, so that no text of the program stays in
// the old language, none takes another source's translation, and no name or value of the project changes.
// The case filter's rows saved under one language read back under the others. Set TESSERA_SCREENSHOT_DIR to
// keep pictures of Text Retrieval after each switch.

#include "retrieval_windows_fixture.h"

#include "analysis/forms/bar_chart_dlg.h"
#include "analysis/forms/code_retrieval_window.h"
#include "analysis/forms/tree_grid_dlg.h"
#include "mainwin/forms/layout_widgets.h"
#include "mainwin/forms/notes_window.h"
#include "platform/widgets/check_list_drop_down.h"
#include "platform/widgets/interface_translation.h"
#include "samples/sample_builder.h"
#include "store/forms/form_state.h"
#include "store/project/case_filter_state.h"
#include "store/project/project_settings.h"

#include <QAbstractAxis>
#include <QAbstractItemView>
#include <QChart>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QSplitter>
#include <QTableView>
#include <QToolTip>
#include <QTreeWidget>

namespace SampleWindow {
namespace {

using Texts = QMap<QString, QString>;

// Every text a window shows, keyed by where it shows it: the path of object names (class and position among
// like siblings for an unnamed one) and which of its texts. Other windows inside it are left to themselves.
Texts shownTexts(QWidget *top)
{
    Texts texts;
    const auto pathOf = [top](const QObject *object) {
        QStringList parts;
        for (const QObject *o = object; o && o != top->parent(); o = o->parent()) {
            QString part = o->objectName();
            if (part.isEmpty()) {
                int index = 0;
                if (const QObject *parent = o->parent()) {
                    for (const QObject *sibling : parent->children()) {
                        if (sibling == o)
                            break;
                        index += sibling->metaObject() == o->metaObject() ? 1 : 0;
                    }
                }
                part = QString::fromLatin1(o->metaObject()->className()) + u'#' + QString::number(index);
            }
            parts.prepend(part);
        }
        return parts.join(u'/');
    };
    const auto put = [&](const QObject *o, const QString &what, const QString &text) {
        if (!text.isEmpty())
            texts.insert(pathOf(o) + u':' + what, text);
    };
    const auto apart = [top](const QWidget *w) {
        for (; w && w != top; w = w->parentWidget()) {
            if (w->isWindow() && !qobject_cast<const QMenu *>(w))
                return true;
        }
        return false;
    };
    QList<QWidget *> widgets = top->findChildren<QWidget *>();
    widgets.prepend(top);
    for (QWidget *w : std::as_const(widgets)) {
        if (apart(w))
            continue;
        if (w->isWindow())
            put(w, u"title"_s, w->windowTitle());
        put(w, u"tip"_s, w->toolTip());
        if (auto *label = qobject_cast<QLabel *>(w))
            put(w, u"text"_s, label->text());
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            put(w, u"text"_s, button->text());
        else if (auto *group = qobject_cast<QGroupBox *>(w))
            put(w, u"title"_s, group->title());
        else if (auto *edit = qobject_cast<QLineEdit *>(w))
            put(w, u"text"_s, edit->text() + u" | "_s + edit->placeholderText());
        else if (auto *menu = qobject_cast<QMenu *>(w))
            put(w, u"title"_s, menu->title());
        if (auto *combo = qobject_cast<QComboBox *>(w)) {
            QStringList items;
            for (int i = 0; i < combo->count(); ++i)
                items.append(combo->itemText(i));
            put(w, u"items"_s, items.join(u" | "_s) + u" / "_s + combo->currentText());
        } else if (auto *tabs = qobject_cast<QTabBar *>(w)) {
            QStringList items;
            for (int i = 0; i < tabs->count(); ++i)
                items.append(tabs->tabText(i));
            put(w, u"tabs"_s, items.join(u" | "_s));
        } else if (auto *view = qobject_cast<QAbstractItemView *>(w); view && view->model()) {
            const QAbstractItemModel *model = view->model();
            QStringList headers;
            for (int c = 0; c < model->columnCount(); ++c)
                headers.append(model->headerData(c, Qt::Horizontal).toString());
            put(w, u"headers"_s, headers.join(u" | "_s));
            for (int r = 0; r < std::min(model->rowCount(), 40); ++r) {
                QStringList cells;
                for (int c = 0; c < model->columnCount(); ++c)
                    cells.append(model->index(r, c).data().toString());
                put(w, u"row"_s + QString::number(r), cells.join(u" | "_s));
            }
        }
        for (QAction *action : w->actions()) {
            if (!action->isSeparator())
                put(action, u"action"_s, action->text() + u" | "_s + action->toolTip());
        }
    }
    return texts;
}

// What differs between what a fresh start shows and what a switch shows, one line each.
QStringList differences(const Texts &fresh, const Texts &switched)
{
    QStringList lines;
    QSet<QString> keys(fresh.keyBegin(), fresh.keyEnd());
    keys.unite(QSet<QString>(switched.keyBegin(), switched.keyEnd()));
    QStringList sorted(keys.begin(), keys.end());
    sorted.sort();
    for (const QString &key : std::as_const(sorted)) {
        if (fresh.value(key) != switched.value(key))
            lines.append(key + u"\n    fresh:    "_s + fresh.value(key) + u"\n    switched: "_s + switched.value(key));
    }
    return lines;
}

struct Language
{
    const char *code;
    int id;
};
constexpr Language kLanguages[] = {{"en", 9}, {"fr", 12}, {"es", 3082}, {"pl", 1045}};

// A window the scenario opens: the command that opens it, the object name of the modal window it shows
// (empty for the main window itself), and what is done in it before its texts are read.
struct OpenedWindow
{
    QString command;
    QString name;
    std::function<void(QWidget *)> prepare;
};

class LanguageSwitchScenario : public RetrievalWindowsFixture
{
protected:
    void TearDown() override
    {
        closeWindow();
        m_codeRetrieval.reset();
        CodeRetrieveDlg = nullptr;
        m_chart.reset();
        BarChartDlg = nullptr;
        m_treeGrid.reset();
        TreeGridDlg = nullptr;
        RetrievalWindowsFixture::TearDown();
        InterfaceTranslation::Install(u"en"_s);
        LanguageId = 9;
    }

    // The sample "Community Garden Voices" with a variable named CASE holding "None", "Date" and "Unknown",
    // the labels "Text", "Comment", "None" and "Unknown" for ROLE, a case named "Case" and a code "Text".
    QString wordsProject()
    {
        SampleProject project;
        QString error;
        const QString folder = QDir(TestDataFolder()).filePath(u"../../samples/community_garden"_s);
        EXPECT_TRUE(LoadSampleProject(folder, &project, &error)) << error.toStdString();
        int district = -1;
        for (int v = 0; v < project.variables.size(); ++v) {
            SampleVariable &variable = project.variables[v];
            if (variable.name == u"DISTRICT"_s) {
                variable.name = u"CASE"_s;
                district = v;
            } else if (variable.name == u"ROLE"_s) {
                variable.labels = {u"1 = 'Text'"_s, u"2 = 'Comment'"_s, u"3 = 'None'"_s, u"4 = 'Unknown'"_s};
            }
        }
        EXPECT_GE(district, 0);
        const QStringList words{u"None"_s, u"Date"_s, u"Unknown"_s};
        for (int c = 0; c < project.cases.size(); ++c)
            project.cases[c].values[district] = words.at(c % words.size());
        project.cases[0].values[0] = u"Case"_s;
        SampleCodebookItem code;
        code.name = u"Text"_s;
        code.colour = 0x00FF00;
        project.codebook.append(code);
        const QString package = m_dir.filePath(u"Words.tsp"_s);
        // The package is built with a data module of its own, before the window's.
        m_dm.reset();
        EXPECT_TRUE(BuildSamplePackage(project, package, &error)) << error.toStdString();
        m_dm = std::make_unique<TDM>();
        return package;
    }

    // A start of the program in the language, the windows it keeps for the run made after the main window
    // as the program makes them, and the project opened at its first case.
    void start(const Language &language, ScriptedAnswerer &answerer)
    {
        closeWindow();
        m_codeRetrieval.reset();
        m_chart.reset();
        m_treeGrid.reset();
        InterfaceTranslation::Install(u"en"_s);
        LanguageId = 9;
        ASSERT_TRUE(WriteAppSetting(u"OPTIONS"_s, u"Language"_s, QString::number(language.id)));
        startWindow();
        ASSERT_EQ(LanguageId, language.id);
        CodeRetrieveDlg = (m_codeRetrieval = std::make_unique<TCodeRetrieveDlg>()).get();
        BarChartDlg = (m_chart = std::make_unique<TBarChartDlg>()).get();
        TreeGridDlg = (m_treeGrid = std::make_unique<TTreeGridDlg>()).get();
        ASSERT_TRUE(openProject(answerer, m_package));
        answerer.clear();
        click(u"FirstCaseBtn"_s);
    }

    void switchTo(const Language &language)
    {
        part<QAction>(u"Language_"_s + QString::fromLatin1(language.code))->trigger();
        settle();
        ASSERT_EQ(LanguageId, language.id);
    }

    // Opens the window, prepares it and hands it to look at; closes it afterwards.
    void inWindow(const OpenedWindow &window, const std::function<void(QWidget *)> &look)
    {
        if (window.name.isEmpty()) {
            look(m_window.get());
            return;
        }
        bool shown = false;
        WhenModal(window.name, [&](QWidget *dialog) {
            shown = true;
            if (window.prepare)
                window.prepare(dialog);
            settle();
            look(dialog);
            static_cast<QDialog *>(dialog)->reject();
        });
        ASSERT_TRUE(trigger(window.command)) << window.command.toStdString();
        EXPECT_TRUE(shown) << window.name.toStdString();
    }

    QList<OpenedWindow> windows() const
    {
        const auto search = [](QWidget *dialog) {
            dialog->findChild<QComboBox *>(u"SearchUnit"_s)->setCurrentIndex(int(RetrievalUnit::Sentence));
            QLineEdit *expression = dialog->findChild<QComboBox *>(u"ExpressionStr"_s)->lineEdit();
            expression->clear();
            QTest::keyClicks(expression, u"garden"_s);
            QTest::keyClick(expression, Qt::Key_Return);
        };
        const auto codes = [](QWidget *dialog) {
            auto *list = dialog->findChild<QListWidget *>(u"CodeList1"_s);
            for (int i = 0; i < list->count(); ++i)
                list->item(i)->setCheckState(Qt::Checked);
            QTest::mouseClick(dialog->findChild<QPushButton *>(u"RunBtn"_s), Qt::LeftButton);
        };
        const auto frequencies = [](QWidget *dialog) {
            QTest::mouseClick(dialog->findChild<QPushButton *>(u"SearchBtn"_s), Qt::LeftButton);
        };
        const auto filter = [](QWidget *dialog) {
            auto *variable = dialog->findChild<QComboBox *>(u"Var1"_s);
            variable->setCurrentIndex(variable->findText(u"ROLE"_s));
            auto *variable2 = dialog->findChild<QComboBox *>(u"Var2"_s);
            variable2->setCurrentIndex(variable2->findText(u"CASE"_s));
        };
        return {
            {QString(), QString(), nullptr},
            {u"Textretrieval1"_s, u"SearchDlg"_s, search},
            {u"CodeRetrieval1"_s, u"CodeRetrieveDlg"_s, codes},
            {u"List1"_s, u"CodeListDlg"_s, frequencies},
            {u"Filter1"_s, u"SimpleQuery"_s, filter},
            {u"Programsettings1"_s, u"SettingDlg"_s, nullptr},
            {u"Listcomments1"_s, u"CommentListDlg"_s, nullptr},
            {u"ChartDoc1"_s, u"BarChartDlg"_s, nullptr},
        };
    }

    QString m_package;
    std::unique_ptr<TCodeRetrieveDlg> m_codeRetrieval;
    std::unique_ptr<TBarChartDlg> m_chart;
    std::unique_ptr<TTreeGridDlg> m_treeGrid;
};

TEST_F(LanguageSwitchScenario, EachWindowShowsAfterEverySwitchWhatAFreshStartShowsAndNoProjectTextChanges)
{
    ScriptedAnswerer answerer;
    m_package = wordsProject();
    const QList<OpenedWindow> opened = windows();

    // What each window shows in a fresh start of each language.
    QMap<QString, QList<Texts>> fresh;
    for (const Language &language : kLanguages) {
        start(language, answerer);
        QList<Texts> shown;
        for (const OpenedWindow &window : opened)
            inWindow(window, [&](QWidget *w) { shown.append(shownTexts(w)); });
        ASSERT_EQ(shown.size(), opened.size());
        fresh.insert(QString::fromLatin1(language.code), shown);
    }
    // The project's own words are there to be kept.
    const Texts french = fresh.value(u"fr"_s).first();
    ASSERT_TRUE(std::any_of(french.cbegin(), french.cend(), [](const QString &t) { return t.contains(u"CASE"_s); }));

    // Started in English, each window open through French, Spanish, Polish and back to English.
    start(kLanguages[0], answerer);
    // Coding Frequency goes the way that once left "Case" for "Cases" and "Search" for "Find".
    const QList<Language> sequence{kLanguages[1], kLanguages[2], kLanguages[3], kLanguages[0]};
    const QList<Language> frequencySequence{kLanguages[2], kLanguages[1], kLanguages[2], kLanguages[3], kLanguages[0]};
    for (int i = 0; i < opened.size(); ++i) {
        const OpenedWindow &window = opened.at(i);
        SCOPED_TRACE(window.name.isEmpty() ? std::string("main window") : window.name.toStdString());
        inWindow(window, [&](QWidget *w) {
            for (const Language &language : window.name == u"CodeListDlg"_s ? frequencySequence : sequence) {
                SCOPED_TRACE(language.code);
                const QString code = QString::fromLatin1(language.code);
                switchTo(language);
                const QStringList changed = differences(fresh.value(code).at(i), shownTexts(w));
                EXPECT_TRUE(changed.isEmpty()) << changed.join(u'\n').toStdString();
                keep(w, u"switch_"_s + w->objectName() + u'_' + code + u".png"_s);
                if (window.name != u"SearchDlg"_s)
                    continue;
                // No title of the hits is cut off in the new language.
                const auto *grid = w->findChild<QTableView *>(u"HitGrid"_s);
                for (int column = 0; column < grid->horizontalHeader()->count(); ++column)
                    EXPECT_GE(grid->columnWidth(column), grid->horizontalHeader()->sectionSizeHint(column)) << column;
                // The Coding Table built from the hits has their texts.
                QStringList tableTexts;
                WhenModal(u"DragDropDlg"_s, [&](QWidget *table) {
                    settle();
                    tableTexts = shownTexts(table).values();
                    keep(table, u"switch_coding_table_"_s + code + u".png"_s);
                    static_cast<QDialog *>(table)->reject();
                });
                w->findChild<QAbstractButton *>(u"DragBtn"_s)->click();
                settle();
                EXPECT_TRUE(tableTexts.join(u' ').contains(u"garden"_s, Qt::CaseInsensitive));
            }
        });
    }
    // The names and values of the project, in the VARIABLES pane.
    EXPECT_GE(rowOf(u"CASE"_s), 0);
    EXPECT_EQ(cell(u"ROLE"_s), u"Text"_s);
}

// Texts built where they show follow a switch too: the notes window's caption naming the project, and the
// chart's item-axis title (one the user typed stays).
TEST_F(LanguageSwitchScenario, TheNotesCaptionAndTheChartsAxisTitleFollowASwitch)
{
    ScriptedAnswerer answerer;
    m_package = wordsProject();
    start(kLanguages[0], answerer);
    ASSERT_TRUE(trigger(u"Notepad1"_s));
    ASSERT_NE(KeepNote, nullptr);
    ASSERT_TRUE(KeepNote->isVisible());
    const auto itemsTitle = [] {
        const QList<QAbstractAxis *> axes = BarChartDlg->Chart()->axes(Qt::Horizontal);
        return axes.isEmpty() ? QString() : axes.first()->titleText();
    };
    QString shownTitle;
    WhenModal(u"BarChartDlg"_s, [&](QWidget *dialog) {
        switchTo(kLanguages[1]);
        shownTitle = itemsTitle();
        static_cast<QDialog *>(dialog)->reject();
    });
    ASSERT_TRUE(trigger(u"ChartDoc1"_s));
    EXPECT_EQ(KeepNote->windowTitle(), u"Notes du projet WORDS"_s);
    EXPECT_EQ(shownTitle, u"\u00c9l\u00e9ments"_s);
    switchTo(kLanguages[3]);
    EXPECT_TRUE(KeepNote->windowTitle().startsWith(u"Notatki"_s)) << KeepNote->windowTitle().toStdString();
    KeepNote->close();
}

// The case filter's rows are kept in words of no language: saved under French, the dialog reopened under
// English and Polish shows them, and Apply with no change keeps the filter and its rows.
TEST_F(LanguageSwitchScenario, TheCaseFilterSavedUnderOneLanguageReopensWithItsRowsUnderTheOthers)
{
    ScriptedAnswerer answerer;
    m_package = wordsProject();
    start(kLanguages[1], answerer);
    WhenModal(u"SimpleQuery"_s, [&](QWidget *dialog) {
        auto *variable = dialog->findChild<QComboBox *>(u"Var1"_s);
        variable->setCurrentIndex(variable->findText(u"ROLE"_s));
        auto *op = dialog->findChild<QComboBox *>(u"Operator1"_s);
        op->setCurrentIndex(op->findText(u"est \u00e9gal \u00e0"_s));
        auto *values = dialog->findChild<CheckListDropDown *>(u"ValueList1"_s);
        QListWidget *list = values->list();
        for (int i = 0; i < list->count(); ++i)
            list->item(i)->setCheckState(list->item(i)->text() == u"Text"_s ? Qt::Checked : Qt::Unchecked);
        auto *join = dialog->findChild<QComboBox *>(u"Bool2"_s);
        join->setCurrentIndex(1);
        auto *variable2 = dialog->findChild<QComboBox *>(u"Var2"_s);
        variable2->setCurrentIndex(variable2->findText(u"CASE"_s));
        auto *op2 = dialog->findChild<QComboBox *>(u"Operator2"_s);
        op2->setCurrentIndex(op2->findText(u"contient"_s));
        auto *criteria2 = dialog->findChild<QComboBox *>(u"Criteria2"_s);
        criteria2->setEditText(u"Date"_s);
        settle();
        QTest::mouseClick(dialog->findChild<QPushButton *>(u"OKBtn"_s), Qt::LeftButton);
    });
    ASSERT_TRUE(trigger(u"Filter1"_s));
    const QString expression = DM->CaseFilter.expression();
    ASSERT_FALSE(expression.isEmpty());
    EXPECT_EQ(ReadProjectSetting(u"FILTER"_s, u"Operator1"_s), u"equals"_s);
    EXPECT_EQ(ReadProjectSetting(u"FILTER"_s, u"Bool2"_s), u"OR"_s);

    struct Row
    {
        Language language;
        QString equals, contains, orWord;
    };
    const Row rows[] = {
        {kLanguages[0], u"equals"_s, u"contains"_s, u"OR"_s},
        {kLanguages[3], u"jest r\u00f3wne"_s, u"zawiera"_s, u"LUB"_s},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.language.code);
        switchTo(row.language);
        CaseFilterReload = true;   // read from the settings, as when the project is opened again
        QStringList shown;
        WhenModal(u"SimpleQuery"_s, [&](QWidget *dialog) {
            for (const char *name : {"Var1", "Operator1", "Bool2", "Var2", "Operator2", "Criteria2"})
                shown.append(dialog->findChild<QComboBox *>(QString::fromLatin1(name))->currentText());
            shown.append(dialog->findChild<CheckListDropDown *>(u"ValueList1"_s)->checkListText());
            QTest::mouseClick(dialog->findChild<QPushButton *>(u"OKBtn"_s), Qt::LeftButton);
        });
        ASSERT_TRUE(trigger(u"Filter1"_s));
        EXPECT_EQ(shown, (QStringList{u"ROLE"_s, row.equals, row.orWord, u"CASE"_s, row.contains, u"Date"_s, u"[Text]"_s}));
        EXPECT_EQ(DM->CaseFilter.expression(), expression) << "Apply with no change keeps the filter";
        EXPECT_EQ(ReadProjectSetting(u"FILTER"_s, u"Operator2"_s), u"contains"_s);
    }
}

// Settings that older versions wrote in the interface language of the time read back under any other.
TEST_F(LanguageSwitchScenario, FilterRowsWrittenInAnyLanguageReadBack)
{
    ScriptedAnswerer answerer;
    m_package = wordsProject();
    start(kLanguages[0], answerer);
    struct Row
    {
        QString op, join;
    };
    const Row rows[] = {
        {u"est \u00e9gal \u00e0"_s, u"OU"_s},
        {u"es igual a"_s, u"O"_s},
        {u"jest r\u00f3wne"_s, u"OR"_s},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.op.toStdString());
        ASSERT_TRUE(WriteProjectSetting(u"FILTER"_s, u"Var1"_s, u"ROLE"_s));
        ASSERT_TRUE(WriteProjectSetting(u"FILTER"_s, u"Operator1"_s, row.op));
        ASSERT_TRUE(WriteProjectSetting(u"FILTER"_s, u"ValueList1"_s, u"[Comment]"_s));
        ASSERT_TRUE(WriteProjectSetting(u"FILTER"_s, u"Bool2"_s, row.join));
        CaseFilterReload = true;
        QStringList shown;
        WhenModal(u"SimpleQuery"_s, [&](QWidget *dialog) {
            for (const char *name : {"Operator1", "Bool2"})
                shown.append(dialog->findChild<QComboBox *>(QString::fromLatin1(name))->currentText());
            shown.append(dialog->findChild<CheckListDropDown *>(u"ValueList1"_s)->checkListText());
            static_cast<QDialog *>(dialog)->reject();
        });
        ASSERT_TRUE(trigger(u"Filter1"_s));
        EXPECT_EQ(shown, (QStringList{u"equals"_s, u"OR"_s, u"[Comment]"_s}));
    }
}

// The case pane's caption names the filter's count in every language: at the pane's default width the whole
// caption shows; in a column made narrow it is cut ahead of the count, which stays in view, and its hint
// shows it whole.
TEST_F(LanguageSwitchScenario, TheCasePaneCaptionKeepsTheFilteredCountInViewInEveryLanguage)
{
    ScriptedAnswerer answerer;
    m_package = wordsProject();
    static const QRegularExpression count(u"\\d+/\\d+\\)$"_s);
    for (const Language &language : kLanguages) {
        SCOPED_TRACE(language.code);
        start(language, answerer);
        WhenModal(u"SimpleQuery"_s, [&](QWidget *dialog) {
            auto *variable = dialog->findChild<QComboBox *>(u"Var1"_s);
            variable->setCurrentIndex(variable->findText(u"ROLE"_s));
            auto *op = dialog->findChild<QComboBox *>(u"Operator1"_s);
            op->setCurrentIndex(op->findText(QCoreApplication::translate("TSimpleQuery", "equals")));
            QListWidget *values = dialog->findChild<CheckListDropDown *>(u"ValueList1"_s)->list();
            for (int i = 0; i < values->count(); ++i)
                values->item(i)->setCheckState(values->item(i)->text() == u"Text"_s ? Qt::Checked : Qt::Unchecked);
            settle();
            QTest::mouseClick(dialog->findChild<QPushButton *>(u"OKBtn"_s), Qt::LeftButton);
        });
        ASSERT_TRUE(trigger(u"Filter1"_s));
        auto *caption = part<SectionCaption>(u"CaptionCase"_s);
        QLabel *label = caption->label();
        const QString whole = label->text();
        const QString counted = count.match(whole).captured();
        ASSERT_FALSE(counted.isEmpty()) << whole.toStdString();
        const QFontMetrics metrics(label->font());
        EXPECT_EQ(caption->shownText(), whole) << "the whole caption fits the default width";
        EXPECT_LE(metrics.horizontalAdvance(caption->shownText()), label->contentsRect().width());

        auto *splitter = part<QSplitter>(u"Splitter1"_s);
        const QList<int> sizes = splitter->sizes();
        splitter->setSizes({150, sizes.at(0) + sizes.at(1) - 150});
        settle();
        const QString shown = caption->shownText();
        EXPECT_NE(shown, whole) << "the narrow column cuts the caption";
        EXPECT_TRUE(shown.endsWith(counted)) << shown.toStdString();
        EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
        EXPECT_LE(metrics.horizontalAdvance(shown), label->contentsRect().width());
        QHelpEvent hint(QEvent::ToolTip, label->rect().center(), label->mapToGlobal(label->rect().center()));
        QCoreApplication::sendEvent(label, &hint);
        EXPECT_EQ(QToolTip::text(), whole);
        QToolTip::hideText();
        splitter->setSizes(sizes);   // the column's width is kept for the next start
        settle();
    }
}

} // namespace
} // namespace SampleWindow
