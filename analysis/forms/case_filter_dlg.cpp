/*
 * Lets the user restrict the cases by up to four condition rows and turns them into one logical
 * expression. Showing the dialog fills the variable lists from the case table and, after a project
 * change or on request, loads the stored rows. A change in a row leads to DisplayControls, which
 * reads the widgets back as FilterRow values, enables the next row and rewrites the preview. Apply
 * checks the built expression and puts it in DM->CaseFilter; Ignore clears it there. Both end in
 * done(), which stores rows and filter in the project settings, so CaseFilter must be set before
 * done() is called.
 */
#include "analysis/forms/case_filter_dlg.h"

#include "analysis/code_filter.h"

#include "platform/table/dbf_table.h"
#include "platform/widgets/check_list_drop_down.h"
#include "store/forms/control_sizing.h"
#include "store/forms/form_state.h"
#include "store/ini_file.h"
#include "store/message_boxes.h"
#include "store/project/data_module.h"
#include "store/project/project_state.h"
#include "store/project/variables.h"
#include "store/settings_access.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TSimpleQuery *SimpleQuery = nullptr;
// True from the start, so the first activation fills the lists and loads the stored rows;
// FormActivate then clears it.
bool CaseFilterReload = true;

namespace {

// Under this section SaveFilter writes one key per control, named by its object name, and
// LoadFilter reads the same keys back.
const QString FilterSection = u"FILTER"_s;
// The command log's category of case commands.
constexpr int CaseLogCategory = 2;
// Width alone is limited here, since fitHeight() sets the height itself.
constexpr int MinimumWidth = 606;
constexpr int MaximumWidth = 1500;

// Stands at index 0 of each variable list. Code that asks whether a variable is chosen tests the
// index against 0, not this text, which changes with the interface language.
QString noneItem()
{
    return QCoreApplication::translate("TSimpleQuery", "<none>");
}

// The text of a value label line between its first and its last apostrophe.
QString labelText(const QString &line)
{
    // For 1 'Male' the apostrophes are at 2 and 7, so mid(3, 4) gives Male. With a single
    // apostrophe first equals last and the rest of the line is taken; with none, the whole line
    // trimmed.
    const qsizetype first = line.indexOf(u'\'');
    const qsizetype last = line.lastIndexOf(u'\'');
    if (first < 0)
        return line.trimmed();
    return last > first ? line.mid(first + 1, last - first - 1) : line.mid(first + 1);
}

// Ticks the items named in a value list's stored text "[a;b]": each whole item, never a part of one.
void tickStoredItems(CheckListDropDown *list, const QString &stored)
{
    // The brackets come off and a semicolon goes on both ends, so "[a;b]" becomes ";a;b;". Item
    // "a" is then sought as ";a;", which an entry "ab" does not satisfy. Items not named are
    // unticked, so earlier ticks do not survive.
    QString inner = stored;
    if (inner.startsWith(u'['))
        inner.remove(0, 1);
    if (inner.endsWith(u']'))
        inner.chop(1);
    const QString wrapped = u';' + inner + u';';
    for (int i = 0; i < list->list()->count(); ++i) {
        QListWidgetItem *item = list->list()->item(i);
        item->setCheckState(wrapped.contains(u';' + item->text() + u';') ? Qt::Checked : Qt::Unchecked);
    }
}

} // namespace

