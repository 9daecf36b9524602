#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// The search of "Search code": it steps through the codings of one code, case by case in the order the
// case list shows them and variable by variable in the chosen order, and remembers where it stands. It
// knows nothing of windows: the coding names of a variable of a case come from a function the caller
// gives, already limited to the codings the coder may see.

// The coding names of a variable of a case (record number), in document order.
using CodeSearchMarks = std::function<QStringList(int record, const QString &variable)>;
// Called once per case searched; false stops the search where it stands.
using CodeSearchProgress = std::function<bool(int done, int total)>;

// Where a search ended.
enum class CodeSearchStep { Found, EndOfCases, Stopped };

// What to tell the user when the search reached the end of the cases.
struct CodeSearchEnd
{
    QString question;   // asked Yes/No: continue at the first case; '' for none
    QString message;    // shown when no question is asked; '' for none
};

class CodeSearchState
{
public:
    // The search as the dialog is made: the cases in the case list's order and the current case.
    CodeSearchState(const QList<int> &records, int currentRecord);

    // The dialog opens: no variable searched yet, the next search starts at the current case's first coding.
    void Execute();
    // The chosen variables, in list order.
    void SetSelectedDocs(const QStringList &variables);
    const QStringList &SelectedDocs() const { return m_selectedDocs; }

    // "Find Next" may run: a code to look for and a variable to look in.
    bool CanFind(const QString &code) const;
    // "Replace" and "Replace all" may run: a replacement a code name may be and a coding found.
    bool CanReplace(const QString &code, const QString &replacement) const;

    // Searches on from the last coding found for a coding of code (its name begins with code and ":",
    // letter case counting). The first search starts at the current case with the first chosen
    // variable.
    CodeSearchStep FindNext(const QString &code, const CodeSearchMarks &marks, const CodeSearchProgress &progress = {});
    // The decision at the end of the cases; it marks the question as asked.
    CodeSearchEnd AtEnd(const QString &code);
    // Starts again at the first case and the first chosen variable (after Yes to the question).
    void RestartAtFirst();
    // Another code is looked for: a new search from the case the search stands on, its counts and the
    // question about starting over fresh.
    void StartOver();
    // The same search found nothing again after it started over.
    static QString NotFound(const QString &code);

    // The name a found coding gets: the replacement and the found name from its first ":" on.
    QString ReplacementName(const QString &replacement) const;
    void CountReplacement() { ++m_replaceCount; }

    bool AtEndOfCases() const { return m_position >= m_records.size(); }
    bool Started() const { return m_docIndex >= 0; }

    // The coding last found; '' when the last search found none.
    const QString &FoundName() const { return m_foundName; }
    // Its case, variable and which coding of that name it is in its document (0 for the first).
    int FoundRecord() const { return m_foundRecord; }
    const QString &FoundVariable() const { return m_foundVariable; }
    int FoundOccurrence() const { return m_foundOccurrence; }
    // The case the search stands on: the last case when it reached the end.
    int CurrentRecord() const;
    // The variable the search looks in now; '' before the first search.
    QString CurrentVariable() const;

    int DocIndex() const { return m_docIndex; }
    int MarkIndex() const { return m_markIndex; }
    const QStringList &DocMarks() const { return m_docMarks; }
    int FoundCount() const { return m_foundCount; }
    int ReplaceCount() const { return m_replaceCount; }
    bool StartedAtFirst() const { return m_startedAtFirst; }
    bool AskedToWrap() const { return m_askedToWrap; }
    bool ReplacingAll() const { return m_replacingAll; }
    void SetReplacingAll(bool on) { m_replacingAll = on; }

private:
    QList<int> m_records;
    int m_position = 0;           // index in m_records of the case searched
    QStringList m_selectedDocs;
    int m_docIndex = -1;
    QStringList m_docMarks;
    int m_markIndex = -1;
    QString m_foundName;
    int m_foundRecord = 0;
    QString m_foundVariable;
    int m_foundOccurrence = 0;
    int m_foundCount = 0;
    int m_replaceCount = 0;
    bool m_startedAtFirst = false;
    bool m_askedToWrap = false;
    bool m_replacingAll = false;
};
