#include "analysis/word_cloud_layout.h"

#include <QFontMetricsF>
#include <QRectF>
#include <QScopedValueRollback>
#include <QXmlStreamWriter>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>

// The layout's retries are told in debug builds only.
#ifdef QT_DEBUG
Q_LOGGING_CATEGORY(lcWordCloud, "tessera.analysis.wordcloud")
#else
Q_LOGGING_CATEGORY(lcWordCloud, "tessera.analysis.wordcloud", QtInfoMsg)
#endif

namespace {

const std::vector<std::vector<WinColor>> &paletteTable()
{
    static const std::vector<std::vector<WinColor>> table = {
    {0xFF9999, 0x663399, 0xCCFFFF, 0xFFFFCC, 0x660066, 0x8080FF, 0xCC6600, 0xFFCCCC, 0x800000, 0xFF00FF, 0x00FFFF, 0xFFFF00, 0x800080, 0x000080, 0x808000, 0xFF0000, 0xFFCC00, 0xFFFFCC, 0xCCFFCC, 0x00FFFF, 0xFFCC99, 0xCC99FF}, // cpExcel
    {0xA1A55D, 0x3153C4, 0x0996E7, 0x4AE8F6, 0xA7A2B1, 0x84A7C9, 0x51798C, 0xB7CDD8, 0x536508, 0x7BD8F7, 0x846401}, // cpVictorian
    {0xFFFFCC, 0xCCFFFF, 0xFFCCCC, 0xCCCC00, 0xCCCCCC, 0x999900, 0x999999, 0xCCCCFF, 0x66CCFF, 0xFFCCCC, 0x9999FF, 0x99FFFF, 0xFFCC99, 0xCCFFCC}, // cpPastels
    {0xFF0000, 0x0000FF, 0x00FF00, 0x00CCFF, 0x404040, 0x00FFFF, 0xC000FF, 0xFFFFFF}, // cpSolid
    {0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080}, // cpClassic
    {0x00A5FF, 0xCE0000, 0x00CE00, 0x40FFFF, 0xFFFF40, 0xFF40FF, 0x0040FF, 0xA58080, 0x408080}, // cpWeb
    {0x6699FF, 0x6666FF, 0xFFCC99, 0x669966, 0x99CCCC, 0xCC6699, 0x6666CC, 0x99CCFF, 0xFF6699, 0xCCCCCC, 0xCCFF66, 0xFF9966, 0x996699, 0xFFCCCC}, // cpModern
    {0x000099, 0x0000C3, 0x0000EE, 0x001AFF, 0x0046FF, 0x0073FF, 0x009FFF, 0x00CBFF, 0x00F7FF, 0x08F4E3, 0x11E7C3, 0x1BDAA3, 0x25CD83, 0x2EC063, 0x38B342, 0x42A622, 0x4B9A02, 0x6A870C, 0x8A751A, 0xAA6328, 0xCB5036, 0xEB3E44, 0xFF2A61, 0xFF1596, 0xFF00CC}, // cpRainbow
    {0xFE9B82, 0x24D1FC, 0x0DBC7C, 0x2F85FD, 0xFCFEFD, 0x214EE2, 0xD63829, 0x0094B7, 0x00865A, 0x0046D2, 0xFAE5D3, 0xD8D8D8, 0x7B715F}, // cpWindowsXP
    {0xFFFFFF, 0x05F3FC, 0x0264FF, 0x0608DD, 0x8408F2, 0xA50046, 0xD40000, 0xEAAB02, 0x14B71F, 0x116400, 0x052C56, 0x3A7190, 0xC0C0C0, 0x808080, 0x404040, 0x000000}, // cpMacOS
    {0xD21F00, 0x0102E0, 0x02661E, 0x7ECDE8, 0xACABAF, 0xD9D0A4, 0x3C3B3D, 0x31DD95, 0x01009E, 0x74F7DC, 0xFDFD45, 0x748ED1, 0x91D8A0, 0x657AD5, 0xD99596}, // cpWindowsVista
    {0xF0F0F0, 0xE0E0E0, 0xD0D0D0, 0xC0C0C0, 0xB0B0B0, 0xA0A0A0, 0x909090, 0x808080, 0x707070, 0x606060, 0x505050, 0x404040, 0x303030, 0x202020, 0x101010}, // cpGrayScale
    {0xA36644, 0x359CF3, 0x144CF1, 0xA8974E, 0x6B402B, 0x637B1D, 0x0E08B3, 0x5DC0F2, 0x9EB75D, 0x707070, 0x8DEAF3, 0xB4B4B4}, // cpOpera
    {0x8DEAF3, 0x5DC0F2, 0x359CF3, 0x1C81F5, 0x156BF3, 0x144CF1, 0x0A18E6, 0x0E08B3}, // cpWarm
    {0x6B402B, 0x8C543B, 0xA36644, 0xA8974E, 0x9EB75D, 0x8AA041, 0x7D922B, 0x637B1D}, // cpCool
    {0x5AE6C8, 0xDC965A, 0x285AE6, 0x0FA0E6}, // cpOnBlack
    {0xFF00A2, 0x9700FF, 0xA9AB00, 0x26BF8C, 0x0050A0, 0xB871E6, 0x0996F0, 0xE2A11B, 0x0014E5, 0x339933}, // cpMetro
    {0xFDCC48, 0x4DCD86, 0x9A9A9A, 0x84D2F7, 0x985F46, 0x415FA6, 0x487B9C, 0xD2618C, 0xAC8E75, 0x0489FF, 0x3E39E2, 0x97D1B5}, // cpiOS
    {0xE5B533, 0xCC66AA, 0x00CC99, 0x33BBFF, 0x4444FF, 0xCC9900, 0xCC3399, 0x009966, 0x0088FF, 0x0000CC, 0xE5C488, 0xDEB1CF, 0x00FFCC, 0x91ECFF, 0xBBBBFF}, // cpAndroid
    {0xD69977, 0x68CFFF, 0x477FFF, 0xDBCA81, 0x9E735E, 0x96AE50, 0x413BE6, 0x90F3FF, 0xD1EA90, 0xA3A3A3, 0xC0FFFF, 0xE7E7E7}, // cpLookout
    {0x055CDC, 0x00ACFF, 0xB8C56E, 0xA9D0E8, 0x7D8B97, 0xA7BAC7, 0xD6DAC1, 0x9FC9FF, 0xE9D1AC, 0x9B926D, 0x97E3D3, 0xC3F5FF}, // cpSeawash
    };
    return table;
}

// The grid of placed boxes has about this many cells a side.
constexpr int kCellTarget = 48;

// Rounds down, also for negative numerators.
int floorDiv(int a, int b)
{
    return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0);
}

// Rounds up; b is positive.
int ceilDiv(int a, int b)
{
    return -floorDiv(-a, b);
}

// A walk tests this many places one by one before it reads a place map: a word that goes on from the
// last one often fits at once, without looking a map up and bringing it up to date.
constexpr std::int64_t kPlacesBeforeMap = 8;
// At most this many place maps are kept; more sizes than that start the maps afresh.
constexpr std::size_t kMaxPlaceMaps = 64;

} // namespace

TnrArrayOfColor PaletteColors(int palette)
{
    const auto &table = paletteTable();
    const std::vector<WinColor> &colours =
        palette >= 0 && palette < int(table.size()) ? table[std::size_t(palette)] : table[cpExcel];
    return TnrArrayOfColor(colours.begin(), colours.end());
}