TSimpleQuery::TSimpleQuery(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"SimpleQuery"_s);
    setWindowTitle(tr("Filtering cases"));
    setSizeGripEnabled(true);

    auto *layout = new QVBoxLayout(this);
    auto *grid = new QGridLayout;
    layout->addLayout(grid);
    grid->addWidget(new QLabel(tr("Variable:"), this), 0, 1);
    grid->addWidget(new QLabel(tr("Operator:"), this), 0, 2);
    grid->addWidget(new QLabel(tr("Criteria:"), this), 0, 3);
    for (int row = 0; row < RowCount; ++row) {
        // Counts from 1 because grid row 0 holds the captions and the object names are numbered
        // from 1. Those names are also the keys in the settings: renaming a control cuts it off
        // from what projects have stored.
        const int n = row + 1;
        RowControls &controls = m_rows[size_t(row)];
        // The first row has nothing before it to join to, so its join stays null and code that
        // uses it has to test for that.
        if (n > 1) {
            controls.join = new QComboBox(this);
            controls.join->setObjectName(u"Bool%1"_s.arg(n));
            controls.join->addItems({tr("AND"), tr("OR")});
            grid->addWidget(controls.join, n, 0);
            // Connected after addItems, which moves the index from -1 to 0. Connected earlier,
            // that change would run DisplayControls while later rows and m_preview are still null.
            connect(controls.join, &QComboBox::currentIndexChanged, this, [this] { DisplayControls(false); });
        }
        controls.variable = new QComboBox(this);
        controls.variable->setObjectName(u"Var%1"_s.arg(n));
        controls.variable->setMinimumContentsLength(12);
        controls.op = new QComboBox(this);
        controls.op->setObjectName(u"Operator%1"_s.arg(n));
        controls.op->setMinimumContentsLength(16);
        controls.criteria = new QComboBox(this);
        controls.criteria->setObjectName(u"Criteria%1"_s.arg(n));
        controls.criteria->setEditable(true);
        // Enter leaves the typed value in the edit field without adding it to the drop-down list.
        controls.criteria->setInsertPolicy(QComboBox::NoInsert);
        controls.values = new CheckListDropDown(this);
        controls.values->setObjectName(u"ValueList%1"_s.arg(n));
        controls.values->hide();
        controls.date = new QDateEdit(QDate::currentDate(), this);
        controls.date->setObjectName(u"Date%1"_s.arg(n));
        controls.date->setCalendarPopup(true);
        controls.date->hide();
        grid->addWidget(controls.variable, n, 1);
        grid->addWidget(controls.op, n, 2);
        // The three value controls share one grid cell through this layout. At most one of them is
        // shown at a time, and hidden widgets take no space in it.
        auto *value = new QHBoxLayout;
        value->setContentsMargins(0, 0, 0, 0);
        value->addWidget(controls.criteria, 1);
        value->addWidget(controls.values, 1);
        value->addWidget(controls.date, 1);
        grid->addLayout(value, n, 3);

        connect(controls.variable, &QComboBox::currentIndexChanged, this, [this, row] { Var1Change(row); });
        connect(controls.op, &QComboBox::currentIndexChanged, this, [this, row] { Operator2Change(row); });
        connect(controls.criteria, &QComboBox::editTextChanged, this, [this] { DisplayControls(true); });
        connect(controls.values, &CheckListDropDown::checksChanged, this, [this] { DisplayControls(false); });
        connect(controls.date, &QDateEdit::dateChanged, this, [this] { DisplayControls(false); });
    }
    grid->setColumnStretch(3, 1);

    m_preview = new QLabel(this);
    m_preview->setObjectName(u"FilterPreview"_s);
    m_preview->setWordWrap(true);
    // Names, labels and typed criteria may contain < or &; as plain text they appear as they are
    // instead of being read as markup.
    m_preview->setTextFormat(Qt::PlainText);
    layout->addWidget(m_preview);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_apply = new QPushButton(tr("&Apply"), this);
    m_apply->setObjectName(u"OKBtn"_s);
    m_apply->setDefault(true);
    m_ignore = new QPushButton(tr("&Ignore"), this);
    m_ignore->setObjectName(u"BitBtn2"_s);
    // Without auto-default, having the focus does not make this the default button, so Enter still
    // means Apply.
    m_ignore->setAutoDefault(false);
    buttons->addWidget(m_apply);
    buttons->addWidget(m_ignore);
    layout->addLayout(buttons);
    connect(m_apply, &QPushButton::clicked, this, &TSimpleQuery::OKBtnClick);
    connect(m_ignore, &QPushButton::clicked, this, &TSimpleQuery::IgnoreClick);

    setMinimumWidth(MinimumWidth);
    setMaximumWidth(MaximumWidth);
    DisplayControls(false);
}

