#pragma once

#include <QDialog>
#include <QPlainTextEdit>
#include <QStringList>

#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The category editor's content box: the characters "(", ")", "," and "@" would break an expression
// built from the words, so they are refused, typed, pasted or dropped.
class ThesaurusContentEdit : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit ThesaurusContentEdit(QWidget *parent = nullptr);
    static bool IsRefused(QChar ch);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;
};

// "Category Editor": the name of a category (upper case; blanks, ",", ";" and "|" refused) and its
// words. OK is enabled while both hold something.
class TThesaurusEditorDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TThesaurusEditorDlg(QWidget *parent = nullptr);

    // Fills the two fields.
    void SetCategory(const QString &name, const QString &content);
    void RefreshButtons();

    QLabel *NameLabel = nullptr;
    QLineEdit *CatName = nullptr;
    QLabel *ContentLabel = nullptr;
    ThesaurusContentEdit *CatContent = nullptr;
    QPushButton *OKBtn = nullptr;
    QPushButton *CancelBtn = nullptr;
};

// "Thesaurus Editor": the categories of a thesaurus list with their words; New, Edit and Delete change
// the list at once, Insert ends the dialog (Accepted) with the chosen reference in ThesaurusInsertText,
// "&Close" ends it (Rejected) without one.
class TThesaurusDlg : public QDialog
{
    Q_OBJECT
public:
    // The dialog edits thesaurus, which must outlive it.
    explicit TThesaurusDlg(QStringList &thesaurus, QWidget *parent = nullptr);

    void FillCatList();
    void RefreshDialog();
    void ShowContent();
    void NewBtnClick();
    void EditBtnClick();
    void DeleteBtnClick();
    void InsertBtnClick();
    void CloseBtnClick();
    void WordListEnter();
    // The name of the selected category, '' when none.
    QString SelectedName() const;

    // Shows the category editor and returns its result; tests answer it without a window.
    std::function<int(TThesaurusEditorDlg &)> RunEditor;

    TThesaurusEditorDlg *Editor = nullptr;
    QListWidget *CatList = nullptr;
    QListWidget *WordList = nullptr;
    QPushButton *NewBtn = nullptr;
    QPushButton *DeleteBtn = nullptr;
    QPushButton *EditBtn = nullptr;
    QPushButton *InsertBtn = nullptr;
    QPushButton *CloseBtn = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void selectName(const QString &name);
    QStringList &m_thesaurus;
};

// The Thesaurus Editor as Text Retrieval opens it, on ThesaurusList: true when Insert chose a
// reference (then in ThesaurusInsertText).
bool ExecuteThesaurusEditor(QWidget *parent);
