/*
 * Runs the save and print commands from the first prompt to the last message. A save command
 * builds its list of filters, shows the dialog, settles format and name from the typed extension
 * and the chosen filter, asks again if that changed the name to an existing file's, and then calls
 * the writer. Three globals outlive the calls: the last table format, the last print title and the
 * hook that opens files. The position of a filter in its list carries meaning, so lists and format
 * numbers must be changed together.
 */
#include "output/output_commands.h"

#include "output/grid_output.h"
#include "output/grid_print.h"
#include "output/picture_output.h"
#include "platform/table/dbf_table.h"
#include "store/grid_table.h"
#include "store/message_boxes.h"
#include "store/project/case_table_schema.h"
#include "store/project/data_module.h"
#include "store/project/dialog_folders.h"
#include "store/user_prompt.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QUrl>

#include <algorithm>

using namespace Qt::StringLiterals;

// A 1-based position in tableFilters; it starts on the Excel 97-2003 entry.
int ExportFormat = 4;
QString LastPrintTitle;
std::function<void(const QString &file)> OpenOutputFile;

namespace {
struct OutputCommandsText
{
    Q_DECLARE_TR_FUNCTIONS(OutputCommands)
};

// The order is the numbering of ExportFormat, so an entry moved or inserted changes what a stored
// setting means. The chosen entry is found again by its whole text, so the three Stata entries
// must differ in more than their extension.
QStringList tableFilters()
{
    return {
        OutputCommandsText::tr("ASCII file (*.txt)"),
        OutputCommandsText::tr("Tab delimited (*.tab)"),
        OutputCommandsText::tr("Comma delimited (*.csv)"),
        OutputCommandsText::tr("Excel 97-2003 (*.xls)"),
        OutputCommandsText::tr("Excel 2007 (*.xlsx)"),
        OutputCommandsText::tr("MS Word (*.doc)"),
        OutputCommandsText::tr("HTML file (*.htm *.html)"),
        OutputCommandsText::tr("XML file (*.xml)"),
        OutputCommandsText::tr("SPSS file (*.sav)"),
        OutputCommandsText::tr("Stata 8 to 12 (*.dta)"),
        OutputCommandsText::tr("Stata 13 (*.dta)"),
        OutputCommandsText::tr("Stata 14 & 15 (*.dta)"),
    };
}

// The chart save dialog's entries: each format with its filter; the chart file only for a chart that has one.
QList<std::pair<ChartFormat, QString>> chartFilters(const OutputChart &chart)
{
    QList<std::pair<ChartFormat, QString>> filters;
    // Without this entry all others move up by one, so a position alone does not tell the format;
    // that is why each text is paired with its format.
    if (chart.hasChartFile())
        filters.append({ChartFormat::Chart, OutputCommandsText::tr("Tessera Chart (*.LMX)")});
    filters += {
        {ChartFormat::Bmp, OutputCommandsText::tr("Windows Bitmap (*.BMP)")},
        {ChartFormat::Wmf, OutputCommandsText::tr("Windows Meta File (*.WMF)")},
        {ChartFormat::Emf, OutputCommandsText::tr("Windows Enhanced Meta File (*.EMF)")},
        {ChartFormat::Png, OutputCommandsText::tr("PNG file (*.PNG)")},
        {ChartFormat::Jpeg, OutputCommandsText::tr("JPeg file (*.JPG *.JPEG)")},
        {ChartFormat::Svg, OutputCommandsText::tr("SVG file (*.SVG)")},
    };
    return filters;
}

// The order must match the values of PictureFormat counted from 1, because SavePicture turns one
// into the other by arithmetic.
QStringList pictureFilters()
{
    return {
        OutputCommandsText::tr("Portable Network Graphic (*.png)"),
        OutputCommandsText::tr("Windows Bitmap (*.bmp)"),
        OutputCommandsText::tr("JPEG (*.jpg)"),
    };
}

// The 1-based entry of filter in filters; fallback when the answer names none of them.
int filterIndex(const QStringList &filters, const QString &filter, int fallback)
{
    // Turns the 0-based position into a 1-based entry, so a filter found at position 3 gives 4.
    const qsizetype index = filters.indexOf(filter);
    return index >= 0 ? int(index) + 1 : fallback;
}

// How a grid column that shows a case-table field is exported to a spreadsheet.
ExportFieldKind caseFieldKind(const QString &header)
{
    // Tested before the table is consulted, so the case number is recognised even with no table
    // open.
    if (header == QStringView(CaseIdFieldName))
        return ExportFieldKind::CaseId;
    if (!DM || !DM->Table1.isOpen() || header.isEmpty())
        return ExportFieldKind::None;
    // Matched by the header text, so a column whose header is not a field name gets no special
    // treatment.
    const int index = DM->Table1.fieldIndex(header);
    if (index < 0)
        return ExportFieldKind::None;
    switch (DM->Table1.field(index).kind) {
    case FieldKind::Integer:
        return ExportFieldKind::Integer;
    case FieldKind::Double:
    case FieldKind::Numeric:
    case FieldKind::Currency:
        return ExportFieldKind::Float;
    case FieldKind::Binary:
    case FieldKind::Image:
        // Both kinds can hold either content, so IsImageField decides and not the field kind.
        return IsImageField(DM->Table1, header) ? ExportFieldKind::Image : ExportFieldKind::Document;
    default:
        return ExportFieldKind::Other;
    }
}

// Asks before a file the extension rules renamed replaces an existing one; false: keep it.
bool confirmRenamedTarget(const QString &typedName, const QString &fileName)
{
    // Absolute paths are compared, so a relative and a full form of one path do not count as a
    // change. A name that was not changed is not asked about here.
    if (QFileInfo(typedName).absoluteFilePath() == QFileInfo(fileName).absoluteFilePath()
        || !QFileInfo::exists(fileName))
        return true;
    return AskYesNo(OutputCommandsText::tr("%1 already exists.\nDo you want to replace it?").arg(QDir::toNativeSeparators(fileName)));
}
// The save dialog of tables: starts in the folder of the last table saved, which the chosen file's folder
// then becomes; false when cancelled. filter is the filter shown first, then the one chosen.
bool SaveTableDlg(const QString &title, const QStringList &filters, QString &filter, QString &file)
{
    // A cancelled dialog returns before the folder is remembered, so the next one starts where
    // this one did.
    if (!PromptSaveFileFiltered(title, DialogStartFolder(FileDialogKind::Tables), filters.join(u";;"_s), filter, file))
        return false;
    RememberDialogFolder(FileDialogKind::Tables, file);
    return true;
}

// The save dialog of charts and pictures: the same, in the folder of the last graphic saved.
bool SaveChartDlg(const QString &title, const QStringList &filters, QString &filter, QString &file)
{
    if (!PromptSaveFileFiltered(title, DialogStartFolder(FileDialogKind::Graphics), filters.join(u";;"_s), filter, file))
        return false;
    RememberDialogFolder(FileDialogKind::Graphics, file);
    return true;
}

} // namespace