// Runs while the child widgets still exist; the base class destructor deletes them afterwards.
TSimpleQuery::~TSimpleQuery()
{
    SaveFormState(this);
}

// The order matters: FormActivate fills and loads the rows, and only then is the snapshot taken
// that SaveFilter compares with on closing. Taken earlier, it would make the loading itself look
// like a change by the user.
void TSimpleQuery::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!m_formStateRestored) {
        m_formStateRestored = true;
        RestoreFormState(this);
    }
    FormActivate();
    m_shownRows = rowsState();
    fitHeight();
}

void TSimpleQuery::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // The wrapped preview needs a new height only when the width changes. Reacting to height
    // changes as well would answer the resize that fitHeight() itself causes.
    if (event->size().width() != event->oldSize().width())
        fitHeight();
}

// Escape and the window's close button reach this through QDialog::reject(), so they store the
// rows too, while DM->CaseFilter stays as it was.
void TSimpleQuery::done(int result)
{
    // Whatever way the dialog closes, the project settings keep its rows.
    SaveFilter(this);
    QDialog::done(result);
}

void TSimpleQuery::FormActivate()
{
    ApplyPageColor(this);
    // Either the flag or a different case table forces a reload. Otherwise the rows stay as the
    // user left them, conditions not yet applied included.
    const bool reload = CaseFilterReload || m_preparedFor != DataFile;
    fillVariableLists(reload);
    if (reload) {
        CaseFilterReload = false;
        // Set along with the reload because SaveFilter writes only while this equals DataFile.
        m_preparedFor = DataFile;
        LoadFilter();
    }
    DisplayControls(false);
}

void TSimpleQuery::fillVariableLists(bool reload)
{
    QStringList fields;
    if (DM && DM->Table1.isOpen()) {
        for (const QString &name : DM->Table1.fieldNames()) {
            if (name.compare(QString::fromUtf16(CaseIdFieldName), Qt::CaseInsensitive) != 0)
                fields.append(name);
        }
    }
    for (int row = 0; row < RowCount; ++row) {
        RowControls &controls = m_rows[size_t(row)];
        if (reload) {
            {
                // Clearing and refilling would set off Var1Change by signal; it is called once by
                // hand below, when list and join are ready.
                const QSignalBlocker block(controls.variable);
                controls.variable->clear();
                controls.variable->addItem(noneItem());
                controls.variable->addItems(fields);
                controls.variable->setCurrentIndex(0);
            }
            if (controls.join) {
                const QSignalBlocker block(controls.join);
                controls.join->setCurrentIndex(0);
            }
            Var1Change(row);
            continue;
        }
        for (const QString &name : std::as_const(fields)) {
            if (controls.variable->findText(name) < 0)
                controls.variable->addItem(name);
        }
    }
}

// Returns false, with both outputs untouched, when no table is open or it has no such field.
// Labels count only if VariableList has the same name at the field's index; if the two are out of
// step, the variable is treated as unlabelled rather than given another variable's labels.
bool TSimpleQuery::describeVariable(const QString &name, VarDataType *type, bool *labelled) const
{
    if (!DM || !DM->Table1.isOpen())
        return false;
    const int field = DM->Table1.fieldIndex(name);
    if (field < 0)
        return false;
    *type = VarDataTypeOf(DM->Table1.field(field));
    *labelled = field < VariableList.size() && VariableList.at(field).Name.compare(name, Qt::CaseInsensitive) == 0
                && HasValueLabels(field);
    return true;
}

