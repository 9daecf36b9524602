#pragma once

#include "analysis/word_cloud_layout.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QWidget>

class QIODevice;
class QPainter;

// The word-cloud control: lays out weighted words (analysis/word_cloud_layout.h) over its area, paints
// them with their shadows, selects the word clicked, copies itself as a picture and writes its state as
// XML.
class TnrWordCloud : public QWidget
{
    Q_OBJECT
public:
    explicit TnrWordCloud(QWidget *parent = nullptr);
    ~TnrWordCloud() override;

    // Properties.
    bool AutoResizeCoverage() const { return m_layout.AutoResizeCoverage; }
    void SetAutoResizeCoverage(bool value) { m_layout.AutoResizeCoverage = value; }
    WinColor BackgroundColor() const { return m_layout.BackgroundColor; }
    // With ParentColor the parent's background colour is taken instead of value.
    void SetBackgroundColor(WinColor value);
    TnrCloudShape CloudShape() const { return m_layout.CloudShape; }
    void SetCloudShape(TnrCloudShape value) { m_layout.CloudShape = value; }
    bool ContinueFromLastWord() const { return m_layout.ContinueFromLastWord; }
    void SetContinueFromLastWord(bool value) { m_layout.ContinueFromLastWord = value; }
    int Coverage() const { return m_layout.Coverage(); }
    void SetCoverage(int percent) { m_layout.SetCoverage(percent); }
    TnrWordDirection Direction() const { return m_layout.Direction; }
    void SetDirection(TnrWordDirection value) { m_layout.Direction = value; }
    // The font every word starts from (its point size is the starting size) and its colour.
    QFont Font() const { return m_layout.Font; }
    void SetFont(const QFont &font) { m_layout.Font = font; }
    WinColor FontColor() const { return m_layout.FontColor; }
    void SetFontColor(WinColor value) { m_layout.FontColor = value; }
    const TnrGradient &Gradient() const { return m_layout.Gradient; }
    void SetGradient(const TnrGradient &value) { m_layout.Gradient.Assign(value); }
    const TnrMargins &Margins() const { return m_layout.Margins; }
    void SetMargins(const TnrMargins &value) { m_layout.Margins.Assign(value); }
    TnrColorPalette Palette() const { return m_layout.Palette; }
    void SetPalette(TnrColorPalette value) { m_layout.Palette = value; }
    bool ParentColor() const { return m_parentColor; }
    void SetParentColor(bool value);
    bool PlaceWordAtCenter() const { return m_layout.PlaceWordAtCenter; }
    void SetPlaceWordAtCenter(bool value) { m_layout.PlaceWordAtCenter = value; }
    bool Shadow() const { return m_layout.Shadow(); }
    void SetShadow(bool value) { m_layout.SetShadow(value); }
    bool UsePalette() const { return m_layout.UsePalette; }
    void SetUsePalette(bool value) { m_layout.UsePalette = value; }

    // Words and layout.
    int AddWord(const QString &text, int weight) { return m_layout.AddWord(text, weight); }
    // Removes the first word of that text; the last word gone, the control is cleared to its background.
    void DeleteWord(const QString &text);
    void Clear();
    int HighestWeight() const { return m_layout.HighestWeight(); }
    int LowestWeight() const { return m_layout.LowestWeight(); }
    // Sizes, places, colours and paints the words; true when every word was placed. A layout asked for
    // from inside OnProgress is refused.
    bool Generate(bool resetCoverage);
    // The word last hit by a click, null when none.
    const TnrWord *ClickedWord() const { return m_layout.ClickedWord(); }
    const TnrWordCloudLayout &Layout() const { return m_layout; }
    // "n of m words did not fit" after a layout that left words out, else empty; shown on the control.
    QString NotPlacedNote() const;
    TnrWordCloudLayout &Layout() { return m_layout; }

    // Painting and copying.
    void PaintBackground(QPainter &painter);
    void ClearCanvas();
    void DrawTo(QPainter &painter);
    // The control's picture at its size.
    QImage DrawToBitmap();
    // Writes the control's picture as SVG; false when the device cannot be written.
    bool DrawToMetafile(QIODevice *device);
    void CopyBitmapToClipboard();
    // Puts the picture on the clipboard as "image/svg+xml" and as a bitmap.
    void CopyMetafileToClipboard();
    // Writes the cloud's settings and words as XML; false when the device cannot be written.
    bool SaveToStream(QIODevice *device);

Q_SIGNALS:
    void OnClickWord(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint point, const TnrWord *word);
    // Raised before each word is placed; a handler stops the layout by setting *cancel.
    void OnProgress(int percent, bool *cancel);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    // Gives the layout the control's size, moving the boxes when it changed.
    void syncSize();
    // Draws the word into its image: background, then the shadow and the text with the ink's top-left
    // corner at the image's top-left corner.
    void RenderWord(TnrWord *word);

    FontWordMeasurer m_measurer;
    TnrWordCloudLayout m_layout;
    bool m_parentColor = false;
};
