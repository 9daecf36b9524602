// The interface language: catalogues installed in QCoreApplication, and the texts on screen carried over.

#include "platform/widgets/interface_translation.h"

#include <QAbstractButton>
#include <QAbstractProxyModel>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMutex>
#include <QPlainTextEdit>
#include <QSet>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolBox>
#include <QTranslator>
#include <QTreeWidget>

#include <algorithm>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

struct Source
{
    QByteArray context;
    QByteArray text;
    QByteArray disambiguation;
};

// One text handed out by the catalogues: the string itself, held so that its storage stays its own, and
// where it came from.
struct HandedOut
{
    QString text;
    Source source;
};

// The one translator the program installs: it asks the program's catalogue, then Qt's, and falls back to
// the source text itself, so that every text of the program and of Qt is a string it made. It remembers
// each string it hands out with its source. A widget that shows that very string (Qt's strings share their
// storage when copied) shows a text set from the catalogue; an equal text from anywhere else (a name, a
// value label, a text built from pieces) is another string and is never mistaken for it.
class RecordingTranslator final : public QTranslator
{
public:
    void setCatalogues(std::unique_ptr<QTranslator> catalogue, std::unique_ptr<QTranslator> qtCatalogue)
    {
        QMutexLocker lock(&m_mutex);
        m_catalogue = std::move(catalogue);
        m_qtCatalogue = std::move(qtCatalogue);
    }

    QString translate(const char *context, const char *sourceText, const char *disambiguation, int n) const override
    {
        if (!sourceText)
            return {};
        QMutexLocker lock(&m_mutex);
        QString result;
        if (m_catalogue)
            result = m_catalogue->translate(context, sourceText, disambiguation, n);
        if (result.isNull() && m_qtCatalogue)
            result = m_qtCatalogue->translate(context, sourceText, disambiguation, n);
        // A count's text is finished by the caller (%n), a string of its own: its owner refreshes it.
        if (n >= 0 || !context || !*sourceText)
            return result;
        if (result.isNull())
            result = QString::fromUtf8(sourceText);
        if (result.isEmpty())
            return result;
        m_handedOut.insert(result.constData(),
                           HandedOut{result, Source{QByteArray(context), QByteArray(sourceText), QByteArray(disambiguation)}});
        if (m_handedOut.size() >= m_pruneAt)
            prune();
        return result;
    }

    bool isEmpty() const override { return false; }

    // The source of `shown` when it is a string this translator handed out.
    std::optional<Source> sourceOf(const QString &shown) const
    {
        if (shown.isEmpty())
            return std::nullopt;
        QMutexLocker lock(&m_mutex);
        const auto it = m_handedOut.constFind(shown.constData());
        if (it == m_handedOut.cend() || !it->text.isSharedWith(shown) || it->text.size() != shown.size())
            return std::nullopt;
        return it->source;
    }

private:
    // Forgets the strings nobody but this translator holds any more: they can never be shown again.
    void prune() const
    {
        for (auto it = m_handedOut.begin(); it != m_handedOut.end();) {
            if (it->text.isDetached())
                it = m_handedOut.erase(it);
            else
                ++it;
        }
        m_pruneAt = std::max<qsizetype>(4096, 2 * m_handedOut.size());
    }

    std::unique_ptr<QTranslator> m_catalogue;
    std::unique_ptr<QTranslator> m_qtCatalogue;
    // Texts are translated on worker threads as well, while a switch may replace the catalogues.
    mutable QMutex m_mutex;
    mutable QHash<const void *, HandedOut> m_handedOut;
    mutable qsizetype m_pruneAt = 4096;
};

struct Installed
{
    QString code = u"en"_s;
    RecordingTranslator *recorder = nullptr;
};

Installed &installed()
{
    static Installed state;
    return state;
}

// Sets the current language's text where `get` gives a text the catalogues handed out; anything else (what
// the user typed, the project's names and values, a text built from pieces) is left as it is.
template<typename Get, typename Set>
bool carryOver(Get get, Set set)
{
    const QString shown = get();
    if (shown.isEmpty())
        return false;
    const QString now = InterfaceTranslation::Retranslated(shown);
    if (now == shown)
        return false;
    set(now);
    return true;
}