void PrintTheGrid(const QString &title, const GridTable &grid)
{
    // Set before the prompt, so even a cancelled prompt leaves the proposed title here; a
    // confirmed one replaces it with the edited text.
    LastPrintTitle = title;
    QString printed = LastPrintTitle;
    if (!PromptInput(OutputCommandsText::tr("Print title"), OutputCommandsText::tr("Title:"), printed))
        return;
    LastPrintTitle = printed;
    PrintDevice device = PromptPrint(PrintPrompt{});
    // Without a device the command ends silently; the error below is kept for printing that was
    // started and failed.
    if (!device)
        return;
    if (!PrintGridPages(*device, grid, printed))
        ShowError(OutputCommandsText::tr("The table could not be printed."));
}

bool SaveTableToDisk(const QString &title, const GridTable &grid, bool askOpen, QString &fileName)
{
    // Cleared first, so every early return below leaves it empty.
    fileName.clear();
    const QStringList filters = tableFilters();
    // The stored number may be out of range, so it is limited before use: 0 selects the first
    // entry.
    QString filter = filters.value(std::clamp(ExportFormat, 1, TableFormatCount) - 1);
    QString typed;
    if (!SaveTableDlg(title, filters, filter, typed))
        return false;
    // Kept from here on, even if the user then declines to replace a file or the writing fails. A
    // filter text that is not in the list leaves the old value.
    ExportFormat = filterIndex(filters, filter, ExportFormat);
    const TableSaveChoice choice = ResolveTableSave(typed, ExportFormat);
    if (!confirmRenamedTarget(typed, choice.fileName))
        return false;

    // The grid writers fill this in completely. The SPSS and Stata writers return a plain bool, so
    // their cases set ok themselves to pass the test below.
    GridWriteResult result;
    switch (choice.format) {
    case TableFormat::Text:
        result = WriteGridText(grid, choice.fileName);
        break;
    case TableFormat::Tab:
        result = WriteGridDelimited(grid, choice.fileName, u'\t');
        break;
    case TableFormat::Csv:
        result = WriteGridDelimited(grid, choice.fileName, u',');
        break;
    case TableFormat::Xls:
        result = WriteGridXls(grid, choice.fileName);
        break;
    case TableFormat::Xlsx:
        result = WriteGridXlsx(grid, choice.fileName, caseFieldKind);
        break;
    case TableFormat::Word:
        result = WriteGridRtf(grid, choice.fileName);
        break;
    case TableFormat::Html:
        result = WriteGridHtml(grid, choice.fileName);
        break;
    case TableFormat::Xml:
        result = WriteGridXml(grid, choice.fileName);
        break;
    case TableFormat::Spss: {
        // The SPSS writer of the import and export routines, registered at start-up; it says itself
        // when it fails. Columns narrower than 2 pixels are hidden ones too.
        const SpssGridWriter &writer = CurrentSpssGridWriter();
        if (!writer) {
            ShowInfo(OutputCommandsText::tr("This build cannot write SPSS files yet."));
            return false;
        }
        if (!writer(VisibleGrid(grid, 2), choice.fileName))
            return false;
        result.ok = true;
        break;
    }
    case TableFormat::Stata8:
    case TableFormat::Stata13:
    case TableFormat::Stata14: {
        const StataGridWriter &writer = CurrentStataGridWriter();
        if (!writer) {
            ShowInfo(OutputCommandsText::tr("This build cannot write Stata files yet."));
            return false;
        }
        const int generation = choice.format == TableFormat::Stata8 ? 8 : choice.format == TableFormat::Stata13 ? 13 : 14;
        // A failure returns without a message from here, as with SPSS. The grid passed is reduced
        // to its visible columns first.
        if (!writer(VisibleGrid(grid), choice.fileName, 150, generation))
            return false;
        result.ok = true;
        break;
    }
    }
    if (!result.ok) {
        ShowError(result.error);
        return false;
    }
    // Cut cells do not make the save fail: the user is told and the command goes on.
    if (result.cutCells > 0)
        ShowInfo(OutputCommandsText::tr("%n cell(s) held more than 32,767 characters, the most a spreadsheet cell holds, and were cut.",
                    nullptr, result.cutCells));
    // Tab-delimited files are never offered for opening, whatever askOpen says.
    if (askOpen && choice.format != TableFormat::Tab && AskYesNo(OutputCommandsText::tr("Do you want to open the file?"))) {
        if (OpenOutputFile)
            OpenOutputFile(choice.fileName);
        else
            QDesktopServices::openUrl(QUrl::fromLocalFile(choice.fileName));   // no program for it: nothing
    }
    // Set only now that the file is written, and to the resolved name, which may differ from the
    // typed one.
    fileName = choice.fileName;
    return true;
}