int RoundHalfUp(double x)
{
    const double whole = std::trunc(x);
    return int(whole) + (x - whole >= 0.5 ? 1 : 0);
}

bool BoxesOverlap(const CloudRect &a, const CloudRect &b)
{
    return !(a.Right < b.Left || b.Right < a.Left || a.Bottom < b.Top || b.Bottom < a.Top);
}

// --- TnrGradient ---------------------------------------------------------------------------------

void TnrGradient::Assign(const TnrGradient &source)
{
    StartColor = source.StartColor;
    MiddleColor = source.MiddleColor;
    EndColor = source.EndColor;
}

WinColor TnrGradient::Blend(WinColor c1, WinColor c2, int percent)
{
    auto channel = [percent](int from, int to) {
        return int(Round((double(percent) * to + double(100 - percent) * from) / 100.0));
    };
    return WinRgb(channel(WinRed(c1), WinRed(c2)), channel(WinGreen(c1), WinGreen(c2)),
                  channel(WinBlue(c1), WinBlue(c2)));
}

void TnrGradient::BuildTable()
{
    for (int i = 1; i <= 100; ++i) {
        WinColor colour;
        if (MiddleColor == NoMiddleColor)
            colour = Blend(StartColor, EndColor, i);
        else if (i <= 50)
            colour = Blend(StartColor, MiddleColor, 2 * i);
        else
            colour = Blend(MiddleColor, EndColor, 2 * i - 100);
        m_table[i - 1] = colour;
    }
}

WinColor TnrGradient::GetColor(int t) const
{
    return m_table[std::clamp(t, 1, 100) - 1];
}

void TnrMargins::Assign(const TnrMargins &source)
{
    Left = source.Left;
    Top = source.Top;
    Right = source.Right;
    Bottom = source.Bottom;
}

// --- measuring -----------------------------------------------------------------------------------

InkBox ScalableMeasure::InkAt(int pixels) const
{
    if (ink.isNull())
        return {};
    const qreal scale = qreal(pixels) / referencePixels;
    return {int(std::trunc(ink.left() * scale)), int(std::trunc(ink.top() * scale)), int(std::ceil(ink.right() * scale)),
            int(std::ceil(ink.bottom() * scale))};
}

void FontWordMeasurer::useFont(const QFont &wordFont)
{
    QFont reference(wordFont);
    reference.setPixelSize(ReferencePixels);
    // The font's key is a string built anew at each call: it is made only when the font is not the one
    // measured last (a layout measures every word at many sizes in the same font).
    if (reference == m_referenceFont)
        return;
    const QString key = reference.key();
    if (key != m_fontKey) {
        m_references.clear();
        m_fontKey = key;
        const QFontMetricsF metrics(reference);
        m_ascent = metrics.ascent();
        m_descent = metrics.descent();
    }
    m_referenceFont = reference;
}

const FontWordMeasurer::Reference &FontWordMeasurer::referenceFor(const TnrWord &word)
{
    useFont(word.Font());
    auto found = m_references.constFind(word.Text);
    if (found == m_references.constEnd()) {
        const QFontMetricsF metrics(m_referenceFont);
        Reference measured;
        measured.advance = metrics.horizontalAdvance(word.Text);
        // The glyphs' own boxes give the ink without building the outlines; the text's cell starts at
        // (0, 0), its baseline at the ascent.
        const QRectF ink = metrics.tightBoundingRect(word.Text);
        if (!ink.isEmpty())
            measured.ink = ink.translated(0, metrics.ascent());
        found = m_references.insert(word.Text, measured);
    }
    return found.value();
}

ScalableMeasure FontWordMeasurer::scalable(const Reference &reference) const
{
    ScalableMeasure measure;
    measure.referencePixels = ReferencePixels;
    measure.advance = reference.advance;
    measure.ascent = m_ascent;
    measure.descent = m_descent;
    measure.ink = reference.ink;
    return measure;
}

QSize FontWordMeasurer::TextExtent(const TnrWord &word)
{
    return scalable(referenceFor(word)).ExtentAt(word.Font().pixelSize());
}

InkBox FontWordMeasurer::OutlineBox(const TnrWord &word)
{
    return scalable(referenceFor(word)).InkAt(word.Font().pixelSize());
}

std::optional<ScalableMeasure> FontWordMeasurer::Scalable(const TnrWord &word)
{
    return scalable(referenceFor(word));
}

int SeededWordRandom::Draw(int low, int high)
{
    if (high <= low)
        return low;
    std::uniform_int_distribution<int> range(low, high - 1);
    return range(m_engine);
}

// --- TnrWord -------------------------------------------------------------------------------------

TnrWord::TnrWord(const QString &text, bool placeAtCenter, WinColor textColor, TnrWordCloudLayout *owner,
                 int weight)
    : Text(text), TextColor(textColor), Weight(weight), PlaceAtCenter(placeAtCenter), Owner(owner)
{
    SetFont(owner->Font);
    SetFontSize(weight);
    SetStartPosition(placeAtCenter);
}

void TnrWord::SetFont(const QFont &font)
{
    // A layout gives every word its font at every try: the font given last is known without making the
    // word's font again (the word's font follows its size, so it is what that font makes).
    if (m_fontGiven && font == m_givenFont)
        return;
    m_givenFont = font;
    m_fontGiven = true;
    QFont sized(font);
    sized.setPixelSize(WordFontPixels(FontSize));
    sized.setHintingPreference(QFont::PreferNoHinting);   // sizes scale smoothly, and no hinting program runs per size
    if (sized == Font())
        return;
    m_font = sized;
    m_fontPixels = sized.pixelSize();
    m_scalable.reset();
    m_scalableAsked = false;
    m_extents.clear();
    m_outlines.clear();
}

QSize TnrWord::measuredExtent()
{
    if (!m_scalableAsked) {
        m_scalable = Owner->Measurer()->Scalable(*this);
        m_scalableAsked = true;
    }
    if (m_scalable)
        return m_scalable->ExtentAt(m_fontPixels);
    auto found = m_extents.constFind(FontSize);
    if (found == m_extents.constEnd())
        found = m_extents.insert(FontSize, Owner->Measurer()->TextExtent(*this));
    return found.value();
}

InkBox TnrWord::measuredOutline()
{
    if (!m_scalableAsked) {
        m_scalable = Owner->Measurer()->Scalable(*this);
        m_scalableAsked = true;
    }
    if (m_scalable)
        return m_scalable->InkAt(m_fontPixels);
    auto found = m_outlines.constFind(FontSize);
    if (found == m_outlines.constEnd())
        found = m_outlines.insert(FontSize, Owner->Measurer()->OutlineBox(*this));
    return found.value();
}

void TnrWord::SetFontSize(int size)
{
    FontSize = size;
    m_fontPixels = WordFontPixels(size);
    Scale = float(size) * 0.02f;
    const QSize extent = measuredExtent();
    const int grow = int(std::ceil(Scale));
    const int newWidth = grow + extent.width();
    const int newHeight = grow + int(Round(extent.height() * 0.75));
    const CloudRect &old = StartingBounds;
    if (old.Width() == 0 || old.Height() == 0) {
        SetBounds({0, 0, newWidth, newHeight});
        return;
    }
    const int dw = HalfOf(newWidth - old.Width());
    const int dh = HalfOf(newHeight - old.Height());
    SetBounds({old.Left - dw, old.Top - dh, old.Right + dw, old.Bottom + dh});
}

