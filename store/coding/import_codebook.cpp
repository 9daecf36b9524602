/*
 * Builds a codebook in memory for an import and writes it to a project's settings file. Names pass
 * through one register that makes them unique without regard to case, and codes without a colour
 * of their own draw on a running hue. Categories and codes go into one model whose indexes serve
 * as parents for later items. Saving writes the lines first and the hue counter after them, so a
 * later session can go on from that hue.
 */
#include "store/coding/import_codebook.h"

#include "store/coding/codebook_edit.h"
#include "store/coding/codebook_storage.h"
#include "store/ini_file.h"
#include "store/project/project_session.h"

#include <QTime>

#include <algorithm>

using namespace Qt::StringLiterals;

// "Red", "red" and "RED" come back as "Red", "red_2" and "RED_3": the comparison uses upper case,
// the result keeps the spelling given.
QString UniqueCodeNames::UniqueCodeName(const QString &name)
{
    QString base = ReplaceRefusedNameChars(Trim(name), true);
    if (base.isEmpty())
        base = u"_"_s;
    const QString key = base.toUpper();
    if (!m_used.contains(key)) {
        m_used.insert(key);
        return base;
    }
    // A number passed over is taken already, so the next repeat of the name starts after the one given now;
    // a name given later that equals one of these gets a suffix of its own.
    int &next = m_next[key];
    QString candidate;
    // A fresh entry in m_next is 0, so the first repeat starts at 2. After "A" and "A_2", a second
    // "A" finds 2 taken, becomes "A_3" and leaves 4 for the next.
    for (int n = std::max(next, 2);; ++n) {
        candidate = base + u'_' + QString::number(n);
        if (!m_used.contains(candidate.toUpper())) {
            next = n + 1;
            break;
        }
    }
    m_used.insert(candidate.toUpper());
    return candidate;
}

ImportCodebook::ImportCodebook(bool cycleColours, ImportHueStep step)
    : m_cycle(cycleColours), m_step(step)
{
}

int ImportCodebook::addCategory(const QString &name, int parent, const QString &description,
                                std::optional<WinColor> colour)
{
    CodebookItem item;
    item.text = m_names.UniqueCodeName(name);
    item.state = 0;
    if (colour)
        item.colour = *colour;
    item.columns[DescriptionColumn] = description;
    return m_model.addItem(parent, item);
}

int ImportCodebook::addCode(const QString &name, int category, const QString &description,
                            std::optional<WinColor> colour)
{
    const bool ownColour = colour.has_value();
    if (m_step == ImportHueStep::BeforeEachCode && m_cycle && !ownColour) {
        m_hue = NextCodeHue(m_hue);
        m_colour = CodeColourOfHue(m_hue);
    }
    CodebookItem item;
    item.text = m_names.UniqueCodeName(name);
    item.state = 2;
    item.colour = ownColour ? *colour : m_colour;
    item.columns[DescriptionColumn] = description;
    if (m_stamp)
        item.columns[CreationStampColumn] = CodeCreationStamp(QTime::currentTime());
    // The hint is made from the description when first shown: measuring every hint here would be slow.
    const int index = m_model.addItem(category, item);
    ++m_codes;
    if (m_step == ImportHueStep::AfterEachCode && m_cycle && !ownColour) {
        m_hue = NextCodeHue(m_hue);
        m_colour = CodeColourOfHue(m_hue);
    }
    return index;
}

QStringList ImportCodebook::codebookLines() const
{
    QStringList lines;
    lines.reserve(m_model.count());
    for (const int top : m_model.children(-1)) {
        if (m_model.item(top).isCode())
            lines.append(m_model.ItemLine(top));
    }
    // The first pass wrote the top-level codes, so this one skips exactly those and keeps tree
    // order for the rest.
    for (int index = 0; index < m_model.count(); ++index) {
        if (m_model.level(index) > 0 || !m_model.item(index).isCode())
            lines.append(m_model.ItemLine(index));
    }
    return lines;
}

bool ImportCodebook::save(const QString &dataFile, QString *error) const
{
    QString settings = dataFile;
    if (!CreateSettingsIfMissing(settings, error))
        return false;
    if (!WriteSectionLines(settings, u"[CODES]"_s, codebookLines(), error))
        return false;
    // Loaded after the code lines were written, so that saving the hue does not put an older copy
    // of that section back.
    IniFile ini(settings);
    if (!ini.load(error) || !ini.writeInteger(u"OPTIONS"_s, u"Last hue"_s, m_hue))
        return false;
    return ini.save(error);
}
