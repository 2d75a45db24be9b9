#pragma once
// The store's in-app review flow: a review request is prepared at start-up, the store's review
// dialog is launched on demand (a good rating in the star popup), and when the in-app flow fails
// the game's page in the store opens instead. It lives on an object that survives scene loads;
// the first copy wins and later ones destroy their object.
//
// The review library answers on its own thread; its answers reach the routines here through
// the main-thread dispatcher.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "sdk/ReviewManager.h"

#include <optional>
#include <string>
#include <string_view>

class AppRating : public engine::Component {
public:
    static inline engine::Handle<AppRating> instance;

    // The application's identifier (package name), the `id` of the store page's address.
    std::string applicationIdentifier;
    // The store's app-details page, without its query.
    std::string storePageAddress = "https://play.google.com/store/apps/details";

    // Starts the preparation routine (force off) and keeps its handle.
    void Init();
    // Starts the launch routine.
    void RateAndReview();
    // Prepares a review request; when it fails and `force` is on, opens the store page.
    engine::Routine InitReview(bool force = false);
    // Launches the review dialog with the prepared request (preparing one first if needed);
    // opens the store page when that fails.
    engine::Routine LaunchReview();
    // Opens the store page; refused (logged) when StorePage gives no address.
    void DirectlyOpen();

    [[nodiscard]] bool HasReviewRequest() const { return _playReviewInfo.has_value(); }

    // The store page's address for `identifier`, or nothing when the page is not an https
    // address or the identifier not a package name (two or more dot-separated segments of
    // letters, digits and underscores, each starting with a letter).
    [[nodiscard]] static std::optional<std::string> StorePage(std::string_view pageAddress,
                                                              std::string_view identifier);

protected:
    void Start() override;

private:
    sdk::ReviewManager& ReviewManager();

    sdk::ReviewManager* _reviewManager = nullptr;
    std::optional<sdk::ReviewInfo> _playReviewInfo;
    engine::RoutineHandle preparation;
};