void retranslateAction(QAction *action)
{
    carryOver([&] { return action->text(); }, [&](const QString &t) { action->setText(t); });
    // Read after the text: a tooltip of its own still holds the old string, one taken from the text follows it.
    carryOver([&] { return action->toolTip(); }, [&](const QString &t) { action->setToolTip(t); });
    carryOver([&] { return action->statusTip(); }, [&](const QString &t) { action->setStatusTip(t); });
    carryOver([&] { return action->whatsThis(); }, [&](const QString &t) { action->setWhatsThis(t); });
}

// The headers and the items of a model the program fills itself (a standard item model, or the model of a
// list, tree or table widget). Items change with the model's signals held back, so that no handler takes a
// new text for an edit; the view is repainted afterwards.
void retranslateItems(QAbstractItemModel *model, const QModelIndex &parent)
{
    const int rows = model->rowCount(parent);
    const int columns = model->columnCount(parent);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const QModelIndex index = model->index(r, c, parent);
            for (const int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole)})
                carryOver([&] { return model->data(index, role).toString(); },
                          [&](const QString &t) { model->setData(index, t, role); });
            if (c == 0 && model->hasChildren(index))
                retranslateItems(model, index);
        }
}

void retranslateModel(QAbstractItemModel *model)
{
    for (const Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
        const int count = orientation == Qt::Horizontal ? model->columnCount() : model->rowCount();
        for (int section = 0; section < count; ++section)
            carryOver([&] { return model->headerData(section, orientation).toString(); },
                      [&](const QString &t) { model->setHeaderData(section, orientation, t); });
    }
    const QSignalBlocker hold(model);
    retranslateItems(model, {});
}

void retranslateOne(QWidget *w, QSet<QAbstractItemModel *> &models)
{
    carryOver([&] { return w->windowTitle(); }, [&](const QString &t) { w->setWindowTitle(t); });
    carryOver([&] { return w->toolTip(); }, [&](const QString &t) { w->setToolTip(t); });
    carryOver([&] { return w->statusTip(); }, [&](const QString &t) { w->setStatusTip(t); });
    carryOver([&] { return w->whatsThis(); }, [&](const QString &t) { w->setWhatsThis(t); });

    if (auto *label = qobject_cast<QLabel *>(w)) {
        carryOver([&] { return label->text(); }, [&](const QString &t) { label->setText(t); });
    } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
        carryOver([&] { return button->text(); }, [&](const QString &t) { button->setText(t); });
    } else if (auto *group = qobject_cast<QGroupBox *>(w)) {
        carryOver([&] { return group->title(); }, [&](const QString &t) { group->setTitle(t); });
    } else if (auto *edit = qobject_cast<QLineEdit *>(w)) {
        carryOver([&] { return edit->placeholderText(); }, [&](const QString &t) { edit->setPlaceholderText(t); });
    } else if (auto *text = qobject_cast<QTextEdit *>(w)) {
        carryOver([&] { return text->placeholderText(); }, [&](const QString &t) { text->setPlaceholderText(t); });
    } else if (auto *plain = qobject_cast<QPlainTextEdit *>(w)) {
        carryOver([&] { return plain->placeholderText(); }, [&](const QString &t) { plain->setPlaceholderText(t); });
    } else if (auto *combo = qobject_cast<QComboBox *>(w)) {
        // Its list is its own: the pop-up's view is not walked again.
        models.insert(combo->model());
        // An editable box's line shows what the user typed, and follows its current item: left as it is.
        if (!combo->isEditable()) {
            bool changed = false;
            for (int i = 0; i < combo->count(); ++i) {
                changed |= carryOver([&] { return combo->itemText(i); }, [&](const QString &t) { combo->setItemText(i, t); });
                carryOver([&] { return combo->itemData(i, Qt::ToolTipRole).toString(); },
                          [&](const QString &t) { combo->setItemData(i, t, Qt::ToolTipRole); });
            }
            // A box sized to its items when first shown is sized again to the new language's.
            if (changed) {
                const QComboBox::SizeAdjustPolicy policy = combo->sizeAdjustPolicy();
                combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
                combo->setSizeAdjustPolicy(policy);
            }
        }
    } else if (auto *tabs = qobject_cast<QTabBar *>(w)) {
        for (int i = 0; i < tabs->count(); ++i) {
            carryOver([&] { return tabs->tabText(i); }, [&](const QString &t) { tabs->setTabText(i, t); });
            carryOver([&] { return tabs->tabToolTip(i); }, [&](const QString &t) { tabs->setTabToolTip(i, t); });
        }
    } else if (auto *box = qobject_cast<QToolBox *>(w)) {
        for (int i = 0; i < box->count(); ++i)
            carryOver([&] { return box->itemText(i); }, [&](const QString &t) { box->setItemText(i, t); });
    } else if (auto *view = qobject_cast<QAbstractItemView *>(w)) {
        // Only models whose items the program sets one by one; a model of its own computes its texts.
        QAbstractItemModel *model = view->model();
        // A sorting or filtering view shows the items of the model behind it.
        if (auto *proxy = qobject_cast<QAbstractProxyModel *>(model); proxy && qobject_cast<QStandardItemModel *>(proxy->sourceModel()))
            model = proxy->sourceModel();
        const bool filledItems = qobject_cast<QStandardItemModel *>(model) || qobject_cast<QListWidget *>(view)
            || qobject_cast<QTreeWidget *>(view) || qobject_cast<QTableWidget *>(view);
        if (model && filledItems && !models.contains(model)) {
            models.insert(model);
            retranslateModel(model);
        }
    }
}

