// The chart window offscreen: the rows of a frequency table charted in every view and saved, read back as
// pictures, SVG and EMF by readers we did not write; its option, sort and palette dialogs acting on the
// chart; the depth and bar styles drawn over the plot; the word cloud's words and the item menu.

#include "analysis/forms/bar_chart_dlg.h"
#include "analysis/forms/chart_editor_dlg.h"
#include "analysis/forms/chart_options_dlg.h"
#include "analysis/forms/color_palette_dlg.h"
#include "analysis/forms/tag_options_dlg.h"
#include "analysis/forms/word_cloud.h"
#include "analysis/coding_frequency.h"
#include "output/picture_output.h"
#include "store/message_boxes.h"
#include "support/modal_windows.h"
#include "support/peer_process.h"
#include "support/qt_printers.h"
#include "support/scripted_answerer.h"
#include "support/state_scope.h"
#include "support/test_environment.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPieSeries>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSet>
#include <QtMath>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <QToolButton>
#include <QValueAxis>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// N codes with falling counts, every row chosen.
FrequencyChartTable manyCodes(int count)
{
    // The counts come from a whole-number division: 5000, 2500, 1666 and so on, with many equal
    // counts further down. The maximum keeps a count at 1 or more when there are over 5000 codes.
    // The percentages are fixed texts and do not follow the counts.
    FrequencyChartTable table;
    for (int i = 0; i < count; ++i) {
        const int frequency = std::max(1, 5000 / (i + 1));
        // The cells stand in the order of the table's columns: the code at index 1, the count at
        // 3, the words at 7. The number in "code 17" is the row's index, which the item axis test
        // reads back from the labels to check their order.
        table.cells.append({u"\\"_s, u"code %1"_s.arg(i), QString(), QString::number(frequency), u"1.0%"_s, u"2"_s,
                            u"40.0%"_s, QString::number(frequency * 10), u"1.0%"_s});
        table.selected.append(true);
    }
    table.documents = {u"Interview"_s};
    return table;
}

// Five codes counted with coverage; the second and the fourth selected.
FrequencyChartTable fiveCodes()
{
    // The counts add up to 28, so Anger's share is 12 * 100 / 28 = 42.9%. The names are in
    // alphabetical order while the counts fall, which matters for the orders the sorting test
    // expects.
    FrequencyChartTable table;
    const QStringList codes = {u"Anger"_s, u"Belonging"_s, u"Care"_s, u"Distance"_s, u"Effort"_s};
    const int counts[] = {12, 7, 5, 3, 1};
    for (int i = 0; i < 5; ++i) {
        table.cells.append({u"\\"_s, codes.at(i), QString(), QString::number(counts[i]),
                            QString::number(counts[i] * 100.0 / 28, 'f', 1) + u'%', u"2"_s, u"40.0%"_s,
                            QString::number(counts[i] * 10), QString::number(counts[i] * 100.0 / 28, 'f', 1) + u'%'});
        // The selection is a list beside the cells and needs one entry per row. Tests that want
        // other rows replace it as a whole.
        table.selected.append(i == 1 || i == 3);
    }
    table.documents = {u"Interview"_s};
    return table;
}

// The colours of a picture, counted: how many pixels are not the background.
struct Ink
{
    // The number of different colours includes the background, so a blank picture has one colour
    // and no ink.
    int colours = 0;
    int inked = 0;
};
// Takes the pixel at (1, 1) as the background and counts the pixels that differ from it. The image
// must be at least two pixels wide and high, and that pixel must not lie on something drawn.
Ink inkOf(const QImage &image)
{
    QSet<QRgb> colours;
    Ink ink;
    const QRgb background = image.pixel(1, 1);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            colours.insert(pixel);
            if (pixel != background)
                ++ink.inked;
        }
    }
    ink.colours = int(colours.size());
    return ink;
}

