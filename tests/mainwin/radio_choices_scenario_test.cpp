// Every dialog and window of the program that offers radio buttons, made as its command makes it over the sample
// project, with every radio button clicked in turn: in each choice (the buttons of one button group, else the
// radio buttons of one parent) exactly one stays checked, and a click changes no other choice.

#include "sample_window_fixture.h"

#include "analysis/forms/bar_chart_dlg.h"
#include "analysis/forms/chart_options_dlg.h"
#include "analysis/forms/coding_frequency_dlg.h"
#include "analysis/forms/report_options_dlg.h"
#include "analysis/forms/retrieval_controls.h"
#include "analysis/forms/sort_chart_dlg.h"
#include "analysis/forms/tag_options_dlg.h"
#include "analysis/forms/text_retrieval_window.h"
#include "casevars/forms/document_dialogs.h"
#include "casevars/forms/recode_dlg.h"
#include "casevars/forms/string_to_date_dlg.h"
#include "casevars/forms/string_to_numeric_dlg.h"
#include "casevars/forms/transform_var_dlg.h"
#include "casevars/forms/variable_definition_dlg.h"
#include "exchange/forms/export_doc_dlg.h"
#include "exchange/forms/import_excel_dlg.h"
#include "exchange/import/sheet_reader.h"
#include "mainwin/forms/case_desc_form.h"
#include "mainwin/forms/highlight_dialog.h"
#include "mainwin/forms/highlight_settings_dialog.h"
#include "mainwin/forms/resize_image_dialog.h"
#include "store/forms/find_replace_dialogs.h"
#include "store/forms/settings_dialog.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QMap>
#include <QRadioButton>

#include <functional>
#include <memory>

namespace SampleWindow {
namespace {

// The choices of a form: the buttons of each button group, and the radio buttons of one parent outside any.
QList<QList<QRadioButton *>> choicesOf(const QWidget *form)
{
    QMap<const QObject *, QList<QRadioButton *>> choices;
    const QList<QRadioButton *> radios = form->findChildren<QRadioButton *>();
    for (QRadioButton *radio : radios) {
        const QObject *key = radio->group() ? static_cast<const QObject *>(radio->group()) : radio->parent();
        choices[key].append(radio);
    }
    return choices.values();
}

QString described(const QRadioButton *radio)
{
    return radio->objectName().isEmpty() ? radio->text() : radio->objectName();
}

// Clicks every radio button of the form; each click leaves its own button the one checked of its choice and the
// other choices as they were.
void clickEveryRadio(QWidget *form)
{
    SCOPED_TRACE(form->metaObject()->className());
    form->show();
    QApplication::processEvents();
    const QList<QList<QRadioButton *>> choices = choicesOf(form);
    ASSERT_FALSE(choices.isEmpty());
    const auto states = [&choices] {
        QList<QList<bool>> checked;
        for (const QList<QRadioButton *> &choice : choices) {
            QList<bool> row;
            for (const QRadioButton *radio : choice)
                row.append(radio->isChecked());
            checked.append(row);
        }
        return checked;
    };
    for (const QList<bool> &shown : states())
        EXPECT_LE(shown.count(true), 1) << "a choice shows more than one button checked";
    for (qsizetype c = 0; c < choices.size(); ++c) {
        for (QRadioButton *radio : choices.at(c)) {
            SCOPED_TRACE(described(radio).toStdString());
            // A button waiting for another control is made available as that control would.
            for (QWidget *widget = radio; widget && widget != form; widget = widget->parentWidget())
                widget->setEnabled(true);
            const QList<QList<bool>> before = states();
            radio->click();
            QApplication::processEvents();
            const QList<QList<bool>> after = states();
            EXPECT_TRUE(radio->isChecked());
            EXPECT_EQ(after.at(c).count(true), 1);
            for (qsizetype other = 0; other < choices.size(); ++other) {
                if (other == c)
                    continue;
                EXPECT_EQ(after.at(other), before.at(other))
                    << "the click changed the choice of " << described(choices.at(other).first()).toStdString();
            }
        }
    }
    form->hide();
}

class RadioChoicesScenario : public SampleWindowFixture
{
};

} // namespace

TEST_F(RadioChoicesScenario, EveryChoiceOfEveryWindowKeepsExactlyOneButtonChecked)
{
    ScriptedAnswerer answerer;
    TMain &window = openSample(answerer, u"Community Garden Voices.tsp"_s);
    ASSERT_FALSE(DataFile.isEmpty());

    struct OneSheet : SheetReader
    {
        bool open(const QString &) override { return true; }
        QStringList sheetNames() const override { return {u"Data"_s}; }
        bool readSheet(int, int, const SheetRowSink &) override { return true; }
        double progress() const override { return 1; }
    } sheet;
    auto chart = std::make_unique<TBarChartDlg>();

    const std::function<std::unique_ptr<QWidget>()> forms[] = {
        [] { return std::make_unique<TSearchDlg>(); },
        [] { return std::make_unique<TCodeListDlg>(CurrentCodebook()); },
        [&chart] { return std::make_unique<TChartOptions3>(chart.get()); },
        [&chart] { return std::make_unique<TSortChartDlg>(chart.get()); },
        [] { return std::make_unique<TTagOptionsDlg>(); },
        [] { return std::make_unique<TReportOptionsDlg>(); },
        [&window] { return std::make_unique<TStringToDateDlg>(window, u"NAME"_s, false, false); },
        [&window] { return std::make_unique<TStringToNumericDlg>(window, u"NAME"_s); },
        [&window] { return std::make_unique<TRecodeDlg>(window); },
        [&window] { return std::make_unique<TDocToStringDlg>(window, u"INTERVIEW"_s); },
        [&window] { return std::make_unique<TTransformVarDlg>(window); },
        [] { return std::make_unique<TNewFileForm>(); },
        [] { return std::make_unique<TExportDocDlg>(); },
        [&sheet] { return std::make_unique<TNewImportExcelDlg>(sheet); },
        [] { return std::make_unique<TCaseDescForm>(); },
        [] { return std::make_unique<TGrHighLight>(); },
        [] { return std::make_unique<THighlightSettingsDlg>(CodeHighlightSettings{}); },
        [] { return std::make_unique<TFrmResizeImage>(); },
        [] { return std::make_unique<TFindReplaceDlg>(TFindReplaceDlg::Kind::Find); },
        [] { return std::make_unique<TSettingDlg>(); },
    };
    for (const auto &make : forms) {
        const std::unique_ptr<QWidget> form = make();
        clickEveryRadio(form.get());
    }
    EXPECT_TRUE(answerer.texts().isEmpty()) << answerer.texts().join(u'|').toStdString();
}

} // namespace SampleWindow
