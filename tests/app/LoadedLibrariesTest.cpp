// Which shared libraries a run loads, as the dynamic loader reports them (LD_DEBUG=libs): the
// window's module with its display, GL and sound libraries only for a window run, and the HTTP
// client library only when an address is fetched.

#include "support/AppTest.h"

#include <array>
#include <gtest/gtest.h>
#include <string>

namespace {

using testsupport::RunApp;

class LoadedLibrariesTest : public testsupport::AppTest {
protected:
    // The loader's log of the run, with the run's own output; `envOptions` go to env(1).
    [[nodiscard]] std::string LoaderLog(const std::string& envOptions, const std::string& arguments) const {
        return RunApp("env", envOptions + " LD_DEBUG=libs '" + binary + "' " + arguments + DataDir()).output;
    }
};

constexpr std::array windowLibraries{"outfit-arena-window.so", "libSDL2", "libGLESv2", "libpng"};

TEST_F(LoadedLibrariesTest, AHeadlessRunLoadsNeitherTheWindowNorTheHttpClient) {
    const std::string log = LoaderLog("", "--headless --frames 30");
    ASSERT_NE(log.find("libstdc++"), std::string::npos) << "the loader wrote no log:\n" << log;
    for (const char* library : windowLibraries) {
        EXPECT_EQ(log.find(library), std::string::npos) << library;
    }
    EXPECT_EQ(log.find("libcurl"), std::string::npos);
}

TEST_F(LoadedLibrariesTest, AWindowRunLoadsTheWindowModule) {
    // Without a display the run stops at once, after the module was loaded to open the window.
    const std::string log = LoaderLog("-u DISPLAY -u WAYLAND_DISPLAY", "--frames 5");
    for (const char* library : windowLibraries) {
        EXPECT_NE(log.find(library), std::string::npos) << library;
    }
}

} // namespace
