#pragma once
// A test of the outfit-arena binary run as a user would: the binary ctest names (the test
// skips without it), a fresh data directory and its command-line option.

#include "support/AppProcess.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <string>

namespace testsupport {

class AppTest : public ::testing::Test {
protected:
    void SetUp() override {
        binary = AppBinary();
        if (binary.empty()) {
            GTEST_SKIP() << "OA_APP names the outfit-arena binary; ctest sets it";
        }
    }

    [[nodiscard]] std::string DataDir() const { return " --data-dir '" + dir.Path().string() + "'"; }

    TempDir dir;
    std::string binary;
};

} // namespace testsupport
