#pragma once

#include "analysis/word_cloud_layout.h"

#include <QSet>

#include <deque>

// Measures a word with exact numbers: each character is as wide as the font size, the cell twice as
// high; the ink spans inkWidth and inkHeight times those, and a text of blanks has no ink at all.
class FakeMeasurer : public WordMeasurer
{
public:
    double inkWidth = 1.0;
    double inkHeight = 1.0;
    int extentCalls = 0;
    int repeatedExtents = 0;   // a text measured again at a size it was measured at before

    QSize TextExtent(const TnrWord &word) override
    {
        ++extentCalls;
        const QString key = word.Text + QLatin1Char('|') + QString::number(word.FontSize);
        if (m_measured.contains(key))
            ++repeatedExtents;
        m_measured.insert(key);
        return QSize(int(word.Text.size()) * word.FontSize, 2 * word.FontSize);
    }

    InkBox OutlineBox(const TnrWord &word) override
    {
        if (word.Text.trimmed().isEmpty())
            return {};
        return {0, 0, int(word.Text.size() * word.FontSize * inkWidth), int(word.FontSize * inkHeight)};
    }

private:
    QSet<QString> m_measured;
};

// Hands out the draws it was given, then the start of each range.
class ScriptedRandom : public WordRandom
{
public:
    explicit ScriptedRandom(std::deque<int> draws = {}) : m_draws(std::move(draws)) {}
    int Draw(int low, int high) override
    {
        if (m_draws.empty() || high <= low)
            return low;
        const int draw = m_draws.front();
        m_draws.pop_front();
        return draw;
    }

private:
    std::deque<int> m_draws;
};
