#pragma once

#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

class IniFile;
class QTextDocument;

// The coded-segment report: the hits of a code retrieval written as a document, a title with the query,
// then each hit's coded text or picture with a reference block naming its case, code, coder, date,
// condition, document variable and added variables, as the report options choose. Everything here works
// on a document model without a window; the Report window shows the result.

// The report options, kept in the program settings file under [REPORT].
struct ReportOptions
{
    bool caseLabel = false;
    bool codeName = false;
    bool manyCodes = false;           // the code only when more than one code was retrieved
    bool coder = false;
    bool codingDate = false;
    bool documentVariable = false;
    bool manyDocuments = false;       // the document variable only when more than one was searched
    bool variables = false;
    bool comments = false;
    bool conditions = false;
    bool groupSegments = false;
    int layout = 0;                   // 0 reference then segment (indented), 1 segment then reference

    bool operator==(const ReportOptions &other) const = default;
};

// The options of this program run.
ReportOptions &CurrentReportOptions();
// Reads the section over options: a key missing leaves its value, except "Case Label", which becomes true.
void ReadReportOptions(const IniFile &ini, ReportOptions &options);
// Writes the whole section; false when a key could not be written.
[[nodiscard]] bool WriteReportOptions(IniFile &ini, const ReportOptions &options);

// The paragraph operations of the Report window on a document. Each starts from the current character
// properties and overrides only what it names. Colours are those of the report: number 3 is blue.
class ReportWriter
{
    Q_DECLARE_TR_FUNCTIONS(ReportWriter)

public:
    explicit ReportWriter(QTextDocument *document);

    // While on, AddText takes its colour argument and AppendText keeps the current colour.
    bool codeColourSwitch = false;

    // Empties the report: Arial, 9 points; page margins of 720 twips on all sides.
    void ClearText();
    // A new paragraph, centred, bold, 12 points.
    void AddTitle(const QString &text);
    // A new justified paragraph with the left indent in twips, in colour while the switch is on.
    void AddText(const QString &text, int indent, const QColor &colour);
    // A new justified italic paragraph with the left indent.
    void AddItalicText(const QString &text, int indent);
    // A new right-aligned paragraph.
    void AddRightText(const QString &text);
    // Text at the end of the last paragraph: kinds 1 and 2 blue unless the switch is on, 3 bold (and blue
    // unless the switch is on), 4 the paragraph centred and the text at 14 points.
    void AppendText(const QString &text, int kind);
    // A new justified paragraph with the left indent holding the picture at its own size.
    void AddPicture(const QImage &picture, int indent);

    static QColor ReportBlue() { return QColor(0, 0, 255); }

private:
    void newParagraph(Qt::Alignment alignment, int indent);

    QTextDocument *m_document;
    int m_pictures = 0;
    bool m_empty = false;   // emptied: the next paragraph is the first line
};

// One hit as the report reads it.
struct ReportHit
{
    QString caseDescription;
    QString code;
    QString coder;
    QString date;
    QString condition;          // the Condition cell
    QString variable;           // the document variable
    QString text;               // a text hit's coded text
    QString comment;
    QStringList addedValues;    // in the order of ReportInput::addedVariables
    bool picture = false;
    QImage image;               // a picture hit's coded area
    QColor colour = Qt::black;  // its code's colour
};

struct ReportInput
{
    QString title;                // the query in words; its bold markup is removed
    QList<ReportHit> hits;        // in the order of the list
    QString conditionTitle;       // the Condition column's title; '' when the column is not in use
    bool manyCodes = false;       // more than one code was retrieved
    bool manyDocuments = false;   // more than one document variable was searched
    bool severalDocumentVariables = false;   // the project has more than one document variable
    QStringList addedVariables;   // the headers of the added variables
    bool codeColours = false;     // "Display text with associated code color"
};

// The reference of a hit as the options show it: hits with equal references share a reference block
// when the options group segments.
QString ReportReference(const ReportInput &input, const ReportOptions &options, int hit);

// Writes the report into document (emptied first).
void BuildCodedSegmentReport(const ReportInput &input, const ReportOptions &options, QTextDocument *document);
