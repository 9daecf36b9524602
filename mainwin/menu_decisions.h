#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// What the main window's menus enable each time one of them opens, decided from live counts, the
// coder's rights and the project's state; the menu-opening handlers of TMain fill the inputs and apply
// the answers. Nothing here walks the cases.

// Cases menu and the case list's pop-up menu.
struct CaseMenuState
{
    bool treeShown = false;     // expand, collapse and the separator above them
    bool filterEnabled = false; // "&Filter...", "&Grouping/Descriptor..." and their pop-up twins
};
CaseMenuState DecideCaseMenu(bool caseTree, const QString &rights);

// The case list's pop-up menu: the separator after its add, append and delete items is shown when
// one of them is.
bool PopupSeparatorVisible(bool addVisible, bool appendVisible, bool deleteVisible);

// Retrieve and Analyze menus.
struct AnalysisCounts
{
    int codeItems = 0;          // items of the code tree
    int caseCount = 0;          // cases of the case table
    bool hasTextDocuments = false;
    QString rights;
};
// "Coding Retrieval...", "List Comments..." and "Coding Frequency...": a code, a case, rights 4 and 8.
bool CodingRetrievalEnabled(const AnalysisCounts &counts);
// "Text Retrieval...": a case and a document variable holding documents.
bool TextRetrievalEnabled(const AnalysisCounts &counts);
// "&Content Analysis...": a case, rights 13 and 9, and the content-analysis program in the program folder.
bool ContentAnalysisEnabled(const AnalysisCounts &counts, bool programPresent);
// The content-analysis program's version value (major * 10 + minor + release / 100) is one that
// this program cannot work with: 7.0.0 up to but not including 7.0.3.
bool ContentAnalysisNeedsUpdate(double versionValue);
// The program files that count as the content-analysis program.
QStringList ContentAnalysisPrograms();

// Image menu: "Paste Bitmap" is enabled when the clipboard's formats hold a picture.
bool ClipboardHoldsPicture(const QStringList &mimeFormats, bool hasImage);

// Project > Maintenance: "Clear all Codings..." and "Retrieve Misplaced Codes...".
struct MaintenanceState
{
    bool clearAllCodings = false;
    bool retrieveMisplaced = false;
};
MaintenanceState DecideMaintenance(bool projectOpen, const QString &rights);

// One item of the code tree for "Retrieve Segments...": its depth (0 for a top-level item), its state
// (2, 3 and 4 are codes, others categories) and its name.
struct CodeTreeEntry
{
    int depth = 0;
    int state = 0;
    QString name;
};
bool IsCodeState(int state);
// The code list of "Retrieve Segments..." for the item at index of the tree (items in tree order): a
// code gives "[name]"; a category gives "[" + the names of every code below it, at any depth, joined
// by ";" + "]", or "" when it holds no code.
QString RetrieveSegmentsCodes(const QList<CodeTreeEntry> &items, int index);

// The application's last net for exceptions: one whose message mentions the clipboard (another
// program holding it) is dropped silently; any other is shown.
bool IsIgnoredException(const QString &message);

// A codebook tree item lies in a virtual group when one of its ancestors, from its parent up to the
// root (nearest first), shows the virtual-group picture (image index 6).
bool IsInVirtualGroup(const QList<int> &ancestorImageIndexes);

// The maker's web pages the Help menu opens.
enum class WebPage { ProductHome, MakerHome, WhatsNew, UpdateDownload, Demonstrations };
// The one host of the maker's web site.
extern const QString MakerWebSite;   // "https://www.norvaneresearch.com"
// The page's address with the link suffix appended.
QString WebPageAddress(WebPage page, const QString &linkSuffix);
