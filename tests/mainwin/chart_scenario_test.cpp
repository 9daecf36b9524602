// The chart window as a user reaches it: Coding Frequency of the sample Community Garden Voices with two
// rows charted, shown as a pie and saved as PNG; and the Document menu's "Chart..." on a coded document,
// stepping to the next case.

#include "sample_window_fixture.h"

#include "analysis/forms/bar_chart_dlg.h"
#include "analysis/forms/chart_editor_dlg.h"
#include "analysis/forms/chart_options_dlg.h"
#include "analysis/forms/code_retrieval_window.h"
#include "analysis/forms/color_palette_dlg.h"
#include "analysis/forms/retrieval_forms.h"
#include "analysis/forms/tag_options_dlg.h"
#include "platform/widgets/num_edit.h"
#include "store/coding/coding_marks.h"

#include <QCategoryAxis>
#include <QCheckBox>
#include <QLocale>
#include <QChart>
#include <QChartView>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// Drives the chart window through the main window with synthetic clicks and keys. Each test opens
// the sample with a ScriptedAnswerer in force, registers WhenModal handlers, and only then
// triggers the menu action that opens the modal dialogs. The handlers act on the dialogs, note
// labels, titles and sizes in locals, and reject each dialog so that the blocked trigger can
// return. Expectations on those locals follow after settle(). The fixture owns the dialogs and
// publishes them through global pointers, while the codes expected on the bars are read from the
// current record of DM->Table1.
class ChartScenario : public SampleWindow::SampleWindowFixture
{
protected:
    void SetUp() override
    {
        // The base fixture is set up before the dialogs and torn down after them, so the dialogs
        // live entirely within its environment.
        SampleWindowFixture::SetUp();
        m_palette = std::make_unique<TColorPaletteDlg>();
        // The global is a plain pointer to a window the unique_ptr owns. Whoever replaces the
        // owned window has to set the global again.
        ColorPaletteDlg = m_palette.get();
        m_tags = std::make_unique<TTagOptionsDlg>();
        TagOptionsDlg = m_tags.get();
        m_chart = std::make_unique<TBarChartDlg>();
        BarChartDlg = m_chart.get();
        m_codes = std::make_unique<TCodeRetrieveDlg>();
        CodeRetrieveDlg = m_codes.get();
    }
    void TearDown() override
    {
        // The retrieval window goes first and the palette last, the reverse of the order in which
        // SetUp made them.
        CodeRetrieveDlg = nullptr;
        m_codes.reset();
        m_chart.reset();
        m_tags.reset();
        m_palette.reset();
        SampleWindowFixture::TearDown();
    }

    // The view is looked up by object name and used unchecked, so the window passed in has to
    // contain a QChartView named BarChart.
    static QChart *chartOf(QWidget *window) { return window->findChild<QChartView *>(u"BarChart"_s)->chart(); }
    // The value axis' labels from the minimum up.
    static QStringList valueLabels(QWidget *window)
    {
        // A chart can carry several vertical axes. Only a category axis on the left counts as the
        // value scale. With none found the list is empty, and a comparison with expected labels
        // fails.
        for (QAbstractAxis *axis : chartOf(window)->axes(Qt::Vertical)) {
            if (auto *values = qobject_cast<QCategoryAxis *>(axis); values && axis->alignment() == Qt::AlignLeft)
                return values->categoriesLabels();
        }
        return {};
    }
    // The bars' labels in the order shown.
    static QStringList barLabels(QWidget *window)
    {
        QStringList labels;
        // The labels come from the window's own axis description and not from painted text, so
        // their order is the order of the bars. The cast requires the widget to be a TBarChartDlg.
        for (const AxisText &label : static_cast<TBarChartDlg *>(window)->ItemAxis().labels)
            labels.append(label.text);
        return labels;
    }
    // The codes of the current case's shown document, each once, from its stored text.
    QSet<QString> storedCodesOfShownDocument()
    {
        // Reads the blob of whichever record is current, so after a step to another case the same
        // call answers for that case.
        QStringList names;
        GetBookmarkNames(DM->Table1.blob(DM->Table1.fieldIndex(m_window->CurrentDocumentVariable())), names);
        QSet<QString> codes;
        // A mark name starts with its code and a colon, so a name like "Stress:45000&..." yields
        // "Stress". The set folds repeated codings of one code into one entry, as a chart has one
        // bar per code.
        for (const QString &name : std::as_const(names))
            codes.insert(name.left(name.indexOf(u':')));
        return codes;
    }

