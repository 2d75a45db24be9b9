#pragma once
// Stand-in for the store's in-app review library (its review manager).
//
// Contract
//   Implemented (each call and event is a "review" traffic line):
//     RequestReviewFlow(done)   call "requestReviewFlow"; `requestSeconds` later event
//                               "requestCompleted" with the request's token, or "requestFailed"
//                               with an error code, as the config's `request` says; `done` runs
//                               on the stand-in thread with the request or nothing.
//     LaunchReviewFlow(request, done)
//                               call "launchReviewFlow"; `launchSeconds` later, with `launch`
//                               "ok" and a request not used before, the store's dialog shows
//                               (event "dialogShown"), holding the engine's application pause as
//                               "review" until it closes (event "dialogClosed" with the answer),
//                               then event "launchCompleted" and done(true). With `launch`
//                               "error", or a request already launched or never given, event
//                               "launchFailed" and done(false). A request serves one launch.
//     Showing(), ChooseStars(n), CloseDialog(submitted)
//                               the dialog as the window draws it and the person's answers: the
//                               stars tapped, then "Submit" or "Not now". As with the real
//                               library, the game never learns what was answered.
//   The viewer: headless (and in the window without a person) the stand-in plays the user, who
//   looks at the dialog for `dialogSeconds` and answers "Not now"; in the window the person
//   answers it.
//   Callbacks run on the stand-in thread; they must only hand work to the main thread.
//   Not implemented: the store's own rules for declining to show the dialog (quotas).

#include "engine/EngineModule.h"
#include "sdk/AdNetworkSdk.h"
#include "sdk/ConfigRule.h"

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <set>

namespace sdk {

class StandInHost;

// A prepared review request; it serves one launch.
struct ReviewInfo {
    std::uint64_t token = 0;
};

// The store's review dialog on screen.
struct ShownReview {
    int stars = 0; // tapped so far, 0 to maxStars
};

class ReviewManager : public engine::EngineModule {
public:
    static constexpr int maxStars = 5;
    static constexpr const char* pauseHolder = "review";

    explicit ReviewManager(engine::Engine& engine);
    ~ReviewManager() override;

    void RequestReviewFlow(std::function<void(std::optional<ReviewInfo>)> done);
    void LaunchReviewFlow(const ReviewInfo& request, std::function<void(bool launched)> done);

    [[nodiscard]] std::optional<ShownReview> Showing() const;
    // The person taps a star (1 to maxStars) of the shown dialog.
    void ChooseStars(int stars);
    // The person presses "Submit" (true) or "Not now" (false); ignored without a dialog.
    void CloseDialog(bool submitted);

    // Who answers the dialog; the window attaches a person once it draws it.
    void SetViewer(AdViewer viewer);

    [[nodiscard]] static ConfigKey ConfigSection();

private:
    [[nodiscard]] double Setting(const char* key) const;
    void ShowDialog(std::uint64_t sequence, std::function<void(bool)> done);
    void Close(std::uint64_t sequence, const char* answer);

    StandInHost& host;
    mutable std::mutex mutex;
    std::uint64_t nextToken = 1;
    std::set<std::uint64_t> unusedTokens;
    std::optional<ShownReview> showing;
    std::function<void(bool)> showingDone;
    std::uint64_t dialogSequence = 0;
    AdViewer viewer = AdViewer::Automatic;
};

} // namespace sdk
