/*
 * Simulates an ad network on timers: requests go to the host as traffic lines, and their outcomes
 * arrive later through callbacks scheduled on it. A full-screen ad passes from a filled load into
 * a per-unit stock, from there into the single showing slot, and out again on closing, with the
 * application pause held meanwhile. Banners live in their own map and earn once per load, as soon
 * as they are both loaded and visible. One mutex guards the shared state; listeners are copied or
 * moved out under it and called after it is released, so they may call back into the class.
 */
#include "sdk/AdNetworkSdk.h"

#include "engine/Engine.h"
#include "sdk/StandInHost.h"

#include <cmath>
#include <functional>

namespace sdk {
namespace {

// ShowFullScreen holds the pause under this name, and both Close and the destructor release it
// under the same one.
constexpr const char* pauseHolder = "ad";

// Listener members are optional, and calling an empty std::function would throw
// std::bad_function_call.
void Raise(const std::function<void()>& callback) {
    if (callback) {
        callback();
    }
}

} // namespace

ConfigKey AdNetworkSdk::ConfigSection(const std::string& name, bool withMicros) {
    std::vector<ConfigKey> keys = {
        {"initSeconds", ConfigRule::Number(0, 3600), 1.0, "initialisation latency"},
        {"loadSeconds", ConfigRule::Number(0, 3600), 1.0, "latency of each load"},
        {"fill", ConfigRule::Number(0, 1), 1.0, "probability that a load fills"},
        {"failLoads", ConfigRule::Integer(0, 1000000), 0, "the first N loads fail"},
        {"revenue", ConfigRule::Number(0, 1000), 0.002, "revenue per impression"},
        {"rewardedSeconds", ConfigRule::Number(0, 600), 15.0, "length of a rewarded video"},
        {"closableSeconds", ConfigRule::Number(0, 600), 3.0,
         "an interstitial or app-open ad can be closed after this long"},
    };
    if (withMicros) {
        // The lower bound of -1 is a marker, not an amount: Revenue then derives the micros from
        // the plain revenue setting, while 0 is a real amount of nothing.
        keys.push_back({"revenueMicros", ConfigRule::Integer(-1, 1000000000), -1,
                        "revenue per impression in micros of the currency (-1: from revenue)"});
        keys.push_back({"currency", ConfigRule::Text(), "USD", "currency of the revenue"});
    }
    return {name, ConfigRule::Object(std::move(keys)), nlohmann::json::object(),
            "the " + name + " ad network: latencies, fill, scripted failures, revenue"};
}

// The seed is mixed with the name's hash so that networks sharing one host seed draw different
// fill sequences. The initialiser of rng reads name and host, so both must stay declared before
// rng in the class.
AdNetworkSdk::AdNetworkSdk(engine::Engine& engine, std::string networkName)
    : engine::EngineModule(engine), name(std::move(networkName)), host(engine.Module<StandInHost>()),
      rng(host.Seed() ^ std::hash<std::string>{}(name)) {}

// An ad still on screen has not reached Close, so its hold on the application pause has to be
// given back here.
AdNetworkSdk::~AdNetworkSdk() {
    std::lock_guard lock(mutex);
    if (showing) {
        engine.ReleaseApplicationPause(pauseHolder);
    }
}

double AdNetworkSdk::Setting(const char* key) const {
    return host.Config().Value(name + "." + key).get<double>();
}

TrafficLog::Fields AdNetworkSdk::AdFields(const std::string& format, const std::string& adUnit,
                                          const TrafficLog::Fields& more) {
    TrafficLog::Fields fields = {{"format", format}, {"adUnit", adUnit}};
    // The default argument is null rather than an object, which means nothing to add. A key in
    // more that is also called format or adUnit replaces the value set above.
    if (more.is_object()) {
        for (const auto& [key, value] : more.items()) {
            fields[key] = value;
        }
    }
    return fields;
}

std::string AdNetworkSdk::Key(const std::string& format, const std::string& adUnit) const {
    return format + "/" + adUnit;
}

void AdNetworkSdk::SetOption(const std::string& option, const TrafficLog::Fields& value) {
    host.Call(name, "setOption", {{"name", option}, {"value", value}});
    std::lock_guard lock(mutex);
    options[option] = value;
}

// An option that was never set yields a default-constructed value instead of an error.
TrafficLog::Fields AdNetworkSdk::Option(const std::string& option) const {
    std::lock_guard lock(mutex);
    const auto it = options.find(option);
    return it == options.end() ? TrafficLog::Fields() : it->second;
}

void AdNetworkSdk::Initialize(const std::vector<std::string>& adUnits, std::function<void()> done) {
    host.Call(name, "initialize", {{"adUnits", adUnits}});
    host.Schedule(Setting("initSeconds"), name, [this, done = std::move(done)] {
        {
            std::lock_guard lock(mutex);
            // The flag is set before done runs, so a load started from that callback already
            // counts as initialised.
            initialized = true;
        }
        host.Event(name, "initialized");
        Raise(done);
    });
}

bool AdNetworkSdk::IsInitialized() const {
    std::lock_guard lock(mutex);
    return initialized;
}

// Decides one load for full-screen ads and banners alike, which therefore share a single failure
// count. The check runs when a load's latency ends, not when it is requested. It takes the mutex
// itself, so callers must not hold it.
bool AdNetworkSdk::DrawFill() {
    std::lock_guard lock(mutex);
    const int failLoads = host.Config().Value(name + ".failLoads").get<int>();
    // Short-circuiting leaves the counter alone before initialisation, so such loads don't use up
    // scripted failures. With failLoads 2, the counter reads 0 and 1 for two failures, then 2 < 2
    // is false and the random draw decides.
    if (!initialized || loadsSoFar++ < failLoads) {
        return false;
    }
    // The draw lies in [0, 1), so a fill of 1 succeeds every time and a fill of 0 never does.
    return std::uniform_real_distribution<double>(0.0, 1.0)(rng) < Setting("fill");
}

void AdNetworkSdk::Load(const std::string& format, const std::string& adUnit,
                        const TrafficLog::Fields& extras, LoadDone done) {
    host.Call(
        name, "load",
        AdFields(format, adUnit, {{"extras", extras.is_null() ? TrafficLog::Fields::object() : extras}}));
    host.Schedule(Setting("loadSeconds"), name, [this, format, adUnit, done = std::move(done)] {
        const bool filled = DrawFill();
        if (filled) {
            std::lock_guard lock(mutex);
            // Stock is counted per ad unit without the format, so two filled loads of one unit
            // allow two shows.
            ++readyAds[adUnit];
        }
        const std::string error = filled ? "" : "No fill";
        host.Event(name, filled ? "loaded" : "loadFailed",
                   filled ? AdFields(format, adUnit) : AdFields(format, adUnit, {{"error", error}}));
        if (done) {
            done(filled, error);
        }
    });
}

bool AdNetworkSdk::IsReady(const std::string& adUnit) const {
    std::lock_guard lock(mutex);
    const auto it = readyAds.find(adUnit);
    return it != readyAds.end() && it->second > 0;
}

// Drops the whole waiting stock of the unit, but does not cancel a load in progress, which can
// still add an ad when it completes.
void AdNetworkSdk::Destroy(const std::string& format, const std::string& adUnit) {
    host.Call(name, "destroy", AdFields(format, adUnit));
    std::lock_guard lock(mutex);
    readyAds.erase(adUnit);
}

AdRevenue AdNetworkSdk::Revenue(const std::string& format, const std::string& adUnit,
                                const std::string& placement) const {
    AdRevenue paid{name, adUnit, format, Setting("revenue"), 0, "USD", placement};
    const std::string micros = name + ".revenueMicros";
    // Setting either key switches to micros as the leading amount, and revenue is recomputed from
    // it so the two agree. For example, revenueMicros 3500 gives revenue 0.0035, whereas -1 with
    // revenue 0.002 gives 2000 micros.
    if (host.Config().IsSet(micros) || host.Config().IsSet(name + ".currency")) {
        const long long given = host.Config().Value(micros).get<long long>();
        paid.revenueMicros = given >= 0 ? given : std::llround(paid.revenue * 1e6);
        paid.revenue = static_cast<double>(paid.revenueMicros) / 1e6;
        paid.currency = host.Config().Value(name + ".currency").get<std::string>();
    } else {
        paid.revenueMicros = std::llround(paid.revenue * 1e6);
    }
    return paid;
}

void AdNetworkSdk::RaiseRevenue(const AdRevenue& revenue, const std::function<void(const AdRevenue&)>& paid) {
    host.Event(name, "revenuePaid",
               AdFields(revenue.format, revenue.adUnit,
                        {{"revenue", revenue.revenue},
                         {"revenueMicros", revenue.revenueMicros},
                         {"currency", revenue.currency},
                         {"placement", revenue.placement}}));
    if (paid) {
        paid(revenue);
    }
}

void AdNetworkSdk::ShowFullScreen(const std::string& format, const std::string& adUnit,
                                  const std::string& placement, FullScreenListener listener) {
    host.Call(name, "show", AdFields(format, adUnit, {{"placement", placement}}));
    std::uint64_t sequence = 0;
    {
        std::lock_guard lock(mutex);
        auto ready = readyAds.find(adUnit);
        // Only one full-screen ad can show at a time, whatever its unit. A refused show leaves the
        // stock untouched and calls no listener; the traffic event is its only trace.
        if (showing || ready == readyAds.end() || ready->second == 0) {
            host.Event(name, "showFailed",
                       AdFields(format, adUnit, {{"error", showing ? "Another ad shows" : "Not ready"}}));
            return;
        }
        --ready->second;
        const double now = host.Now();
        const bool rewarded = format == "Rewarded";
        // A rewarded ad shown at 100 with rewardedSeconds 15 becomes closable at 115; any other
        // format with closableSeconds 3 does so at 103.
        showing = ShowingAd{format,
                            adUnit,
                            now,
                            now + (rewarded ? Setting("rewardedSeconds") : Setting("closableSeconds")),
                            now + Setting("rewardedSeconds"),
                            rewarded};
        showingListener = std::move(listener);
        // Numbers this show so that its countdown can tell it from a later one.
        sequence = ++showSequence;
    }
    engine.HoldApplicationPause(pauseHolder);
    const AdRevenue revenue = Revenue(format, adUnit, placement);
    // Even with no delay the events go through the host's schedule, so the listener is not called
    // from inside ShowFullScreen. The revenue was computed beforehand and reflects the settings at
    // the time of the show.
    host.Schedule(0.0, name, [this, format, adUnit, revenue] {
        FullScreenListener events;
        {
            std::lock_guard lock(mutex);
            events = showingListener;
        }
        host.Event(name, "displayed", AdFields(format, adUnit));
        Raise(events.displayed);
        host.Event(name, "impression", AdFields(format, adUnit));
        Raise(events.impression);
        RaiseRevenue(revenue, events.revenuePaid);
    });
    const double watchFor = format == "Rewarded" ? Setting("rewardedSeconds") : Setting("closableSeconds");
    host.Schedule(watchFor, name, [this, sequence] {
        bool rewardDue = false;
        bool automatic = false;
        std::string adUnit;
        {
            std::lock_guard lock(mutex);
            // The ad may have been closed before its countdown ended, and another may have started
            // since. If show 1 closes early and show 2 is up, 2 differs from 1, so the old timer
            // neither rewards nor closes the new ad.
            if (!showing || showSequence != sequence) {
                return;
            }
            rewardDue = showing->rewarded;
            adUnit = showing->adUnit;
            automatic = viewer == AdViewer::Automatic;
        }
        if (rewardDue) {
            FullScreenListener events;
            {
                std::lock_guard lock(mutex);
                events = showingListener;
            }
            host.Event(name, "rewardEarned",
                       AdFields("Rewarded", adUnit, {{"label", "coins"}, {"amount", 1}}));
            Raise(events.rewardEarned);
        }
        // With a person as viewer the ad stays up after its countdown until CloseFullScreen is
        // called.
        if (automatic) {
            Close(false);
        }
    });
}

// True means that closing has been scheduled, so Showing can still return the ad for a moment. An
// interstitial closable at 103 is refused at 102 and accepted at 103. Closing a rewarded video
// early forfeits the reward because its countdown later finds the slot empty or taken by another
// show.
bool AdNetworkSdk::CloseFullScreen() {
    std::lock_guard lock(mutex);
    if (!showing || host.Now() < showing->closableAt) {
        // A rewarded video may always be closed; it then earns nothing.
        if (!showing || !showing->rewarded) {
            return false;
        }
    }
    host.Schedule(0.0, name, [this] { Close(true); });
    return true;
}

void AdNetworkSdk::Close(bool /*byViewer*/) {
    FullScreenListener events;
    ShowingAd closed;
    {
        std::lock_guard lock(mutex);
        // Both the countdown and the viewer can ask for a close; whichever comes second finds
        // nothing showing, so the pause is released and the hidden event raised once.
        if (!showing) {
            return;
        }
        closed = *showing;
        events = std::move(showingListener);
        showingListener = {};
        // The slot is emptied before the hidden callback runs, which lets that callback show the
        // next ad straight away.
        showing.reset();
    }
    engine.ReleaseApplicationPause(pauseHolder);
    host.Event(name, "hidden", AdFields(closed.format, closed.adUnit));
    Raise(events.hidden);
}

std::optional<ShowingAd> AdNetworkSdk::Showing() const {
    std::lock_guard lock(mutex);
    return showing;
}

void AdNetworkSdk::SetViewer(AdViewer newViewer) {
    std::lock_guard lock(mutex);
    viewer = newViewer;
}

void AdNetworkSdk::CreateBanner(const std::string& format, const std::string& adUnit,
                                const std::string& position, const TrafficLog::Fields& extras,
                                BannerListener listener, BannerLook look) {
    std::uint64_t generation = 0;
    {
        std::lock_guard lock(mutex);
        Banner& banner = banners[Key(format, adUnit)];
        // Creating a banner under an existing key starts it afresh, hidden and unloaded, so
        // ShowBanner has to be called again.
        banner = Banner{};
        banner.position = position;
        banner.listener = std::move(listener);
        banner.collapsible = extras.is_object() && extras.contains("collapsible");
        banner.look = look;
        banner.look = look;
        // The new number outdates any load still running for an earlier banner of this key.
        banner.generation = generation = ++bannerGeneration;
    }
    host.Call(name, "load",
              AdFields(format, adUnit,
                       {{"position", position},
                        {"extras", extras.is_null() ? TrafficLog::Fields::object() : extras}}));
    LoadBanner(format, adUnit, generation);
}

void AdNetworkSdk::LoadBanner(const std::string& format, const std::string& adUnit,
                              std::uint64_t generation) {
    host.Schedule(Setting("loadSeconds"), name, [this, format, adUnit, generation] {
        // Drawn before the lock below, since DrawFill locks the same non-recursive mutex. A load
        // that turns out to be outdated has therefore still used up its draw or scripted failure.
        const bool filled = DrawFill();
        BannerListener events;
        {
            std::lock_guard lock(mutex);
            const auto it = banners.find(Key(format, adUnit));
            if (it == banners.end() || it->second.generation != generation) {
                return; // destroyed or replaced meanwhile
            }
            it->second.loaded = filled;
            // Each completed load may pay once more.
            it->second.paidSinceLoad = false;
            events = it->second.listener;
        }
        if (filled) {
            host.Event(name, "loaded", AdFields(format, adUnit));
            Raise(events.loaded);
            PayBannerIfDue(format, adUnit);
        } else {
            host.Event(name, "loadFailed", AdFields(format, adUnit, {{"error", "No fill"}}));
            if (events.loadFailed) {
                events.loadFailed("No fill");
            }
        }
    });
}

// Called both when a load fills and when a banner is shown, because either can happen last; the
// call that finds both conditions met pays.
void AdNetworkSdk::PayBannerIfDue(const std::string& format, const std::string& adUnit) {
    std::function<void(const AdRevenue&)> paid;
    {
        std::lock_guard lock(mutex);
        const auto it = banners.find(Key(format, adUnit));
        if (it == banners.end() || !it->second.loaded || !it->second.visible || it->second.paidSinceLoad) {
            return;
        }
        // Marked under the lock before the listener is called, so the other path cannot pay for
        // the same load. Hiding and showing again without a new load pays nothing.
        it->second.paidSinceLoad = true;
        paid = it->second.listener.revenuePaid;
    }
    host.Event(name, "displayed", AdFields(format, adUnit));
    RaiseRevenue(Revenue(format, adUnit, ""), paid);
}

void AdNetworkSdk::ShowBanner(const std::string& format, const std::string& adUnit) {
    host.Call(name, "show", AdFields(format, adUnit));
    {
        std::lock_guard lock(mutex);
        const auto it = banners.find(Key(format, adUnit));
        if (it == banners.end() || it->second.visible) {
            return;
        }
        it->second.visible = true;
    }
    host.Schedule(0.0, name, [this, format, adUnit] { PayBannerIfDue(format, adUnit); });
}

void AdNetworkSdk::HideBanner(const std::string& format, const std::string& adUnit) {
    host.Call(name, "hide", AdFields(format, adUnit));
    std::lock_guard lock(mutex);
    if (const auto it = banners.find(Key(format, adUnit)); it != banners.end()) {
        // The loaded and paid flags survive hiding, so the banner can reappear without another
        // load.
        it->second.visible = false;
    }
}

void AdNetworkSdk::DestroyBanner(const std::string& format, const std::string& adUnit) {
    host.Call(name, "destroy", AdFields(format, adUnit));
    std::lock_guard lock(mutex);
    // A load still running finds no entry when it completes and ends without raising events.
    banners.erase(Key(format, adUnit));
}

std::vector<ShownBanner> AdNetworkSdk::ShownBanners() const {
    std::vector<ShownBanner> shown;
    std::lock_guard lock(mutex);
    for (const auto& [key, banner] : banners) {
        if (banner.visible && banner.loaded) {
            // Undoes Key by splitting at the first slash, so an ad unit may contain slashes but a
            // format must not: "Banner/a/b" gives "Banner" and "a/b".
            const auto slash = key.find('/');
            shown.push_back({key.substr(0, slash), key.substr(slash + 1), banner.position, banner.collapsible,
                             banner.look});
        }
    }
    return shown;
}

} // namespace sdk