    // These four members own the windows behind ColorPaletteDlg, TagOptionsDlg, BarChartDlg and
    // CodeRetrieveDlg for the length of one test. A closed chart window therefore still exists and
    // can be asked for its size.
    std::unique_ptr<TColorPaletteDlg> m_palette;
    std::unique_ptr<TTagOptionsDlg> m_tags;
    std::unique_ptr<TBarChartDlg> m_chart;
    std::unique_ptr<TCodeRetrieveDlg> m_codes;
};

TEST_F(ChartScenario, TwoFrequencyRowsChartedAsAPieAndSavedAsPng)
{
    ScriptedAnswerer answerer;
    TMain &window = openSample(answerer, u"Community Garden Voices.tsp"_s);
    auto *command = window.findChild<QAction *>(u"List1"_s);
    ASSERT_NE(command, nullptr);
    QTemporaryDir out;
    // The name has no extension on purpose: the save has to add the one of the chosen filter,
    // which is why the picture is read back as "pie.PNG".
    const QString picture = out.filePath(u"pie"_s);
    QStringList chosen;
    // Set by the chart handler. Without it, a chart that never opened would leave its expectations
    // unrun and unnoticed.
    bool charted = false;
    WhenModal(u"CodeListDlg"_s, [&](QWidget *dialog) {
        QTest::mouseClick(dialog->findChild<QPushButton *>(u"SearchBtn"_s), Qt::LeftButton);
        auto *pager = dialog->findChild<QTabWidget *>(u"OfficePager"_s);
        // The grid is used through mouse positions, so its page has to be the current one before
        // visualRect gives usable places.
        pager->setCurrentIndex(1);
        auto *grid = dialog->findChild<QTableView *>(u"VCodeList"_s);
        // Row index 2 is clicked below, hence three rows at least. An ASSERT inside a lambda
        // leaves just the lambda, so the test body checks charted for itself.
        ASSERT_GE(grid->model()->rowCount(), 3);
        // Two rows: a click on the first, a Ctrl+click on the third.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(0, 1)).center());
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          grid->visualRect(grid->model()->index(2, 1)).center());
        // Column 1 holds the text that becomes the bar label. The list is in row order, and the
        // chart must show the bars in that same order.
        chosen = {grid->model()->index(0, 1).data().toString(), grid->model()->index(2, 1).data().toString()};
        ASSERT_EQ(grid->selectionModel()->selectedRows().size(), 2);

        // The chart opens on top of the code list from the click further down, so its handler is
        // registered while the outer handler is still running.
        WhenModal(u"BarChartDlg"_s, [&](QWidget *chart) {
            charted = true;
            EXPECT_EQ(barLabels(chart), chosen);
            EXPECT_TRUE(chart->findChild<QFrame *>(u"DescPanel"_s)->isVisible());
            QTest::mouseClick(chart->findChild<QToolButton *>(u"isPie"_s), Qt::LeftButton);
            // One slice for each of the two selected rows.
            EXPECT_EQ(static_cast<TBarChartDlg *>(chart)->Slices().size(), 2);
            // The file name and the filter are queued before the click, because the save asks for
            // them while the click is being handled.
            answerer.answerFiles({QStringList{picture}});
            answerer.answerFilters({u"PNG file (*.PNG)"_s});
            QTest::mouseClick(chart->findChild<QToolButton *>(u"SaveChart"_s), Qt::LeftButton);
            // Rejecting ends the chart's modal loop. Only then does the click on ChartFrequency
            // return and the code list get rejected in its turn.
            static_cast<QDialog *>(chart)->reject();
        });
        QTest::mouseClick(dialog->findChild<QToolButton *>(u"ChartFrequency"_s), Qt::LeftButton);
        static_cast<QDialog *>(dialog)->reject();
    });
    command->trigger();
    settle();
    ASSERT_TRUE(charted);
    EXPECT_TRUE(answerer.messages().isEmpty()) << answerer.texts().join(u" | "_s).toStdString();
    const QImage image(picture + u".PNG"_s);
    ASSERT_FALSE(image.isNull());
    // The picture has the pixel size of the chart view. The window was not resized since the save,
    // so its view still gives the size to compare with.
    EXPECT_EQ(image.size(), m_chart->findChild<QChartView *>(u"BarChart"_s)->size());
    // The slices are painted: more than the background and the labels' colours.
    QSet<QRgb> colours;
    // Looks at every second pixel of every second row, a quarter of the picture, which is enough
    // to count colours.
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            colours.insert(image.pixel(x, y));
    EXPECT_GT(colours.size(), 4);
}

