#pragma once
// Stand-in for the platform's "open this address" (the browser).
//
// Contract
//   Implemented:
//     Open(address)   only http:// and https:// addresses without spaces or control characters
//                     are opened; anything else is refused with a log line. Every call writes an
//                     "android" traffic line "openURL" with the address and whether it opened.
//                     In the window the desktop's opener (xdg-open) is started directly, without
//                     a shell, so the address is one argument and never a command; headless
//                     nothing is started.
//   Not implemented: intents other than viewing an address.

#include "engine/EngineModule.h"

#include <string_view>
#include <sys/types.h>
#include <vector>

namespace sdk {

class StandInHost;

class UrlOpener : public engine::EngineModule {
public:
    explicit UrlOpener(engine::Engine& engine);
    ~UrlOpener() override;

    // Whether the address was accepted (and, in the window, the opener started).
    bool Open(std::string_view address);

    [[nodiscard]] static bool IsWebAddress(std::string_view address);

private:
    void ReapFinished();

    StandInHost& host;
    std::vector<pid_t> openers;
};

} // namespace sdk