// Makes the chart window and the two dialogs afresh for each test and offers ways to read what the
// window shows: its labels, its value axis and its pixels.
class ChartWindowTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ResetTestHome();
        ASSERT_TRUE(m_dir.isValid());
        // The program reaches its windows through global pointers, so each one is set as soon as
        // its window exists. The chart window comes last, and TearDown destroys it first, while
        // the palette and tag dialogs are still there.
        m_palette = std::make_unique<TColorPaletteDlg>();
        ColorPaletteDlg = m_palette.get();
        m_tags = std::make_unique<TTagOptionsDlg>();
        TagOptionsDlg = m_tags.get();
        m_chart = std::make_unique<TBarChartDlg>();
        BarChartDlg = m_chart.get();
        m_chart->resize(900, 600);
        // The tables of these tests have columns up to the share of words and none for pixels. The
        // measure lists are set before a chart is shown.
        m_chart->AdjustLists(true, true, false);
    }
    void TearDown() override
    {
        // A test may already have destroyed the chart window to get its settings written;
        // resetting an empty pointer again does nothing.
        m_chart.reset();
        m_tags.reset();
        m_palette.reset();
    }

    // Finds a part of the window by type and object name. The check is an EXPECT because the
    // ASSERT macros need a function that returns nothing; the name in the message tells which part
    // was not found.
    template <typename T>
    T *child(const char *name) const
    {
        T *found = m_chart->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QChart *chart() const { return child<QChartView>("BarChart")->chart(); }
    // The bars' labels in the order shown.
    QStringList barLabels() const
    {
        // Reads the window's own item axis, which leaves out labels there is no room for. The
        // number of labels is the number of bars only in charts of a few codes, as in the tests
        // that count them.
        QStringList labels;
        for (const AxisText &label : m_chart->ItemAxis().labels)
            labels.append(label.text);
        return labels;
    }
    // The labels of the value axes on that side, from the minimum up; the right axis' apart.
    QStringList valueLabels(Qt::Orientation orientation, Qt::Alignment side = {}) const
    {
        // An empty side accepts an axis on either side, and the first match is returned. The cast
        // passes over axes that are not category axes. If nothing matches, the list is empty and
        // the comparison in the test fails.
        for (QAbstractAxis *axis : chart()->axes(orientation)) {
            auto *values = qobject_cast<QCategoryAxis *>(axis);
            if (!values || (side && axis->alignment() != side))
                continue;
            QStringList labels = values->categoriesLabels();
            // Zero-width spaces are not visible in the chart but would make a label differ from
            // the plain text it is compared with.
            for (QString &label : labels)
                label.remove(QChar(0x200B));
            return labels;
        }
        return {};
    }
    // The colour at the middle of a bar, as the chart view draws it.
    QColor shownBarColour(int index) const
    {
        auto *view = child<QChartView>("BarChart");
        // The bar's rectangle is in the chart's coordinates, so its centre goes to the scene first
        // and then to the view. The point is used directly as a pixel of the grabbed picture,
        // which fits as long as one unit of the view is one pixel.
        const QPoint shown = view->mapFromScene(chart()->mapToScene(m_chart->BarFront(index).center()));
        return view->viewport()->grab().toImage().pixelColor(shown);
    }
    // Runs act inside the chart window shown for the table.
    void display(const FrequencyChartTable &table, const std::function<void()> &act)
    {
        // DisplayFrequency does not return while the window is open, so the steps have to be
        // registered before it is called. An ASSERT failing inside act leaves act alone, and the
        // reject after it still closes the window, so the test cannot hang there. The flag catches
        // a window that never opened, in which case no step would have run.
        bool acted = false;
        WhenModal(u"BarChartDlg"_s, [&](QWidget *window) {
            acted = true;
            act();
            static_cast<QDialog *>(window)->reject();
        });
        m_chart->DisplayFrequency(table);
        EXPECT_TRUE(acted);
    }
    QString path(const QString &name) const { return m_dir.filePath(name); }

    // Members are destroyed in reverse order, so the state scope goes last, after the directory
    // and the windows.
    StateScope m_state;
    QTemporaryDir m_dir;
    std::unique_ptr<TColorPaletteDlg> m_palette;
    std::unique_ptr<TTagOptionsDlg> m_tags;
    std::unique_ptr<TBarChartDlg> m_chart;
};

TEST_F(ChartWindowTest, EveryViewIsSavedAndReadBackByOutsideReaders)
{
    ScriptedAnswerer answerer;
    display(fiveCodes(), [&] {
        auto *others = child<QCheckBox>("isOthers");
        // Clicks six pixels from the left edge, on the box itself. The middle of a check box that
        // is wider than its text would not react.
        QTest::mouseClick(others, Qt::LeftButton, {}, QPoint(6, others->height() / 2));
        ASSERT_TRUE(others->isChecked());
        // Two selected rows and the three others as one.
        ASSERT_EQ(barLabels().size(), 3);
        EXPECT_EQ(barLabels().at(2), u"Others"_s);
        // "Others" adds up the three rows not selected: Anger 12, Care 5 and Effort 1.
        EXPECT_DOUBLE_EQ(m_chart->Points().at(2).value, 12 + 5 + 1);

        struct View
        {
            const char *button;
            const char *name;
        };
        const View views[] = {{"isVbar", "vertical"}, {"isHBar", "horizontal"}, {"isPie", "pie"}, {"isDonut", "donut"},
                              {"isWordCloud2", "cloud"}};
        for (const View &view : views) {
            SCOPED_TRACE(view.name);
            QTest::mouseClick(child<QToolButton>(view.button), Qt::LeftButton);
            // Lets the new view be laid out and painted before it is saved.
            QCoreApplication::processEvents();
            const QString name = QString::fromLatin1(view.name);
            const bool cloud = name == u"cloud"_s;
            // The answers have to be ready before the click, because the file question is asked
            // while the click is handled. The cloud names its PNG filter differently from the
            // chart, so the answer depends on the view.
            answerer.answerFiles({QStringList{path(name)}});
            answerer.answerFilters({cloud ? u"Portable Network Graphic (*.png)"_s : u"PNG file (*.PNG)"_s});
            QTest::mouseClick(child<QToolButton>("SaveChart"), Qt::LeftButton);
            // The answer had no extension; saving adds it in capitals, which counts where file
            // names are case-sensitive.
            const QImage image(path(name + (cloud ? u".PNG"_s : u".PNG"_s)));
            ASSERT_FALSE(image.isNull());
            // The cloud is a widget of its own beside the chart view, so the picture's size is
            // compared with whichever of the two was saved.
            const QWidget *shown = cloud ? static_cast<QWidget *>(child<TnrWordCloud>("nrWordCloud1"))
                                         : static_cast<QWidget *>(child<QChartView>("BarChart"));
            EXPECT_EQ(image.size(), shown->size());
            const Ink ink = inkOf(image);
            // A picture of the right size could still be blank. More than four colours and ink on
            // over a fiftieth of the pixels show that the view was really drawn.
            EXPECT_GT(ink.colours, 4);
            EXPECT_GT(ink.inked, image.width() * image.height() / 50);
        }
        // The pie keeps its three points, each slice its own colour.
        QTest::mouseClick(child<QToolButton>("isPie"), Qt::LeftButton);
        const QList<ChartSlice> slices = m_chart->Slices();
        ASSERT_EQ(slices.size(), 3);
        EXPECT_NE(slices.at(0).color, slices.at(1).color);

        // SVG and EMF of the bars.
        QTest::mouseClick(child<QToolButton>("isVbar"), Qt::LeftButton);
        // Both saves get the same name, and the filter chosen decides whether bars.SVG or bars.EMF
        // is written. The answers are used up in order, one for each click.
        answerer.answerFiles({QStringList{path(u"bars"_s)}, QStringList{path(u"bars"_s)}});
        answerer.answerFilters({u"SVG file (*.SVG)"_s, u"Windows Enhanced Meta File (*.EMF)"_s});
        QTest::mouseClick(child<QToolButton>("SaveChart"), Qt::LeftButton);
        QTest::mouseClick(child<QToolButton>("SaveChart"), Qt::LeftButton);
    });
    // Saving must not have raised a message. If it did, the texts are printed to tell why.
    EXPECT_TRUE(answerer.messages().isEmpty()) << answerer.texts().join(u" | "_s).toStdString();

    // xmllint returns 0 only for well-formed XML. If the program is not installed, the test fails
    // and does not pass unnoticed.
    const Peer lint = runPeer(u"/usr/bin/xmllint"_s, {u"--noout"_s, path(u"bars.SVG"_s)});
    ASSERT_TRUE(lint.ran) << "xmllint is missing";
    EXPECT_EQ(lint.exitCode, 0) << lint.out.toStdString();
    QFile svg(path(u"bars.SVG"_s));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    // The label is found in the file as text, so the drawing keeps its words as words and not as
    // outlines.
    EXPECT_TRUE(svg.readAll().contains("Belonging"));

    // Nothing here reads an EMF directly, so a converter turns it into SVG, where the label can be
    // looked for. This checks both that the records can be read and that the text came through.
    const Peer emf = runPeer(u"/usr/bin/emf2svg-conv"_s, {u"-i"_s, path(u"bars.EMF"_s), u"-o"_s, path(u"emf.svg"_s)});
    ASSERT_TRUE(emf.ran) << "emf2svg-conv is missing";
    EXPECT_EQ(emf.exitCode, 0) << emf.out.toStdString();
    QFile converted(path(u"emf.svg"_s));
    ASSERT_TRUE(converted.open(QIODevice::ReadOnly));
    const QByteArray text = converted.readAll();
    EXPECT_TRUE(text.contains("Belonging")) << text.left(2000).toStdString();
}