// The first bytes of a file.
QByteArray fileHead(const QString &file, int size)
{
    QFile f(file);
    // Gives an empty array when the file can't be opened and fewer bytes when it is shorter than
    // size. Either differs from the signature expected by the caller.
    return f.open(QIODevice::ReadOnly) ? f.read(size) : QByteArray();
}

TEST_F(ChartScenario, AChartTypedAsPngAfterABmpSaveIsAPngAndTheSavesStartInTheProjectsFolder)
{
    ScriptedAnswerer answerer;
    TMain &window = openSample(answerer, u"Community Garden Voices.tsp"_s);
    const QString projectFolder = QFileInfo(m_dir.filePath(u"Community Garden Voices.tsp"_s)).absolutePath();
    QTemporaryDir out;
    // The two names carry different extensions, so the second save can show whether the typed name
    // or the remembered filter decides the format.
    const QString bitmap = out.filePath(u"first.bmp"_s);
    const QString bars = out.filePath(u"bars.png"_s);
    bool charted = false;
    WhenModal(u"CodeListDlg"_s, [&](QWidget *dialog) {
        QTest::mouseClick(dialog->findChild<QPushButton *>(u"SearchBtn"_s), Qt::LeftButton);
        dialog->findChild<QTabWidget *>(u"OfficePager"_s)->setCurrentIndex(1);
        auto *grid = dialog->findChild<QTableView *>(u"VCodeList"_s);
        ASSERT_GE(grid->model()->rowCount(), 2);
        // Coding Frequency's Save starts in the project's folder, never the program's working folder.
        answerer.answerFiles({std::nullopt});
        // The prompt is answered with no file, so nothing is written, yet the answerer has
        // recorded the folder the prompt started in.
        QTest::mouseClick(dialog->findChild<QToolButton *>(u"SaveItem"_s), Qt::LeftButton);
        ASSERT_EQ(answerer.files().size(), 1);
        EXPECT_EQ(answerer.files().constLast().folder, projectFolder);

        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(0, 1)).center());
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          grid->visualRect(grid->model()->index(1, 1)).center());
        WhenModal(u"BarChartDlg"_s, [&](QWidget *chart) {
            charted = true;
            auto *save = chart->findChild<QToolButton *>(u"SaveChart"_s);
            answerer.answerFiles({QStringList{bitmap}});
            answerer.answerFilters({u"Windows Bitmap (*.BMP)"_s});
            QTest::mouseClick(save, Qt::LeftButton);
            // The dialog starts on BMP again, in the folder of the last chart; the name typed says PNG.
            answerer.answerFiles({QStringList{bars}});
            // No filter is scripted for this save, so it keeps the offered BMP filter while the
            // name ends in .png.
            QTest::mouseClick(save, Qt::LeftButton);
            static_cast<QDialog *>(chart)->reject();
        });
        QTest::mouseClick(dialog->findChild<QToolButton *>(u"ChartFrequency"_s), Qt::LeftButton);
        static_cast<QDialog *>(dialog)->reject();
    });
    window.findChild<QAction *>(u"List1"_s)->trigger();
    settle();
    ASSERT_TRUE(charted);
    EXPECT_TRUE(answerer.messages().isEmpty()) << answerer.texts().join(u" | "_s).toStdString();
    // Three prompts in order: the frequency table's save, the bitmap and the PNG. The first chart
    // save starts in the project's folder, the next one in the folder that just received
    // first.bmp.
    ASSERT_EQ(answerer.files().size(), 3);
    EXPECT_EQ(answerer.files().at(1).folder, projectFolder);
    EXPECT_EQ(answerer.files().at(2).folder, out.path());
    EXPECT_EQ(answerer.shownFilters().constLast(), u"Windows Bitmap (*.BMP)"_s);
    // A BMP file begins with the letters BM and a PNG file with a fixed signature of 8 bytes, so
    // the content is checked and not merely the name.
    EXPECT_EQ(fileHead(bitmap, 2), QByteArray("BM"));
    EXPECT_EQ(fileHead(bars, 8), QByteArray("\x89PNG\r\n\x1A\n", 8));
    // Had the extension of the BMP filter been appended to the typed name, the file would be
    // called bars.png.BMP.
    EXPECT_FALSE(QFile::exists(bars + u".BMP"_s));
    EXPECT_EQ(QImage(bars).size(), QImage(bitmap).size());
    // cleanPath drops a trailing slash, so the comparison also catches a prompt that starts in the
    // working folder itself and not just in a folder beneath it.
    for (const FilePrompt &prompt : answerer.files())
        EXPECT_FALSE(prompt.folder.startsWith(QDir::cleanPath(WorkingFolder))) << prompt.folder.toStdString();
}

