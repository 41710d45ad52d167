#pragma once

// Marks of a probe's start, for bench_startup to tell where the time goes:
// each mark is the monotonic clock when the probe reached it and the
// processor time the process had taken by then (which another load of the
// machine hardly changes), and the whole
// list goes into the file that PROBE_MARKS names when the probe ends. The
// first two are taken by the loader: "loaded" once every library is mapped
// and relocated, before any of them is set up, and "libraries" once they are
// all set up, before the probe's own static objects. Include it in one
// source of each probe.

#include <time.h>

#include <cstdio>
#include <cstdlib>

namespace ProbeMarks {

struct Mark {
    const char *name;
    long long nanoseconds;
    long long processorNanoseconds;
};

inline Mark marks[16];
inline int count = 0;

inline void mark(const char *name)
{
    if (count == int(sizeof marks / sizeof marks[0]))
        return;
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    timespec used {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    marks[count++] = { name, now.tv_sec * 1000000000LL + now.tv_nsec,
        used.tv_sec * 1000000000LL + used.tv_nsec };
}

// Written at the end, so that the marks cost nothing on the way.
inline void write()
{
    const char *file = std::getenv("PROBE_MARKS");
    if (!file || !*file)
        return;
    if (std::FILE *out = std::fopen(file, "w")) {
        for (int index = 0; index < count; ++index)
            std::fprintf(out, "%s %lld %lld\n", marks[index].name, marks[index].nanoseconds,
                marks[index].processorNanoseconds);
        std::fclose(out);
    }
}

namespace Loader {
// The loader calls the program's pre-initialisers after it has relocated
// every object and before it runs any library's initialisers.
static void loaded(int, char **, char **)
{
    mark("loaded");
}
// The highest priority runs first among the probe's own initialisers, after
// those of every library.
__attribute__((constructor(101))) static void librariesSetUp()
{
    mark("libraries");
}
} // namespace Loader

} // namespace ProbeMarks

__attribute__((section(".preinit_array"), used)) static void (*const probeLoadedMark)(
    int, char **, char **)
    = &ProbeMarks::Loader::loaded;