// Null for Logical and Binary means no value is entered. Callers compare each control with the
// result, so null hides all three.
QWidget *TSimpleQuery::valueControl(int row, FilterVariableKind kind) const
{
    const RowControls &controls = m_rows[size_t(row)];
    switch (kind) {
    case FilterVariableKind::Text:
    case FilterVariableKind::Number: return controls.criteria;
    case FilterVariableKind::Labelled: return controls.values;
    case FilterVariableKind::Date:
    case FilterVariableKind::DateTime: return controls.date;
    case FilterVariableKind::Logical:
    case FilterVariableKind::Binary: break;
    }
    return nullptr;
}

// Resets the row for its newly chosen variable: ticks, typed text and operators go, since they
// belonged to the old one, and operators and value control are set up by the new variable's kind.
// LoadFilter relies on this running by signal before it restores the operator.
void TSimpleQuery::Var1Change(int row)
{
    RowControls &controls = m_rows[size_t(row)];
    {
        const QSignalBlocker blockValues(controls.values);
        controls.values->clear();
        controls.values->hide();
    }
    controls.criteria->show();
    // This signal is not blocked, so DisplayControls(true) may run here with the old operators
    // still listed; the call at the end of the method brings the display up to date.
    controls.criteria->clearEditText();
    controls.date->hide();
    {
        // Blocked until the end of the scope, so that the half-filled operator list does not run
        // Operator2Change.
        const QSignalBlocker block(controls.op);
        controls.op->clear();
        const QString name = controls.variable->currentIndex() > 0 ? controls.variable->currentText() : QString();
        VarDataType type = VarDataType::Unknown;
        bool labelled = false;
        if (name.isEmpty() || !describeVariable(name, &type, &labelled)) {
            controls.op->setEnabled(false);
        } else {
            controls.op->setEnabled(true);
            const FilterVariableKind kind = FilterKindOf(type, labelled);
            // The operator's number is kept as item data, so rowOperator and LoadFilter find it
            // whatever language the text is in.
            for (const FilterOperator op : FilterOperators(kind))
                controls.op->addItem(FilterOperatorText(op), int(op));
            // A combo box selects the first item added to an empty list. Back at -1, rowOperator
            // gives None until the user chooses.
            controls.op->setCurrentIndex(-1);
            if (kind == FilterVariableKind::Labelled) {
                const QSignalBlocker blockValues(controls.values);
                const QStringList *labels = LabelsOf(DM->Table1.fieldIndex(name));
                // LabelsOf may return null, which counts as no labels.
                for (const QString &line : labels ? *labels : QStringList()) {
                    const QString text = labelText(line);
                    // Label texts that begin with an asterisk are not offered as values.
                    if (text.startsWith(u'*'))
                        continue;
                    controls.values->addCheckItem(text, false);
                    QListWidget *list = controls.values->list();
                    // The item shows the label and carries the code, so rowAt can return both for
                    // a ticked item.
                    list->item(list->count() - 1)->setData(Qt::UserRole, LabelLineCode(line));
                }
            }
            QWidget *control = valueControl(row, kind);
            controls.criteria->setVisible(control == controls.criteria);
            controls.values->setVisible(control == controls.values);
            controls.date->setVisible(control == controls.date);
        }
    }
    DisplayControls(false);
}

void TSimpleQuery::Operator2Change(int)
{
    DisplayControls(false);
}

// An operator list with nothing selected, or an empty one, gives None; otherwise the number stored
// by Var1Change is turned back into the operator.
FilterOperator TSimpleQuery::rowOperator(int row) const
{
    const QComboBox *op = m_rows[size_t(row)].op;
    return op->currentIndex() < 0 ? FilterOperator::None : FilterOperator(op->currentData().toInt());
}

FilterJoin TSimpleQuery::rowJoin(int row) const
{
    const QComboBox *join = m_rows[size_t(row)].join;
    // Index 1 is OR by the order of addItems in the constructor. The first row, which has no join,
    // gives And.
    return join && join->currentIndex() == 1 ? FilterJoin::Or : FilterJoin::And;
}

