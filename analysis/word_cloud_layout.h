#pragma once

#include "platform/rtl/rtl.h"

#include <QFont>
#include <QHash>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QLoggingCategory>
#include <QSize>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <vector>

// The word cloud without its window: words sized by their weights so that their boxes cover a share of
// the shape, placed one after the other on a square spiral without overlapping, and coloured from a
// palette or a gradient. The control (analysis/forms/word_cloud.h) measures, paints and hosts it.

Q_DECLARE_LOGGING_CATEGORY(lcWordCloud)

enum TnrCloudShape { csRectangle, csEllipse };
enum TnrWordDirection { wdAlternate, wdClockWise, wdAntiClockWise };
enum TnrColorPalette {
    cpExcel, cpVictorian, cpPastels, cpSolid, cpClassic, cpWeb, cpModern, cpRainbow, cpWindowsXP, cpMacOS,
    cpWindowsVista, cpGrayScale, cpOpera, cpWarm, cpCool, cpOnBlack, cpMetro, cpiOS, cpAndroid, cpLookout,
    cpSeawash
};

using TnrArrayOfColor = QList<WinColor>;

// Returns the colours of a palette in order of use; an ordinal outside the palettes gives cpExcel's.
TnrArrayOfColor PaletteColors(int palette);

// Half of x: x / 2 cut towards zero, plus 1 when x is odd (half of 7 is 4, half of -3 is 0).
inline int HalfOf(int x)
{
    return x / 2 + (x % 2 != 0 ? 1 : 0);
}
// The integer part, plus 1 when the fractional part is 0.5 or more.
int RoundHalfUp(double x);

// The largest font size a word takes: every sizing loop stops there.
inline constexpr int kMaxWordFontSize = 1024;
// Font sizes are points on a surface of this many pixels per inch.
inline constexpr int kWordCloudPixelsPerInch = 96;
// Pixel size of a font of size points on that surface (rounded half away from zero, at least 1).
inline int WordFontPixels(int size)
{
    const std::int64_t scaled = std::int64_t(size) * kWordCloudPixelsPerInch;
    return std::max(int((scaled + 36) / 72), 1);
}

// A box as left, top, right and bottom; its width and height are right - left and bottom - top.
struct CloudRect
{
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    std::int64_t Area() const { return std::int64_t(Width()) * Height(); }
    // True when (x, y) lies in the box, edges included.
    bool Contains(int x, int y) const { return x >= Left && x <= Right && y >= Top && y <= Bottom; }
    bool operator==(const CloudRect &) const = default;
};

// Two boxes overlap unless one lies wholly right of or below the other; boxes sharing an edge overlap.
bool BoxesOverlap(const CloudRect &a, const CloudRect &b);

class TnrGradient
{
public:
    static constexpr WinColor NoMiddleColor = 0x1FFFFFFF;

    WinColor StartColor = 0x808080;
    WinColor MiddleColor = NoMiddleColor;
    WinColor EndColor = 0;

    void Assign(const TnrGradient &source);
    // Fills entries 1 to 100 from the start colour through the middle colour, if any, to the end colour.
    void BuildTable();
    // Returns entry t of the table; t of 0 or less reads entry 1, above 100 entry 100.
    WinColor GetColor(int t) const;
    // For each channel the rounded (percent x channel of c2 + (100 - percent) x channel of c1) / 100.
    static WinColor Blend(WinColor c1, WinColor c2, int percent);

private:
    WinColor m_table[100] = {};
};

class TnrMargins
{
public:
    int Left = 10;
    int Top = 10;
    int Right = 10;
    int Bottom = 10;

    void Assign(const TnrMargins &source);
};

class TnrWord;

// The ink box of a text's glyph outlines: smallest x and y cut towards zero, largest x and y rounded up;
// all four 0 for a text without outline.
struct InkBox
{
    int MinX = 0;
    int MinY = 0;
    int MaxX = 0;
    int MaxY = 0;
};

// What a text measures at a reference pixel size, for a measurer whose measurements grow in proportion to
// the pixel size: the extent and the ink box at any pixel size are these scaled.
struct ScalableMeasure
{
    int referencePixels = 1;
    qreal advance = 0;
    qreal ascent = 0;
    qreal descent = 0;
    QRectF ink;                            // null for a text without outline

    // The extent and the ink box at a pixel size, as TextExtent and OutlineBox give them (the layout asks for
    // extents millions of times).
    QSize ExtentAt(int pixels) const
    {
        const qreal scale = qreal(pixels) / referencePixels;
        return QSize(qRound(advance * scale), qRound(ascent * scale) + qRound(descent * scale));
    }
    InkBox InkAt(int pixels) const;
};