void TnrWord::SetWeight(int weight)
{
    Weight = weight;
    SetFontSize(weight);
}

void TnrWord::SetStartPosition(bool center)
{
    PlaceAtCenter = center;
    const CloudRect r = Owner->InnerRect();
    const int cx = r.Left + HalfOf(r.Right - r.Left);
    const int w = StartingBounds.Width();
    const int h = StartingBounds.Height();
    if (center) {
        const int cy = r.Top + HalfOf(r.Bottom - r.Top);
        SetBounds({cx - HalfOf(w), cy - HalfOf(h), cx + HalfOf(w), cy + HalfOf(h)});
        return;
    }
    WordRandom &random = Owner->Random();
    const int x = random.Draw(cx - HalfOf(cx), cx + HalfOf(cx));
    const int y = random.Draw(r.Top, r.Bottom);
    const int left = x - HalfOf(w);
    const int top = y - HalfOf(h);
    SetBounds({left, top, left + w, top + h});
}

void TnrWord::ComputeOutlineBounds()
{
    const InkBox ink = measuredOutline();
    CloudRect box = StartingBounds;
    const int w = box.Width();
    const int h = box.Height();
    const int grow = int(std::ceil(Scale));
    box.Right += grow;
    box.Bottom += grow;
    const int inkWidth = ink.MaxX - ink.MinX;
    const int inkHeight = ink.MaxY - ink.MinY;
    if (inkWidth >= w)
        box.Right += inkWidth - w + 2;
    if (inkHeight >= h)
        box.Bottom += inkHeight - h + 2;
    SetBounds(box);
}

void TnrWord::ResetLayout()
{
    StartingBounds = {};
    SetFontSize(Weight);
    SetStartPosition(PlaceAtCenter);
}

bool TnrWord::SetSelected(bool flag)
{
    if (Selected == flag)
        return false;
    Selected = flag;
    return true;
}

// --- TnrWordCloudLayout --------------------------------------------------------------------------

TnrWordCloudLayout::TnrWordCloudLayout(WordMeasurer *measurer)
    : Font(QStringLiteral("Arial"), 10)
    , m_measurer(measurer)
    , m_random(std::make_unique<SeededWordRandom>(
          std::uint32_t(std::chrono::steady_clock::now().time_since_epoch().count())))
{
}

TnrWordCloudLayout::~TnrWordCloudLayout() = default;

void TnrWordCloudLayout::SetRandom(std::unique_ptr<WordRandom> random)
{
    if (random)
        m_random = std::move(random);
}

int TnrWordCloudLayout::Coverage() const
{
    return int(Round(double(m_coverage) * 100.0));
}

void TnrWordCloudLayout::SetCoverage(int percent)
{
    if (percent == Coverage())
        return;
    if (percent <= 0)
        m_coverage = 0.01f;
    else if (percent <= 100)
        m_coverage = float(percent) / 100.0f;
    else
        m_coverage = 1.0f;
    m_workingCoverage = m_coverage;
}

void TnrWordCloudLayout::SetShadow(bool shadow)
{
    m_shadow = shadow;
    for (const auto &word : m_words)
        word->Shadow = shadow;
}

void TnrWordCloudLayout::SetSize(int width, int height)
{
    m_width = width;
    m_height = height;
}

int TnrWordCloudLayout::AddWord(const QString &text, int weight)
{
    if (text.isEmpty() || weight <= 0 || m_generating)
        return -1;
    m_highestWeight = std::max(m_highestWeight, weight);
    m_lowestWeight = std::min(m_lowestWeight, weight);
    auto word = std::make_unique<TnrWord>(text, PlaceWordAtCenter, 0, this, weight);
    word->BackColor = BackgroundColor;
    word->Shadow = m_shadow;
    m_words.push_back(std::move(word));
    return int(m_words.size()) - 1;
}

bool TnrWordCloudLayout::DeleteWord(const QString &text)
{
    if (m_generating)
        return false;
    m_clickedWord = nullptr;
    const auto found = std::find_if(m_words.begin(), m_words.end(),
                                    [&text](const auto &word) { return word->Text == text; });
    if (found != m_words.end())
        m_words.erase(found);
    if (m_words.empty()) {
        Clear();
        if (OnClearCanvas)
            OnClearCanvas();
    }
    return true;
}

bool TnrWordCloudLayout::Clear()
{
    if (m_generating)
        return false;
    m_clickedWord = nullptr;   // it pointed into the words freed here
    m_words.clear();
    m_placedBoxes.clear();
    m_cells.clear();
    m_placeMaps.clear();
    m_placedCount = 0;
    m_highestWeight = 0;
    m_lowestWeight = 2147483647;
    return true;
}

CloudRect TnrWordCloudLayout::InnerRect() const
{
    return {Margins.Left, Margins.Top, std::max(m_width - Margins.Right, 0), std::max(m_height - Margins.Bottom, 0)};
}

int TnrWordCloudLayout::InnerWidth() const
{
    return std::max(m_width - Margins.Left - Margins.Right, 0);
}

int TnrWordCloudLayout::InnerHeight() const
{
    return std::max(m_height - Margins.Top - Margins.Bottom, 0);
}

std::int64_t TnrWordCloudLayout::ShapeArea() const
{
    if (CloudShape == csEllipse)
        return Round(InnerWidth() / 2.0 * M_PI * InnerHeight() / 2.0);
    return std::int64_t(InnerWidth()) * InnerHeight();
}

void TnrWordCloudLayout::UpdateSpiralSteps()
{
    m_stepX = std::max(int(Round(InnerWidth() / 150.0)), 1);
    m_stepY = std::max(int(Round(InnerHeight() / 150.0)), 1);
}

bool TnrWordCloudLayout::Generate(bool resetCoverage)
{
    if (m_generating)
        return false;   // a progress handler asked for a layout in the middle of this one
    const QScopedValueRollback<bool> generating(m_generating, true);
    bool reset = resetCoverage;
    // The coverage of the try that placed the most words: when even the smallest coverage cannot hold
    // every word (many words at the smallest font size fill the shape by themselves), the cloud is laid
    // out once more at it, placing every word that fits and leaving out those that do not.
    float bestCoverage = -1;
    int bestPlaced = -1;
    // With many words most sizes sit at the smallest, and a smaller coverage often gives every word the
    // size it had: that try would fail as the last one did, and is not made again.
    std::vector<int> failedSizes;
    for (;;) {
        const Attempt attempt = generateOnce(reset, PlaceMode::AllOrNone, 1.0, &failedSizes);
        if (attempt == Attempt::Placed)
            return true;
        if (attempt == Attempt::Nothing || attempt == Attempt::Cancelled)
            return false;
        qCDebug(lcWordCloud).nospace() << "Coverage Too High: " << m_workingCoverage;
        if (!AutoResizeCoverage)
            return false;
        if (attempt == Attempt::Failed && m_placedCount > bestPlaced) {
            bestPlaced = m_placedCount;
            bestCoverage = m_workingCoverage;
        }
        m_workingCoverage -= 0.05f;
        for (const auto &word : m_words)
            word->ResetLayout();
        reset = false;
        if (m_workingCoverage <= 0) {
            m_workingCoverage = bestCoverage;
            return placeHeaviestFirst();
        }
    }
}