TEST_F(ChartWindowTest, OptionsActOnTheValueAxisAndKeepTheBarStyleAcrossARestart)
{
    display(fiveCodes(), [&] {
        // Horizontal bars: the limits are the bottom axis'.
        QTest::mouseClick(child<QToolButton>("isHBar"), Qt::LeftButton);
        bool acted = false;
        // Registered before the click on the options button, since the click does not return until
        // the dialog has been closed.
        WhenModal(u"ChartOptions3"_s, [&](QWidget *dialog) {
            acted = true;
            auto *pager = dialog->findChild<QTabWidget *>(u"Pager"_s);
            EXPECT_EQ(pager->tabText(0), u"Bottom axis"_s);
            auto *maximum = dialog->findChild<QLineEdit *>(u"MaxX"_s);
            // The field already holds the current maximum; selecting it lets the typed 50 replace
            // it instead of being added to it.
            maximum->selectAll();
            QTest::keyClicks(maximum, u"50"_s);
            auto *styles = dialog->findChild<QComboBox *>(u"StyleList"_s);
            styles->setCurrentIndex(styles->findText(u"Round Rectangle"_s));
            // Choosing an entry from code does not send activated, which Qt keeps for a choice by
            // the user, so the test sends it itself.
            Q_EMIT styles->activated(styles->currentIndex());
            static_cast<QDialog *>(dialog)->accept();
        });
        QTest::mouseClick(child<QToolButton>("SpeedButton1"), Qt::LeftButton);
        EXPECT_TRUE(acted);
        const QList<QAbstractAxis *> bottom = chart()->axes(Qt::Horizontal);
        ASSERT_EQ(bottom.size(), 1);
        // A QCategoryAxis is a QValueAxis too, so this cast fits the value axis whichever of the
        // two the window uses.
        auto *values = qobject_cast<QValueAxis *>(bottom.constFirst());
        ASSERT_NE(values, nullptr);
        EXPECT_DOUBLE_EQ(values->max(), 50);

        // The pie: the titles first, no bar width.
        QTest::mouseClick(child<QToolButton>("isPie"), Qt::LeftButton);
        // Set back so that the first dialog cannot stand in for the second one.
        acted = false;
        WhenModal(u"ChartOptions3"_s, [&](QWidget *dialog) {
            acted = true;
            EXPECT_EQ(dialog->findChild<QTabWidget *>(u"Pager"_s)->currentIndex(), 1);
            EXPECT_FALSE(dialog->findChild<QSpinBox *>(u"BarWidth"_s)->isVisibleTo(dialog));
            EXPECT_FALSE(dialog->findChild<QTabWidget *>(u"Pager"_s)->isTabEnabled(0));
            static_cast<QDialog *>(dialog)->accept();
        });
        QTest::mouseClick(child<QToolButton>("SpeedButton1"), Qt::LeftButton);
        EXPECT_TRUE(acted);
    });
    // Written when the window goes, read when the next is made.
    m_chart.reset();
    EXPECT_EQ(ReadBarChartSettings().style, BarStyle::RoundRectangle);
    m_chart = std::make_unique<TBarChartDlg>();
    EXPECT_EQ(m_chart->Settings().style, BarStyle::RoundRectangle);
}

