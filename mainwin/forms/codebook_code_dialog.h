#pragma once

#include "platform/rtl/rtl.h"

#include <QChar>
#include <QDialog>
#include <QStringList>

class CodebookModel;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class TColorCombo;
class TTreeCombo;

// The code definition dialog's shared state (it outlives the dialog).
// False: the dialog adds codes; true: it modifies the code it was opened on.
extern bool ModifyMode;
// Adding: the dialog closes after one code was added (OK and Cancel instead of Add and Close).
extern bool SingleAdd;
// The modified code's shortcut when the dialog opened; a null character when it has none.
extern QChar InitialShortcut;
// The colour the dialog showed when it was last left; a new dialog starts with it.
extern WinColor LastCodeColor;

// "Code definition": adds codes, creating the categories of a typed category path on the way, or
// modifies one code: name, category, description, colour and shortcut. It changes the codebook model
// only; the caller writes the codebook back (each added code is announced by codeAdded).
class TEditCodeDlg : public QDialog
{
    Q_OBJECT

public:
    // selected: the codebook item the dialog starts from (-1: none). maxLevels bounds the tree's depth;
    // lastHue is the hue of the last colour chosen for a new code (the project keeps it), nullptr for none.
    TEditCodeDlg(CodebookModel &model, int selected, int maxLevels, int *lastHue, bool cycleColor,
                 QWidget *parent = nullptr);
    ~TEditCodeDlg() override;

    // Fills the dialog from the selected item; callers set ModifyMode, SingleAdd and InitialShortcut first.
    void Initialize();
    // Rebuilds CodeNames, the drop-down category tree and the list of category paths from the model.
    void LoadCats();
    // The OK and Add buttons.
    void OKBtnClick();
    // Picks the category a new category goes under.
    void TreeButtonClick();

    // The item last added or modified; -1 when none.
    int resultIndex() const { return m_resultIndex; }
    // The modified code's name when the dialog opened.
    QString originalName() const { return m_originalName; }

    // The upper-cased names of all items, sorted.
    QStringList CodeNames;
    // The paths of all categories.
    QStringList CategoryName2;

    QLineEdit *CodeName = nullptr;
    TTreeCombo *CategoryName = nullptr;
    QToolButton *TreeButton = nullptr;
    TColorCombo *CodeColor = nullptr;
    QPlainTextEdit *CodeDescription = nullptr;
    QLineEdit *CodeShortCut = nullptr;
    QLineEdit *CodeKeywords = nullptr;
    QLabel *KeywordsLabel = nullptr;
    // Says what the code still lacks while OK and Add are disabled; the buttons' tool tips say the same.
    QLabel *MissingHint = nullptr;
    QPushButton *OKBtn = nullptr;
    QPushButton *CancelBtn = nullptr;
    QPushButton *AddBtn = nullptr;
    QPushButton *CloseBtn = nullptr;

Q_SIGNALS:
    // A code was added to the model.
    void codeAdded(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void done(int result) override;

private:
    void updateButtons();
    void categoryChanged(const QString &text);
    void clearFields();
    bool checkNewPath(const QString &path, const QString &codeName);
    bool addCode();
    bool modifyCode();

    CodebookModel &m_model;
    int m_selected = -1;
    int m_maxLevels = 4;
    int *m_lastHue = nullptr;
    bool m_cycleColor = false;
    int m_resultIndex = -1;
    QString m_originalName;
};