bool TnrWordCloudLayout::placeHeaviestFirst()
{
    // The words are placed down the list until one does not fit: the placed words are always the
    // heaviest. Smaller sizes let more of them in, until every size is the smallest or a step places no
    // more than the one before; the layout that placed the most is the one kept.
    double shrink = 1.0;
    int bestPlaced = -1;
    std::vector<WordPlace> best;
    for (int step = 0; step <= MaxShrinkSteps; ++step) {
        for (const auto &word : m_words)
            word->ResetLayout();
        const Attempt attempt = generateOnce(false, PlaceMode::HeaviestFirst, shrink);
        if (attempt == Attempt::Placed)
            return true;
        if (attempt != Attempt::Failed)
            return false;
        if (m_placedCount <= bestPlaced) {
            restoreLayout(best, bestPlaced);
            return false;
        }
        bestPlaced = m_placedCount;
        const bool smallest = std::all_of(m_words.cbegin(), m_words.cend(),
                                          [](const auto &word) { return word->FontSize <= 1; });
        if (smallest || step == MaxShrinkSteps)
            return false;
        best = keepLayout();
        shrink *= ShrinkStep;
    }
    return false;
}

std::vector<TnrWordCloudLayout::WordPlace> TnrWordCloudLayout::keepLayout() const
{
    std::vector<WordPlace> kept;
    kept.reserve(m_words.size());
    for (const auto &word : m_words)
        kept.push_back({word->FontSize, word->StartingBounds, word->Bounds, word->Placed});
    return kept;
}

void TnrWordCloudLayout::restoreLayout(const std::vector<WordPlace> &kept, int placedCount)
{
    // The words keep their order from one try to the next (sorted by weight, equal weights in the order
    // they had).
    startPlacedIndex();
    for (std::size_t i = 0; i < m_words.size() && i < kept.size(); ++i) {
        TnrWord &word = *m_words[i];
        word.SetFontSize(kept[i].fontSize);
        word.StartingBounds = kept[i].startingBounds;
        word.Bounds = kept[i].bounds;
        word.Placed = kept[i].placed;
        if (word.Placed)
            addPlaced(word.StartingBounds);
    }
    m_placedCount = placedCount;
}

TnrWordCloudLayout::Attempt TnrWordCloudLayout::generateOnce(bool resetCoverage, PlaceMode mode, double shrink,
                                                             std::vector<int> *failedSizes)
{
    if (m_words.empty() || InnerWidth() == 0 || InnerHeight() == 0)
        return Attempt::Nothing;
    bool cancel = false;
    std::stable_sort(m_words.begin(), m_words.end(),
                     [](const auto &a, const auto &b) { return a->Weight > b->Weight; });
    if (resetCoverage)
        m_workingCoverage = m_coverage;
    if (OnClearCanvas)
        OnClearCanvas();
    UpdateSpiralSteps();
    m_clickedWord = nullptr;
    m_startingBounds = InnerRect();

    // Weights above 1024 are scaled down for good; exact integer arithmetic so that the largest becomes
    // 1024 and not one more.
    const std::int64_t largest = m_words.front()->Weight;
    for (const auto &word : m_words) {
        word->SetFont(Font);
        const std::int64_t weight = word->Weight;
        const std::int64_t scaled = largest <= 1024 ? weight : (weight * 1024 + largest - 1) / largest;
        word->SetWeight(int(scaled));
    }
    m_highestWeight = m_words.front()->Weight;
    m_lowestWeight = m_words.back()->Weight;

    FitWordsToCoverage();
    NormalizeFontSizes();
    if (failedSizes) {
        std::vector<int> sizes;
        sizes.reserve(m_words.size());
        for (const auto &word : m_words)
            sizes.push_back(word->FontSize);
        if (sizes == *failedSizes)
            return Attempt::Unchanged;
        *failedSizes = std::move(sizes);   // kept in case this try fails too
    }
    if (mode == PlaceMode::HeaviestFirst) {
        ShrinkToHoldTheHeaviest();
        if (shrink < 1.0) {
            for (const auto &word : m_words) {
                word->SetFontSize(std::max(1, int(Round(double(word->FontSize) * shrink))));
                word->ComputeOutlineBounds();
            }
        }
    }
    for (const auto &word : m_words) {
        word->Placed = false;
        // (The last tries start every word afresh: a failed walk may have left it outside the shape.)
        if (resetCoverage || mode == PlaceMode::HeaviestFirst)
            word->SetStartPosition(PlaceWordAtCenter);
    }

    m_spiral = {};
    startPlacedIndex();
    const int n = int(m_words.size());
    CloudRect previous;
    int placed = 0;
    for (int k = 0; k < n; ++k) {
        if (OnProgress) {
            OnProgress(int(Round(double(k + 1) / n * 100.0)), cancel);
            if (cancel)
                break;
        }
        TnrWord *word = m_words[std::size_t(k)].get();
        bool sense = Direction == wdAlternate ? Random().Draw(0, 2) == 0 : Direction == wdClockWise;
        bool continueSpiral = false;
        if (PlaceWordAtCenter && ContinueFromLastWord) {
            sense = true;
            if (k > n / 10 && placed % 8 != 0) {
                const int width = word->Bounds.Width();
                const int height = word->Bounds.Height();
                word->Bounds = {previous.Left, previous.Top, previous.Left + width, previous.Top + height};
                continueSpiral = true;
            }
        }
        // The first word that does not fit ends the try; heaviest first, it and the lighter rest are
        // left out.
        if (!PlaceWord(word, continueSpiral, sense))
            break;
        addPlaced(word->StartingBounds);
        word->Placed = true;
        previous = word->StartingBounds;
        ++placed;
    }
    m_placedCount = placed;
    if (cancel)
        return Attempt::Cancelled;
    return placed == n ? Attempt::Placed : Attempt::Failed;
}

void TnrWordCloudLayout::FitWordsToCoverage()
{
    const std::int64_t target = std::int64_t(double(ShapeArea()) * double(m_workingCoverage));
    if (target == 0)
        return;
    std::int64_t sum = 0;
    for (const auto &word : m_words)
        sum += word->StartingBounds.Area();
    const double ratio = double(sum) / double(target);
    if (ratio == 0)
        return;
    float shrink = 1.0f;
    bool first = true;
    for (const auto &word : m_words) {
        std::int64_t area = word->StartingBounds.Area();
        if (area < 0)
            area = 1;
        std::int64_t wordTarget = Round(double(area) / ratio);
        if (wordTarget < 0)
            wordTarget = 1;
        int size = SearchFontSize(word.get(), 512, 0, 1024, wordTarget);
        word->SetFontSize(size);
        while (word->StartingBounds.Area() < wordTarget && size < kMaxWordFontSize)
            word->SetFontSize(++size);
        while (word->StartingBounds.Area() > wordTarget && size > 1)
            word->SetFontSize(--size);
        int shrunk = int(Round(double(size) * double(shrink)));
        if (shrunk == 0)
            shrunk = 1;
        word->SetFontSize(shrunk);
        if (first) {
            // The heaviest word must leave 10 pixels to spare both ways; the others shrink with it.
            while ((word->StartingBounds.Width() + 10 > InnerWidth()
                    || word->StartingBounds.Height() + 10 > InnerHeight())
                   && word->FontSize > 1)
                word->SetFontSize(word->FontSize - 1);
            shrink = float(word->FontSize) / float(shrunk);
            first = false;
        }
        word->ComputeOutlineBounds();
    }
}