void SaveChartToDisk(OutputChart &chart)
{
    const QList<std::pair<ChartFormat, QString>> formats = chartFilters(chart);
    QStringList filters;
    for (const auto &[format, text] : formats)
        filters.append(text);
    QString filter = LastDialogFilter(u"chart"_s);
    // The remembered filter can be missing from this list, for example the chart file entry when
    // this chart has none; the first entry then stands in.
    if (!filters.contains(filter))
        filter = filters.constFirst();
    QString file;
    if (!SaveChartDlg(OutputCommandsText::tr("Save Chart"), filters, filter, file))
        return;
    // Goes from the chosen text to its position and from there to the format. An unknown text
    // counts as entry 1, which is BMP for a chart without a chart file.
    const ChartFormat filtered = formats.at(filterIndex(filters, filter, 1) - 1).first;
    // Resolved here for the messages and the remembered filter. SaveChartFile resolves the typed
    // name again from the same inputs, so both must keep using the same rules.
    const ChartSaveChoice choice = ResolveChartSave(file, int(filtered), chart.hasChartFile());
    for (const auto &[format, text] : formats) {
        // Follows the resolved format, not the filter: "plot.png" typed under the BMP filter makes
        // PNG the next start.
        if (format == choice.format)
            RememberDialogFilter(u"chart"_s, text);   // the next save starts on the format saved
    }
    if (!confirmRenamedTarget(file, choice.fileName))
        return;
    QString error;
    if (!SaveChartFile(chart, int(filtered), file, &error))
        ShowError(error);
}

void SavePicture(const QImage &picture)
{
    // Tested before any dialog, so nobody chooses a name for nothing.
    if (picture.isNull()) {
        ShowInfo(OutputCommandsText::tr("There is no picture to save."));
        return;
    }
    const QStringList filters = pictureFilters();
    QString filter = LastDialogFilter(u"picture"_s);
    if (!filters.contains(filter))
        filter = filters.constFirst();
    QString file;
    if (!SaveChartDlg(OutputCommandsText::tr("Save Picture"), filters, filter, file))
        return;
    const int index = filterIndex(filters, filter, 1);
    const PictureSaveChoice choice = ResolvePictureSave(file, index);
    // Relies on the filters standing in the order of PictureFormat, whose first value is 1.
    RememberDialogFilter(u"picture"_s, filters.value(int(choice.format) - 1));   // the next save starts on it
    if (!confirmRenamedTarget(file, choice.fileName))
        return;
    // SavePictureFile gets the typed name and the filter number and resolves them again, arriving
    // at the name confirmed above.
    QString error;
    if (!SavePictureFile(picture, index, file, &error))
        ShowError(error);
}

void PrintGraphic(const QImage &picture)
{
    if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0) {
        ShowInfo(OutputCommandsText::tr("There is no picture to print."));
        return;
    }
    const QPageLayout::Orientation orientation = PictureOrientation(picture.size());
    PrintDevice device = PromptPrint(PrintPrompt{QString(), orientation});
    if (!device)
        return;
    // Applied to the device once more after the prompt and before painting starts, since the
    // page's width and height depend on it.
    device->setPageOrientation(orientation);
    if (!PrintPicturePage(*device, picture))
        ShowError(OutputCommandsText::tr("The picture could not be printed."));
}
