#pragma once
// Stand-in for an ad network's SDK; MediationSdk and SecondarySdk are the two networks of the
// game, each with its own config section ("mediation", "secondary") and traffic name.
//
// Contract
//   Implemented (every call and event is a traffic line of the network, with "format" and
//   "adUnit" where an ad is concerned):
//     Initialize(adUnits, done)   call "initialize"; `initSeconds` later event "initialized" and
//                                 `done` on the stand-in thread.
//     Load(format, adUnit, extras, done)
//                                 call "load" with the request extras; `loadSeconds` later the ad
//                                 fills (event "loaded") or not (event "loadFailed" with an error
//                                 text): the first `failLoads` loads fail, then each fills with
//                                 probability `fill` (drawn from the run's seed). `done` runs on
//                                 the stand-in thread. A load before initialisation fails.
//     SetOption(name, value)      call "setOption" {name, value}: the SDK's set-up switches
//                                 (SDK key, consent, age restriction, test devices, ...); Option()
//                                 reads one back.
//     IsReady(adUnit)             a loaded full-screen ad of that unit waits to be shown.
//     ShowFullScreen(format, adUnit, placement, listener)
//                                 call "show"; without a ready ad event "showFailed". Otherwise
//                                 the ad covers the screen: events "displayed", "impression",
//                                 "revenuePaid" (`revenue` per impression), the engine's
//                                 application pause held as "ad" until it closes. A rewarded
//                                 video earns ("rewardEarned") when its countdown of
//                                 `rewardedSeconds` ends; interstitials and app-open ads may be
//                                 closed after `closableSeconds`. Closing raises "hidden".
//     CloseFullScreen()           the viewer's close button: refused while not closable; a
//                                 rewarded video closed before its end earns nothing.
//     ShowBanner / HideBanner / DestroyBanner (format "Banner" or "MREC"): a banner view; it loads
//                                 like a full-screen ad and pays "revenuePaid" when first shown
//                                 after each load.
//   The viewer: headless the stand-in plays the user, who watches every rewarded video to its
//   end and closes other ads as soon as they allow; in the window the person closes them
//   (Showing() tells what to draw), or the same automatic viewer when none is attached.
//   Listeners run on the stand-in thread; they must only hand work to the main thread.
//   Not implemented: native ads, ad refresh timers of banners.

#include "engine/EngineModule.h"
#include "sdk/ConfigRule.h"
#include "sdk/TrafficLog.h"

#include <array>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace sdk {

class StandInHost;

// What the network pays for one impression, as its revenue event carries it.
struct AdRevenue {
    std::string network;
    std::string adUnit;
    std::string format = "Banner";
    double revenue = 0.0; // in `currency`
    long long revenueMicros = 0;
    std::string currency = "USD";
    std::string placement;
};

// Events of one full-screen show, raised on the stand-in thread.
struct FullScreenListener {
    std::function<void()> displayed;
    std::function<void(const AdRevenue&)> revenuePaid;
    std::function<void()> impression;
    std::function<void()> rewardEarned;
    std::function<void()> hidden;
};

// Events of one banner view, raised on the stand-in thread.
struct BannerListener {
    std::function<void()> loaded;
    std::function<void(const std::string& error)> loadFailed;
    std::function<void(const AdRevenue&)> revenuePaid;
};

// The full-screen ad on screen, for whoever draws it.
struct ShowingAd {
    std::string format = "Interstitial";
    std::string adUnit;
    double shownAt = 0.0;
    double closableAt = 0.0; // unscaled clock
    double rewardAt = 0.0;   // rewarded only
    bool rewarded = false;
};

// How a banner view is drawn: its background colour and width (0: the SDK's own width).
struct BannerLook {
    std::array<float, 4> background{0.0f, 0.0f, 0.0f, 1.0f};
    float width = 0.0f;
};

// A banner view on screen, for whoever draws it.
struct ShownBanner {
    std::string format = "Banner";
    std::string adUnit;
    std::string position;
    bool collapsible = false;
    BannerLook look;
};

enum class AdViewer { Automatic, Person };

class AdNetworkSdk : public engine::EngineModule {
public:
    using LoadDone = std::function<void(bool filled, const std::string& error)>;

    AdNetworkSdk(engine::Engine& engine, std::string name);
    ~AdNetworkSdk() override;

    void SetOption(const std::string& option, const TrafficLog::Fields& value);
    [[nodiscard]] TrafficLog::Fields Option(const std::string& option) const;

    void Initialize(const std::vector<std::string>& adUnits, std::function<void()> done);
    [[nodiscard]] bool IsInitialized() const;

    void Load(const std::string& format, const std::string& adUnit, const TrafficLog::Fields& extras,
              LoadDone done);
    [[nodiscard]] bool IsReady(const std::string& adUnit) const;
    void Destroy(const std::string& format, const std::string& adUnit);

    void ShowFullScreen(const std::string& format, const std::string& adUnit, const std::string& placement,
                        FullScreenListener listener);
    // Whether the ad closed (false while its close button is not there yet, or when none shows).
    bool CloseFullScreen();
    [[nodiscard]] std::optional<ShowingAd> Showing() const;

    void CreateBanner(const std::string& format, const std::string& adUnit, const std::string& position,
                      const TrafficLog::Fields& extras, BannerListener listener, BannerLook look = {});
    void ShowBanner(const std::string& format, const std::string& adUnit);
    void HideBanner(const std::string& format, const std::string& adUnit);
    void DestroyBanner(const std::string& format, const std::string& adUnit);
    [[nodiscard]] std::vector<ShownBanner> ShownBanners() const;

    // Who closes full-screen ads; the window attaches a person once it draws them.
    void SetViewer(AdViewer viewer);

    // Sets a call's or event's traffic fields: format, adUnit, then `more`.
    [[nodiscard]] static TrafficLog::Fields AdFields(const std::string& format, const std::string& adUnit,
                                                     const TrafficLog::Fields& more = {});
    [[nodiscard]] static ConfigKey ConfigSection(const std::string& name, bool withMicros);

private:
    struct Banner {
        std::string position;
        BannerListener listener;
        bool loaded = false;
        bool visible = false;
        bool paidSinceLoad = false;
        bool collapsible = false;
        BannerLook look;
        std::uint64_t generation = 0;
    };

    [[nodiscard]] double Setting(const char* key) const;
    // On the stand-in thread: whether the next load fills (and advances the failure script).
    [[nodiscard]] bool DrawFill();
    [[nodiscard]] AdRevenue Revenue(const std::string& format, const std::string& adUnit,
                                    const std::string& placement) const;
    void RaiseRevenue(const AdRevenue& revenue, const std::function<void(const AdRevenue&)>& paid);
    void Close(bool earlyCloseAllowed);
    void LoadBanner(const std::string& format, const std::string& adUnit, std::uint64_t generation);
    void PayBannerIfDue(const std::string& format, const std::string& adUnit);
    [[nodiscard]] std::string Key(const std::string& format, const std::string& adUnit) const;

    std::string name;
    StandInHost& host;
    mutable std::mutex mutex;
    bool initialized = false;
    int loadsSoFar = 0;
    std::mt19937_64 rng;
    std::map<std::string, int> readyAds; // ad unit -> loaded full-screen ads waiting
    std::map<std::string, Banner> banners;
    std::map<std::string, TrafficLog::Fields> options;
    std::optional<ShowingAd> showing;
    FullScreenListener showingListener;
    std::uint64_t showSequence = 0;
    std::uint64_t bannerGeneration = 0;
    AdViewer viewer = AdViewer::Automatic;
};

} // namespace sdk