// The radio button for the frequency is checked from the start though the bars are still in table
// order. Clicking a checked radio button changes no state, so the sort has to answer to the click
// and not to a change.
TEST_F(ChartWindowTest, TheFirstPressOfASortButtonSortsEvenWhenItIsChecked)
{
    FrequencyChartTable table = fiveCodes();
    table.selected = {true, true, true, true, true};
    display(table, [&] {
        const auto labels = [this] { return barLabels(); };
        ASSERT_EQ(labels().constFirst(), u"Anger"_s);
        bool acted = false;
        WhenModal(u"SortChartDlg"_s, [&](QWidget *dialog) {
            acted = true;
            auto *frequencies = dialog->findChild<QRadioButton *>(u"isFrequency"_s);
            ASSERT_TRUE(frequencies->isChecked());
            QTest::mouseClick(frequencies, Qt::LeftButton, {}, QPoint(6, frequencies->height() / 2));
            // Ascending by count: Effort 1, Distance 3, Care 5, Belonging 7, Anger 12.
            EXPECT_EQ(labels(), (QStringList{u"Effort"_s, u"Distance"_s, u"Care"_s, u"Belonging"_s, u"Anger"_s}));
            auto *byLabel = dialog->findChild<QRadioButton *>(u"isLabel"_s);
            auto *descending = dialog->findChild<QRadioButton *>(u"isDescending"_s);
            QTest::mouseClick(byLabel, Qt::LeftButton, {}, QPoint(6, byLabel->height() / 2));
            QTest::mouseClick(descending, Qt::LeftButton, {}, QPoint(6, descending->height() / 2));
            // By label, descending. The names fall in the same order in which the counts rise, so
            // the expected list is the same as after the first click.
            EXPECT_EQ(labels(), (QStringList{u"Effort"_s, u"Distance"_s, u"Care"_s, u"Belonging"_s, u"Anger"_s}));
            static_cast<QDialog *>(dialog)->accept();
        });
        QTest::mouseClick(child<QToolButton>("ReorderBtn"), Qt::LeftButton);
        EXPECT_TRUE(acted);
        // Another view of the same measure keeps the order.
        QTest::mouseClick(child<QToolButton>("isHBar"), Qt::LeftButton);
        EXPECT_EQ(labels(), (QStringList{u"Effort"_s, u"Distance"_s, u"Care"_s, u"Belonging"_s, u"Anger"_s}));
        QTest::mouseClick(child<QToolButton>("isVbar"), Qt::LeftButton);

        // A share is labelled with "%".
        auto *measures = child<QComboBox>("TheLeftAxis");
        measures->setCurrentIndex(measures->findText(u"% of codes"_s));
        // Sent by hand, because setting the index alone does not count as a choice of the user.
        Q_EMIT measures->activated(measures->currentIndex());
        const QList<QAbstractAxis *> left = chart()->axes(Qt::Vertical);
        ASSERT_EQ(left.size(), 1);
        const QStringList shares = valueLabels(Qt::Vertical);
        ASSERT_FALSE(shares.isEmpty());
        for (const QString &label : shares)
            EXPECT_TRUE(label.endsWith(u'%')) << label.toStdString();
        // The title takes the measure's text, so it has to change together with the axis.
        EXPECT_EQ(chart()->title(), u"Distribution of codes (% of codes)"_s);

        // The palette chooser colours the chart at once; "Color each" gives every bar its own colour.
        acted = false;
        // The palette dialog is the fixture's own, reached by its button. Both the palette and
        // "Color each" are changed before it is accepted.
        WhenModal(u"ColorPaletteDlg"_s, [&](QWidget *dialog) {
            acted = true;
            auto *list = dialog->findChild<QComboBox *>(u"ColorPalette"_s);
            list->setCurrentIndex(list->findText(u"Gray Scale"_s));
            Q_EMIT list->activated(list->currentIndex());
            auto *each = dialog->findChild<QCheckBox *>(u"isColorEach"_s);
            EXPECT_TRUE(each->isVisibleTo(dialog));
            QTest::mouseClick(each, Qt::LeftButton, {}, QPoint(6, each->height() / 2));
            static_cast<QDialog *>(dialog)->accept();
        });
        QTest::mouseClick(child<QToolButton>("PaletteBtn"), Qt::LeftButton);
        EXPECT_TRUE(acted);
        // "Gray Scale" is palette 12, as the check after the window closes also shows. The first
        // bar takes the palette's first colour; the second must differ, which it would not if the
        // whole series had one colour. The colours are read from pixels, so they are the ones
        // really painted.
        EXPECT_EQ(shownBarColour(0), ColorFromWin(ChartPaletteColors(12).at(0)));
        EXPECT_NE(shownBarColour(0), shownBarColour(1));
    });
    EXPECT_EQ(m_chart->Settings().palette, 12);
}

TEST_F(ChartWindowTest, DepthAndBarStylesAreDrawnOverThePlot)
{
    display(fiveCodes(), [&] {
        QCoreApplication::processEvents();
        // The flat chart with plain rectangles is the measure for everything below, so it has to
        // be taken before the depth or the style is changed.
        const QImage flat = ChartImage(*m_chart);
        const Ink flatInk = inkOf(flat);
        QTest::mouseClick(child<QToolButton>("View3D"), Qt::LeftButton);
        QCoreApplication::processEvents();
        const QImage deep = ChartImage(*m_chart);
        EXPECT_EQ(deep.size(), flat.size());
        // The bars' sides and tops add darker and lighter shades of their colour.
        EXPECT_GT(inkOf(deep).colours, flatInk.colours);
        // Switches the depth off again, because the styles are compared with the ink of the flat
        // picture.
        QTest::mouseClick(child<QToolButton>("View3D"), Qt::LeftButton);

        // A pyramid or a cone covers less of its bar than the rectangle; every style draws something.
        for (const BarStyleItem &item : BarStyleItems()) {
            SCOPED_TRACE(item.text.toStdString());
            // Settings gives access to the window's own settings, so the style can be set
            // directly, but nothing is redrawn until ApplyLook is called.
            m_chart->Settings().style = item.style;
            m_chart->ApplyLook();
            QCoreApplication::processEvents();
            const Ink ink = inkOf(ChartImage(*m_chart));
            EXPECT_GT(ink.inked, flatInk.inked / 4);
            // These three shapes narrow towards a point and must leave part of the rectangle free.
            // The other styles are held only to the lower limit of a quarter of the flat chart's
            // ink, which also counts axes and texts.
            if (item.style == BarStyle::Pyramid || item.style == BarStyle::Cone || item.style == BarStyle::Diamond) {
                EXPECT_LT(ink.inked, flatInk.inked);
            }
        }
    });
}

