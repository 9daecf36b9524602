#pragma once

// The process's resident memory as Linux reports it in /proc/self/status: what the benchmarks that print
// a peak read, around a reset of the peak.

#include <fstream>
#include <string>

namespace PeakMemory {

// The value of a "Name:   123 kB" line of /proc/self/status, in kB; 0 when it is missing.
inline long statusKilobytes(const char *name)
{
    std::ifstream status("/proc/self/status");
    const std::string lead = std::string(name) + ':';
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(lead, 0) == 0)
            return std::stol(line.substr(lead.size()));
    }
    return 0;
}

} // namespace PeakMemory

// The peak resident memory in kB since the last reset (VmHWM), the present one (VmRSS), and the reset.
inline long PeakKilobytes()
{
    return PeakMemory::statusKilobytes("VmHWM");
}
inline long CurrentKilobytes()
{
    return PeakMemory::statusKilobytes("VmRSS");
}
inline void ResetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}