void retranslateWindows(const QWidgetList &tops)
{
    QWidgetList widgets;
    QSet<QAction *> actions;
    for (QWidget *top : tops) {
        widgets.append(top);
        widgets.append(top->findChildren<QWidget *>());
        for (QAction *action : top->findChildren<QAction *>())
            actions.insert(action);
    }
    // Combo boxes first: their lists are not walked again through their pop-ups' views.
    std::stable_partition(widgets.begin(), widgets.end(), [](QWidget *w) { return qobject_cast<QComboBox *>(w); });
    QSet<QAbstractItemModel *> models;
    for (QWidget *w : std::as_const(widgets)) {
        retranslateOne(w, models);
        for (QAction *action : w->actions())
            actions.insert(action);
    }
    for (QAction *action : std::as_const(actions))
        retranslateAction(action);
    for (QWidget *w : std::as_const(widgets))
        w->update();
}

} // namespace

namespace InterfaceTranslation {

bool Install(const QString &code)
{
    auto catalogue = std::make_unique<QTranslator>();
    if (!catalogue->load(u":/i18n/tessera_"_s + code + u".qm"_s))
        return false;
    auto qtCatalogue = std::make_unique<QTranslator>();
    if (!qtCatalogue->load(u"qtbase_"_s + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        qtCatalogue.reset();

    Installed &state = installed();
    if (!state.recorder) {
        // Made once: it keeps what every earlier language handed out.
        state.recorder = new RecordingTranslator;
        state.recorder->setParent(QCoreApplication::instance());
    }
    QCoreApplication::removeTranslator(state.recorder);
    state.recorder->setCatalogues(std::move(catalogue), std::move(qtCatalogue));
    QCoreApplication::installTranslator(state.recorder);
    state.code = code;
    return true;
}

QString CurrentCode()
{
    return installed().code;
}

QString Retranslated(const QString &shown)
{
    const RecordingTranslator *recorder = installed().recorder;
    if (!recorder)
        return shown;
    const std::optional<Source> source = recorder->sourceOf(shown);
    if (!source)
        return shown;
    return QCoreApplication::translate(source->context.constData(), source->text.constData(),
                                       source->disambiguation.isNull() ? nullptr : source->disambiguation.constData());
}

void RetranslateWidget(QWidget *top)
{
    retranslateWindows({top});
}

void RetranslateWidgets()
{
    retranslateWindows(QApplication::topLevelWidgets());
}

} // namespace InterfaceTranslation