// The item axis is the window's own drawing at any number of codes: its title under the plot (left of it for
// horizontal bars) and centred on it, its labels whole, apart and between the plot and the title, all inside
// the chart and in its picture.
TEST_F(ChartWindowTest, TheItemAxisTitleAndLabelsStayBesideThePlotAtAnyNumberOfCodes)
{
    // The numbers go from labels that can stay, turned upright, to far more codes than the axis
    // has pixels. The window is shown anew for each number and both directions are tried in it.
    for (const int count : {50, 500, 5000}) {
        display(manyCodes(count), [&] {
            for (const char *button : {"isVbar", "isHBar"}) {
                SCOPED_TRACE(std::to_string(count) + " " + button);
                // The button is a C string, so it is compared as a std::string; comparing the
                // pointers would compare addresses.
                const bool horizontal = std::string(button) == "isHBar";
                QTest::mouseClick(child<QToolButton>(button), Qt::LeftButton);
                QCoreApplication::processEvents();
                const QRectF plot = chart()->plotArea();
                const QRectF whole = chart()->rect();
                const ItemAxisPlaces axis = m_chart->ItemAxis();
                EXPECT_EQ(axis.title.text, u"Items"_s);
                const QRectF title = axis.title.bounds;
                EXPECT_TRUE(whole.contains(title)) << "the title inside the chart";
                if (horizontal) {
                    EXPECT_LE(title.right(), plot.left());
                    EXPECT_NEAR(title.center().y(), plot.center().y(), 1);
                    // The value axis below still shows its first label.
                    bool zeroShown = false;
                    // Looks for a visible "0" among the texts in the scene. The axis would list
                    // the label even when it is hidden for lack of room, so only the drawn item
                    // shows that the title and labels beside the plot have not pushed it out.
                    for (QGraphicsItem *item : chart()->scene()->items()) {
                        const auto *text = dynamic_cast<QGraphicsTextItem *>(item);
                        zeroShown = zeroShown || (text && text->isVisible() && text->toPlainText() == u"0"_s);
                    }
                    EXPECT_TRUE(zeroShown);
                } else {
                    EXPECT_GE(title.top(), plot.bottom());
                    EXPECT_NEAR(title.center().x(), plot.center().x(), 1);
                }
                // Labels: some shown, none cut, none over another or over the title, in the order of the items.
                ASSERT_FALSE(axis.labels.isEmpty());
                EXPECT_LE(axis.labels.size(), count);
                // The rectangle and the number of the label before. They start as an empty
                // rectangle and -1, so the first label, "code 0", passes the order check and is
                // compared with no neighbour.
                QRectF last;
                int previous = -1;
                for (const AxisText &label : axis.labels) {
                    EXPECT_TRUE(label.text.startsWith(u"code "_s)) << label.text.toStdString();
                    // Drops the five characters "code " and reads the row's index, 17 for "code
                    // 17". Rows may be skipped but not go backwards.
                    const int item = label.text.mid(5).toInt();
                    EXPECT_GT(item, previous);
                    previous = item;
                    EXPECT_TRUE(whole.contains(label.bounds)) << label.text.toStdString();
                    EXPECT_FALSE(label.bounds.intersects(title)) << label.text.toStdString();
                    EXPECT_FALSE(label.bounds.intersects(plot)) << label.text.toStdString();
                    if (!last.isNull()) {
                        // The label is made half a pixel smaller on each side, so that neighbours
                        // which merely touch after rounding do not count as overlapping.
                        EXPECT_FALSE(label.bounds.adjusted(0.5, 0.5, -0.5, -0.5).intersects(last)) << label.text.toStdString();
                    }
                    last = label.bounds;
                }
                if (count == 50 && !horizontal) {
                    // Too long to stand side by side: turned upright, and read.
                    EXPECT_EQ(axis.labels.constFirst().angle, 90);
                }
                // The picture saved, copied and printed shows the title.
                const QImage picture = ChartImage(*m_chart);
                // The title's place in the chart is used as pixels of the picture and cut to the
                // picture's edge. Ink on over a twentieth of that area shows that the title was
                // drawn there and not just placed.
                const QRect titleArea = title.toAlignedRect().intersected(picture.rect());
                EXPECT_GT(inkOf(picture.copy(titleArea)).inked, titleArea.width() * titleArea.height() / 20);
            }
        });
    }

    // A code name longer than a third of the chart is cut with an ellipsis, across or upright, and stays inside.
    FrequencyChartTable longName = manyCodes(50);
    // The name has 205 characters and belongs to the first row, whose label is the one looked at
    // below.
    longName.cells[0][CodeColumn] = u"code "_s + QString(200, u'x');
    display(longName, [&] {
        for (const char *button : {"isVbar", "isHBar"}) {
            SCOPED_TRACE(button);
            QTest::mouseClick(child<QToolButton>(button), Qt::LeftButton);
            QCoreApplication::processEvents();
            const ItemAxisPlaces axis = m_chart->ItemAxis();
            ASSERT_FALSE(axis.labels.isEmpty());
            EXPECT_TRUE(axis.labels.constFirst().text.endsWith(QChar(0x2026))) << axis.labels.constFirst().text.toStdString();
            EXPECT_TRUE(chart()->rect().contains(axis.labels.constFirst().bounds));
            EXPECT_TRUE(chart()->rect().contains(axis.title.bounds));
            EXPECT_FALSE(axis.labels.constFirst().bounds.intersects(axis.title.bounds));
        }
    });
}

