#pragma once

#include <QString>
#include <QStringList>

// A transcript of the Transcriber annotation tool (".trs"): speakers, topics, episodes, sections and
// speaker turns, read with an XML reader in the encoding the file declares (no document type
// definition, no outside entity).
class TTranscriberFile
{
public:
    // Reads the file at once; Error says why when it could not be read.
    explicit TTranscriberFile(const QString &fileName);

    // The transcript laid out as HTML paragraphs: the episode's program, each section's topic as a blue
    // heading in square brackets, each turn starting with its speaker's name in capitals.
    QString AsHtml() const;
    // The number of episodes.
    int EpisodeCount() const { return m_episodes; }

    QStringList Speakers;   // "identifier=name"
    QStringList Topics;     // "identifier=description"
    QString Error;

    // The name of a speaker ("spk...") or topic ("to...") identifier; empty when unknown.
    QString NameOf(const QString &identifier) const;

private:
    QStringList m_lines;   // HTML of each paragraph, already escaped; empty for an empty line
    int m_episodes = 0;
};
