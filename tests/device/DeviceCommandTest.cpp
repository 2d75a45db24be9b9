// `outfit-arena device`, run as the user runs it (the test runner names the binary in OA_APP).

#include "device/PerformanceSettings.h"
#include "support/AppTest.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

namespace {

using Outcome = testsupport::AppOutcome;

class DeviceCommandTest : public testsupport::AppTest {
protected:
    [[nodiscard]] Outcome Run(const std::string& arguments) const {
        return testsupport::RunApp(binary, arguments);
    }
};

TEST_F(DeviceCommandTest, EveryProfileIsReachedByItsDeviceClass) {
    struct Case {
        int memoryMB, cpus, index;
    };
    // Each row holds memory, processors and the expected index. Eight processors keep the first
    // five rows a matter of memory alone, while the last row shows that the top profile is reached
    // with only two.
    for (const Case& c : {Case{1024, 8, 0}, Case{2048, 8, 1}, Case{3072, 8, 2}, Case{4096, 8, 3},
                          Case{6144, 8, 4}, Case{8192, 2, 5}}) {
        const Outcome run =
            Run("device --memory " + std::to_string(c.memoryMB) + " --cpus " + std::to_string(c.cpus));
        // Stops the test on a failed run, whose output need not be a report that can be parsed.
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const auto report = nlohmann::json::parse(run.output);
        // Expected values come from the table itself, so the test checks that the report carries
        // the right row and not what the row holds.
        const auto& profile = PerformanceSettings::Profiles()[static_cast<size_t>(c.index)];
        EXPECT_EQ(report.at("memoryMB"), c.memoryMB);
        EXPECT_EQ(report.at("cpus"), c.cpus);
        EXPECT_EQ(report.at("index"), c.index) << run.output;
        EXPECT_EQ(report.at("TargetFPS"), profile.TargetFPS);
        EXPECT_EQ(report.at("QualityIndex"), profile.QualityIndex);
        EXPECT_EQ(report.at("EnableFog"), profile.EnableFog);
        EXPECT_EQ(report.at("EnableParticles"), profile.EnableParticles);
        EXPECT_EQ(report.at("EnableArrowBulbs"), profile.EnableArrowBulbs);
        EXPECT_EQ(report.at("EnableVibration"), profile.EnableVibration);
    }
}

TEST_F(DeviceCommandTest, TheRunWideDeviceOptionsStandInForThisMachine) {
    // Both options stand before the command name, and the command gets none of its own. 1025 MB is
    // one above the limit of profile 0, so the index shows that the value was used.
    const Outcome run = Run("--device-memory 1025 --device-cpus 3 device");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto report = nlohmann::json::parse(run.output);
    EXPECT_EQ(report.at("memoryMB"), 1025);
    EXPECT_EQ(report.at("cpus"), 3);
    EXPECT_EQ(report.at("index"), 1);
}

TEST_F(DeviceCommandTest, ValuesThatAreNotPositiveWholeNumbersAreRefusedByName) {
    // Covers a fraction, letters, zero, a negative number and exponent notation, the last through
    // a run-wide option.
    for (const std::string arguments : {"device --memory 3.5", "device --memory abc", "device --cpus 0",
                                        "device --cpus -2", "--device-memory 1e3 device"}) {
        const Outcome run = Run(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments;
        EXPECT_NE(run.output.find("whole number"), std::string::npos) << arguments << ": " << run.output;
        // No brace in the output means that no JSON report was printed beside the message.
        EXPECT_EQ(run.output.find('{'), std::string::npos) << arguments;
    }
}

} // namespace
