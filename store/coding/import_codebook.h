#pragma once

#include "platform/rtl/rtl.h"
#include "store/coding/codebook_model.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <optional>

// The codebook an importer builds from another program's codes: names made safe and unique, colours
// from the hue sequence, written into the new project's settings file.

// The names given out in one import. Names from outside files pass through here once; the codebook and
// every coding mark then carry the name given back, so that codings and codes always match.
class UniqueCodeNames
{
public:
    // Returns the name trimmed, with every character a code name may not hold as "_"
    // (ReplaceRefusedNameChars) and, when that name was given before without regard to case, "_2",
    // "_3", ... appended (the first number free that no earlier repeat of the name passed over). An empty
    // name becomes "_". The name is remembered. The k-th repeat of a name costs one try, not k: each name
    // keeps the number its next repeat starts from.
    QString UniqueCodeName(const QString &name);
    // Whether the name was given out, without regard to case.
    bool isUsed(const QString &name) const { return m_used.contains(name.toUpper()); }

private:
    QSet<QString> m_used;          // upper-cased
    QHash<QString, int> m_next;    // upper-cased name: the suffix its next repeat tries first
};

// When a new code takes its colour from the hue sequence (NextCodeHue, CodeColourOfHue).
enum class ImportHueStep {
    AfterEachCode,    // the first code red; with cycling on, each later one the hue after the previous
    BeforeEachCode,   // with cycling on, every code (the first too) the next hue; off, every code red
};

// A codebook being built by an import. Items are added in tree order (a child after its parent, before
// anything added later), so that the indexes given back stay valid.
class ImportCodebook
{
public:
    // cycleColours: the program setting "Assign next color to new code".
    ImportCodebook(bool cycleColours, ImportHueStep step);

    // With ImportHueStep::BeforeEachCode, makes the first code take the hue after hue rather than after 0:
    // the codes go on from another import's colours.
    void startAfterHue(int hue) { m_hue = hue; }
    // Codes carry the time they were added as their creation stamp unless this is turned off: a format
    // whose codes come without one leaves the stamp empty.
    void setCreationStamps(bool stamp) { m_stamp = stamp; }
    // Adds a category with a unique name under parent (-1: at the top); returns its index. colour: the
    // category's own colour, when the outside file gives one.
    int addCategory(const QString &name, int parent = -1, const QString &description = QString(),
                    std::optional<WinColor> colour = std::nullopt);
    // Adds a code with a unique name under category (-1: at the top); returns its index. It takes the
    // colour the outside file gives it, else the next colour of the hue sequence (a code with its own
    // colour leaves the sequence where it was).
    int addCode(const QString &name, int category = -1, const QString &description = QString(),
                std::optional<WinColor> colour = std::nullopt);
    // The name an item was given.
    QString nameOf(int index) const { return m_model.item(index).text; }
    // Makes a name unique without adding an item (a name only marks will carry).
    QString uniqueName(const QString &name) { return m_names.UniqueCodeName(name); }

    const CodebookModel &model() const { return m_model; }
    int codeCount() const { return m_codes; }
    // The hue counter after the last code: the new project's "Last hue".
    int lastHue() const { return m_hue; }

    // The codebook as the settings file's lines. Codes at the top come first: a code line after a
    // category would read back inside it.
    QStringList codebookLines() const;
    // Writes the codebook into [CODES] and the hue counter into [OPTIONS] "Last hue" of the settings
    // file beside the case table (made with the default settings first when missing). False with the
    // reason when the file cannot be written.
    [[nodiscard]] bool save(const QString &dataFile, QString *error = nullptr) const;

private:
    UniqueCodeNames m_names;
    CodebookModel m_model;
    bool m_cycle = false;
    ImportHueStep m_step = ImportHueStep::AfterEachCode;
    int m_hue = 0;
    bool m_stamp = true;
    WinColor m_colour = DefaultCodeColour;
    int m_codes = 0;
};
