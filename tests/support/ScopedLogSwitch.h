#pragma once
// Sets the engine log's switch for one test and puts the previous value back, so a test that
// reads engine-log lines does not depend on what an earlier test in the same process left.

#include "engine/Log.h"

namespace testsupport {

class ScopedLogSwitch {
public:
    explicit ScopedLogSwitch(bool enabled) : previous(engine::Log::IsEnabled()) {
        engine::Log::SetEnabled(enabled);
    }
    ~ScopedLogSwitch() { engine::Log::SetEnabled(previous); }
    ScopedLogSwitch(const ScopedLogSwitch&) = delete;
    ScopedLogSwitch& operator=(const ScopedLogSwitch&) = delete;

private:
    bool previous;
};

} // namespace testsupport