// The pie and the donut are the window's own drawing: each point a slice of its share of the whole turn,
// clockwise from twelve o'clock, in its own colour and labelled with its share; a click on a slice picks
// its point.
TEST_F(ChartWindowTest, PieAndDonutSlicesTakeTheirSharesColoursAndLabels)
{
    FrequencyChartTable table = fiveCodes();
    table.selected = {true, true, true, true, true};
    const double counts[] = {12, 7, 5, 3, 1};
    const QStringList labels = {u"Anger 42.9%"_s, u"Belonging 25.0%"_s, u"Care 17.9%"_s, u"Distance 10.7%"_s,
                                u"Effort 3.6%"_s};
    display(table, [&] {
        auto *view = child<QChartView>("BarChart");
        for (const char *button : {"isPie", "isDonut"}) {
            SCOPED_TRACE(button);
            QTest::mouseClick(child<QToolButton>(button), Qt::LeftButton);
            QCoreApplication::processEvents();
            EXPECT_TRUE(chart()->series().isEmpty()) << "a slice of the chart's own per point";
            const QList<ChartSlice> slices = m_chart->Slices();
            ASSERT_EQ(slices.size(), 5);
            const QRectF plot = chart()->plotArea();
            // The radius of the drawing: seven tenths of the plot's shorter side, halved.
            const double radius = std::min(plot.width(), plot.height()) * 0.7 / 2;
            // Taken once, before any slice is clicked, so the highlight on the third slice does
            // not show in the pixels compared later.
            const QImage shown = view->viewport()->grab().toImage();
            double turned = 0;
            QSet<QRgb> colours;
            for (qsizetype i = 0; i < slices.size(); ++i) {
                const ChartSlice &slice = slices.at(i);
                EXPECT_NEAR(slice.angles.spanAngle, counts[i] * 360 / 28, 1e-9) << i;
                // Angles count anticlockwise from three o'clock and the slices go clockwise from
                // twelve, which is 90. A slice therefore begins its own span below the point
                // reached so far: Anger at 90 - 154.3 = -64.3, then Belonging, 90 degrees wide, at
                // -154.3.
                EXPECT_NEAR(slice.angles.startAngle, 90 - turned - slice.angles.spanAngle, 1e-9) << i;
                turned += slice.angles.spanAngle;
                EXPECT_EQ(slice.label, labels.at(i));
                colours.insert(slice.color.rgb());
                // Three quarters out from the centre along the middle of the slice: past the donut's hole.
                const double middle = qDegreesToRadians(slice.angles.startAngle + slice.angles.spanAngle / 2);
                // The sine is subtracted because y grows downwards in the chart while the angle
                // grows upwards.
                const QPointF at = plot.center() + QPointF(std::cos(middle), -std::sin(middle)) * radius * 0.75;
                const QPoint pixel = view->mapFromScene(chart()->mapToScene(at));
                EXPECT_EQ(shown.pixelColor(pixel).rgb(), slice.color.rgb()) << i;
                if (i == 2) {
                    // A click on the slice picks its point: it is drawn highlighted.
                    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, pixel);
                    // The slices are asked for again, since the list fetched above is a copy that
                    // still holds the colours from before the click.
                    EXPECT_EQ(m_chart->Slices().at(2).color, QColor(Qt::black));
                }
            }
            EXPECT_EQ(colours.size(), 5);
            EXPECT_NEAR(turned, 360, 1e-9);
        }
    });
}

TEST_F(ChartWindowTest, CloudWordsAndTheItemMenu)
{
    FrequencyChartTable table = fiveCodes();
    table.selected = {true, true, false, false, true};
    // 0.4 rounds to 0, so Effort gets no word in the cloud, but it stays a point of the chart.
    // That is why two words are expected below and yet three bars after them.
    table.cells[4][CountColumn] = u"0.4"_s;
    display(table, [&] {
        // A value that rounds to nothing gives no word.
        QTest::mouseClick(child<QToolButton>("isWordCloud2"), Qt::LeftButton);
        const TnrWordCloud *cloud = child<TnrWordCloud>("nrWordCloud1");
        EXPECT_EQ(cloud->Layout().Words().size(), 2u);
        // The cloud has its own list of measures, and depth has no meaning for it, so the controls
        // change with the view.
        EXPECT_TRUE(child<QComboBox>("TheLeftAxis2")->isVisible());
        EXPECT_FALSE(child<QToolButton>("View3D")->isVisible());

        // A right click on a bar opens the item menu; "Remove" takes the bar away, and is off for the last.
        QTest::mouseClick(child<QToolButton>("isVbar"), Qt::LeftButton);
        QCoreApplication::processEvents();
        auto *view = child<QChartView>("BarChart");
        auto *menu = child<QMenu>("PopupMenu2");
        auto *remove = menu->findChild<QAction *>(u"Hide1"_s);
        // Takes the first bar away twice. The length check at the top of each round confirms the
        // removal before it, and with one bar left "Remove" must be off, so that the chart cannot
        // become empty.
        for (int left = 3; left >= 1; --left) {
            ASSERT_EQ(barLabels().size(), left);
            // Found anew in each round, because the bars that are left move and widen after a
            // removal.
            const QPointF top = m_chart->BarFront(0).center();
            QTest::mouseClick(view->viewport(), Qt::RightButton, {}, view->mapFromScene(chart()->mapToScene(top)));
            EXPECT_TRUE(menu->isVisible());
            EXPECT_EQ(remove->isEnabled(), left > 1);
            EXPECT_FALSE(menu->findChild<QAction *>(u"Search1"_s)->isVisible()) << "no retrieval to hand codes to";
            // The menu does not hold up the test while it is open, so it has to be put away before
            // the next click. Its action can still be triggered afterwards.
            menu->hide();
            if (left > 1)
                remove->trigger();
        }
    });
}

