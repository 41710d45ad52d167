#include "core/deferredtermination.h"

#include <csignal>

namespace {

constexpr int heldSignals[] = { SIGTERM, SIGINT, SIGHUP };
constexpr int heldCount = sizeof heldSignals / sizeof heldSignals[0];

// The first signal that came while held; 0 while none has. Written only by
// the handler, which does nothing else.
volatile std::sig_atomic_t noted = 0;
int depth = 0;
struct sigaction previous[heldCount];

extern "C" void note(int signal)
{
    if (noted == 0)
        noted = signal;
}

} // namespace

DeferredTermination::DeferredTermination()
{
    if (depth++ > 0)
        return;
    noted = 0;
    struct sigaction action = {};
    action.sa_handler = note;
    sigemptyset(&action.sa_mask);
    // A system call the signal breaks goes on as if nothing came.
    action.sa_flags = SA_RESTART;
    for (int i = 0; i < heldCount; ++i)
        sigaction(heldSignals[i], &action, &previous[i]);
}

DeferredTermination::~DeferredTermination()
{
    if (--depth > 0)
        return;
    // What the signal would have done is done now: by the program's own
    // handling of it, or by the default, which ends the program.
    for (int i = 0; i < heldCount; ++i)
        sigaction(heldSignals[i], &previous[i], nullptr);
    if (noted != 0)
        std::raise(noted);
}