TEST_F(ChartScenario, TheDocumentsCodesChartedStepToTheNextCase)
{
    ScriptedAnswerer answerer;
    TMain &window = openSample(answerer, u"Community Garden Voices.tsp"_s);
    auto *command = window.findChild<QAction *>(u"ChartDoc1"_s);
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->shortcut(), QKeySequence(Qt::Key_F8));
    // Codes and record number are taken before the chart opens, because the chart's next button
    // moves the project's own current record.
    const QSet<QString> firstCodes = storedCodesOfShownDocument();
    ASSERT_FALSE(firstCodes.isEmpty()) << "the sample's first document is coded";
    const int firstRecord = DM->Table1.recordNumber();
    bool acted = false;
    WhenModal(u"BarChartDlg"_s, [&](QWidget *chart) {
        acted = true;
        // A document chart shows DocPanel and hides DescPanel. The frequency chart in the first
        // test shows DescPanel.
        EXPECT_TRUE(chart->findChild<QFrame *>(u"DocPanel"_s)->isVisible());
        EXPECT_FALSE(chart->findChild<QFrame *>(u"DescPanel"_s)->isVisible());
        const QStringList labels = barLabels(chart);
        // Compared as sets, since the stored text fixes which codes have bars but says nothing
        // about their order.
        EXPECT_EQ(QSet<QString>(labels.cbegin(), labels.cend()), firstCodes);
        EXPECT_EQ(chartOf(chart)->title(), window.GetDesc());

        auto *next = chart->findChild<QToolButton *>(u"NextCaseBtn"_s);
        ASSERT_TRUE(next->isEnabled());
        QTest::mouseClick(next, Qt::LeftButton);
        // The step moves DM->Table1 itself, so window.GetDesc() and storedCodesOfShownDocument()
        // now answer for the new case and can be compared with the redrawn chart.
        EXPECT_NE(DM->Table1.recordNumber(), firstRecord);
        EXPECT_EQ(chartOf(chart)->title(), window.GetDesc()) << "the chart follows the case";
        const QStringList after = barLabels(chart);
        EXPECT_EQ(QSet<QString>(after.cbegin(), after.cend()), storedCodesOfShownDocument());

        // The uncoded words as a last bar.
        QTest::mouseClick(chart->findChild<QCheckBox *>(u"chkViewUncoded"_s), Qt::LeftButton, {}, QPoint(6, 6));
        EXPECT_EQ(barLabels(chart).constLast(), u"Uncoded"_s);
        static_cast<QDialog *>(chart)->reject();
    });
    command->trigger();
    settle();
    EXPECT_TRUE(acted);
    EXPECT_TRUE(answerer.messages().isEmpty()) << answerer.texts().join(u" | "_s).toStdString();
}