// A row without a variable, or with one the table does not know, comes back with an empty variable
// name, the sign of an unused row. Otherwise text, date and ticked items are all copied, whichever
// control is visible.
FilterRow TSimpleQuery::rowAt(int row) const
{
    const RowControls &controls = m_rows[size_t(row)];
    FilterRow result;
    if (controls.variable->currentIndex() <= 0)
        return result;
    result.variable = controls.variable->currentText();
    if (!describeVariable(result.variable, &result.type, &result.labelled)) {
        result.variable.clear();
        return result;
    }
    result.op = rowOperator(row);
    result.join = rowJoin(row);
    result.value = controls.criteria->currentText();
    result.date = controls.date->date();
    const QListWidget *list = controls.values->list();
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->checkState() == Qt::Checked) {
            // Codes and labels are appended together, so the same index in both lists means the
            // same item.
            result.codes.append(list->item(i)->data(Qt::UserRole).toString());
            result.labels.append(list->item(i)->text());
        }
    }
    return result;
}

// Gives RowCount entries, unused rows included, so an index in the list is also the row's index in
// m_rows; ShowCriteria depends on that.
QList<FilterRow> TSimpleQuery::Rows() const
{
    QList<FilterRow> rows;
    for (int row = 0; row < RowCount; ++row)
        rows.append(rowAt(row));
    return rows;
}

void TSimpleQuery::DisplayControls(bool fromCriteria)
{
    const QList<FilterRow> rows = Rows();
    const int complete = CompleteFilterRows(rows);
    // A row can be filled once the rows before it are complete.
    for (int row = 1; row < RowCount; ++row) {
        // With complete at 1 the second row (index 1) is open and the rows at 2 and 3 are shut.
        // The first row is not in this loop and stays open.
        const bool enabled = row <= complete;
        const RowControls &controls = m_rows[size_t(row)];
        for (QWidget *widget : std::initializer_list<QWidget *>{controls.join, controls.variable, controls.criteria,
                                                                controls.values, controls.date})
            widget->setEnabled(enabled);
        // An operator also needs a variable; enabling it with the rest would undo what Var1Change
        // set for a row without one.
        controls.op->setEnabled(enabled && controls.variable->currentIndex() > 0);
    }
    // Typing a criterion changes neither variable nor operator, so which control is visible need
    // not be worked out again.
    if (!fromCriteria)
        ShowCriteria();

    // The rows in words, with the grouping the evaluation gives them.
    const CaseFilterBuild build = BuildCaseFilter(rows);
    // A code filter stays in force beside these conditions (Apply and Ignore both keep it): the summary says so.
    const QString codeFilter = DM ? CodeFilterInWords(DM->CaseFilter.codeCondition) : QString();
    QString summary;
    if (!build.error.isEmpty())
        summary = build.error;
    else if (build.rows == 0)
        summary = codeFilter.isEmpty() ? tr("No condition: every case is shown.")
                                       : tr("No condition here: the code filter alone applies.");
    else
        summary = tr("Cases shown: %1").arg(build.description);
    // Added on a line of its own, so an error or the description above it stays readable; the
    // extra line is one reason for the fitHeight() call below.
    if (!codeFilter.isEmpty())
        summary += u'\n' + tr("Code filter in force as well: %1.").arg(codeFilter);
    m_preview->setText(summary);
    fitHeight();
}

void TSimpleQuery::fitHeight()
{
    // The height stays fixed, yet grows and shrinks with the lines the rows in words take.
    if (!isVisible() || !layout())
        return;
    // The word-wrapped preview makes the needed height depend on the width, so the size hint
    // serves only for a layout without such a dependence.
    const int height = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width())
                                                     : layout()->totalSizeHint().height();
    setFixedHeight(std::max(height, layout()->totalMinimumSize().height()));
}

