// A builder's wiring check: one error per empty reference, naming class, field and builder.

#include "engine/WiringCheck.h"

#include "engine/Engine.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

TEST(WiringCheckTest, LogsOneErrorPerEmptyReferenceAndNothingForTheWiredOnes) {
    testsupport::TempDir dir;
    engine::Engine engine{{dir.Path(), 1}};
    std::vector<std::string> errors;
    // The sink has to be in place before the check runs, because it collects lines as they are
    // logged. It keeps Error lines only, so a message of another level can't upset the exact
    // comparison at the end.
    const engine::ScopedLogSink sink([&errors](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) {
            errors.emplace_back(line);
        }
    });
    engine::GameObject& wired = engine.CreateGameObject("wired");
    engine::GameObject& gone = engine.CreateGameObject("gone");
    // Taken while the object still exists, so after Destroy and one frame it is a reference that
    // was once set and has gone stale. That is a different case from "canvas", which was never
    // set.
    const engine::Handle<engine::GameObject> stale(&gone);
    engine.Destroy(gone);
    engine.Step(1.0f / 60.0f);

    // Of six entries, "bar" and "pages" are wired. An empty list counts as one error, and so does
    // "holed", although one of its two handles is good, which makes 4.
    const engine::WiringCheck check =
        engine::WiringCheck("Station", "StationBuilder")
            .Field("bar", engine::Handle<engine::GameObject>(&wired))
            .Field("canvas", engine::Handle<engine::GameObject>())
            .Field("icon", stale)
            .Fields("pages", std::vector{engine::Handle<engine::GameObject>(&wired)})
            .Fields("empty", std::vector<engine::Handle<engine::GameObject>>{})
            .Fields("holed", std::vector{engine::Handle<engine::GameObject>(&wired),
                                         engine::Handle<engine::GameObject>()});
    EXPECT_EQ(check.Missing(), 4);
    EXPECT_EQ(errors, (std::vector<std::string>{
                          "wiring: Station.canvas is empty (built by StationBuilder)",
                          "wiring: Station.icon is empty (built by StationBuilder)",
                          "wiring: Station.empty is empty (built by StationBuilder)",
                          "wiring: Station.holed is empty (built by StationBuilder)",
                      }));
}

} // namespace