// Measures a word in its font; the layout caches the answers per word and font size.
class WordMeasurer
{
public:
    virtual ~WordMeasurer() = default;
    // The text extent: cx the advance of the whole text, cy the font's cell height.
    virtual QSize TextExtent(const TnrWord &word) = 0;
    virtual InkBox OutlineBox(const TnrWord &word) = 0;
    // The word's measure to scale, when this measurer's answers are that measure scaled to the word's pixel
    // size: the word then works its sizes out itself. Nothing by default: the word asks at each size.
    virtual std::optional<ScalableMeasure> Scalable(const TnrWord &word)
    {
        Q_UNUSED(word)
        return std::nullopt;
    }
};

// Measures with the font engine: QFontMetricsF for the extent and for the ink (the glyphs' tight boxes).
// Words are drawn unhinted (TnrWord::SetFont), so advances and outlines grow in proportion to the pixel
// size: each text is measured once at a reference size and scaled, instead of loading the font anew
// at every size the fitting tries.
class FontWordMeasurer : public WordMeasurer
{
public:
    static constexpr int ReferencePixels = 256;

    QSize TextExtent(const TnrWord &word) override;
    InkBox OutlineBox(const TnrWord &word) override;
    std::optional<ScalableMeasure> Scalable(const TnrWord &word) override;

private:
    struct Reference
    {
        qreal advance = 0;
        QRectF ink;                        // empty for a text without outline
    };
    // Measures in this font (a word's font) at the reference size from here on; the texts measured in
    // another family or style are forgotten.
    void useFont(const QFont &wordFont);
    const Reference &referenceFor(const TnrWord &word);
    ScalableMeasure scalable(const Reference &reference) const;

    QString m_fontKey;                     // the family and style the references belong to
    QFont m_referenceFont;                 // the font of m_fontKey at the reference size
    qreal m_ascent = 0;                    // at the reference size
    qreal m_descent = 0;
    QHash<QString, Reference> m_references;   // by text
};

// The layout's one random source. Draw returns a uniform integer from low (included) to high
// (excluded); an empty range gives low.
class WordRandom
{
public:
    virtual ~WordRandom() = default;
    virtual int Draw(int low, int high) = 0;
};

class SeededWordRandom : public WordRandom
{
public:
    explicit SeededWordRandom(std::uint32_t seed) : m_engine(seed) {}
    int Draw(int low, int high) override;

private:
    std::mt19937 m_engine;
};

class TnrWordCloudLayout;

// One word of a cloud.
class TnrWord
{
public:
    TnrWord(const QString &text, bool placeAtCenter, WinColor textColor, TnrWordCloudLayout *owner, int weight);

    QString Text;
    WinColor TextColor = 0;
    int Weight = 0;
    int FontSize = 0;                      // points; the pixel size of Font follows it
    float Scale = 1.0f;                    // font size x 0.02
    CloudRect Bounds;                      // where the word is drawn and hit
    CloudRect StartingBounds;              // the box the sizing and placing computed
    bool PlaceAtCenter = true;
    bool Selected = false;
    bool Shadow = false;
    bool Placed = false;
    WinColor BackColor = 0xFFFFFF;
    TnrWordCloudLayout *Owner = nullptr;

    const QFont &Font() const
    {
        if (m_font.pixelSize() != m_fontPixels)
            m_font.setPixelSize(m_fontPixels);   // sizes are tried many times; the font follows when asked for
        return m_font;
    }
    // Takes a copy of font at the word's font size; measurements of another font are forgotten.
    void SetFont(const QFont &font);

    // Sets StartingBounds and Bounds.
    void SetBounds(const CloudRect &box)
    {
        StartingBounds = box;
        Bounds = box;
    }
    // Sizes the box to the text at size points, around its place when it has one.
    void SetFontSize(int size);
    void SetWeight(int weight);
    // Places the box at the centre of the inner rectangle, or at a random point around it.
    void SetStartPosition(bool center);
    // Widens the box to the glyph outlines where they reach beyond it.
    void ComputeOutlineBounds();
    void ResetLayout();
    // Returns true when the flag changed.
    bool SetSelected(bool flag);

    // The rendered word and what it was rendered from; kept by the control between paints.
    QImage Image;
    QString ImageKey;

private:
    QSize measuredExtent();
    InkBox measuredOutline();

    mutable QFont m_font;
    int m_fontPixels = 1;                  // the pixel size of the font at FontSize
    QFont m_givenFont;                     // the font SetFont was given last
    bool m_fontGiven = false;
    // The measurer's measure to scale, asked once per font; without it, the answers kept by font size.
    std::optional<ScalableMeasure> m_scalable;
    bool m_scalableAsked = false;
    QHash<int, QSize> m_extents;           // by font size
    QHash<int, InkBox> m_outlines;         // by font size
};

