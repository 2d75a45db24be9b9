#include "frontend/platform/LibraryPages.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

// The library's code is dropped while this test runs from it; it must come back as it was.
TEST(LibraryPagesTest, CodeOfALoadedLibraryKeepsRunningAfterItsPagesAreShed) {
    ASSERT_GT(frontend::LibraryPages::ShedCode("libstdc++"), 0);
    std::ostringstream text;
    text << 6 * 7 << " " << 1.5;
    EXPECT_EQ(text.str(), "42 1.5");
    EXPECT_GT(frontend::LibraryPages::ShedCode("libstdc++"), 0); // again, on pages brought back
}

TEST(LibraryPagesTest, ALibraryThatIsNotLoadedChangesNothing) {
    EXPECT_EQ(frontend::LibraryPages::ShedCode("libnot-loaded-anywhere"), 0);
}

} // namespace
