/*
 * Turns the JSON files of the gameplay folder into one GameplayContent value, checking as it
 * reads. Load opens the files one after another and hands each root except the UI layout's to a
 * loader, which fills its part of the same content object through small parsers for boxes,
 * colours, themes and slots. Checks go through Fail on the offending field, so an error stops the
 * load there and no partly filled object reaches the caller. List order in the files is kept in
 * the vectors, and some loaders rely on data read a few steps earlier.
 */
#include "game/round/GameplayContent.h"

#include <algorithm>
#include <set>

namespace {

// The position in this table is the numeric value of the DressType, so the order must match the
// enum. Its length also sets how many slot anchors and worn-outfit entries are read;
// CharacterData::slotAnchors has the same fixed size of five and has to grow with it.
constexpr std::array<const char*, 5> dressTypeNames{"Head", "Clothes", "Bottoms", "Feet", "Accessories"};

DressThemeType ParseTheme(const engine::JsonField& field) {
    const std::string name = field.String();
    const auto theme = ParseDressThemeType(name);
    // The dereference below relies on Fail throwing, since an unknown name leaves the optional
    // empty.
    if (!theme) {
        field.Fail("unknown theme \"" + name + "\" (expected a DressThemeType name such as \"Police\")");
    }
    return *theme;
}

// Accepts a colour with or without alpha: [1, 0, 0] becomes (1, 0, 0, 1), fully opaque, while
// anything that is not a three-element array is read as a Vec4.
glm::vec4 Color(const engine::JsonField& field) {
    const auto& raw = field.Raw();
    if (raw.is_array() && raw.size() == 3) {
        return {field.Vec3(), 1.0f};
    }
    return field.Vec4();
}

void RequireCount(const engine::JsonField& field, size_t count) {
    if (field.Size() != count) {
        field.Fail("expected " + std::to_string(count) + " entries, found " + std::to_string(field.Size()));
    }
}

void RequireAtLeast(const engine::JsonField& field, size_t count, const std::string& why) {
    if (field.Size() < count) {
        field.Fail("expected at least " + std::to_string(count) + " entries (" + why + "), found " +
                   std::to_string(field.Size()));
    }
}

float Positive(const engine::JsonField& field) {
    const float value = field.Float();
    // Written as a negated comparison so that NaN is rejected along with zero and negative
    // numbers; value <= 0 would let NaN through.
    if (!(value > 0.0f)) {
        field.Fail("must be greater than 0");
    }
    return value;
}

SpawnPointData ParsePlacement(const engine::JsonField& field) {
    return {field.Get("name").String(), field.Get("position").Vec3(), field.Float("yaw", 0.0f)};
}

BoxData ParseBox(const engine::JsonField& field) {
    BoxData box{field.Get("name").String(), field.Get("center").Vec3(), field.Get("halfExtents").Vec3()};
    // A box flat in even one axis is refused, and the error points at halfExtents rather than at
    // the whole box.
    if (box.halfExtents.x <= 0 || box.halfExtents.y <= 0 || box.halfExtents.z <= 0) {
        field.Get("halfExtents").Fail("every half extent must be greater than 0");
    }
    return box;
}

ArenaData ParseArena(const engine::JsonField& field) {
    ArenaData arena;
    arena.name = field.Get("name").String();
    arena.floorSize = field.Get("floor").Get("size").Vec2();
    arena.floorColor = Color(field.Get("floor").Get("color"));
    for (const auto& wall : field.Get("walls").Array()) {
        arena.walls.push_back(ParseBox(wall));
    }
    const engine::JsonField carpet = field.Get("redCarpet");
    const engine::JsonField arrows = carpet.Get("arrows");
    // The values are matched to RedCarpetData by position, so this list must follow the member
    // order of that struct. The bulb members are left out here, take their defaults and are
    // overwritten below.
    arena.redCarpet = {carpet.Get("center").Vec3(),   carpet.Get("size").Vec2(),   Color(carpet.Get("color")),
                       arrows.Get("name").String(),   arrows.Get("center").Vec3(), arrows.Get("size").Vec2(),
                       arrows.Get("texture").String()};
    const engine::JsonField bulbs = carpet.Get("bulbs");
    arena.redCarpet.bulbSpacing = Positive(bulbs.Get("spacing"));
    arena.redCarpet.bulbSideOffset = bulbs.Get("sideOffset").Float();
    arena.redCarpet.bulbSize = Positive(bulbs.Get("size"));
    arena.redCarpet.bulbColor = Color(bulbs.Get("color"));
    return arena;
}

FogData ParseFog(const engine::JsonField& field) {
    FogData fog;
    fog.enabled = field.Get("enabled").Bool();
    fog.start = field.Get("start").Float();
    fog.end = Positive(field.Get("end"));
    for (const auto& color : field.Get("colors").Array()) {
        fog.colors.push_back(Color(color));
    }
    return fog;
}

NavigationData ParseNavigation(const engine::JsonField& field) {
    NavigationData nav;
    nav.origin = field.Get("origin").Vec3();
    nav.width = field.Get("width").Int();
    nav.depth = field.Get("depth").Int();
    // Width and depth are whole numbers of type int, so they are checked by hand instead of
    // through Positive, which reads a float.
    if (nav.width <= 0) {
        field.Get("width").Fail("must be greater than 0");
    }
    if (nav.depth <= 0) {
        field.Get("depth").Fail("must be greater than 0");
    }
    nav.nodeSize = Positive(field.Get("nodeSize"));
    nav.agentRadius = field.Get("agentRadius").Float();
    return nav;
}

void LoadScene(const engine::JsonField& root, GameplayContent& content) {
    const engine::JsonField spawns = root.Get("spawnPoints");
    RequireCount(spawns, GameplayContent::spawnPointCount);
    for (const auto& spawn : spawns.Array()) {
        content.spawnPoints.push_back(ParsePlacement(spawn));
    }
    const engine::JsonField arenas = root.Get("arenas");
    RequireAtLeast(arenas, 2, "normal rounds alternate two arenas");
    for (const auto& arena : arenas.Array()) {
        content.arenas.push_back(ParseArena(arena));
    }
    content.tutorialArena = ParseArena(root.Get("tutorialArena"));
    content.navigation = ParseNavigation(root.Get("navigation"));
    content.fog = ParseFog(root.Get("fog"));
    // Has to run after the arenas are loaded, because their number is the minimum: three arenas
    // need at least three colours. Extra colours are accepted, and the tutorial arena is not
    // counted.
    RequireAtLeast(root.Get("fog").Get("colors"), content.arenas.size(),
                   "one fog colour per normal-round environment");
    content.cameraName = root.Get("playerCamera").Get("name").String();
    content.cameraFieldOfView = Positive(root.Get("playerCamera").Get("fieldOfView"));
    const engine::JsonField particles = root.Get("entranceParticles");
    RequireCount(particles, 2);
    for (const auto& particle : particles.Array()) {
        content.entranceParticles.push_back(ParsePlacement(particle));
    }
}

void LoadThemes(const engine::JsonField& root, GameplayContent& content) {
    const engine::JsonField wheel = root.Get("wheel");
    // Nine entries are the least that make index 8 valid. The entries are stored in file order, so
    // moving one in the file changes which theme sits at that index.
    RequireAtLeast(wheel, GameplayContent::minimumWheelThemes, "index 8 is the tutorial's theme");
    for (const auto& entry : wheel.Array()) {
        const engine::JsonField themeField = entry.Get("theme");
        const DressThemeType theme = ParseTheme(themeField);
        if (IsVipTheme(theme)) {
            themeField.Fail("VIP themes cannot be required; the wheel takes ordinary themes only");
        }
        content.wheel.push_back({theme, entry.Get("picture").String()});
    }
}

void LoadOpponents(const engine::JsonField& root, GameplayContent& content) {
    const engine::JsonField slots = root.Get("slots");
    RequireCount(slots, GameplayContent::opponentSlotCount);
    for (const auto& slot : slots.Array()) {
        content.opponentSlots.push_back({slot.Get("name").String(), slot.Get("flag").String()});
    }
}

ColoredPartData ParsePart(const engine::JsonField& field) {
    return {field.Get("name").String(), Color(field.Get("color"))};
}

CatalogueThemeData ParseCatalogueTheme(const engine::JsonField& field) {
    CatalogueThemeData theme{
        ParseTheme(field.Get("theme")), field.Get("isVIP").Bool(), Color(field.Get("color")), {}, {}};
    for (const auto& piece : field.Get("pieces").Array()) {
        const DressType slot = ParseDressType(piece);
        // A linear search is enough, as the list can never hold more than the five distinct slots.
        if (std::ranges::find(theme.pieces, slot) != theme.pieces.end()) {
            piece.Fail("a theme offers at most one piece per slot");
        }
        theme.pieces.push_back(slot);
        // Grows in step with pieces, so pieceNames[i] always belongs to pieces[i]. A theme written
        // as Police with the slot Feet gives "Police_Feet".
        theme.pieceNames.push_back(ToString(theme.theme) + "_" + DressTypeName(slot));
    }
    return theme;
}

void LoadCharacters(const engine::JsonField& root, CharacterData& data) {
    const engine::JsonField anchors = root.Get("slotAnchors");
    // Anchors are looked up by slot name, so their order in the file does not matter, and each
    // lands at the index of its DressType value.
    for (size_t slot = 0; slot < dressTypeNames.size(); ++slot) {
        data.slotAnchors[slot] = anchors.Get(dressTypeNames[slot]).Vec3();
    }
    data.handAnchor = root.Get("handAnchor").Vec3();
    for (const auto& theme : root.Get("catalogue").Array()) {
        data.catalogue.push_back(ParseCatalogueTheme(theme));
    }

    const engine::JsonField record = root.Get("equippedItems");
    // The exact count and the duplicate check below work together: five entries, each naming a
    // different one of five slots, must cover every slot once. Either check alone would let a slot
    // go missing.
    RequireCount(record, dressTypeNames.size());
    std::set<DressType> slots;
    for (const auto& entry : record.Array()) {
        const EquippedItemData item{ParseDressType(entry.Get("slot")), entry.Get("theme").Int()};
        if (!slots.insert(item.slot).second) {
            entry.Get("slot").Fail("each slot appears once in the worn-outfit record");
        }
        // Any negative number passes and is stored as written, not only -1; 0 already counts as a
        // worn theme and is refused.
        if (item.theme >= 0) {
            entry.Get("theme").Fail("must be negative: every character starts with nothing worn");
        }
        data.equippedItems.push_back(item);
    }

    data.initialClothes = ParsePart(root.Get("initialClothes"));
    data.initialBottoms = ParsePart(root.Get("initialBottoms"));
    for (const auto& prop : root.Get("handProps").Array()) {
        data.handProps.push_back(ParsePart(prop));
    }
    data.trophy = ParsePart(root.Get("trophy"));

    const engine::JsonField body = root.Get("body");
    data.bodyHeight = Positive(body.Get("height"));
    data.bodyRadius = Positive(body.Get("radius"));
    data.bodyColor = Color(body.Get("color"));
    data.playerName = root.Get("player").Get("name").String();
    const engine::JsonField opponent = root.Get("opponent");
    data.opponentName = opponent.Get("name").String();
    data.opponentLayer = opponent.Get("layer").String();
    data.opponentMaxSpeed = Positive(opponent.Get("agent").Get("maxSpeed"));
    for (const char* panel : {"nameTag", "commentBox", "positionTag"}) {
        (void)opponent.Get(panel); // read while building; required here so a missing one fails early
    }
}

} // namespace