// The cloud's words, settings and layout.
class TnrWordCloudLayout
{
public:
    // measurer is not owned and must outlive the layout.
    explicit TnrWordCloudLayout(WordMeasurer *measurer);
    ~TnrWordCloudLayout();
    TnrWordCloudLayout(const TnrWordCloudLayout &) = delete;
    TnrWordCloudLayout &operator=(const TnrWordCloudLayout &) = delete;

    // Settings without side effects.
    bool AutoResizeCoverage = true;
    WinColor BackgroundColor = 0xFFFFFF;
    TnrCloudShape CloudShape = csRectangle;
    bool ContinueFromLastWord = true;
    TnrWordDirection Direction = wdAlternate;
    QFont Font;
    WinColor FontColor = 0;
    TnrGradient Gradient;
    TnrMargins Margins;
    TnrColorPalette Palette = cpExcel;
    bool PlaceWordAtCenter = true;
    bool UsePalette = false;

    // The coverage in percent: the rounded stored fraction x 100.
    int Coverage() const;
    // 0 stores 0.01, 1 to 100 store value / 100, more stores 1; the working coverage follows.
    void SetCoverage(int percent);
    float CoverageFraction() const { return m_coverage; }
    float WorkingCoverage() const { return m_workingCoverage; }

    bool Shadow() const { return m_shadow; }
    // Stores the flag and copies it into every word.
    void SetShadow(bool shadow);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    void SetSize(int width, int height);

    // Returns the new word's index, -1 (adding nothing) for an empty text, a weight of 0 or less, or
    // while a layout runs.
    int AddWord(const QString &text, int weight);
    // Removes the first word whose text equals text; forgets the clicked word. False while a layout runs.
    bool DeleteWord(const QString &text);
    // Removes every word and forgets the clicked word. False while a layout runs.
    bool Clear();

    const std::vector<std::unique_ptr<TnrWord>> &Words() const { return m_words; }
    int HighestWeight() const { return m_highestWeight; }
    int LowestWeight() const { return m_lowestWeight; }
    int PlacedCount() const { return m_placedCount; }
    // The words the last layout left out because they did not fit the shape.
    int NotPlacedCount() const { return m_placedCount > 0 ? int(m_words.size()) - m_placedCount : 0; }
    TnrWord *ClickedWord() const { return m_clickedWord; }
    // The inner rectangle recorded by the last layout.
    CloudRect StartingBounds() const { return m_startingBounds; }

    // Sizes and places every word; true when all were placed. With AutoResizeCoverage, a try that cannot
    // place every word is made again at a smaller coverage; when none can, the words are laid out at the
    // coverage that placed the most, heaviest first, every size shrunk while that lets more of the heaviest
    // words in, and the words from the first that does not fit on are left out (NotPlacedCount): a word is
    // never left out while a lighter one is placed. Refused (false) while a layout runs, so a progress
    // handler cannot start another one.
    bool Generate(bool resetCoverage);
    bool IsGenerating() const { return m_generating; }
    // Raised before each word is placed with the percentage done; setting the flag ends the layout.
    std::function<void(int percent, bool &cancel)> OnProgress;
    // Raised where the layout clears the control.
    std::function<void()> OnClearCanvas;

    CloudRect InnerRect() const;
    int InnerWidth() const;
    int InnerHeight() const;
    std::int64_t ShapeArea() const;

    // The layout's steps, public for the control and for tests.
    void FitWordsToCoverage();
    int SearchFontSize(TnrWord *word, int size, int low, int high, std::int64_t wordTarget);
    void NormalizeFontSizes();
    // Shrinks every word's size alike when the heaviest is too large for the shape (the last try of a
    // layout that could not place every word at any coverage).
    void ShrinkToHoldTheHeaviest();
    // True when a box of this size, centred, lies inside the shape.
    bool BoxFitsShape(int width, int height) const;
    void UpdateSpiralSteps();
    int StepX() const { return m_stepX; }
    int StepY() const { return m_stepY; }
    // Walks the square spiral from the word's Bounds until the box lies inside the shape and clear of the
    // placed words; continuing takes up the stored spiral state.
    bool PlaceWord(TnrWord *word, bool continueSpiral, bool sense);
    // True when the box lies inside the shape.
    bool InsideShape(const CloudRect &box) const;
    void RepositionWords();
    void AssignWordColors();

    // Selects the placed words whose Bounds hold (x, y) (the last becomes the clicked word) and unselects
    // the others; returns the words whose selection changed.
    QList<TnrWord *> SelectAt(int x, int y);