TEST_F(ChartScenario, ABarsCodeIsRetrievedFromTheChart)
{
    ScriptedAnswerer answerer;
    TMain &window = openSample(answerer, u"Community Garden Voices.tsp"_s);
    bool acted = false;
    WhenModal(u"BarChartDlg"_s, [&](QWidget *chart) {
        acted = true;
        // A right click on the first bar offers its segments; the hits come on top of the chart.
        auto *view = chart->findChild<QChartView *>(u"BarChart"_s);
        ASSERT_TRUE(view && !barLabels(chart).isEmpty());
        const QString label = barLabels(chart).value(0);
        // BarFront gives a rectangle in the chart's coordinates. The click needs viewport pixels,
        // so the centre goes from chart to scene and from scene to view.
        const QPointF middle = static_cast<TBarChartDlg *>(chart)->BarFront(0).center();
        QTest::mouseClick(view->viewport(), Qt::RightButton, {}, view->mapFromScene(chartOf(chart)->mapToScene(middle)));
        auto *retrieve = chart->findChild<QAction *>(u"Search1"_s);
        ASSERT_NE(retrieve, nullptr);
        EXPECT_TRUE(retrieve->isVisible());
        EXPECT_TRUE(retrieve->text().contains(label.toUpper())) << retrieve->text().toStdString();
        // Triggering an action directly does not close the menu that holds it, so the menu is
        // hidden by hand first.
        chart->findChild<QMenu *>(u"PopupMenu2"_s)->hide();
        retrieve->trigger();
        QWidget *hits = QApplication::activeModalWidget();
        // The trigger returns while the retrieval window is still opening or open, and the chart
        // may be the active modal widget for a moment longer. The name is therefore polled for up
        // to 5 seconds.
        ASSERT_TRUE(QTest::qWaitFor([&] {
            hits = QApplication::activeModalWidget();
            return hits && hits->objectName() == u"CodeRetrieveDlg"_s;
        }, 5000));
        auto *grid = hits->findChild<QTableView *>(u"HitGrid"_s);
        ASSERT_NE(grid, nullptr);
        // The hits may arrive after the window is shown, so an empty grid is given 10 seconds to
        // fill.
        EXPECT_TRUE(QTest::qWaitFor([&] { return grid->model()->rowCount() > 0; }, 10000));
        static_cast<QDialog *>(hits)->close();
        // The chart has to be the active modal window again before it is rejected, so that the
        // windows close from the top down.
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeModalWidget() == chart; }, 5000));
        static_cast<QDialog *>(chart)->reject();
    });
    window.findChild<QAction *>(u"ChartDoc1"_s)->trigger();
    settle();
    EXPECT_TRUE(acted);
}

