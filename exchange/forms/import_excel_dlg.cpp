/*
 * Lets the user pick one sheet and either all of it or a cell range, with an optional grid of what
 * would be read. Execute fills the sheet list from a reader that is already open, then runs the
 * dialog modally. readRange turns the radio buttons and the typed text into a SheetRange for both
 * users of it: the Import button refuses a bad range, while the preview falls back to the whole
 * sheet. The range is kept only when Import succeeds, so a caller reads it after Execute returned
 * true.
 */
#include "exchange/forms/import_excel_dlg.h"

#include "store/message_boxes.h"
#include "store/wait_cursor.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QValidator>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// A cell range as it is typed: letters made capitals, only letters, digits and ":" taken.
class RangeValidator : public QValidator
{
public:
    using QValidator::QValidator;
    // Invalid makes the line edit refuse the keystroke: "b2:d5" turns into "B2:D5", but the hyphen
    // of "B2-D5" cannot be typed. The shape is not checked here, so "A1:" and an empty text are
    // Acceptable too and editingFinished still fires for them; ParseSheetRange judges them later.
    State validate(QString &input, int &) const override
    {
        input = input.toUpper();
        for (const QChar c : std::as_const(input)) {
            if (!((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u':'))
                return Invalid;
        }
        return Acceptable;
    }
};

} // namespace

