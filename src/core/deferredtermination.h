#pragma once

// While one of these lives, SIGTERM, SIGINT and SIGHUP do not end the
// program at once: the first of them is noted, and when the last one goes,
// the program ends by it after all, as it would have. What such a scope
// makes it also tidies away, so that a run ended by a signal leaves nothing
// behind (the private copy of the settings in the temporary folder).
//
// Made and let go on one thread (the program's main one); a signal may
// arrive on any thread.
class DeferredTermination
{
public:
    DeferredTermination();
    ~DeferredTermination();
    DeferredTermination(const DeferredTermination &) = delete;
    DeferredTermination &operator=(const DeferredTermination &) = delete;
};