TEST_F(ChartScenario, ThePortraitsChartItemChartsTheShownDocument)
{
    ScriptedAnswerer answerer;
    TMain &window = openSample(answerer, u"Community Garden Voices.tsp"_s);
    TDocPortraitDlg portrait;
    DocPortraitDlg = &portrait;
    // Locals die in reverse order, so this guard clears the global before the portrait on the
    // stack is destroyed, also when an ASSERT ends the test early.
    auto forget = qScopeGuard([] { DocPortraitDlg = nullptr; });
    window.findChild<QAction *>(u"Overview1"_s)->trigger();
    settle();
    // Read after the portrait has settled, so the codes belong to the case that is current when
    // the chart item is triggered.
    const QSet<QString> codes = storedCodesOfShownDocument();
    bool acted = false;
    WhenModal(u"BarChartDlg"_s, [&](QWidget *chart) {
        acted = true;
        const QStringList labels = barLabels(chart);
        EXPECT_EQ(QSet<QString>(labels.cbegin(), labels.cend()), codes);
        static_cast<QDialog *>(chart)->reject();
    });
    auto *item = portrait.findChild<QAction *>(u"Codedistribution1"_s);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isVisible());
    item->trigger();
    settle();
    EXPECT_TRUE(acted);
}

TEST_F(ChartScenario, TheChartEditorDeletesASeriesAndRetitlesTheChartThatKeepsItsSize)
{
    ScriptedAnswerer answerer;
    TMain &window = openSample(answerer, u"Community Garden Voices.tsp"_s);
    const QString title = u"Codes of the garden"_s;
    QStringList before;
    QStringList after;
    QString shownTitle;
    // Stays at -1 when the cloud's editor never opens. The expected count is at least 1, so the
    // final comparison then fails.
    int cloudSeries = -1;
    const QSize closedAt(770, 480);
    WhenModal(u"BarChartDlg"_s, [&](QWidget *chart) {
        before = barLabels(chart);
        // One bar is deleted below, and the chart needs one left to show.
        ASSERT_GE(before.size(), 2);
        // "Edit chart", then "Advanced chart editing": the chart editor on the chart.
        WhenModal(u"ChartOptions3"_s, [](QWidget *options) {
            QTest::mouseClick(options->findChild<QPushButton *>(u"SpeedButton1"_s), Qt::LeftButton);
        });
        // Both handlers are in place before the single click on SpeedButton1: that click opens the
        // options, and the button in the options opens the editor.
        WhenModal(u"ChartEditor1"_s, [&](QWidget *widget) {
            auto *editor = static_cast<TChartEditorDlg *>(widget);
            EXPECT_EQ(editor->windowTitle(), u"Edit descriptive chart"_s);
            ASSERT_EQ(editor->SeriesList->count(), before.size());
            editor->SeriesList->setCurrentRow(0);
            QTest::mouseClick(editor->DeleteBtn, Qt::LeftButton);
            editor->Pager->setCurrentIndex(1);
            // Selecting everything first makes the typed title replace the old one instead of
            // being added to it.
            editor->ChartTitle->selectAll();
            QTest::keyClicks(editor->ChartTitle, title);
            keep(editor, u"chart_editor.png"_s);
            editor->Pager->setCurrentIndex(0);
            keep(editor, u"chart_editor_series.png"_s);
            QTest::mouseClick(editor->CloseBtn, Qt::LeftButton);
        });
        QTest::mouseClick(chart->findChild<QToolButton *>(u"SpeedButton1"_s), Qt::LeftButton);
        settle();
        after = barLabels(chart);
        shownTitle = chartOf(chart)->title();
        keep(chart, u"chart_edited.png"_s);

        // The word cloud's "Advance editing" opens the same editor on the cloud's words.
        QTest::mouseClick(chart->findChild<QToolButton *>(u"isWordCloud2"_s), Qt::LeftButton);
        WhenModal(u"TagOptionsDlg"_s, [](QWidget *options) {
            QTest::mouseClick(options->findChild<QPushButton *>(u"SpeedButton1"_s), Qt::LeftButton);
        });
        WhenModal(u"ChartEditor1"_s, [&](QWidget *widget) {
            auto *editor = static_cast<TChartEditorDlg *>(widget);
            cloudSeries = editor->SeriesList->count();
            QTest::mouseClick(editor->CloseBtn, Qt::LeftButton);
        });
        // The same button as before, but with the word cloud shown it opens the tag options
        // instead of the chart options.
        QTest::mouseClick(chart->findChild<QToolButton *>(u"SpeedButton1"_s), Qt::LeftButton);
        settle();
        QTest::mouseClick(chart->findChild<QToolButton *>(u"isVbar"_s), Qt::LeftButton);
        // Resized as the last step before closing, so this is the size that has to be remembered.
        chart->resize(closedAt);
        static_cast<QDialog *>(chart)->reject();
    });
    window.findChild<QAction *>(u"ChartDoc1"_s)->trigger();
    settle();
    EXPECT_EQ(after, before.mid(1));
    EXPECT_EQ(shownTitle, title);
    // The deletion also holds for the cloud: with 5 bars at the start, its editor lists 4 words.
    EXPECT_EQ(cloudSeries, before.size() - 1);

    // Opened again, in this run and in the next (a new window reading the settings): the size it was closed at.
    const auto reopenedSize = [&window] {
        QSize size;
        // A default QSize is invalid, so if the chart does not open, the returned size can't equal
        // closedAt.
        WhenModal(u"BarChartDlg"_s, [&size](QWidget *chart) {
            size = chart->size();
            static_cast<QDialog *>(chart)->reject();
        });
        window.findChild<QAction *>(u"ChartDoc1"_s)->trigger();
        settle();
        return size;
    };
    EXPECT_EQ(reopenedSize(), closedAt);
    // The assignment destroys the window that BarChartDlg pointed to, so the global is set again
    // before anything opens the chart. The new window can know the size only from the settings.
    m_chart = std::make_unique<TBarChartDlg>();
    BarChartDlg = m_chart.get();
    EXPECT_EQ(reopenedSize(), closedAt);
}

