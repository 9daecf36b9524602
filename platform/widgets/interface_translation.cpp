// The interface language: catalogues installed in QCoreApplication, and the texts on screen carried over.

#include "platform/widgets/interface_translation.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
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

#include <memory>

using namespace Qt::StringLiterals;

namespace {

struct Source
{
    QByteArray context;
    QByteArray text;
    QByteArray disambiguation;

    bool operator==(const Source &) const = default;
};

// Asks the program's catalogue and remembers, for every text it hands out, the source it came from. It is
// the last translator installed, so it is asked first, for every text of the program and of Qt.
class RecordingTranslator final : public QTranslator
{
public:
    void setCatalogue(std::unique_ptr<QTranslator> catalogue)
    {
        QMutexLocker lock(&m_mutex);
        m_catalogue = std::move(catalogue);
    }

    QString translate(const char *context, const char *sourceText, const char *disambiguation, int n) const override
    {
        QMutexLocker lock(&m_mutex);
        const QString result = m_catalogue ? m_catalogue->translate(context, sourceText, disambiguation, n) : QString();
        // A count's text differs with the count: it cannot be recognised on screen afterwards.
        if (n < 0 && context && sourceText && *sourceText) {
            const Source source{QByteArray(context), QByteArray(sourceText), QByteArray(disambiguation)};
            QList<Source> &sources = m_sources[result.isNull() ? QString::fromUtf8(sourceText) : result];
            if (!sources.contains(source))
                sources.append(source);
        }
        return result;
    }

    bool isEmpty() const override { return false; }

    QList<Source> sourcesOf(const QString &shown) const
    {
        QMutexLocker lock(&m_mutex);
        return m_sources.value(shown);
    }

private:
    std::unique_ptr<QTranslator> m_catalogue;
    // Texts are translated on worker threads as well, while a switch may replace the catalogue.
    mutable QMutex m_mutex;
    mutable QHash<QString, QList<Source>> m_sources;
};

struct Installed
{
    QString code = u"en"_s;
    RecordingTranslator *recorder = nullptr;
    std::unique_ptr<QTranslator> qtCatalogue;
};

Installed &installed()
{
    static Installed state;
    return state;
}

QSet<QByteArray> classNamesAround(const QObject *where)
{
    QSet<QByteArray> names;
    for (const QObject *o = where; o; o = o->parent())
        for (const QMetaObject *meta = o->metaObject(); meta; meta = meta->superClass())
            names.insert(meta->className());
    return names;
}

template<typename Get, typename Set>
void carryOver(const QObject *where, Get get, Set set)
{
    const QString shown = get();
    if (shown.isEmpty())
        return;
    const QString now = InterfaceTranslation::Retranslated(shown, where);
    if (now != shown)
        set(now);
}

QString withoutAccelerator(QString text)
{
    text.replace(u"&&"_s, u"\x01"_s).remove(u'&').replace(u'\x01', u'&');
    return text;
}

void retranslateAction(QAction *action)
{
    const QString oldText = action->text();
    const bool defaultToolTip = action->toolTip() == withoutAccelerator(oldText);
    carryOver(action, [&] { return oldText; }, [&](const QString &t) { action->setText(t); });
    if (!defaultToolTip)
        carryOver(action, [&] { return action->toolTip(); }, [&](const QString &t) { action->setToolTip(t); });
    carryOver(action, [&] { return action->statusTip(); }, [&](const QString &t) { action->setStatusTip(t); });
    carryOver(action, [&] { return action->whatsThis(); }, [&](const QString &t) { action->setWhatsThis(t); });
}

void retranslateHeaderItems(QStandardItemModel *model, const QObject *where)
{
    for (int c = 0; c < model->columnCount(); ++c)
        if (QStandardItem *item = model->horizontalHeaderItem(c))
            carryOver(where, [&] { return item->text(); }, [&](const QString &t) { item->setText(t); });
}

void retranslateOne(QWidget *w)
{
    carryOver(w, [&] { return w->windowTitle(); }, [&](const QString &t) { w->setWindowTitle(t); });
    carryOver(w, [&] { return w->toolTip(); }, [&](const QString &t) { w->setToolTip(t); });
    carryOver(w, [&] { return w->statusTip(); }, [&](const QString &t) { w->setStatusTip(t); });
    carryOver(w, [&] { return w->whatsThis(); }, [&](const QString &t) { w->setWhatsThis(t); });

    if (auto *label = qobject_cast<QLabel *>(w)) {
        carryOver(w, [&] { return label->text(); }, [&](const QString &t) { label->setText(t); });
    } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
        carryOver(w, [&] { return button->text(); }, [&](const QString &t) { button->setText(t); });
    } else if (auto *group = qobject_cast<QGroupBox *>(w)) {
        carryOver(w, [&] { return group->title(); }, [&](const QString &t) { group->setTitle(t); });
    } else if (auto *edit = qobject_cast<QLineEdit *>(w)) {
        carryOver(w, [&] { return edit->placeholderText(); }, [&](const QString &t) { edit->setPlaceholderText(t); });
    } else if (auto *text = qobject_cast<QTextEdit *>(w)) {
        carryOver(w, [&] { return text->placeholderText(); }, [&](const QString &t) { text->setPlaceholderText(t); });
    } else if (auto *plain = qobject_cast<QPlainTextEdit *>(w)) {
        carryOver(w, [&] { return plain->placeholderText(); }, [&](const QString &t) { plain->setPlaceholderText(t); });
    } else if (auto *combo = qobject_cast<QComboBox *>(w)) {
        // An editable box holds what the user typed; a fixed one offers the program's choices.
        if (!combo->isEditable()) {
            bool changed = false;
            for (int i = 0; i < combo->count(); ++i)
                carryOver(w, [&] { return combo->itemText(i); }, [&](const QString &t) {
                    combo->setItemText(i, t);
                    changed = true;
                });
            // A box sized to its items when first shown is sized again to the new language's.
            if (changed) {
                const QComboBox::SizeAdjustPolicy policy = combo->sizeAdjustPolicy();
                combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
                combo->setSizeAdjustPolicy(policy);
            }
        }
    } else if (auto *tabs = qobject_cast<QTabBar *>(w)) {
        for (int i = 0; i < tabs->count(); ++i) {
            carryOver(w, [&] { return tabs->tabText(i); }, [&](const QString &t) { tabs->setTabText(i, t); });
            carryOver(w, [&] { return tabs->tabToolTip(i); }, [&](const QString &t) { tabs->setTabToolTip(i, t); });
        }
    } else if (auto *box = qobject_cast<QToolBox *>(w)) {
        for (int i = 0; i < box->count(); ++i)
            carryOver(w, [&] { return box->itemText(i); }, [&](const QString &t) { box->setItemText(i, t); });
    } else if (auto *tree = qobject_cast<QTreeWidget *>(w)) {
        if (QTreeWidgetItem *header = tree->headerItem())
            for (int c = 0; c < header->columnCount(); ++c)
                carryOver(w, [&] { return header->text(c); }, [&](const QString &t) { header->setText(c, t); });
    } else if (auto *table = qobject_cast<QTableWidget *>(w)) {
        for (int c = 0; c < table->columnCount(); ++c)
            if (QTableWidgetItem *item = table->horizontalHeaderItem(c))
                carryOver(w, [&] { return item->text(); }, [&](const QString &t) { item->setText(t); });
    } else if (auto *view = qobject_cast<QAbstractItemView *>(w)) {
        if (auto *model = qobject_cast<QStandardItemModel *>(view->model()))
            retranslateHeaderItems(model, w);
    }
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
    if (state.qtCatalogue)
        QCoreApplication::removeTranslator(state.qtCatalogue.get());
    state.qtCatalogue = std::move(qtCatalogue);
    state.recorder->setCatalogue(std::move(catalogue));
    if (state.qtCatalogue)
        QCoreApplication::installTranslator(state.qtCatalogue.get());
    QCoreApplication::installTranslator(state.recorder);
    state.code = code;
    return true;
}

