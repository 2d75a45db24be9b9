#pragma once
// Texts rendered with SDL_ttf into textures, white on clear (the draw tints them), kept while
// they are in use: an entry not drawn for a few seconds of frames is freed.

#include "engine/ui/Text.h"
#include "frontend/gl/GlTexture.h"
#include "frontend/ui/FontLocator.h"

#include <map>
#include <memory>
#include <string>
#include <tuple>

typedef struct _TTF_Font TTF_Font;

namespace frontend {

class TextCache {
public:
    explicit TextCache(FontFiles fonts);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    struct Rendered {
        std::unique_ptr<GlTexture> texture;
        glm::ivec2 size{0}; // pixels
        std::uint64_t lastUsed = 0;
    };

    // The text at `pixelSize`, wrapped at `wrapWidth` pixels (0: only at line breaks), lines
    // aligned as `alignment` says horizontally. Nullptr for a text that renders to nothing.
    const Rendered* Get(const std::string& text, int pixelSize, bool bold, int wrapWidth,
                        engine::ui::TextAnchor alignment);
    // Frees what has not been used for a while; call once a frame.
    void EndFrame();

private:
    using Key = std::tuple<std::string, int, bool, int, int>;
    TTF_Font* Font(int pixelSize, bool bold);

    FontFiles files;
    std::map<std::pair<int, bool>, TTF_Font*> fonts;
    std::map<Key, Rendered> entries;
    std::uint64_t frame = 0;
};

} // namespace frontend