TEST_F(ChartScenario, AnAxisBy5Point55IsLabelledWithItsDecimalAndValuesPastAThousandAreGrouped)
{
    ScriptedAnswerer answerer;
    TMain &window = openSample(answerer, u"Community Garden Voices.tsp"_s);
    const QLocale before;
    // Puts the default locale back on every way out of the test. The expected labels rely on a
    // point for decimals and a comma for groups, which the US locale set next provides.
    const auto restore = qScopeGuard([&before] { QLocale::setDefault(before); });
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QStringList stepped;
    QStringList grouped;
    WhenModal(u"BarChartDlg"_s, [&](QWidget *chart) {
        // "Edit chart": the value axis from 0 to 50 by 5.55.
        WhenModal(u"ChartOptions3"_s, [](QWidget *options) {
            for (const auto &[name, value] : {std::pair{"MinX", "0"}, {"MaxX", "50"}, {"GapX", "5.55"}}) {
                auto *edit = options->findChild<QLineEdit *>(QString::fromLatin1(name));
                // Each field is emptied by selecting its text first, or the typed digits would
                // join those already there.
                edit->selectAll();
                QTest::keyClicks(edit, QString::fromLatin1(value));
            }
            static_cast<QDialog *>(options)->accept();
        });
        QTest::mouseClick(chart->findChild<QToolButton *>(u"SpeedButton1"_s), Qt::LeftButton);
        settle();
        // Labels carry at most one decimal: 3 x 5.55 = 16.65 reads 16.7, and 9 x 5.55 = 49.95
        // reads 50. A tenth step would be 55.5, beyond the maximum.
        stepped = valueLabels(chart);

        // A code's words set to 2,345 in the chart editor: the axis widens to 2,580 by 258.
        WhenModal(u"ChartEditor1"_s, [](QWidget *widget) {
            auto *editor = static_cast<TChartEditorDlg *>(widget);
            editor->SeriesList->setCurrentRow(0);
            editor->SeriesValue->selectAll();
            QTest::keyClicks(editor->SeriesValue, u"2345"_s);
            QTest::keyClick(editor->SeriesValue, Qt::Key_Return);
            QTest::mouseClick(editor->CloseBtn, Qt::LeftButton);
        });
        // Opens the editor directly, without the options dialog, and returns when it has been
        // closed. The labels read next are therefore those of the changed value.
        BarChartDlg->ChartEditor1Click();
        grouped = valueLabels(chart);
        static_cast<QDialog *>(chart)->reject();
    });
    window.findChild<QAction *>(u"ChartDoc1"_s)->trigger();
    settle();
    // 5.55, 11.1, 16.65 ... read with their decimal, not as 6, 11, 17.
    EXPECT_EQ(stepped, (QStringList{u"0"_s, u"5.6"_s, u"11.1"_s, u"16.7"_s, u"22.2"_s, u"27.8"_s, u"33.3"_s, u"38.9"_s,
                                    u"44.4"_s, u"50"_s}));
    // Ten steps of 258 reach 2,580, the first label above 2,345. Grouping sets in at the fourth
    // step: 774 has no comma, 4 x 258 = 1,032 has one.
    EXPECT_EQ(grouped, (QStringList{u"0"_s, u"258"_s, u"516"_s, u"774"_s, u"1,032"_s, u"1,290"_s, u"1,548"_s,
                                    u"1,806"_s, u"2,064"_s, u"2,322"_s, u"2,580"_s}));
}

