#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>

#include <algorithm>
#include <atomic>
#include <cstddef>

// The most memory the process held while the watch lived, above what it held when the watch began.
//
// Under the sanitizers (every test build) it counts the heap itself: the allocator's hooks add each block
// allocated and take off each block freed, so that the peak is what was live at once, whatever the
// sanitizer keeps of freed blocks to catch their use. Elsewhere it reads the kernel's high-water mark of
// resident memory (VmHWM), reset to the present through /proc/self/clear_refs.

extern "C" {
int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void *, std::size_t),
                                              void (*free_hook)(const volatile void *)) __attribute__((weak));
std::size_t __sanitizer_get_allocated_size(const volatile void *p) __attribute__((weak));
}

namespace PeakMemoryDetail {

inline std::atomic<long long> live{0};
inline std::atomic<long long> peak{0};

inline void allocated(const volatile void *, std::size_t size)
{
    const long long now = live.fetch_add(static_cast<long long>(size)) + static_cast<long long>(size);
    long long highest = peak.load();
    while (now > highest && !peak.compare_exchange_weak(highest, now)) {
    }
}

inline void freed(const volatile void *block)
{
    if (block)
        live.fetch_sub(static_cast<long long>(__sanitizer_get_allocated_size(block)));
}

// The hooks, installed once for the process (they cannot be removed).
inline bool heapCounted()
{
    static const bool installed = __sanitizer_install_malloc_and_free_hooks && __sanitizer_get_allocated_size
                                  && __sanitizer_install_malloc_and_free_hooks(allocated, freed) != 0;
    return installed;
}

inline long long statusField(const char *name)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(name))
            return line.mid(qstrlen(name)).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return 0;
}

} // namespace PeakMemoryDetail

class PeakMemoryWatch
{
public:
    PeakMemoryWatch()
    {
        if (PeakMemoryDetail::heapCounted()) {
            m_heap = true;
            m_start = PeakMemoryDetail::live.load();
            PeakMemoryDetail::peak.store(m_start);
            m_available = true;
            return;
        }
        QFile clear(QStringLiteral("/proc/self/clear_refs"));
        m_available = clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
        clear.close();
        m_start = PeakMemoryDetail::statusField("VmRSS:");
        m_available = m_available && m_start > 0;
    }

    // False where neither measure is there: the figure is then meaningless.
    bool available() const { return m_available; }
    long long addedBytes() const
    {
        const long long top = m_heap ? PeakMemoryDetail::peak.load() : PeakMemoryDetail::statusField("VmHWM:");
        return std::max(0LL, top - m_start);
    }
    long long addedMegabytes() const { return addedBytes() >> 20; }

private:
    bool m_heap = false;
    bool m_available = false;
    long long m_start = 0;
};