int TnrWordCloudLayout::SearchFontSize(TnrWord *word, int size, int low, int high, std::int64_t wordTarget)
{
    for (;;) {
        if (size <= 1)
            return 1;
        if (size == low || size == high)
            return size;
        word->SetFontSize(size);
        const std::int64_t area = word->StartingBounds.Area();
        if (area == wordTarget)
            return size;
        if (wordTarget < area) {
            high = size;
            size = low + (size - low) / 2;
        } else {
            low = size;
            size = size + (high - size) / 2;
        }
    }
}

void TnrWordCloudLayout::NormalizeFontSizes()
{
    std::int64_t sumSizes = 0;
    std::int64_t sumWeights = 0;
    for (const auto &word : m_words) {
        sumSizes += word->FontSize;
        sumWeights += word->Weight;
    }
    if (sumWeights <= 0)
        return;
    const double x = double(sumSizes) / double(sumWeights);
    for (const auto &word : m_words) {
        const double size = std::ceil(double(word->Weight) * x);
        word->SetFontSize(int(std::clamp(size, 1.0, double(kMaxWordFontSize))));
        word->ComputeOutlineBounds();
    }
}

bool TnrWordCloudLayout::BoxFitsShape(int width, int height) const
{
    if (CloudShape == csRectangle)
        return width <= InnerWidth() && height <= InnerHeight();
    // A box centred in the ellipse has its corners inside it.
    const double u = double(width) / std::max(InnerWidth(), 1);
    const double v = double(height) / std::max(InnerHeight(), 1);
    return u * u + v * v <= 1.0;
}

void TnrWordCloudLayout::ShrinkToHoldTheHeaviest()
{
    // Many words (thousands at a size of at least 1) raise the sizes that normalising gives every word
    // until the heaviest is larger than the shape, and no place holds it. All the sizes then shrink by
    // what makes the heaviest fit with 10 pixels to spare both ways, as the sizing leaves it.
    if (m_words.empty())
        return;
    TnrWord *heaviest = m_words.front().get();
    // The box the walk places is Bounds: the text's box widened once to its outline.
    const auto fits = [this, heaviest](int spare) {
        return BoxFitsShape(heaviest->Bounds.Width() + spare, heaviest->Bounds.Height() + spare);
    };
    if (fits(0))
        return;
    const int before = heaviest->FontSize;
    int size = before;
    while (size > 1 && !fits(10)) {
        heaviest->SetFontSize(--size);
        heaviest->ComputeOutlineBounds();
    }
    const double factor = double(size) / double(std::max(before, 1));
    for (const auto &word : m_words) {
        if (word.get() == heaviest)
            continue;
        word->SetFontSize(std::max(1, int(Round(double(word->FontSize) * factor))));
        word->ComputeOutlineBounds();
    }
}

namespace {

// The shape test with the inner rectangle and the ellipse worked out once per walk.
struct ShapeTest
{
    TnrCloudShape shape = csRectangle;
    CloudRect inner;
    double rx = 0;
    double ry = 0;
    double ex = 0;
    double ey = 0;

    bool insideEllipse(int x, int y) const
    {
        const double u = (x - ex) / rx;
        const double v = (y - ey) / ry;
        return u * u + v * v <= 1.0;
    }

    bool operator()(const CloudRect &box) const
    {
        if (shape == csRectangle)
            return box.Left >= inner.Left && box.Right <= inner.Right && box.Top >= inner.Top
                   && box.Bottom <= inner.Bottom;
        if (rx <= 0 || ry <= 0)
            return false;
        return insideEllipse(box.Left, box.Top) && insideEllipse(box.Right, box.Bottom);
    }
};

ShapeTest shapeTestOf(const TnrWordCloudLayout &cloud)
{
    ShapeTest test;
    test.shape = cloud.CloudShape;
    test.inner = cloud.InnerRect();
    test.rx = cloud.InnerWidth() / 2.0;
    test.ry = cloud.InnerHeight() / 2.0;
    test.ex = test.inner.Left + test.rx;
    test.ey = test.inner.Top + test.ry;
    return test;
}

} // namespace

bool TnrWordCloudLayout::InsideShape(const CloudRect &box) const
{
    return shapeTestOf(*this)(box);
}

bool TnrWordCloudLayout::PlaceWord(TnrWord *word, bool continueSpiral, bool sense)
{
    for (;;) {
        SpiralState spiral;
        if (continueSpiral) {
            spiral = m_spiral;
        } else {
            static constexpr int directions[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};   // right, down, left, up
            const int first = std::clamp(Random().Draw(0, 4), 0, 3);
            spiral.Dx = directions[first][0];
            spiral.Dy = directions[first][1];
        }
        const int stepX = sense ? m_stepX : -m_stepX;
        const int stepY = sense ? m_stepY : -m_stepY;
        CloudRect box = word->Bounds;
        bool fits = false;
        const ShapeTest insideShape = shapeTestOf(*this);
        const std::int64_t limit = ShapeArea();
        // Once the spiral's legs are longer than twice the way from its centre to the shape's far side,
        // every place left on it lies outside the shape: the walk ends there, having tried every place
        // inside it. A spiral taken up again has its centre up to a leg's length away from the box.
        const CloudRect inner = InnerRect();
        const int reachX = std::max(std::abs(box.Left - inner.Left), std::abs(inner.Right - box.Right)) / std::abs(stepX) + 1;
        const int reachY = std::max(std::abs(box.Top - inner.Top), std::abs(inner.Bottom - box.Bottom)) / std::abs(stepY) + 1;
        const std::int64_t reach = std::int64_t(std::max(reachX, reachY)) + (continueSpiral ? spiral.LegLength : 0);
        const std::int64_t longestLeg = 2 * reach + 3;
        // A spiral state taken up from outside (a leg already walked to its end, a direction that is not a
        // unit step) is walked place by place to the end.
        const bool regular = spiral.LegLength >= 1 && spiral.Steps >= 0 && spiral.Steps < spiral.LegLength
                             && std::abs(spiral.Dx) + std::abs(spiral.Dy) == 1;
        const std::int64_t oneByOne = regular ? std::min(limit, kPlacesBeforeMap) : limit;
        std::int64_t i = 0;
        for (; i < oneByOne && spiral.LegLength <= longestLeg; ++i) {
            if (insideShape(box) && !overlapsPlaced(box)) {
                fits = true;
                break;
            }
            const int moveX = stepX * spiral.Dx;
            const int moveY = stepY * spiral.Dy;
            box.Left += moveX;
            box.Right += moveX;
            box.Top += moveY;
            box.Bottom += moveY;
            if (++spiral.Steps == spiral.LegLength) {
                spiral.Steps = 0;
                const int dx = -spiral.Dy;
                spiral.Dy = spiral.Dx;
                spiral.Dx = dx;
                if (spiral.Dy == 0)
                    ++spiral.LegLength;   // the legs run 1, 1, 2, 2, 3, 3, ...
            }
        }
        if (!fits && i < limit && spiral.LegLength <= longestLeg)
            fits = walkWithMap(box, spiral, stepX, stepY, &i, limit, longestLeg);
        word->SetBounds(box);
        m_spiral = spiral;
        if (!fits && continueSpiral) {
            m_spiral = {};
            continueSpiral = false;   // walk again from where the failed walk ended, with a new spiral
            continue;
        }
        return fits;
    }
}

// --- place maps ----------------------------------------------------------------------------------

