/*
 * Asks for a store review through the review library and falls back to the store page. Start
 * prepares a ReviewInfo early, and RateAndReview launches with it or first requests one with
 * `force` set. Each library answer passes through ThreadDispatcher into a shared Pending, which
 * the waiting coroutine polls once per frame, so the dispatcher must be running for either
 * coroutine to go on. DirectlyOpen is the way out when a forced request or a launch fails.
 */
#include "monetization/services/AppRating.h"

#include "engine/Engine.h"
#include "engine/FirstCopyWins.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "monetization/ads/ThreadDispatcher.h"
#include "sdk/UrlOpener.h"

#include <cctype>
#include <memory>

namespace {

// An answer of the review library, filled on the main thread.
template <class T> struct Pending {
    // Kept apart from `value` because an empty or false value is also an answer. Writer and reader
    // both run on the main thread, so a plain bool is enough.
    bool done = false;
    T value{};
};

bool IsPackageSegment(std::string_view segment) {
    if (segment.empty() || std::isalpha(static_cast<unsigned char>(segment.front())) == 0) {
        return false;
    }
    for (const char c : segment) {
        if (std::isalnum(static_cast<unsigned char>(c)) == 0 && c != '_') {
            return false;
        }
    }
    return true;
}

// Needs at least two valid segments between dots: "com.game" passes, "game" fails the count, and
// "com..game" and "com." fail on an empty segment.
bool IsPackageName(std::string_view identifier) {
    int segments = 0;
    while (true) {
        const size_t dot = identifier.find('.');
        if (!IsPackageSegment(identifier.substr(0, dot))) {
            return false;
        }
        ++segments;
        if (dot == std::string_view::npos) {
            return segments >= 2;
        }
        identifier.remove_prefix(dot + 1);
    }
}

} // namespace

void AppRating::Start() {
    if (!engine::KeepFirstCopy(*this, instance)) {
        return; // this copy's object goes; the live one has prepared its request
    }
    Init();
}

void AppRating::Init() {
    // The handle is kept so that LaunchReview can stop this preparation before it starts a forced
    // one.
    preparation = StartCoroutine(InitReview(false));
}

void AppRating::RateAndReview() {
    StartCoroutine(LaunchReview());
}

sdk::ReviewManager& AppRating::ReviewManager() {
    if (!_reviewManager) {
        _reviewManager = &GetEngine().Module<sdk::ReviewManager>();
    }
    return *_reviewManager;
}

engine::Routine AppRating::InitReview(bool force) {
    // Ownership is shared because this coroutine can be stopped while the library still holds the
    // callback. A late answer then lands in a Pending that nobody polls, not in freed memory.
    auto answer = std::make_shared<Pending<std::optional<sdk::ReviewInfo>>>();
    ReviewManager().RequestReviewFlow([answer](std::optional<sdk::ReviewInfo> request) {
        ThreadDispatcher::Enqueue([answer, request] {
            answer->value = request;
            answer->done = true;
        });
    });
    while (!answer->done) {
        co_await engine::NextFrame();
    }
    if (answer->value) {
        engine::Log::Info("Review Initialized");
        _playReviewInfo = answer->value;
    } else if (force) {
        DirectlyOpen();
    }
}

engine::Routine AppRating::LaunchReview() {
    if (!_playReviewInfo) {
        // The early preparation may still be waiting for its answer. Once stopped, it can no
        // longer overwrite _playReviewInfo after the forced request has set it.
        if (preparation) {
            StopCoroutine(preparation);
        }
        co_await InitReview(true);
        if (!_playReviewInfo) {
            co_return; // the forced preparation has opened the store page
        }
    }
    engine::Log::Info("Launching Review");
    auto answer = std::make_shared<Pending<bool>>();
    ReviewManager().LaunchReviewFlow(*_playReviewInfo, [answer](bool launched) {
        ThreadDispatcher::Enqueue([answer, launched] {
            answer->value = launched;
            answer->done = true;
        });
    });
    while (!answer->done) {
        co_await engine::NextFrame();
    }
    // An info serves one launch, whatever its result, so the next RateAndReview has to request a
    // new one.
    _playReviewInfo.reset();
    if (!answer->value) {
        DirectlyOpen();
    }
}

// The identifier becomes the only query value, so "com.game" ends the address with "?id=com.game"
// and pageAddress must not carry a query of its own. The result is empty when either part fails
// its check.
std::optional<std::string> AppRating::StorePage(std::string_view pageAddress, std::string_view identifier) {
    // A package name holds only letters, digits, '_' and '.', none of which needs encoding in a
    // query value, so the checked identifier goes into the address as it is.
    if (!pageAddress.starts_with("https://") || !IsPackageName(identifier)) {
        return std::nullopt;
    }
    return std::string(pageAddress) + "?id=" + std::string(identifier);
}

void AppRating::DirectlyOpen() {
    const auto address = StorePage(storePageAddress, applicationIdentifier);
    if (!address) {
        engine::Log::Error("store page not opened: \"" + storePageAddress +
                           "\" is not an https address or \"" + applicationIdentifier +
                           "\" is not a package name");
        return;
    }
    GetEngine().Module<sdk::UrlOpener>().Open(*address);
}