TEST_F(ChartScenario, EnterInTheChartEditorsFieldsAppliesThemAndLeavesTheEditorOpen)
{
    ScriptedAnswerer answerer;
    TMain &window = openSample(answerer, u"Community Garden Voices.tsp"_s);
    bool openAfterValue = false;
    bool openAfterTitle = false;
    // A start value that can't pass for the 42 typed into the field.
    double value = -1;
    QString shownTitle;
    WhenModal(u"BarChartDlg"_s, [&](QWidget *chart) {
        WhenModal(u"ChartEditor1"_s, [&](QWidget *widget) {
            auto *editor = static_cast<TChartEditorDlg *>(widget);
            editor->SeriesList->setCurrentRow(0);
            // The field gets the focus first. In a QDialog, an Enter that the focused field does
            // not consume goes on to press the default button, which could close the dialog.
            editor->SeriesValue->setFocus();
            editor->SeriesValue->selectAll();
            QTest::keyClicks(editor->SeriesValue, u"42"_s);
            QTest::keyClick(editor->SeriesValue, Qt::Key_Return);
            // Visibility is noted right after the key, while the handler still runs, because the
            // editor is closed at the end of it anyway.
            openAfterValue = editor->isVisible();
            // Read while the editor is open, so the value must have reached the chart on Enter and
            // not on closing.
            value = BarChartDlg->Points().value(0).value;
            editor->Pager->setCurrentIndex(1);
            editor->ChartTitle->setFocus();
            editor->ChartTitle->selectAll();
            QTest::keyClicks(editor->ChartTitle, u"Garden words"_s);
            // Key_Enter is the key of the numeric pad and Key_Return, used for the value, the main
            // one. Both have to apply the field without closing the editor.
            QTest::keyClick(editor->ChartTitle, Qt::Key_Enter);
            openAfterTitle = editor->isVisible();
            shownTitle = chartOf(chart)->title();
            QTest::mouseClick(editor->CloseBtn, Qt::LeftButton);
        });
        BarChartDlg->ChartEditor1Click();
        static_cast<QDialog *>(chart)->reject();
    });
    window.findChild<QAction *>(u"ChartDoc1"_s)->trigger();
    settle();
    EXPECT_TRUE(openAfterValue) << "Enter in Value closed the editor";
    EXPECT_EQ(value, 42);
    EXPECT_TRUE(openAfterTitle) << "Enter in the title closed the editor";
    EXPECT_EQ(shownTitle, u"Garden words"_s);
}

} // namespace