namespace {

// The places of a lattice line by line (its rows, or its columns), a bit each.
struct PlaceLines
{
    int lines = 0;
    int length = 0;                        // places on a line
    int wordsPerLine = 0;
    std::vector<std::uint64_t> bits;

    void reset(int lineCount, int lineLength)
    {
        lines = lineCount;
        length = lineLength;
        wordsPerLine = (lineLength + 63) / 64;
        bits.assign(std::size_t(lines) * std::size_t(wordsPerLine), 0);
    }

    std::uint64_t *line(int l) { return bits.data() + std::size_t(l) * std::size_t(wordsPerLine); }
    const std::uint64_t *line(int l) const { return bits.data() + std::size_t(l) * std::size_t(wordsPerLine); }

    // Sets (or clears) places a to b of a line.
    void fill(int l, int a, int b, bool set)
    {
        std::uint64_t *words = line(l);
        for (int w = a / 64; w <= b / 64; ++w) {
            const int from = std::max(a - w * 64, 0);
            const int to = std::min(b - w * 64, 63);
            const std::uint64_t mask = (to == 63 ? ~std::uint64_t(0) : (std::uint64_t(1) << (to + 1)) - 1)
                                       & ~((std::uint64_t(1) << from) - 1);
            if (set)
                words[w] |= mask;
            else
                words[w] &= ~mask;
        }
    }

    // The first set place from a up to b, -1 when none.
    int firstSet(int l, int a, int b) const
    {
        const std::uint64_t *words = line(l);
        for (int w = a / 64; w <= b / 64; ++w) {
            std::uint64_t word = words[w];
            if (w == a / 64)
                word &= ~std::uint64_t(0) << (a % 64);
            if (word != 0) {
                const int at = w * 64 + std::countr_zero(word);
                return at <= b ? at : -1;
            }
        }
        return -1;
    }

    // The last set place from b down to a, -1 when none.
    int lastSet(int l, int a, int b) const
    {
        const std::uint64_t *words = line(l);
        for (int w = b / 64; w >= a / 64; --w) {
            std::uint64_t word = words[w];
            if (w == b / 64 && b % 64 != 63)
                word &= (std::uint64_t(1) << (b % 64 + 1)) - 1;
            if (word != 0) {
                const int at = w * 64 + 63 - std::countl_zero(word);
                return at >= a ? at : -1;
            }
        }
        return -1;
    }

    // How many places from at on, moving by step (1 or -1) along line l, come before a set place, among the
    // next count; -1 when none of them is set.
    std::int64_t firstFit(int l, int at, int step, std::int64_t count) const
    {
        if (l < 0 || l >= lines)
            return -1;
        const std::int64_t far = std::int64_t(at) + step * (count - 1);
        const int a = int(std::clamp<std::int64_t>(std::min<std::int64_t>(at, far), 0, length));
        const int b = int(std::clamp<std::int64_t>(std::max<std::int64_t>(at, far), -1, length - 1));
        if (a > b)
            return -1;
        if (step > 0) {
            const int found = firstSet(l, a, b);
            return found < 0 ? -1 : found - at;
        }
        const int found = lastSet(l, a, b);
        return found < 0 ? -1 : at - found;
    }
};

// The run of places of one lattice line inside a convex shape, settled with the shape test itself from an
// estimate [from, to] that the shape's equation gives: a place inside is looked for at and next to the
// estimate, and the run's ends are then bisected. Returns false when no place of the line is inside.
template<typename Fits>
bool settleRun(int length, double from, double to, const Fits &fitsAt, int *first, int *last)
{
    const auto place = [length](double x) { return int(std::clamp(x, -1.0, double(length))); };
    int inside = -1;
    for (const int candidate : {place(std::round((from + to) / 2)), place(std::ceil(from)), place(std::floor(to)),
                                place(std::floor(from)), place(std::ceil(to)), place(std::ceil(from)) - 1,
                                place(std::floor(to)) + 1}) {
        if (candidate >= 0 && candidate < length && fitsAt(candidate)) {
            inside = candidate;
            break;
        }
    }
    if (inside < 0)
        return false;
    int low = 0;
    int high = inside;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (fitsAt(middle))
            high = middle;
        else
            low = middle + 1;
    }
    *first = low;
    low = inside;
    high = length - 1;
    while (low < high) {
        const int middle = low + (high - low + 1) / 2;
        if (fitsAt(middle))
            low = middle;
        else
            high = middle - 1;
    }
    *last = low;
    return true;
}

} // namespace

struct TnrWordCloudLayout::PlaceMap
{
    int width = 0;                         // of the box
    int height = 0;
    int stepX = 1;
    int stepY = 1;
    int baseX = 0;                         // the box's left in column 0: the first place at or right of the inner left
    int baseY = 0;
    int columns = 0;                       // the places whose box lies within the inner rectangle
    int rows = 0;
    PlaceLines byRow;                      // the same bits twice, so that a leg of either kind reads whole words
    PlaceLines byColumn;
    std::size_t painted = 0;               // the placed boxes cleared from the map so far
    std::uint64_t lastUse = 0;

    // Clears the places where the box would overlap a placed box: its left from placed.Left - width to
    // placed.Right, its top from placed.Top - height to placed.Bottom.
    void clearPlaced(const CloudRect &placed)
    {
        const int c0 = std::max(ceilDiv(placed.Left - width - baseX, stepX), 0);
        const int c1 = std::min(floorDiv(placed.Right - baseX, stepX), columns - 1);
        const int r0 = std::max(ceilDiv(placed.Top - height - baseY, stepY), 0);
        const int r1 = std::min(floorDiv(placed.Bottom - baseY, stepY), rows - 1);
        if (c0 > c1 || r0 > r1)
            return;
        for (int r = r0; r <= r1; ++r)
            byRow.fill(r, c0, c1, false);
        for (int c = c0; c <= c1; ++c)
            byColumn.fill(c, r0, r1, false);
    }

    // How many places from (column, row) on, moving by (dc, dr), one of them 0, the walk goes before a
    // set place, among the next count; -1 when none of them is set.
    std::int64_t firstFit(int column, int row, int dc, int dr, std::int64_t count) const
    {
        if (dr == 0)
            return byRow.firstFit(row, column, dc, count);
        return byColumn.firstFit(column, row, dr, count);
    }
};

