#pragma once

// A full disk for the files that this process writes: while a `CSmallFileLimit` lives, no file grows beyond the limit,
// and a write that would make it fails as on a disk that has no room left. Only Linux has the means; elsewhere
// `IsSet` is false.

#include <cstdint>

#if defined(__linux__)
#include <csignal>
#include <sys/resource.h>
#endif

class CSmallFileLimit
{
public:
    explicit CSmallFileLimit([[maybe_unused]] uint64_t bytes)
    {
#if defined(__linux__)
        if (getrlimit(RLIMIT_FSIZE, &m_Saved) != 0)
            return;
        // Otherwise the signal that tells of the limit ends the process.
        m_pOldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit reduced = m_Saved;
        reduced.rlim_cur = bytes;
        m_bSet = setrlimit(RLIMIT_FSIZE, &reduced) == 0;
#endif
    }
    CSmallFileLimit(const CSmallFileLimit&) = delete;
    CSmallFileLimit& operator=(const CSmallFileLimit&) = delete;
    ~CSmallFileLimit()
    {
#if defined(__linux__)
        if (m_bSet)
            setrlimit(RLIMIT_FSIZE, &m_Saved);
        if (m_pOldHandler != SIG_ERR)
            std::signal(SIGXFSZ, m_pOldHandler);
#endif
    }

    bool IsSet() const
    {
        return m_bSet;
    }

private:
    bool m_bSet = false;
#if defined(__linux__)
    rlimit m_Saved{};
    void (*m_pOldHandler)(int) = SIG_ERR;
#endif
};
