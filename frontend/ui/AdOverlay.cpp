/*
 * Turns the state of two ad networks into panels and labels, and sends presses to the close button
 * of a full-screen ad. Collect adds the banners of both networks first and the covering ad after
 * them, so its opaque panel ends up on top. Press looks up the covering ad afresh and computes the
 * close button from the viewport with the same helper that drew it, so both calls need the same
 * viewport. No state is kept here: what shows, and since when, is known to the networks alone.
 */
#include "frontend/ui/AdOverlay.h"

#include "engine/Engine.h"
#include "frontend/ui/OverlayElements.h"
#include "sdk/MediationSdk.h"
#include "sdk/SecondarySdk.h"
#include "sdk/StandInHost.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace frontend {
namespace {

// Sizes of a phone screen 720 pixels high, scaled to the viewport.
constexpr float referenceHeight = 720.0f;
// In units of the 720-high reference screen: at a viewport height of 1080 the scale is 1.5, so a
// strip becomes 480×75 pixels.
constexpr glm::vec2 bannerSize{320.0f, 50.0f};
constexpr glm::vec2 mrecSize{300.0f, 250.0f};
constexpr float closeSize = 56.0f;

// Only the height counts, so a wider window gets more room around the ads, not bigger ones.
float Scale(glm::vec2 viewport) {
    return viewport.y / referenceHeight;
}

// A box of `size` at a position name of either network ("Top", "BottomCenter", "TopLeft", ...).
engine::ui::Rect Place(const std::string& position, glm::vec2 size, glm::vec2 viewport) {
    const bool top = position.starts_with("Top");
    // Compared as a whole name, so "TopCenter" and "BottomCenter" keep their edge and are centred
    // across only.
    const bool centre = position == "Center" || position == "Centered";
    const bool left = position.ends_with("Left");
    const bool right = position.ends_with("Right");
    // A name with neither "Left" nor "Right" at its end is centred across, and below a name with
    // neither "Top" nor a centre falls to the bottom. "BottomCenter" for 320×50 on a 1280×720
    // screen gives x = (1280 - 320) / 2 = 480 and y = 0.
    const float x = left ? 0.0f : right ? viewport.x - size.x : (viewport.x - size.x) * 0.5f;
    const float y = centre ? (viewport.y - size.y) * 0.5f : top ? viewport.y - size.y : 0.0f;
    return {{x, y}, {x + size.x, y + size.y}};
}

// Shared by drawing and hit testing, y up. On 1280×720 the side is 56 and the gap to the corner
// 22.4, so the button spans (1201.6, 641.6) to (1257.6, 697.6).
engine::ui::Rect CloseButton(glm::vec2 viewport) {
    const float size = closeSize * Scale(viewport);
    const glm::vec2 max{viewport.x - size * 0.4f, viewport.y - size * 0.4f};
    return {max - glm::vec2(size), max};
}

// Keeps the ad together with the network showing it, because a close must go to that same network.
// The pointer does not own the module.
struct Covering {
    sdk::AdNetworkSdk* network;
    sdk::ShowingAd ad;
};

// The mediation network is asked first: if both report an ad, its ad is the one drawn and closed,
// and the other turns up once the first no longer shows.
std::optional<Covering> FullScreenAd(engine::Engine& engine) {
    for (sdk::AdNetworkSdk* network :
         {static_cast<sdk::AdNetworkSdk*>(&engine.Module<sdk::MediationSdk>()),
          static_cast<sdk::AdNetworkSdk*>(&engine.Module<sdk::SecondarySdk>())}) {
        if (auto ad = network->Showing()) {
            return Covering{network, *ad};
        }
    }
    return std::nullopt;
}

void AddBanners(sdk::AdNetworkSdk& network, glm::vec2 viewport, UiLayer& layer) {
    const float scale = Scale(viewport);
    for (const sdk::ShownBanner& banner : network.ShownBanners()) {
        const bool mrec = banner.format == "MREC";
        glm::vec2 size = (mrec ? mrecSize : bannerSize) * scale;
        // A strip width of zero or less stands for the whole screen width; a positive one is in
        // reference units, so 400 becomes 600 pixels at scale 1.5. The medium rectangle ignores
        // the look, both here and for its colour.
        if (!mrec && banner.look.width <= 0.0f) {
            size.x = viewport.x; // the full width
        } else if (!mrec) {
            size.x = banner.look.width * scale;
        }
        const engine::ui::Rect rect = Place(banner.position, size, viewport);
        const glm::vec4 background = mrec ? glm::vec4(0.15f, 0.35f, 0.6f, 1.0f)
                                          : glm::vec4(banner.look.background[0], banner.look.background[1],
                                                      banner.look.background[2], banner.look.background[3]);
        layer.elements.push_back(OverlayPanel(rect, background));
        // The inner panel is 4 units smaller on each side, which leaves the background colour
        // visible as a border.
        const glm::vec2 inset(4.0f * scale);
        layer.elements.push_back(
            OverlayPanel({rect.min + inset, rect.max - inset}, {0.95f, 0.8f, 0.3f, 1.0f}));
        const std::string text = (mrec ? "Ad · 300×250 · " : "Ad · ") + banner.adUnit;
        layer.elements.push_back(
            OverlayLabel(rect, text, static_cast<int>(18.0f * scale), {0.1f, 0.1f, 0.1f, 1.0f}));
        if (banner.collapsible) {
            const float tab = 28.0f * scale;
            const engine::ui::Rect chevron{{rect.max.x - tab * 1.5f, rect.max.y},
                                           {rect.max.x, rect.max.y + tab}};
            layer.elements.push_back(OverlayPanel(chevron, background));
            layer.elements.push_back(
                OverlayLabel(chevron, "v", static_cast<int>(18.0f * scale), {1, 1, 1, 1}));
        }
    }
}

// `now` must come from the same clock as the ad's rewardAt and closableAt, since the countdown is
// their plain difference.
void AddFullScreen(const Covering& covering, double now, glm::vec2 viewport, UiLayer& layer) {
    const float scale = Scale(viewport);
    const sdk::ShowingAd& ad = covering.ad;
    const engine::ui::Rect screen{{0.0f, 0.0f}, viewport};
    const glm::vec4 colour = ad.format == "Rewarded"  ? glm::vec4(0.35f, 0.1f, 0.45f, 1.0f)
                             : ad.format == "AppOpen" ? glm::vec4(0.1f, 0.35f, 0.3f, 1.0f)
                                                      : glm::vec4(0.1f, 0.2f, 0.4f, 1.0f);
    layer.elements.push_back(OverlayPanel(screen, colour));
    const std::string title = ad.format == "Rewarded"  ? "Rewarded video"
                              : ad.format == "AppOpen" ? "App-open ad"
                                                       : "Interstitial";
    const glm::vec2 centre = viewport * 0.5f;
    const glm::vec2 half{viewport.x * 0.4f, 60.0f * scale};
    layer.elements.push_back(
        OverlayLabel({centre - half + glm::vec2(0, 80 * scale), centre + half + glm::vec2(0, 80 * scale)},
                     title, static_cast<int>(56.0f * scale), {1, 1, 1, 1}));
    layer.elements.push_back(OverlayLabel({centre - half, centre + half}, ad.adUnit,
                                          static_cast<int>(22.0f * scale), {0.85f, 0.85f, 0.85f, 1}));
    const double until = ad.rewarded ? ad.rewardAt : ad.closableAt;
    // Rounded up, so 0.2 s left still reads 1 and zero appears only once the moment is reached.
    // The max keeps the number from going negative while the ad stays open after that.
    const int secondsLeft = std::max(0, static_cast<int>(std::ceil(until - now)));
    std::string countdown;
    if (ad.rewarded) {
        countdown = secondsLeft > 0 ? "Reward in " + std::to_string(secondsLeft) + " s" : "Reward earned";
    } else if (secondsLeft > 0) {
        countdown = "You can close this ad in " + std::to_string(secondsLeft) + " s";
    }
    layer.elements.push_back(
        OverlayLabel({centre - half - glm::vec2(0, 110 * scale), centre + half - glm::vec2(0, 110 * scale)},
                     countdown, static_cast<int>(30.0f * scale), {1, 0.9f, 0.4f, 1}));
    // The same rounded number decides the button, so an ad that is not rewarded gets its X in the
    // very frame its countdown text disappears.
    if (ad.rewarded || secondsLeft == 0) {
        const engine::ui::Rect close = CloseButton(viewport);
        layer.elements.push_back(OverlayPanel(close, {0.0f, 0.0f, 0.0f, 0.6f}));
        layer.elements.push_back(OverlayLabel(close, "X", static_cast<int>(30.0f * scale), {1, 1, 1, 1}));
    }
}

} // namespace

void AdOverlay::Collect(engine::Engine& engine, glm::vec2 viewport, UiLayer& layer) {
    AddBanners(engine.Module<sdk::MediationSdk>(), viewport, layer);
    AddBanners(engine.Module<sdk::SecondarySdk>(), viewport, layer);
    if (const auto covering = FullScreenAd(engine)) {
        AddFullScreen(*covering, engine.Module<sdk::StandInHost>().Now(), viewport, layer);
    }
}

bool AdOverlay::Press(engine::Engine& engine, glm::vec2 point, glm::vec2 viewport) {
    const auto covering = FullScreenAd(engine);
    if (!covering) {
        return false;
    }
    // The point arrives y down and the button is y up, hence the flip. The countdown is not
    // consulted here, and the network's answer is dropped because the press counts as taken either
    // way.
    if (CloseButton(viewport).Contains({point.x, viewport.y - point.y})) {
        (void)covering->network->CloseFullScreen();
    }
    return true;
}

} // namespace frontend
