#pragma once

// A desktop that names no program for web addresses, for as long as the object lives: no $BROWSER, no
// desktop session, and every XDG data and configuration folder an empty one, so that xdg-mime knows no
// handler. The environment comes back as it was when the object goes.

#include <QByteArray>
#include <QByteArrayList>
#include <QHash>
#include <QTemporaryDir>

#include <optional>

class NoBrowserDesktop
{
public:
    NoBrowserDesktop()
    {
        for (const QByteArray &name : s_names) {
            m_kept.insert(name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
            qunsetenv(name);
        }
        for (const char *folder : {"XDG_DATA_DIRS", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS"})
            qputenv(folder, m_empty.path().toLocal8Bit());
    }

    ~NoBrowserDesktop()
    {
        for (auto it = m_kept.cbegin(); it != m_kept.cend(); ++it) {
            if (it.value())
                qputenv(it.key(), *it.value());
            else
                qunsetenv(it.key());
        }
    }

    NoBrowserDesktop(const NoBrowserDesktop &) = delete;
    NoBrowserDesktop &operator=(const NoBrowserDesktop &) = delete;

    bool isValid() const { return m_empty.isValid(); }

private:
    inline static const QByteArrayList s_names = {"BROWSER", "XDG_DATA_DIRS", "XDG_DATA_HOME", "XDG_CONFIG_HOME",
                                                  "XDG_CONFIG_DIRS", "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION",
                                                  "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID"};
    QTemporaryDir m_empty;
    QHash<QByteArray, std::optional<QByteArray>> m_kept;
};