    struct SpiralState
    {
        int LegLength = 1;
        int Steps = 0;
        int Dx = 1;
        int Dy = 0;
    };
    SpiralState Spiral() const { return m_spiral; }
    void SetSpiral(const SpiralState &state) { m_spiral = state; }

    WordMeasurer *Measurer() const { return m_measurer; }
    WordRandom &Random() { return *m_random; }
    // Replaces the random source; a test replays a layout with the same seed.
    void SetRandom(std::unique_ptr<WordRandom> random);

private:
    // Unchanged: the sizing gave every word the size it had in the last failed try, so the try was not
    // made again.
    enum class Attempt { Nothing, Placed, Failed, Unchanged, Cancelled };
    // All or none: the try fails at the first word that does not fit. Heaviest first: the first word that
    // does not fit, and every lighter one after it, are left out, and the words before stay placed.
    enum class PlaceMode { AllOrNone, HeaviestFirst };
    // The shrinking of the last try: each step makes every size this share of the one before, at most
    // this many steps.
    static constexpr double ShrinkStep = 0.8;
    static constexpr int MaxShrinkSteps = 12;
    // shrink scales every font size the sizing gives (heaviest first only). failedSizes, when given, holds
    // the sizes of the last failed try: sizes equal to them give Unchanged without placing a word, other
    // sizes replace them when this try fails too.
    Attempt generateOnce(bool resetCoverage, PlaceMode mode = PlaceMode::AllOrNone, double shrink = 1.0,
                         std::vector<int> *failedSizes = nullptr);
    // The last try of Generate: the words heaviest first at the working coverage, shrunk step by step
    // while that places more of them; true when all were placed.
    bool placeHeaviestFirst();
    // What a layout leaves in the words, kept so that the best of several tries can be had back.
    struct WordPlace
    {
        int fontSize = 0;
        CloudRect startingBounds;
        CloudRect bounds;
        bool placed = false;
    };
    std::vector<WordPlace> keepLayout() const;
    void restoreLayout(const std::vector<WordPlace> &kept, int placedCount);
    void startPlacedIndex();
    void cellRange(const CloudRect &box, int *c0, int *c1, int *r0, int *r1) const;
    void addPlaced(const CloudRect &box);
    bool overlapsPlaced(const CloudRect &box);

    // The places of a spiral: box positions a whole number of steps apart. A place map holds one bit per
    // place for boxes of one size on one such lattice, set where the box lies inside the shape and clear of
    // the placed boxes, so that a long walk reads whole stretches of a leg at once instead of testing each
    // place (a walk that fails visits every place in the shape).
    struct PlaceMap;
    PlaceMap &placeMapFor(const CloudRect &box);
    // Goes on with a walk from place number *tried, with the same verdicts and the same end as testing
    // each place in turn.
    bool walkWithMap(CloudRect &box, SpiralState &spiral, int stepX, int stepY, std::int64_t *tried,
                     std::int64_t limit, std::int64_t longestLeg);

    WordMeasurer *m_measurer = nullptr;
    std::unique_ptr<WordRandom> m_random;
    std::vector<std::unique_ptr<TnrWord>> m_words;
    int m_width = 0;
    int m_height = 0;
    float m_coverage = 0.6f;
    float m_workingCoverage = 0.6f;
    bool m_shadow = true;
    int m_highestWeight = 0;
    int m_lowestWeight = 2147483647;
    TnrWord *m_clickedWord = nullptr;
    CloudRect m_startingBounds;
    int m_stepX = 1;
    int m_stepY = 1;
    SpiralState m_spiral;
    int m_placedCount = 0;
    bool m_generating = false;

    // The placed boxes, also filed in a grid of cells over the inner rectangle, and the one that blocked
    // the box last, which is tested first.
    std::vector<CloudRect> m_placedBoxes;
    std::vector<std::vector<int>> m_cells;
    int m_cellColumns = 0;
    int m_cellRows = 0;
    int m_cellWidth = 1;
    int m_cellHeight = 1;
    int m_gridLeft = 0;
    int m_gridTop = 0;
    int m_lastBlocker = -1;

    // The place maps of the current try, built when a walk first needs one and brought up to date with the
    // boxes placed since; they hold for this inner rectangle, shape and steps.
    std::vector<std::unique_ptr<PlaceMap>> m_placeMaps;
    CloudRect m_placeMapsInner;
    TnrCloudShape m_placeMapsShape = csRectangle;
    int m_placeMapsStepX = 0;
    int m_placeMapsStepY = 0;
    std::uint64_t m_placeMapUses = 0;
};

class QIODevice;

// Writes the cloud's settings and words as the WordCloud XML form; characters XML cannot hold become
// U+FFFD. False when the device could not be written.
[[nodiscard]] bool WriteWordCloudXml(const TnrWordCloudLayout &cloud, QIODevice *device);
