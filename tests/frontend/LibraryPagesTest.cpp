#include "frontend/platform/LibraryPages.h"

#include "support/TempDir.h"

#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// The library's code is dropped while this test runs from it; it must come back as it was.
TEST(LibraryPagesTest, CodeOfALoadedLibraryKeepsRunningAfterItsPagesAreShed) {
    ASSERT_GT(frontend::LibraryPages::ShedCode("libstdc++"), 0);
    std::ostringstream text;
    text << 6 * 7 << " " << 1.5;
    EXPECT_EQ(text.str(), "42 1.5");
    EXPECT_GT(frontend::LibraryPages::ShedCode("libstdc++"), 0); // again, on pages brought back
}

// Code pages patched after loading (as text relocations do) exist only in memory: shedding them
// would bring back the unpatched file. Such a mapping is left alone; an unpatched one is shed.
TEST(LibraryPagesTest, AMappingWithPrivatelyWrittenPagesKeepsThem) {
    testsupport::TempDir dir;
    const auto file = dir.Path() / "libpatched-code.so";
    std::ofstream(file) << std::string(static_cast<std::size_t>(::getpagesize()), 'a');
    const int fd = ::open(file.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    const auto pageSize = static_cast<std::size_t>(::getpagesize());
    void* patched = ::mmap(nullptr, pageSize, PROT_READ | PROT_WRITE, MAP_PRIVATE, fd, 0);
    void* untouched = ::mmap(nullptr, pageSize, PROT_READ | PROT_EXEC, MAP_PRIVATE, fd, 0);
    ::close(fd);
    ASSERT_NE(patched, MAP_FAILED);
    ASSERT_NE(untouched, MAP_FAILED);
    static_cast<char*>(patched)[0] = 'b';
    ASSERT_EQ(::mprotect(patched, pageSize, PROT_READ | PROT_EXEC), 0);

    EXPECT_EQ(frontend::LibraryPages::ShedCode("libpatched-code"), 1); // the untouched one only
    EXPECT_EQ(static_cast<const char*>(patched)[0], 'b');
    EXPECT_EQ(static_cast<const char*>(untouched)[0], 'a');
    ::munmap(patched, pageSize);
    ::munmap(untouched, pageSize);
}

TEST(LibraryPagesTest, ALibraryThatIsNotLoadedChangesNothing) {
    EXPECT_EQ(frontend::LibraryPages::ShedCode("libnot-loaded-anywhere"), 0);
}

} // namespace