void TSimpleQuery::ShowCriteria()
{
    const QList<FilterRow> rows = Rows();
    for (int row = 0; row < RowCount; ++row) {
        const FilterRow &current = rows.at(row);
        if (current.variable.isEmpty())
            continue;
        RowControls &controls = m_rows[size_t(row)];
        // Before an operator is chosen the value control already shows, so the row's shape is
        // visible. An operator that takes no value hides it, and rowsState then leaves its value
        // out.
        QWidget *shown = FilterOperatorTakesValue(current.op) || current.op == FilterOperator::None
                             ? valueControl(row, current.kind())
                             : nullptr;
        controls.criteria->setVisible(shown == controls.criteria);
        controls.values->setVisible(shown == controls.values);
        controls.date->setVisible(shown == controls.date);
    }
}

// Nothing in CaseFilter changes until both checks pass: first the rows must build, then the table
// must accept the expression. On failure a message appears and the dialog stays open with the old
// filter in force.
void TSimpleQuery::OKBtnClick()
{
    if (!DM || !DM->Table1.isOpen())
        return;
    const QList<FilterRow> rows = Rows();
    const CaseFilterBuild build = BuildCaseFilter(rows);
    if (!build.error.isEmpty()) {
        ShowInfo(build.error);
        return;
    }
    QString error;
    // No conditions give an empty expression, which skips the check and, stored below, lifts the
    // restriction set by earlier rows.
    if (!build.expression.isEmpty() && !DM->Table1.checkLogical(build.expression, &error)) {
        ShowInfo(tr("Current filter condition is not valid!") + u"\r\n\r\n"_s + error);
        return;
    }
    DM->CaseFilter.caseExpression = build.expression;
    DM->CaseFilter.conditions.clear();
    DM->KeepLog(u"RAF"_s, build.description, CaseLogCategory, QString());
    done(Applied);
}

// Takes the conditions out of force but leaves the row controls filled, so done() stores the rows
// and they can be applied again later.
void TSimpleQuery::IgnoreClick()
{
    if (DM) {
        DM->CaseFilter.caseExpression.clear();
        DM->CaseFilter.conditions.clear();
        DM->KeepLog(u"RIF"_s, QString(), CaseLogCategory, QString());
    }
    done(Ignored);
}

QMap<QString, QString> TSimpleQuery::rowsState() const
{
    QMap<QString, QString> state;
    // isHidden() looks at the widget's own hidden state. isVisible() would also be false for all
    // of them whenever the dialog itself is not on screen.
    const auto inUse = [](const QWidget *widget) { return widget && !widget->isHidden() && widget->isEnabled(); };
    // Words the same in every interface language: the join and the operator by their keys, no variable
    // as no entry.
    for (int row = 0; row < RowCount; ++row) {
        const RowControls &controls = m_rows[size_t(row)];
        if (inUse(controls.join))
            state.insert(controls.join->objectName(), FilterJoinKey(rowJoin(row)));
        if (inUse(controls.variable) && controls.variable->currentIndex() > 0)
            state.insert(controls.variable->objectName(), controls.variable->currentText());
        if (inUse(controls.op) && rowOperator(row) != FilterOperator::None)
            state.insert(controls.op->objectName(), FilterOperatorKey(rowOperator(row)));
        // An enabled row without a variable still enters its empty criteria text, and its join if
        // it has one.
        if (inUse(controls.criteria))
            state.insert(controls.criteria->objectName(), controls.criteria->currentText());
        if (inUse(controls.values))
            state.insert(controls.values->objectName(), controls.values->checkListText());
        if (inUse(controls.date))
            state.insert(controls.date->objectName(), controls.date->date().toString(Qt::ISODate));
    }
    return state;
}