TEST_F(ChartWindowTest, TagOptionsColourTheCloudAndAreKeptAndTheChartIsCopied)
{
    display(fiveCodes(), [&] {
        // Copies: a picture, and the drawing as SVG beside it.
        auto *menu = child<QMenu>("PopupMenu1");
        // The copy as a picture has the size of the view. The copy as a drawing offers SVG on the
        // clipboard, recognised by its opening tag.
        menu->findChild<QAction *>(u"Copyasbitmap1"_s)->trigger();
        EXPECT_EQ(QApplication::clipboard()->image().size(), child<QChartView>("BarChart")->size());
        menu->findChild<QAction *>(u"CopyasMetafile1"_s)->trigger();
        EXPECT_TRUE(QApplication::clipboard()->mimeData()->data(u"image/svg+xml"_s).contains("<svg"));

        QTest::mouseClick(child<QToolButton>("isWordCloud2"), Qt::LeftButton);
        bool acted = false;
        WhenModal(u"TagOptionsDlg"_s, [&](QWidget *dialog) {
            acted = true;
            // "Gray Scale" leaves "Middle:" unchecked: black to silver without a middle colour.
            auto *schemes = dialog->findChild<QComboBox *>(u"ColorScheme"_s);
            // Index 3 of the list is also the number stored as the scheme, which is read back at
            // the end of the test. The signal is sent by hand, as an index set from code does not
            // trigger it.
            schemes->setCurrentIndex(3);
            Q_EMIT schemes->activated(3);
            EXPECT_FALSE(dialog->findChild<QCheckBox *>(u"IsMiddle"_s)->isChecked());
            EXPECT_TRUE(dialog->findChild<QRadioButton *>(u"isGradient"_s)->isChecked());
            static_cast<QDialog *>(dialog)->accept();
        });
        QTest::mouseClick(child<QToolButton>("SpeedButton1"), Qt::LeftButton);
        EXPECT_TRUE(acted);
        // The cloud must have taken the new colours when the dialog closed, without the view being
        // chosen again. It now uses the gradient and not the palette.
        const TnrWordCloud *cloud = child<TnrWordCloud>("nrWordCloud1");
        EXPECT_FALSE(cloud->UsePalette());
        EXPECT_EQ(cloud->Gradient().StartColor, WinColor(0x000000));
        EXPECT_EQ(cloud->Gradient().EndColor, WinColor(0xC0C0C0));
        EXPECT_EQ(cloud->Gradient().MiddleColor, TnrGradient::NoMiddleColor);
    });
    // Both windows are destroyed before the file is read, so what is checked is what was kept on
    // disk and not what a living dialog remembers.
    m_chart.reset();
    m_tags.reset();
    const TagCloudSettings kept = ReadTagCloudSettings(QString());
    EXPECT_EQ(kept.scheme, 3);
    EXPECT_FALSE(kept.colorEach);
}

TEST_F(ChartWindowTest, ValueAxesAreLabelledInTheLocalesNumbersAndTheRightAxisTakesTheLeftOnesLines)
{
    // Counts of a large project: 1,234 at most, so the axis runs to 1,357 by 136.
    FrequencyChartTable table = fiveCodes();
    // 1234 * 1.1 gives 1357.4, so the axis ends at 1357, and a tenth of it rounds to a step of
    // 136. Nine steps reach 1224 and a tenth would be 1360, past the end, which leaves the ten
    // labels below.
    table.cells[0][CountColumn] = u"1234"_s;
    table.cells[1][CountColumn] = u"567"_s;
    table.selected = {true, true, false, false, false};
    const QLocale before;
    // The default locale belongs to the whole process. The guard restores it at the end, also
    // after a failed assertion.
    const auto restore = qScopeGuard([&before] { QLocale::setDefault(before); });
    struct Case
    {
        QLocale locale;
        QStringList labels;
    };
    const Case cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates),
         {u"0"_s, u"136"_s, u"272"_s, u"408"_s, u"544"_s, u"680"_s, u"816"_s, u"952"_s, u"1,088"_s, u"1,224"_s}},
        {QLocale(QLocale::German, QLocale::Germany),
         {u"0"_s, u"136"_s, u"272"_s, u"408"_s, u"544"_s, u"680"_s, u"816"_s, u"952"_s, u"1.088"_s, u"1.224"_s}},
    };
    for (const Case &c : cases) {
        // Set before the window is shown, so that the axis is labelled in this locale from the
        // beginning. The two locales differ only in the mark that groups the thousands.
        QLocale::setDefault(c.locale);
        display(table, [&] {
            EXPECT_EQ(valueLabels(Qt::Vertical), c.labels) << c.locale.name().toStdString();
            // Horizontal bars: the value axis at the bottom reads the same.
            QTest::mouseClick(child<QToolButton>("isHBar"), Qt::LeftButton);
            EXPECT_EQ(valueLabels(Qt::Horizontal), c.labels);
            QTest::mouseClick(child<QToolButton>("isVbar"), Qt::LeftButton);
        });
    }

    // A right axis titled in the chart editor has the left one's minimum, maximum, lines and labels.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    display(table, [&] {
        // The editor is modal, so its steps are registered before ChartEditor1Click, which returns
        // once the Close button has been pressed. A title typed for the right side is what brings
        // up the right axis.
        WhenModal(u"ChartEditor1"_s, [&](QWidget *widget) {
            auto *editor = static_cast<TChartEditorDlg *>(widget);
            editor->Pager->setCurrentIndex(1);
            QTest::keyClicks(editor->RightTitle, u"Right side"_s);
            QTest::mouseClick(editor->CloseBtn, Qt::LeftButton);
        });
        m_chart->ChartEditor1Click();
        const QStringList left = valueLabels(Qt::Vertical, Qt::AlignLeft);
        EXPECT_EQ(valueLabels(Qt::Vertical, Qt::AlignRight), left);
        QValueAxis *leftAxis = nullptr;
        QValueAxis *rightAxis = nullptr;
        // The two vertical axes are told apart by their side, not by their order in the list. If
        // either is missing or is no value axis, its pointer stays null and the assertion below
        // stops the test before it is used.
        for (QAbstractAxis *axis : chart()->axes(Qt::Vertical))
            (axis->alignment() == Qt::AlignRight ? rightAxis : leftAxis) = qobject_cast<QValueAxis *>(axis);
        ASSERT_TRUE(leftAxis && rightAxis);
        EXPECT_EQ(rightAxis->min(), leftAxis->min());
        EXPECT_EQ(rightAxis->max(), leftAxis->max());
        EXPECT_EQ(rightAxis->titleText(), u"Right side"_s);
    });
}

