/*
 * Looks up a text by its content, clamped size, weight, wrap width and horizontal alignment, and
 * renders it only on a miss. Fonts are opened on first use for each size and weight and stay open
 * until the cache is destroyed. Get stamps entries with the frame counter, which EndFrame advances
 * before dropping the stale ones. A pointer from Get therefore stays valid until its entry is
 * erased there or the cache goes away.
 */
#include "frontend/ui/TextCache.h"

#include "frontend/platform/DisplayError.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <cstring>

namespace frontend {
namespace {

// An entry last used in frame 100 survives through frame 280 and is erased when the counter
// reaches 281.
constexpr std::uint64_t keepFrames = 180;

int HorizontalAlign(engine::ui::TextAnchor anchor) {
    switch (anchor) {
    case engine::ui::TextAnchor::UpperCenter:
    case engine::ui::TextAnchor::MiddleCenter:
    case engine::ui::TextAnchor::LowerCenter:
        return TTF_WRAPPED_ALIGN_CENTER;
    case engine::ui::TextAnchor::UpperRight:
    case engine::ui::TextAnchor::MiddleRight:
    case engine::ui::TextAnchor::LowerRight:
        return TTF_WRAPPED_ALIGN_RIGHT;
    default:
        return TTF_WRAPPED_ALIGN_LEFT;
    }
}

// Rows are copied one by one because a surface's pitch may exceed width times 4, while the image
// is tightly packed. The caller keeps ownership of the source surface.
ImageRgba ToImage(SDL_Surface* surface) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    ImageRgba image(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(image.pixels.data() + static_cast<std::size_t>(y) * rgba->w * 4,
                    static_cast<const std::uint8_t*>(rgba->pixels) +
                        static_cast<std::size_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    }
    SDL_FreeSurface(rgba);
    return image;
}

} // namespace

TextCache::TextCache(FontFiles fonts) : files(std::move(fonts)) {}

// The map holds raw font handles that this cache owns, so it must be destroyed before TTF_Quit.
TextCache::~TextCache() {
    entries.clear();
    for (auto& [key, font] : fonts) {
        TTF_CloseFont(font);
    }
}

TTF_Font* TextCache::Font(int pixelSize, bool bold) {
    const auto key = std::pair(pixelSize, bold);
    if (const auto found = fonts.find(key); found != fonts.end()) {
        return found->second;
    }
    const std::filesystem::path& file = bold && files.bold ? *files.bold : files.regular;
    TTF_Font* font = TTF_OpenFont(file.c_str(), pixelSize);
    if (!font) {
        throw DisplayError("the font " + file.string() + " does not open: " + TTF_GetError());
    }
    // The style is set on the handle itself; as the key includes the weight, the regular font of
    // the same size is a separate handle and stays unaffected.
    if (bold && !files.bold) {
        TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    }
    fonts.emplace(key, font);
    return font;
}

const TextCache::Rendered* TextCache::Get(const std::string& text, int pixelSize, bool bold, int wrapWidth,
                                          engine::ui::TextAnchor alignment) {
    // Clamping before the key is built lets sizes 2 and 4 share one entry.
    const int size = std::clamp(pixelSize, 4, 256);
    const int align = HorizontalAlign(alignment);
    Key key{text, size, bold, std::max(wrapWidth, 0), align};
    if (auto found = entries.find(key); found != entries.end()) {
        found->second.lastUsed = frame;
        return found->second.texture ? &found->second : nullptr;
    }
    TTF_Font* font = Font(size, bold);
    // The alignment is state of the shared font, left over from the previous render, so it must be
    // set before each one.
    TTF_SetFontWrappedAlign(font, align);
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                          static_cast<Uint32>(std::max(wrapWidth, 0)));
    Rendered rendered;
    rendered.lastUsed = frame;
    if (surface) {
        const ImageRgba image = ToImage(surface);
        SDL_FreeSurface(surface);
        rendered.size = {image.width, image.height};
        rendered.texture = std::make_unique<GlTexture>(image, false, false);
    }
    // A failed render is stored too, with no texture, so the same text isn't tried again every
    // frame while it is in use.
    auto& stored = entries.emplace(std::move(key), std::move(rendered)).first->second;
    return stored.texture ? &stored : nullptr;
}

void TextCache::EndFrame() {
    ++frame;
    std::erase_if(entries, [this](const auto& entry) { return entry.second.lastUsed + keepFrames < frame; });
}

} // namespace frontend