// The reader is held by reference and must outlive the dialog.
TNewImportExcelDlg::TNewImportExcelDlg(SheetReader &reader, QWidget *parent)
    : QDialog(parent), m_reader(reader)
{
    setObjectName(u"NewImportExcelDlg"_s);
    setWindowTitle(tr("Import "));
    setSizeGripEnabled(true);

    auto *layout = new QVBoxLayout(this);
    m_top = new QWidget(this);
    m_top->setObjectName(u"TopPanel"_s);
    auto *top = new QHBoxLayout(m_top);
    top->setContentsMargins(0, 0, 0, 0);
    auto *sheetLabel = new QLabel(tr("Sheet:"), m_top);
    PageList = new QComboBox(m_top);
    PageList->setObjectName(u"PageList"_s);
    PageList->setMinimumWidth(160);
    sheetLabel->setBuddy(PageList);
    auto *rangeLabel = new QLabel(tr("Range:"), m_top);
    rbAll = new QRadioButton(tr("All"), m_top);
    rbAll->setObjectName(u"rbAll"_s);
    rbAll->setChecked(true);
    rbRange = new QRadioButton(tr("Range"), m_top);
    rbRange->setObjectName(u"rbRange"_s);
    edRange = new QLineEdit(m_top);
    edRange->setObjectName(u"edRange"_s);
    edRange->setValidator(new RangeValidator(edRange));
    edRange->setPlaceholderText(u"A1:C10"_s);
    // Wide enough for a range such as "A1:C10" and longer ones, however the layout shares the panel.
    edRange->setMinimumWidth(edRange->fontMetrics().horizontalAdvance(u"AB1000:XYZ10000"_s) + 12);
    edRange->setVisible(false);
    OkBtn = new QPushButton(tr("Import"), m_top);
    OkBtn->setObjectName(u"OkBtn"_s);
    OkBtn->setDefault(true);
    CancelBtn = new QPushButton(tr("Cancel"), m_top);
    CancelBtn->setObjectName(u"CancelBtn"_s);
    PreviewBtn = new QPushButton(tr("Preview >>"), m_top);
    PreviewBtn->setObjectName(u"PreviewBtn"_s);
    top->addWidget(sheetLabel);
    top->addWidget(PageList);
    top->addSpacing(12);
    top->addWidget(rangeLabel);
    top->addWidget(rbAll);
    top->addWidget(rbRange);
    top->addWidget(edRange);
    top->addStretch();
    top->addWidget(OkBtn);
    top->addWidget(CancelBtn);
    top->addWidget(PreviewBtn);
    layout->addWidget(m_top);

    PGrid = new QTableWidget(this);
    PGrid->setObjectName(u"PGrid"_s);
    PGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    PGrid->verticalHeader()->setDefaultSectionSize(21);
    PGrid->setVisible(false);
    layout->addWidget(PGrid, 1);

    // The two radio buttons exclude each other through their shared parent, so this one signal
    // covers both directions, back to "All" included.
    connect(rbRange, &QRadioButton::toggled, this, [this](bool checked) {
        edRange->setVisible(checked);
        if (checked)
            edRange->setFocus();
        if (PGrid->isVisible())
            refreshPreview();
    });
    // Fires on Return or when the field loses focus, not at each letter, so the sheet is not read
    // again for every keystroke.
    connect(edRange, &QLineEdit::editingFinished, this, [this] {
        if (PGrid->isVisible())
            refreshPreview();
    });
    connect(PageList, &QComboBox::currentIndexChanged, this, [this] {
        if (PGrid->isVisible())
            refreshPreview();
    });
    connect(OkBtn, &QPushButton::clicked, this, &TNewImportExcelDlg::OkBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(PreviewBtn, &QPushButton::clicked, this, &TNewImportExcelDlg::PreviewBtnClick);
}

bool TNewImportExcelDlg::Execute(const QString &file)
{
    setWindowTitle(tr("Import %1").arg(QFileInfo(file).fileName()));
    {
        // Clearing and refilling the list would emit currentIndexChanged, whose handler may read a
        // sheet for the preview.
        const QSignalBlocker block(PageList);
        PageList->clear();
        PageList->addItems(m_reader.sheetNames());
        PageList->setCurrentIndex(0);
    }
    adjustSize();
    return exec() == QDialog::Accepted;
}

int TNewImportExcelDlg::chosenSheet() const
{
    // The list is filled in the order of sheetNames(), so its index is the reader's sheet index;
    // it is -1 when there are no sheets.
    return PageList->currentIndex();
}

bool TNewImportExcelDlg::readRange(SheetRange *range) const
{
    *range = SheetRange();
    // With "All" chosen the typed text is not even parsed, so a leftover bad range cannot block
    // the import.
    return !rbRange->isChecked() || ParseSheetRange(edRange->text(), range);
}

void TNewImportExcelDlg::OkBtnClick()
{
    SheetRange range;
    if (!readRange(&range)) {
        ShowInfo(tr("Not a valid range"));
        edRange->setFocus();
        return;
    }
    m_range = range;
    accept();
}

void TNewImportExcelDlg::PreviewBtnClick()
{
    const bool show = !PGrid->isVisible();
    PreviewBtn->setText(show ? tr("<< Preview") : tr("Preview >>"));
    PGrid->setVisible(show);
    if (show) {
        refreshPreview();
        // Only ever enlarges: with a panel hint of 30 the height becomes at least 30 * 5 + 200 =
        // 350, and a window already larger keeps its size.
        resize(std::max(width(), 760), std::max(height(), m_top->sizeHint().height() * 5 + 200));
    } else {
        adjustSize();
    }
}

void TNewImportExcelDlg::refreshPreview()
{
    SheetRange range;
    if (!readRange(&range))
        range = SheetRange();   // a range still being typed: the whole sheet meanwhile
    const WaitCursor hourglass;
    QString error;
    const SheetPreview preview = PreviewSheet(m_reader, chosenSheet(), range, PreviewLines, &error);
    PGrid->clear();
    PGrid->setRowCount(int(preview.lines.size()));
    // A sheet wider than the preview shows ends in a column headed by an ellipsis.
    PGrid->setColumnCount(preview.width + (preview.cut ? 1 : 0));
    // Headings count from the sheet's own columns, so a range starting at column B is headed B,
    // not A.
    QStringList letters;
    for (int c = 0; c < preview.width; ++c)
        letters << SheetColumnLetters(preview.firstColumn + c);
    if (preview.cut)
        letters << QString(QChar(0x2026));
    PGrid->setHorizontalHeaderLabels(letters);
    for (int r = 0; r < preview.lines.size(); ++r) {
        const QStringList &line = preview.lines.at(r);
        // Lines may be shorter than the preview is wide; their remaining cells stay blank.
        for (int c = 0; c < line.size() && c < preview.width; ++c) {
            if (!line.at(c).isEmpty())
                PGrid->setItem(r, c, new QTableWidgetItem(line.at(c)));
        }
    }
    PGrid->resizeColumnsToContents();
    // Caps long texts: a column fitted at 640 pixels shrinks to 300, one at 120 keeps its width.
    for (int c = 0; c < preview.width; ++c)
        PGrid->setColumnWidth(c, std::min(PGrid->columnWidth(c), 300));
    if (!error.isEmpty())
        ShowInfo(error);
}
