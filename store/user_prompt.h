#pragma once

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWindow>

#include <memory>
#include <optional>

// Every message box, input box and file dialog of the program is asked through these routines, so that
// logic asks the user without knowing of windows. The program installs the answerer that shows the real
// dialogs (store/forms/dialog_answerer.h) as the fallback; a test installs one that answers from a script
// and records what was asked, so that no test ever waits on a window.
//
// Every prompt knows the window that asks (its parent): the one named by the caller, else the window the user
// works in when it is asked (AskingWindow). The box or dialog is shown over that window and gives it the focus
// back when it closes, so that a question asked by a modeless window never sends it behind the main window.

// Modal results as the program's commands compare them.
inline constexpr int mrNone = 0;
inline constexpr int mrOk = 1;
inline constexpr int mrCancel = 2;
inline constexpr int mrYes = 6;
inline constexpr int mrNo = 7;

struct MessagePrompt
{
    enum class Kind { Info, Question, Error, Custom };
    Kind kind = Kind::Info;
    QString text;
    QString caption;
    // A question whose No discards the user's work offers Cancel too (mrCancel); Escape and the box's close
    // button answer Cancel.
    bool withCancel = false;
    // An Info that does not wait: the box shows and the program goes on; it stays until the user closes it and
    // blocks no other window (the answer is mrOk at once).
    bool modeless = false;
    // The window that asks; filled in from AskingWindow when the caller names none.
    QPointer<QWindow> parent{};
};

struct InputPrompt
{
    QString caption;
    QString label;
    QString value;   // the text the box starts with
    QPointer<QWindow> parent{};   // the window that asks, as for a message
};

struct FilePrompt
{
    enum class Kind { Open, OpenMany, Save, Folder };
    Kind kind = Kind::Open;
    QString caption;
    QString folder;
    QString filter;
    QString fileName;
    // For a save dialog: in, the filter shown first; out, the filter the user chose. Not asked when null.
    QString *chosenFilter = nullptr;
    QPointer<QWindow> parent{};   // the window that asks, as for a message
};

struct PrintPrompt
{
    QString caption;
    // The orientation the print needs; none keeps the printer's page set-up.
    std::optional<QPageLayout::Orientation> orientation;
    QPointer<QWindow> parent{};   // the window that asks, as for a message
};

// Ends the use of the page device a print dialog gave: a device made for the one print is deleted; the
// printer the program's printing commands share is only lent, and gets back the orientation it had when a
// print needed another.
struct PrintDeviceRelease
{
    bool owned = true;
    std::optional<QPageLayout::Orientation> orientationBack;
    void operator()(QPagedPaintDevice *device) const
    {
        if (owned) {
            delete device;
        } else if (device && orientationBack) {
            device->setPageOrientation(*orientationBack);
        }
    }
};
using PrintDevice = std::unique_ptr<QPagedPaintDevice, PrintDeviceRelease>;

class PromptAnswerer
{
public:
    virtual ~PromptAnswerer() = default;
    // Returns the modal result of the box (mrOk, mrYes, mrNo, mrCancel).
    virtual int answerMessage(const MessagePrompt &prompt) = 0;
    // Returns false for Cancel; otherwise sets value to the text entered.
    virtual bool answerInput(const InputPrompt &prompt, QString &value) = 0;
    // Returns false for Cancel; otherwise sets files to the chosen paths (one for Open, Save and Folder).
    virtual bool answerFile(const FilePrompt &prompt, QStringList &files) = 0;
    // The print dialog: the page device to print on (a printer, or a PDF file where no printer is set
    // up); nullptr for Cancel.
    virtual PrintDevice answerPrint(const PrintPrompt &prompt) { return nullptr; }
};

// Installs an answerer (nullptr removes it, and the fallback answers again); the caller keeps ownership.
void SetPromptAnswerer(PromptAnswerer *answerer);
// The answerer that answers now: the installed one, else the fallback; nullptr when there is neither.
PromptAnswerer *CurrentPromptAnswerer();
// The answerer used while none is installed; the caller keeps ownership.
void SetFallbackPromptAnswerer(PromptAnswerer *answerer);

// The window the user works in: the focused top-level window, or the window a pop-up menu or tool tip
// belongs to, or the modal window that runs when the focused one is one it blocks; while none of ours has the focus (a box just closed), the window that asked the last prompt
// if it still shows; nullptr otherwise (the answerer then takes the active or the main window).
QWindow *AskingWindow();

// Asks a message box; with no answerer at all, a question with Cancel gets Cancel, another question No
// and anything else OK.
int AskMessage(const MessagePrompt &prompt);

// Input box: returns false when cancelled.
bool PromptInput(const QString &caption, const QString &label, QString &value);

// File dialogs: each returns false when cancelled. filter is in Qt's "Text (*.txt);;All (*)" form.
bool PromptOpenFile(const QString &caption, const QString &folder, const QString &filter, QString &file);
bool PromptOpenFiles(const QString &caption, const QString &folder, const QString &filter, QStringList &files);
bool PromptSaveFile(const QString &caption, const QString &folder, const QString &filter, QString &file);
// A save dialog of several filters: filterIndex receives the filter chosen, from 1. An answerer that
// reports no choice leaves it to the file's name (FilterIndexOfFile).
bool PromptSaveFile(const QString &caption, const QString &folder, const QString &filter, QString &file,
                    int &filterIndex);
// The 1-based index of the first filter of a "Text (*.txt);;All (*)" list whose patterns match the file's
// name, 1 when none does.
int FilterIndexOfFile(const QString &filter, const QString &file);
// The save dialog with the filter chosen: filter starts as the one shown first and ends as the user's.
bool PromptSaveFileFiltered(const QString &caption, const QString &folder, const QString &filters,
                            QString &filter, QString &file);
// The print dialog: the device to print on, nullptr when cancelled.
PrintDevice PromptPrint(const PrintPrompt &prompt);
bool PromptFolder(const QString &caption, const QString &folder, QString &chosen);
