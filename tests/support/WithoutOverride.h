#pragma once

// Root reads and writes files and folders whatever their rights. While a `CWithoutOverride` lives, the calling thread
// does without those rights, as any other user does; elsewhere the file system's refusal needs nothing of the kind.

#if defined(__linux__)
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

class CWithoutOverride
{
public:
    CWithoutOverride()
    {
#if defined(__linux__)
        if (syscall(SYS_capget, &m_Header, m_Saved) != 0)
            return;
        __user_cap_data_struct reduced[2] = {m_Saved[0], m_Saved[1]};
        reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        m_bReduced = syscall(SYS_capset, &m_Header, reduced) == 0;
#endif
    }
    CWithoutOverride(const CWithoutOverride&) = delete;
    CWithoutOverride& operator=(const CWithoutOverride&) = delete;
    ~CWithoutOverride()
    {
#if defined(__linux__)
        if (m_bReduced)
            (void)syscall(SYS_capset, &m_Header, m_Saved);
#endif
    }

private:
#if defined(__linux__)
    __user_cap_header_struct m_Header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_Saved[2]{};
    bool m_bReduced = false;
#endif
};