TnrWordCloudLayout::PlaceMap &TnrWordCloudLayout::placeMapFor(const CloudRect &box)
{
    const CloudRect inner = InnerRect();
    if (!(inner == m_placeMapsInner) || CloudShape != m_placeMapsShape || m_stepX != m_placeMapsStepX
        || m_stepY != m_placeMapsStepY) {
        m_placeMaps.clear();
        m_placeMapsInner = inner;
        m_placeMapsShape = CloudShape;
        m_placeMapsStepX = m_stepX;
        m_placeMapsStepY = m_stepY;
    }
    const int stepX = std::abs(m_stepX);
    const int stepY = std::abs(m_stepY);
    const int width = box.Width();
    const int height = box.Height();
    const int baseX = inner.Left + (box.Left - inner.Left - floorDiv(box.Left - inner.Left, stepX) * stepX);
    const int baseY = inner.Top + (box.Top - inner.Top - floorDiv(box.Top - inner.Top, stepY) * stepY);
    PlaceMap *map = nullptr;
    for (const auto &candidate : m_placeMaps) {
        if (candidate->width == width && candidate->height == height && candidate->baseX == baseX
            && candidate->baseY == baseY && candidate->painted <= m_placedBoxes.size()) {
            map = candidate.get();
            break;
        }
    }
    if (!map) {
        if (m_placeMaps.size() >= kMaxPlaceMaps) {
            const auto oldest = std::min_element(m_placeMaps.begin(), m_placeMaps.end(), [](const auto &a, const auto &b) {
                return a->lastUse < b->lastUse;
            });
            m_placeMaps.erase(oldest);
        }
        auto made = std::make_unique<PlaceMap>();
        made->width = width;
        made->height = height;
        made->stepX = stepX;
        made->stepY = stepY;
        made->baseX = baseX;
        made->baseY = baseY;
        made->columns = inner.Right - width >= baseX ? (inner.Right - width - baseX) / stepX + 1 : 0;
        made->rows = inner.Bottom - height >= baseY ? (inner.Bottom - height - baseY) / stepY + 1 : 0;
        made->byRow.reset(made->rows, made->columns);
        made->byColumn.reset(made->columns, made->rows);
        // Every place of the lattice lies within the inner rectangle, which is the rectangle shape. In the
        // ellipse, the places of a row inside it form one run, and so do those of a column: both corners
        // must be inside, and each corner is inside over one span of x (or y) around the centre.
        const ShapeTest insideShape = shapeTestOf(*this);
        if (CloudShape == csRectangle) {
            for (int r = 0; r < made->rows && made->columns > 0; ++r)
                made->byRow.fill(r, 0, made->columns - 1, true);
            for (int c = 0; c < made->columns && made->rows > 0; ++c)
                made->byColumn.fill(c, 0, made->rows - 1, true);
        } else if (insideShape.rx > 0 && insideShape.ry > 0) {
            const auto fits = [&](int column, int row) {
                const int left = baseX + column * stepX;
                const int top = baseY + row * stepY;
                return insideShape(CloudRect{left, top, left + width, top + height});
            };
            // The span of one corner's coordinate the ellipse allows where the other coordinate is at.
            const auto span = [](double at, double centre, double radius, double centre2, double radius2,
                                 int offset, int base, int step, double *from, double *to) {
                const double v = (at - centre) / radius;
                const double half = radius2 * std::sqrt(std::max(1.0 - v * v, 0.0));
                *from = (centre2 - half - offset - base) / step;
                *to = (centre2 + half - offset - base) / step;
            };
            const ShapeTest &e = insideShape;
            for (int r = 0; r < made->rows && made->columns > 0; ++r) {
                const int top = baseY + r * stepY;
                double from1, to1, from2, to2;
                span(top, e.ey, e.ry, e.ex, e.rx, 0, baseX, stepX, &from1, &to1);
                span(top + height, e.ey, e.ry, e.ex, e.rx, width, baseX, stepX, &from2, &to2);
                int first = 0;
                int last = 0;
                if (settleRun(made->columns, std::max(from1, from2), std::min(to1, to2),
                              [&](int c) { return fits(c, r); }, &first, &last))
                    made->byRow.fill(r, first, last, true);
            }
            for (int c = 0; c < made->columns && made->rows > 0; ++c) {
                const int left = baseX + c * stepX;
                double from1, to1, from2, to2;
                span(left, e.ex, e.rx, e.ey, e.ry, 0, baseY, stepY, &from1, &to1);
                span(left + width, e.ex, e.rx, e.ey, e.ry, height, baseY, stepY, &from2, &to2);
                int first = 0;
                int last = 0;
                if (settleRun(made->rows, std::max(from1, from2), std::min(to1, to2),
                              [&](int r) { return fits(c, r); }, &first, &last))
                    made->byColumn.fill(c, first, last, true);
            }
        }
        map = made.get();
        m_placeMaps.push_back(std::move(made));
    }
    for (; map->painted < m_placedBoxes.size(); ++map->painted)
        map->clearPlaced(m_placedBoxes[map->painted]);
    map->lastUse = ++m_placeMapUses;
    return *map;
}

bool TnrWordCloudLayout::walkWithMap(CloudRect &box, SpiralState &spiral, int stepX, int stepY,
                                     std::int64_t *tried, std::int64_t limit, std::int64_t longestLeg)
{
    const PlaceMap &map = placeMapFor(box);
    const int signX = stepX < 0 ? -1 : 1;
    const int signY = stepY < 0 ? -1 : 1;
    int column = (box.Left - map.baseX) / map.stepX;
    int row = (box.Top - map.baseY) / map.stepY;
    // Moves the box by count places along the leg, turning at its end as the walk does.
    const auto advance = [&](std::int64_t count) {
        const int moves = int(count);
        box.Left += moves * stepX * spiral.Dx;
        box.Right += moves * stepX * spiral.Dx;
        box.Top += moves * stepY * spiral.Dy;
        box.Bottom += moves * stepY * spiral.Dy;
        column += moves * signX * spiral.Dx;
        row += moves * signY * spiral.Dy;
        spiral.Steps += moves;
        if (spiral.Steps == spiral.LegLength) {
            spiral.Steps = 0;
            const int dx = -spiral.Dy;
            spiral.Dy = spiral.Dx;
            spiral.Dx = dx;
            if (spiral.Dy == 0)
                ++spiral.LegLength;
        }
    };
    while (*tried < limit && spiral.LegLength <= longestLeg) {
        // The places left on this leg, the one the box is at included.
        const std::int64_t count = std::min<std::int64_t>(spiral.LegLength - spiral.Steps, limit - *tried);
        const std::int64_t found = map.firstFit(column, row, signX * spiral.Dx, signY * spiral.Dy, count);
        if (found >= 0) {
            advance(found);
            *tried += found;
            return true;
        }
        advance(count);
        *tried += count;
    }
    return false;
}

void TnrWordCloudLayout::startPlacedIndex()
{
    m_placedBoxes.clear();
    m_placeMaps.clear();
    m_lastBlocker = -1;
    const CloudRect r = InnerRect();
    m_gridLeft = r.Left;
    m_gridTop = r.Top;
    m_cellWidth = std::max(InnerWidth() / kCellTarget, 1);
    m_cellHeight = std::max(InnerHeight() / kCellTarget, 1);
    m_cellColumns = InnerWidth() / m_cellWidth + 1;
    m_cellRows = InnerHeight() / m_cellHeight + 1;
    m_cells.assign(std::size_t(m_cellColumns) * std::size_t(m_cellRows), {});
}

void TnrWordCloudLayout::cellRange(const CloudRect &box, int *c0, int *c1, int *r0, int *r1) const
{
    *c0 = std::clamp(floorDiv(box.Left - m_gridLeft, m_cellWidth), 0, m_cellColumns - 1);
    *c1 = std::clamp(floorDiv(box.Right - m_gridLeft, m_cellWidth), 0, m_cellColumns - 1);
    *r0 = std::clamp(floorDiv(box.Top - m_gridTop, m_cellHeight), 0, m_cellRows - 1);
    *r1 = std::clamp(floorDiv(box.Bottom - m_gridTop, m_cellHeight), 0, m_cellRows - 1);
}

void TnrWordCloudLayout::addPlaced(const CloudRect &box)
{
    const int index = int(m_placedBoxes.size());
    m_placedBoxes.push_back(box);
    int c0, c1, r0, r1;
    cellRange(box, &c0, &c1, &r0, &r1);
    for (int row = r0; row <= r1; ++row)
        for (int column = c0; column <= c1; ++column)
            m_cells[std::size_t(row) * std::size_t(m_cellColumns) + std::size_t(column)].push_back(index);
}

