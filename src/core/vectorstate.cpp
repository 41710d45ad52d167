#include "core/vectorstate.h"

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#endif

namespace {

#if defined(__x86_64__) || defined(__i386__)

// AVX, with the operating system keeping its registers (OSXSAVE and the
// YMM state enabled in XCR0).
bool hasAvx()
{
    unsigned eax = 0;
    unsigned ebx = 0;
    unsigned ecx = 0;
    unsigned edx = 0;
    if (!__get_cpuid(1, &eax, &ebx, &ecx, &edx))
        return false;
    const bool osxsave = (ecx & bit_OSXSAVE) != 0;
    const bool avx = (ecx & bit_AVX) != 0;
    if (!osxsave || !avx)
        return false;
    unsigned low = 0;
    unsigned high = 0;
    __asm__ volatile("xgetbv" : "=a"(low), "=d"(high) : "c"(0));
    return (low & 0x6) == 0x6;
}

// XGETBV with ECX = 1 reports which parts of the state are in use.
bool canTellStateInUse()
{
    unsigned eax = 0;
    unsigned ebx = 0;
    unsigned ecx = 0;
    unsigned edx = 0;
    return hasAvx() && __get_cpuid_count(0xD, 1, &eax, &ebx, &ecx, &edx) && (eax & 0x4) != 0;
}

const bool avxPresent = hasAvx();

#endif

} // namespace

void ClearUpperVectorState()
{
    // Code built for AVX itself is encoded so that it does not pay.
#if (defined(__x86_64__) || defined(__i386__)) && !defined(__AVX__)
    if (avxPresent)
        __asm__ volatile("vzeroupper" ::: "memory");
#endif
}

bool UpperVectorStateInUse()
{
#if defined(__x86_64__) || defined(__i386__)
    static const bool canTell = canTellStateInUse();
    if (!canTell)
        return false;
    unsigned low = 0;
    unsigned high = 0;
    __asm__ volatile("xgetbv" : "=a"(low), "=d"(high) : "c"(1));
    return (low & 0x4) != 0;
#else
    return false;
#endif
}