TEST_F(ChartWindowTest, ANewChartTakesNoTitleOfTheEditorFromTheLastOne)
{
    display(fiveCodes(), [&] {
        WhenModal(u"ChartEditor1"_s, [&](QWidget *widget) {
            auto *editor = static_cast<TChartEditorDlg *>(widget);
            editor->Pager->setCurrentIndex(1);
            // The items' title already has a text, which the typing has to replace; the right
            // title starts empty.
            editor->ItemsTitle->selectAll();
            QTest::keyClicks(editor->ItemsTitle, u"Codes"_s);
            QTest::keyClicks(editor->RightTitle, u"Right side"_s);
            QTest::mouseClick(editor->CloseBtn, Qt::LeftButton);
        });
        m_chart->ChartEditor1Click();
        // Makes sure the editor's title really reached the first chart. Otherwise the check on the
        // next chart would pass without having tested anything.
        EXPECT_EQ(m_chart->Look().itemsTitle, u"Codes"_s);
    });
    // The next chart, from another source's rows: "Items" again, and no right axis.
    FrequencyChartTable other = fiveCodes();
    // Three rows instead of two, so the bar count below shows that the window has taken the new
    // table.
    other.selected = {true, true, true, false, false};
    display(other, [&] {
        EXPECT_EQ(barLabels().size(), 3);
        QString itemsTitle;
        // Vertical bars have a single axis at the bottom, so the loop simply picks up its title.
        for (QAbstractAxis *axis : chart()->axes(Qt::Horizontal))
            itemsTitle = axis->titleText();
        EXPECT_EQ(itemsTitle, u"Items"_s);
        EXPECT_EQ(chart()->axes(Qt::Vertical).size(), 1) << "no right axis";
    });
}

// In Qt, changing the flags of a visible window hides it and can end its modal state. The test
// therefore checks that the window is still visible and still the active modal one after the
// border has gone, and that a second F11 brings everything back.
TEST_F(ChartWindowTest, F11HidesTheMenusAndTheWindowsBorderWhileTheWindowStaysOpen)
{
    display(fiveCodes(), [&] {
        auto *toolbar = child<QWidget>("ToolBar");
        ASSERT_TRUE(toolbar->isVisible());
        QTest::keyClick(m_chart.get(), Qt::Key_F11);
        EXPECT_FALSE(toolbar->isVisible());
        EXPECT_TRUE(m_chart->windowFlags().testFlag(Qt::FramelessWindowHint));
        ASSERT_NE(m_chart->windowHandle(), nullptr);
        // The widget's flags and those of the native window are kept separately, so both are
        // checked; the widget alone could report a border that the screen still shows otherwise.
        EXPECT_TRUE(m_chart->windowHandle()->flags().testFlag(Qt::FramelessWindowHint));
        EXPECT_TRUE(m_chart->chartBorder()) << "the chart draws its own border";
        // Still the modal window it was.
        EXPECT_TRUE(m_chart->isVisible());
        EXPECT_EQ(QApplication::activeModalWidget(), m_chart.get());

        QTest::keyClick(m_chart.get(), Qt::Key_F11);
        EXPECT_TRUE(toolbar->isVisible());
        EXPECT_FALSE(m_chart->windowFlags().testFlag(Qt::FramelessWindowHint));
        EXPECT_FALSE(m_chart->windowHandle()->flags().testFlag(Qt::FramelessWindowHint));
        EXPECT_TRUE(m_chart->isVisible());
    });
}

TEST_F(ChartWindowTest, ALongCloudLayoutShowsItsWordsAsItGoes)
{
    // Paints of the cloud while its layout runs: the first progress of a layout always paints.
    struct PaintsWhileLaying : QObject
    {
        // Set before the filter is installed. The filter counts a paint event only while the
        // layout reports that it is running, so paints before and after do not count, and it
        // returns false to let the cloud paint as usual.
        const TnrWordCloud *cloud = nullptr;
        int paints = 0;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (watched == cloud && event->type() == QEvent::Paint && cloud->Layout().IsGenerating())
                ++paints;
            return false;
        }
    } watch;
    display(fiveCodes(), [&] {
        auto *cloud = child<TnrWordCloud>("nrWordCloud1");
        watch.cloud = cloud;
        cloud->installEventFilter(&watch);
        // The whole layout runs inside this click, so the filter can be removed straight after it
        // and the words are already there. A paint in between can happen only if the cloud asks
        // for it while laying out.
        QTest::mouseClick(child<QToolButton>("isWordCloud2"), Qt::LeftButton);
        cloud->removeEventFilter(&watch);
        EXPECT_FALSE(cloud->Layout().Words().empty());
    });
    EXPECT_GE(watch.paints, 1);
}

TEST_F(ChartWindowTest, AnUnknownCallerHasNoDataSource)
{
    ScriptedAnswerer answerer;
    // A plain widget that is none of the windows the chart takes its rows from. DisplayChart has
    // to give the message and return without opening, so no steps for a modal window are
    // registered here.
    QWidget stranger;
    m_chart->DisplayChart(&stranger);
    EXPECT_EQ(answerer.texts(), QStringList{u"no data source"_s});
    EXPECT_FALSE(m_chart->isVisible());
}

} // namespace