void TSimpleQuery::SaveFilter(QObject *)
{
    // Rows prepared for one case table must not be written into the settings of another project,
    // hence the comparison with DataFile.
    if (DataFile.isEmpty() || SettingsFile.isEmpty() || m_preparedFor != DataFile || !DM)
        return;
    IniFile settings(SettingsFile);
    if (!settings.load())
        return;
    const QMap<QString, QString> rows = rowsState();
    // Looking at the dialog is no change: rows as they were shown and the filter as stored leave the project as
    // it is (and unmarked), even where the stored section lacks the defaults the controls show.
    if (rows == m_shownRows && settings.readString(FilterSection, u"Expression"_s) == DM->CaseFilter.expression()
        && settings.readString(FilterSection, u"Condition"_s) == DM->CaseFilter.conditions)
        return;
    // Keys of controls no longer in use have to go, or LoadFilter would bring back, say, the
    // criterion of a row since emptied.
    settings.eraseSection(FilterSection);
    bool ok = settings.writeString(FilterSection, u"Expression"_s, DM->CaseFilter.expression());
    // The write stands before "&& ok" so that it is carried out even after an earlier one failed.
    ok = settings.writeString(FilterSection, u"Condition"_s, DM->CaseFilter.conditions) && ok;
    for (auto it = rows.cbegin(); it != rows.cend(); ++it)
        ok = settings.writeString(FilterSection, it.key(), it.value()) && ok;
    if (!settings.isModified())
        return;
    QString error;
    if (!ok || !settings.save(&error)) {
        // If a write failed but saving did not report anything, error is empty and the file name
        // is recorded instead.
        RecordSettingsWriteFailure(error.isEmpty() ? SettingsFile : error);
        return;
    }
    // Moved on only after a successful save, so the snapshot matches what the file holds.
    m_shownRows = rows;
    ProjectModified = true;
}

// Expects the rows freshly reset by fillVariableLists(true). Within a row the order is fixed:
// setting the variable runs Var1Change, which fills the operators and value items the later steps
// search. If the variable is gone from the table, the operator list stays empty and the stored
// operator is passed over.
void TSimpleQuery::LoadFilter()
{
    IniFile settings(SettingsFile);
    if (SettingsFile.isEmpty() || !settings.load())
        return;
    const auto stored = [&settings](const QWidget *widget) {
        return settings.readString(FilterSection, widget->objectName());
    };
    for (int row = 0; row < RowCount; ++row) {
        RowControls &controls = m_rows[size_t(row)];
        // Each control on its own: one that cannot take its value is left as it is. Joins and operators are
        // read in the words of any interface language, as settings written before kept them.
        if (controls.join && !stored(controls.join).isEmpty())
            controls.join->setCurrentIndex(FilterJoinOfText(stored(controls.join)) == FilterJoin::Or ? 1 : 0);
        const int variable = stored(controls.variable).isEmpty() ? -1 : controls.variable->findText(stored(controls.variable));
        if (variable >= 0)
            controls.variable->setCurrentIndex(variable);   // a variable prepares its row before the rest is read
        const FilterOperator op = FilterOperatorOfStoredText(stored(controls.op));
        const int opIndex = op == FilterOperator::None ? -1 : controls.op->findData(int(op));
        if (opIndex >= 0)
            controls.op->setCurrentIndex(opIndex);
        const QString criteria = stored(controls.criteria);
        if (!criteria.isEmpty()) {
            const int index = controls.criteria->findText(criteria);
            if (index >= 0)
                controls.criteria->setCurrentIndex(index);
            else
                controls.criteria->setEditText(criteria);
        }
        const QString values = stored(controls.values);
        if (!values.isEmpty()) {
            // One display update per tick is avoided; FormActivate calls DisplayControls once
            // loading is done.
            const QSignalBlocker block(controls.values);
            tickStoredItems(controls.values, values);
        }
        const QString date = stored(controls.date);
        if (!date.isEmpty()) {
            // The ISO form is what rowsState writes; the program's short format is tried next.
            // Text that fits neither leaves the date control as it is.
            QDate read = QDate::fromString(date, Qt::ISODate);
            if (!read.isValid())
                read = QDate::fromString(date, ProgramShortDateFormat);
            if (read.isValid())
                controls.date->setDate(read);
        }
    }
}