bool TnrWordCloudLayout::overlapsPlaced(const CloudRect &box)
{
    // Any placed box that overlaps this one shares a cell with it, so the grid gives the same verdict as
    // testing every placed box in order; the one that blocked last is tried first.
    if (m_lastBlocker >= 0 && BoxesOverlap(box, m_placedBoxes[std::size_t(m_lastBlocker)]))
        return true;
    if (m_placedBoxes.empty())
        return false;
    int c0, c1, r0, r1;
    cellRange(box, &c0, &c1, &r0, &r1);
    for (int row = r0; row <= r1; ++row) {
        for (int column = c0; column <= c1; ++column) {
            for (const int index : m_cells[std::size_t(row) * std::size_t(m_cellColumns) + std::size_t(column)]) {
                if (index != m_lastBlocker && BoxesOverlap(box, m_placedBoxes[std::size_t(index)])) {
                    m_lastBlocker = index;
                    return true;
                }
            }
        }
    }
    return false;
}

void TnrWordCloudLayout::RepositionWords()
{
    const int ow = m_startingBounds.Width();
    const int oh = m_startingBounds.Height();
    if (ow <= 0 || oh <= 0)
        return;
    const int nw = InnerWidth();
    const int nh = InnerHeight();
    const double s = std::min(double(nw) / ow, double(nh) / oh);
    const int e = int(Round(ow * s));
    const int g = int(Round(oh * s));
    const int x0 = m_startingBounds.Left + HalfOf(nw - e);
    const int y0 = m_startingBounds.Top + HalfOf(nh - g);
    const int x1 = x0 + e;
    const int y1 = y0 + g;
    for (const auto &word : m_words) {
        const CloudRect &start = word->StartingBounds;
        const int w = start.Width();
        const int h = start.Height();
        const int b = RoundHalfUp((w * s - w) / 2.0);
        const int c = RoundHalfUp((h * s - h) / 2.0);
        const int width = w + 2 * b;
        const int height = h + 2 * c;
        const int left = x0 + int(Round(double(x1 - x0) * (start.Left - Margins.Left) / ow));
        const int top = y0 + int(Round(double(y1 - y0) * (start.Top - Margins.Top) / oh));
        word->Bounds = {left, top, left + width, top + height};
    }
}

void TnrWordCloudLayout::AssignWordColors()
{
    if (UsePalette) {
        const TnrArrayOfColor colours = PaletteColors(Palette);
        for (std::size_t i = 0; i < m_words.size(); ++i)
            m_words[i]->TextColor = colours[qsizetype(i % std::size_t(colours.size()))];
    } else {
        Gradient.BuildTable();
        for (const auto &word : m_words) {
            int t = 100;
            if (m_highestWeight != m_lowestWeight)
                t = int(Round(double(word->Weight - m_lowestWeight) / double(m_highestWeight - m_lowestWeight)
                              * 100.0));
            word->TextColor = Gradient.GetColor(t);
        }
    }
    for (const auto &word : m_words)
        word->BackColor = BackgroundColor;
}

QList<TnrWord *> TnrWordCloudLayout::SelectAt(int x, int y)
{
    QList<TnrWord *> changed;
    m_clickedWord = nullptr;
    for (const auto &word : m_words) {
        const bool hit = word->Placed && word->Bounds.Contains(x, y);
        if (hit)
            m_clickedWord = word.get();
        if (word->SetSelected(hit))
            changed.append(word.get());
    }
    return changed;
}

// --- WordCloudXml --------------------------------------------------------------------------------

namespace {

// Replaces what an XML 1.0 document cannot hold (control characters, lone surrogates, U+FFFE and
// U+FFFF) by U+FFFD, so that the file always parses.
QString xmlSafe(const QString &text)
{
    QString safe;
    safe.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (ch.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            safe.append(ch);
            safe.append(text.at(++i));
            continue;
        }
        const char16_t code = ch.unicode();
        const bool allowed = code == 0x9 || code == 0xA || code == 0xD
                             || (code >= 0x20 && !ch.isSurrogate() && code != 0xFFFE && code != 0xFFFF);
        safe.append(allowed ? ch : QChar(0xFFFD));
    }
    return safe;
}

QString colourText(WinColor colour)
{
    return QString::number(std::int32_t(colour));
}

QString boundsText(const CloudRect &box)
{
    return QStringLiteral("%1;%2;%3;%4").arg(box.Left).arg(box.Top).arg(box.Right).arg(box.Bottom);
}

int fontPoints(const QFont &font)
{
    if (font.pointSize() > 0)
        return font.pointSize();
    return int(Round(font.pixelSize() * 72.0 / kWordCloudPixelsPerInch));
}

} // namespace

bool WriteWordCloudXml(const TnrWordCloudLayout &cloud, QIODevice *device)
{
    if (!device || !device->isWritable())
        return false;
    QXmlStreamWriter xml(device);
    xml.setAutoFormatting(true);
    xml.writeStartDocument(QStringLiteral("1.0"));
    xml.writeStartElement(QStringLiteral("WordCloud"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
    xml.writeTextElement(QStringLiteral("BackgroundColor"), colourText(cloud.BackgroundColor));
    xml.writeTextElement(QStringLiteral("Coverage"), QString::number(double(cloud.CoverageFraction()), 'g', 6));
    xml.writeTextElement(QStringLiteral("Shadow"), cloud.Shadow() ? QStringLiteral("true") : QStringLiteral("false"));
    if (cloud.UsePalette) {
        xml.writeTextElement(QStringLiteral("Palette"), QString::number(int(cloud.Palette)));
    } else {
        xml.writeStartElement(QStringLiteral("Gradient"));
        xml.writeTextElement(QStringLiteral("StartColor"), colourText(cloud.Gradient.StartColor));
        xml.writeTextElement(QStringLiteral("MiddleColor"), colourText(cloud.Gradient.MiddleColor));
        xml.writeTextElement(QStringLiteral("EndColor"), colourText(cloud.Gradient.EndColor));
        xml.writeEndElement();
    }
    const QFont &font = cloud.Font;
    const int style = (font.bold() ? 1 : 0) | (font.italic() ? 2 : 0) | (font.underline() ? 4 : 0)
                      | (font.strikeOut() ? 8 : 0);
    xml.writeTextElement(QStringLiteral("Font"), QStringLiteral("%1,1,%2,%3,%4")
                                                     .arg(xmlSafe(font.family()), colourText(cloud.FontColor))
                                                     .arg(fontPoints(font))
                                                     .arg(style));
    xml.writeTextElement(QStringLiteral("StartingBounds"), boundsText(cloud.StartingBounds()));
    xml.writeStartElement(QStringLiteral("Words"));
    for (const auto &word : cloud.Words()) {
        xml.writeStartElement(QStringLiteral("Word"));
        xml.writeTextElement(QStringLiteral("Text"), xmlSafe(word->Text));
        xml.writeTextElement(QStringLiteral("TextColor"), colourText(word->TextColor));
        xml.writeTextElement(QStringLiteral("Weight"), QString::number(word->Weight));
        xml.writeTextElement(QStringLiteral("FontSize"), QString::number(word->FontSize));
        xml.writeTextElement(QStringLiteral("StartingBounds"), boundsText(word->StartingBounds));
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return !xml.hasError();
}
