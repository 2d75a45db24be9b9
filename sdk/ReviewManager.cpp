#include "sdk/ReviewManager.h"

#include "engine/Engine.h"
#include "sdk/StandInHost.h"

#include <algorithm>
#include <string>

namespace sdk {
namespace {

constexpr const char* sdkName = "review";
// What the library reports for a request it cannot make; only "an error" matters to the game.
constexpr int requestErrorCode = -1;

} // namespace

ConfigKey ReviewManager::ConfigSection() {
    return {"review",
            ConfigRule::Object({
                {"request", ConfigRule::OneOf({"ok", "error"}), "ok", "result of every review request"},
                {"launch", ConfigRule::OneOf({"ok", "error"}), "ok", "result of every review launch"},
                {"requestSeconds", ConfigRule::Number(0, 3600), 0.5, "how long a review request takes"},
                {"launchSeconds", ConfigRule::Number(0, 3600), 0.5,
                 "how long a launch takes before the dialog shows (or the launch fails)"},
                {"dialogSeconds", ConfigRule::Number(0, 3600), 2.0,
                 "how long the automatic viewer looks at the dialog before it answers \"Not now\""},
            }),
            nlohmann::json::object(), "the store's in-app review library"};
}

ReviewManager::ReviewManager(engine::Engine& engine)
    : engine::EngineModule(engine), host(engine.Module<StandInHost>()) {}

// A dialog still open here holds the engine's pause, so the pause is given back; its launch
// callback is dropped without being run.
ReviewManager::~ReviewManager() {
    std::lock_guard lock(mutex);
    if (showing) {
        engine.ReleaseApplicationPause(pauseHolder);
    }
}

// Takes the key without its section: "dialogSeconds" is read as "review.dialogSeconds". A key
// missing from ConfigSection makes Value throw.
double ReviewManager::Setting(const char* key) const {
    return host.Config().Value(std::string("review.") + key).get<double>();
}

void ReviewManager::RequestReviewFlow(std::function<void(std::optional<ReviewInfo>)> done) {
    host.Call(sdkName, "requestReviewFlow");
    const bool succeeds = host.Config().Value("review.request").get<std::string>() == "ok";
    host.Schedule(Setting("requestSeconds"), sdkName, [this, succeeds, done = std::move(done)] {
        std::optional<ReviewInfo> request;
        if (succeeds) {
            std::lock_guard lock(mutex);
            // Tokens count up from 1, so a default ReviewInfo, with token 0, never matches a
            // prepared request.
            request = ReviewInfo{nextToken++};
            unusedTokens.insert(request->token);
        }
        if (request) {
            host.Event(sdkName, "requestCompleted", {{"token", request->token}});
        } else {
            host.Event(sdkName, "requestFailed", {{"errorCode", requestErrorCode}});
        }
        if (done) {
            done(request);
        }
    });
}

// Only the token is copied into the delayed action, as the caller's request may be gone by the
// time it runs.
void ReviewManager::LaunchReviewFlow(const ReviewInfo& request, std::function<void(bool)> done) {
    host.Call(sdkName, "launchReviewFlow", {{"token", request.token}});
    const bool succeeds = host.Config().Value("review.launch").get<std::string>() == "ok";
    host.Schedule(Setting("launchSeconds"), sdkName,
                  [this, succeeds, token = request.token, done = std::move(done)] {
                      std::uint64_t sequence = 0;
                      bool shows = false;
                      {
                          std::lock_guard lock(mutex);
                          // The token is spent whatever the outcome: erase runs before the other
                          // conditions are looked at, so a launch that fails by config or because
                          // a dialog is already up still uses the request. A second launch with it
                          // erases 0 entries and fails.
                          const bool unused = unusedTokens.erase(token) == 1;
                          shows = succeeds && unused && !showing;
                          if (shows) {
                              // Numbers this dialog so that a delayed Close can tell it from a
                              // later one.
                              sequence = ++dialogSequence;
                          }
                      }
                      if (!shows) {
                          host.Event(sdkName, "launchFailed", {{"token", token}});
                          if (done) {
                              done(false);
                          }
                          return;
                      }
                      ShowDialog(sequence, done);
                  });
}

void ReviewManager::ShowDialog(std::uint64_t sequence, std::function<void(bool)> done) {
    bool automatic = false;
    {
        std::lock_guard lock(mutex);
        showing = ShownReview{};
        showingDone = std::move(done);
        // The viewer is read once per dialog; a later SetViewer does not cancel an automatic
        // answer already scheduled.
        automatic = viewer == AdViewer::Automatic;
    }
    engine.HoldApplicationPause(pauseHolder);
    host.Event(sdkName, "dialogShown");
    if (automatic) {
        host.Schedule(Setting("dialogSeconds"), sdkName, [this, sequence] { Close(sequence, "notNow"); });
    }
}

// The first answer wins. If dialog 1 is closed by a person after 1.2 seconds, the automatic answer
// at 2.0 finds nothing showing, or finds dialog 2 with another sequence, and returns.
void ReviewManager::Close(std::uint64_t sequence, const char* answer) {
    std::function<void(bool)> done;
    int stars = 0;
    {
        std::lock_guard lock(mutex);
        if (!showing || dialogSequence != sequence) {
            return;
        }
        stars = showing->stars;
        showing.reset();
        // The callback is moved out under the lock and called after it; the explicit reset is
        // needed because a moved-from std::function may still hold something.
        done = std::move(showingDone);
        showingDone = {};
    }
    engine.ReleaseApplicationPause(pauseHolder);
    host.Event(sdkName, "dialogClosed", {{"answer", answer}, {"stars", stars}});
    host.Event(sdkName, "launchCompleted");
    if (done) {
        done(true);
    }
}

std::optional<ShownReview> ReviewManager::Showing() const {
    std::lock_guard lock(mutex);
    return showing;
}

void ReviewManager::ChooseStars(int stars) {
    std::lock_guard lock(mutex);
    if (showing) {
        // Out-of-range input is pulled to the nearest end: 7 becomes 5 and -1 becomes 0.
        showing->stars = std::clamp(stars, 0, maxStars);
    }
}

void ReviewManager::CloseDialog(bool submitted) {
    std::uint64_t sequence = 0;
    {
        std::lock_guard lock(mutex);
        if (!showing) {
            return;
        }
        sequence = dialogSequence;
    }
    host.Call(sdkName, submitted ? "submit" : "notNow");
    host.Schedule(0.0, sdkName,
                  [this, sequence, submitted] { Close(sequence, submitted ? "submit" : "notNow"); });
}

void ReviewManager::SetViewer(AdViewer newViewer) {
    std::lock_guard lock(mutex);
    viewer = newViewer;
}

} // namespace sdk