QString CurrentCode()
{
    return installed().code;
}

QString Retranslated(const QString &shown, const QObject *where)
{
    const RecordingTranslator *recorder = installed().recorder;
    if (!recorder || shown.isEmpty())
        return shown;
    const QList<Source> sources = recorder->sourcesOf(shown);
    if (sources.isEmpty())
        return shown;
    const Source *chosen = &sources.first();
    if (sources.size() > 1 && where) {
        const QSet<QByteArray> around = classNamesAround(where);
        for (const Source &source : sources)
            if (around.contains(source.context)) {
                chosen = &source;
                break;
            }
    }
    return QCoreApplication::translate(chosen->context.constData(), chosen->text.constData(),
                                       chosen->disambiguation.isNull() ? nullptr : chosen->disambiguation.constData());
}

void RetranslateWidget(QWidget *top)
{
    QList<QWidget *> widgets = top->findChildren<QWidget *>();
    widgets.prepend(top);
    QSet<QAction *> actions;
    for (QWidget *w : std::as_const(widgets)) {
        retranslateOne(w);
        for (QAction *action : w->actions())
            actions.insert(action);
    }
    for (QAction *action : top->findChildren<QAction *>())
        actions.insert(action);
    for (QAction *action : std::as_const(actions))
        retranslateAction(action);
    for (QWidget *w : std::as_const(widgets))
        w->update();
}

void RetranslateWidgets()
{
    for (QWidget *top : QApplication::topLevelWidgets())
        RetranslateWidget(top);
}

} // namespace InterfaceTranslation