// The match is exact and case-sensitive: "Feet" is found at index 3 and becomes the DressType with
// value 3, while "feet" fails. No return follows the Fail call, so the function depends on Fail
// never returning.
DressType ParseDressType(const engine::JsonField& field) {
    const std::string name = field.String();
    for (size_t slot = 0; slot < dressTypeNames.size(); ++slot) {
        if (name == dressTypeNames[slot]) {
            return static_cast<DressType>(slot);
        }
    }
    field.Fail("unknown slot \"" + name + "\" (expected Head, Clothes, Bottoms, Feet or Accessories)");
}

// A negative enum value turns into a huge size_t, so the single upper-bound test catches values
// out of range on both sides.
const char* DressTypeName(DressType type) {
    const auto index = static_cast<size_t>(type);
    return index < dressTypeNames.size() ? dressTypeNames[index] : "Unknown";
}

GameplayContent GameplayContent::Load(const std::filesystem::path& gameplayDir) {
    GameplayContent content;
    // The document is a temporary that lives until the end of this statement, long enough for the
    // loader to read it. Loaders must therefore store values in content, not fields that refer
    // back to the document.
    LoadScene(engine::JsonDocument::Load(gameplayDir / "scene.json").Root(), content);
    LoadThemes(engine::JsonDocument::Load(gameplayDir / "themes.json").Root(), content);
    LoadOpponents(engine::JsonDocument::Load(gameplayDir / "opponents.json").Root(), content);
    // Kept in content, unlike the documents before it, because the name tag layout is read from it
    // later. It is stored first and then parsed from the stored copy, so the file is read only
    // once.
    content.charactersDocument = engine::JsonDocument::Load(gameplayDir / "characters.json");
    LoadCharacters(content.charactersDocument.Root(), content.characters);
    // Only loaded here; none of its fields are checked at this point, so a missing UI entry shows
    // up when the UI is built.
    content.ui = engine::JsonDocument::Load(gameplayDir / "ui.json");
    return content;
}
