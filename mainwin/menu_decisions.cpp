/*
 * Works out which commands are enabled or visible, which codes a retrieval covers and which
 * address a web command opens. The functions decide from their arguments and constants alone and
 * touch no widget, so the caller gathers the counts and rights first and applies the answer
 * itself. Permissions are read from the rights string through RightGranted.
 */
#include "mainwin/menu_decisions.h"

#include "mainwin/view_decisions.h"
#include "store/project/rights.h"

#include <cmath>

using namespace Qt::StringLiterals;

const QString MakerWebSite = u"https://www.norvaneresearch.com"_s;

CaseMenuState DecideCaseMenu(bool caseTree, const QString &rights)
{
    return CaseMenuState{caseTree, RightGranted(rights, RightViewVariables)};
}

bool PopupSeparatorVisible(bool addVisible, bool appendVisible, bool deleteVisible)
{
    return addVisible || appendVisible || deleteVisible;
}

bool CodingRetrievalEnabled(const AnalysisCounts &counts)
{
    return counts.codeItems > 0 && counts.caseCount > 0 && RightGranted(counts.rights, RightCodingFeatures)
           && RightGranted(counts.rights, RightCodingRetrieval);
}

bool TextRetrievalEnabled(const AnalysisCounts &counts)
{
    return counts.caseCount > 0 && counts.hasTextDocuments;
}

bool ContentAnalysisEnabled(const AnalysisCounts &counts, bool programPresent)
{
    return counts.caseCount > 0 && RightGranted(counts.rights, RightViewVariables)
           && RightGranted(counts.rights, RightContentAnalysis) && programPresent;
}

bool ContentAnalysisNeedsUpdate(double versionValue)
{
    // Version values carry two decimals of release: compare in hundredths, free of rounding.
    const long hundredths = std::lround(versionValue * 100.0);
    // Versions 70.00 up to 70.02 need the update: 70.02 becomes 7002 and is inside, 70.03 becomes
    // 7003 and is not.
    return hundredths >= 7000 && hundredths < 7003;
}

QStringList ContentAnalysisPrograms()
{
    return {u"Lexameter.exe"_s, u"Lexameter6.exe"_s};
}

bool ClipboardHoldsPicture(const QStringList &mimeFormats, bool hasImage)
{
    if (hasImage)
        return true;
    for (const QString &format : mimeFormats) {
        if (format.startsWith(u"image/"_s) || format == u"application/x-qt-image"_s)
            return true;
    }
    return false;
}

MaintenanceState DecideMaintenance(bool projectOpen, const QString &rights)
{
    MaintenanceState state;
    // Without a project the rights are not looked at, and the state goes back as constructed.
    if (!projectOpen)
        return state;
    state.clearAllCodings = RightGranted(rights, RightCodingFeatures) && RightGranted(rights, RightModifyCodebook)
                            && RightGranted(rights, RightAssignRemoveCodings)
                            && RightGranted(rights, RightViewOtherUsersCodings);
    state.retrieveMisplaced = RightGranted(rights, RightModifyCodebook);
    return state;
}

bool IsCodeState(int state)
{
    return state == 2 || state == 3 || state == 4;
}

// The list is flat, with an entry's descendants following it at greater depth, so the walk ends at
// the first entry not deeper than the selected one. A group at depth 0 followed by codes Joy and
// Fear at depth 1 gives "[Joy;Fear]"; a selected code gives just its own name in brackets. An
// index out of range or a group without codes gives an empty string.
QString RetrieveSegmentsCodes(const QList<CodeTreeEntry> &items, int index)
{
    if (index < 0 || index >= items.size())
        return QString();
    const CodeTreeEntry &selected = items.at(index);
    if (IsCodeState(selected.state))
        return u'[' + selected.name + u']';
    QStringList names;
    for (int i = index + 1; i < items.size() && items.at(i).depth > selected.depth; ++i) {
        if (IsCodeState(items.at(i).state))
            names.append(items.at(i).name);
    }
    if (names.isEmpty())
        return QString();
    return u'[' + names.join(u';') + u']';
}

QString WebPageAddress(WebPage page, const QString &linkSuffix)
{
    const QString product = u"/products/qualitative-data-analysis-software/"_s;
    QString path;
    switch (page) {
    case WebPage::ProductHome:
        path = product;
        break;
    case WebPage::MakerHome:
        path = u"/"_s;
        break;
    case WebPage::WhatsNew:
        path = product + u"whats-new/"_s;
        break;
    case WebPage::UpdateDownload:
        path = u"/downloads/updates"_s;
        break;
    case WebPage::Demonstrations:
        path = product + u"demonstrations/"_s;
        break;
    }
    // The suffix is appended as it stands, so it has to bring its own leading separator.
    return MakerWebSite + path + linkSuffix;
}

bool IsIgnoredException(const QString &message)
{
    return message.toLower().contains(u"clipboard"_s);
}

bool IsInVirtualGroup(const QList<int> &ancestorImageIndexes)
{
    // One match at any level is enough, and an empty list gives false.
    return ancestorImageIndexes.contains(6);
}
