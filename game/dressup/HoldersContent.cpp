/*
 * Reads the stations' JSON file into plain data and rejects layouts the builder or the round could
 * not use. Load works in dependency order: the station template, then the display catalogue, then
 * the containers, whose position counts are checked against the catalogue's size, and finally the
 * spacing check, which needs the trigger size and every position. Each check reports through Fail
 * on the JSON field concerned, which ends the load, so later steps can rely on what earlier ones
 * accepted.
 */
#include "game/dressup/HoldersContent.h"

#include <algorithm>

namespace {

// Resolves a theme name in two steps, each with its own error: the name must parse as a theme, and
// that theme must have a character catalogue entry. The result refers into characters.catalogue,
// so it is valid only as long as that list is unchanged.
const CatalogueThemeData& CatalogueEntry(const engine::JsonField& field, const CharacterData& characters) {
    const std::string name = field.String();
    const auto theme = ParseDressThemeType(name);
    if (!theme) {
        field.Fail("unknown theme \"" + name + "\" (expected a DressThemeType name such as \"Police\")");
    }
    const auto found = std::ranges::find(characters.catalogue, *theme, &CatalogueThemeData::theme);
    if (found == characters.catalogue.end()) {
        field.Fail("theme \"" + name +
                   "\" is not in the character catalogue (characters.json), which gives "
                   "the display models their slots and colours");
    }
    return *found;
}

void LoadDisplayCatalogue(const engine::JsonField& list, const CharacterData& characters,
                          HoldersContent& content) {
    for (size_t element = 0; element < list.Size(); ++element) {
        const engine::JsonField field = list.At(element);
        const CatalogueThemeData& entry = CatalogueEntry(field, characters);
        // The index alone decides which kind is expected: element 11 must be an ordinary theme,
        // element 12 a VIP one. A list of 12 or fewer elements therefore holds no VIP themes.
        const bool vipElement = static_cast<int>(element) >= HoldersContent::ordinaryDisplayElements;
        if (IsVipTheme(entry.theme) != vipElement) {
            field.Fail(vipElement ? "elements from 12 on are the VIP themes of the VIP containers"
                                  : "elements 0 to 11 are ordinary themes; VIP themes start at element 12");
        }
        // Stores a copy, so the content does not depend on the character data once loaded.
        content.displayCatalogue.push_back(entry);
    }
}

// Takes the size of the finished display catalogue, so the catalogue has to be loaded before any
// container is parsed.
HolderContainerData ParseContainer(const engine::JsonField& field, size_t displayElements) {
    HolderContainerData container{
        field.Get("name").String(), ParseDressType(field.Get("dressType")), field.Get("isVIP").Bool(), {}};
    const engine::JsonField positions = field.Get("positions");
    for (const engine::JsonField& position : positions.Array()) {
        container.positions.push_back(position.Vec2());
    }
    // Splits the catalogue at element 12. With 15 elements an ordinary container may have 12
    // positions and a VIP one 3; with 8 elements the limits are 8 and 0.
    const size_t ordinary = std::min<size_t>(displayElements, HoldersContent::ordinaryDisplayElements);
    const size_t offered = container.isVIP ? displayElements - ordinary : ordinary;
    // Position k uses element k, or k + 12 for VIP, so this limit keeps the index inside the
    // catalogue. With 15 elements, a fourth VIP position would ask for element 15, one past the
    // last.
    if (container.positions.size() > offered) {
        positions.Fail("has " + std::to_string(container.positions.size()) +
                       " positions but the display catalogue offers " + std::to_string(offered) +
                       (container.isVIP ? " VIP themes (elements 12 on)" : " ordinary themes"));
    }
    return container;
}

// A character walking past a station must never stand in two station volumes at once: leaving
// one cancels an opponent's dressing in the other. So the footprints of any two stations keep
// at least a character's width apart. A field's path is looked up only for the error message.
void RequireSpacing(const engine::JsonField& containers, const HoldersContent& content,
                    float characterWidth) {
    // Width and depth of the trigger box. Its centre offset is left out because all stations share
    // it, so it cancels when two positions are subtracted.
    const glm::vec2 footprint{content.station.triggerSize.x, content.station.triggerSize.z};
    const auto positionField = [&containers](size_t container, size_t k) {
        return containers.At(container).Get("positions").At(k);
    };
    struct Placed {
        glm::vec2 position;
        size_t container;
        size_t k;
    };
    std::vector<Placed> placed;
    for (size_t c = 0; c < content.containers.size(); ++c) {
        const auto& positions = content.containers[c].positions;
        for (size_t k = 0; k < positions.size(); ++k) {
            // Compares only with stations placed earlier, in this or a previous container, so each
            // pair is tested once and no station is tested against itself.
            for (const Placed& other : placed) {
                // For two equal boxes, centre distance minus full size is the free space between
                // their edges, negative where they overlap. Positions (0, 0) and (3, 0) with a 2
                // by 2 footprint give a gap of (1, -2).
                const glm::vec2 gap = glm::abs(positions[k] - other.position) - footprint;
                // Enough room on one axis is sufficient, so both must fall short to fail. The gap
                // (1, -2) is rejected for a width of 1.2 but accepted for exactly 1.
                if (gap.x < characterWidth && gap.y < characterWidth) {
                    positionField(c, k).Fail("is too close to " +
                                             positionField(other.container, other.k).Path() +
                                             ": station volumes must stay a character's width (" +
                                             std::to_string(characterWidth) + ") apart");
                }
            }
            placed.push_back({positions[k], c, k});
        }
    }
}

} // namespace

HoldersContent HoldersContent::Load(const std::filesystem::path& gameplayDir,
                                    const CharacterData& characters) {
    HoldersContent content;
    // Kept in the result rather than in a local, because Station() reads the pad and canvas
    // layouts from it when stations are built.
    content.document = engine::JsonDocument::Load(gameplayDir / fileName);
    const engine::JsonField root = content.document.Root();

    const engine::JsonField station = root.Get("station");
    content.station.name = station.Get("name").String();
    content.station.triggerCenter = station.Get("trigger").Get("center").Vec3();
    content.station.triggerSize = station.Get("trigger").Get("size").Vec3();
    content.station.displayHeight = station.Get("display").Get("height").Float();
    content.station.displayScale = station.Get("display").Get("scale").Float();
    // Only the presence of the two parts is checked here; fields inside them, such as the pad's
    // height, are first read by the builder.
    for (const char* part : {"pad", "canvas"}) {
        (void)station.Get(part); // read while building; required here so a missing one fails early
    }

    LoadDisplayCatalogue(root.Get("displayCatalogue"), characters, content);
    for (const engine::JsonField& container : root.Get("containers").Array()) {
        content.containers.push_back(ParseContainer(container, content.displayCatalogue.size()));
    }
    // Twice the body radius is the character's full width: a radius of 0.5 demands a gap of 1.
    RequireSpacing(root.Get("containers"), content, 2.0f * characters.bodyRadius);
    return content;
}
