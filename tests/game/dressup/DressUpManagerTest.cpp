// Dressing a character: which pieces are visible and what the worn-outfit record says after
// ChangeDress, UnwearDress and dressing by record; and the theme names.

#include "game/dressup/DressUpManager.h"

#include "engine/Engine.h"
#include "game/dressup/DressThemeType.h"
#include "support/TempDir.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

// The order is relied on: SlotName and Entry both index by the enumerator's value, and SetUp
// pushes one record entry per element, so slot k must stand at index k.
constexpr DressType allSlots[] = {DressType::Head, DressType::Clothes, DressType::Bottoms, DressType::Feet,
                                  DressType::Accessories};

// The enumerator's value indexes the names directly, without a bounds check. A new slot needs its
// name here at the matching position.
std::string SlotName(DressType slot) {
    static const char* const names[] = {"Head", "Clothes", "Bottoms", "Feet", "Accessories"};
    return names[static_cast<int>(slot)];
}

// A character as the templates build it: a catalogue of hidden pieces, both default garments
// shown and a record of five undressed slots.
class DressUpManagerTest : public ::testing::Test {
protected:
    testsupport::TempDir dir;
    // Members are initialised in declaration order, and each needs the one before: the engine
    // takes the directory's path, the character comes from the engine and the manager sits on the
    // character. Reordering them would use an object before it exists.
    engine::Engine engine{{dir.Path(), 1}};
    engine::GameObject& character = engine.CreateGameObject("Character");
    DressUpManager& manager = character.AddComponent<DressUpManager>();
    // The map iterates sorted by name, so VisiblePieces returns names alphabetically and expected
    // lists must be written in that order. It holds plain pointers: a destroyed piece has to be
    // erased before VisiblePieces reads it again.
    std::map<std::string, engine::GameObject*> pieces;

    // The catalogue is shaped for the edge cases: Beach lacks four slots, Punk has two pieces in
    // one slot, and Police occurs twice with the short entry last. Halloween and the VIP themes
    // are left out on purpose of the tests that need a theme without an entry.
    void SetUp() override {
        manager.initialClothes = &engine.CreateGameObject("InitialClothes", &character.transform);
        manager.initialBottoms = &engine.CreateGameObject("InitialBottoms", &character.transform);
        AddTheme("Police", DressThemeType::Police, {allSlots, allSlots + 5});
        AddTheme("Street", DressThemeType::Street, {allSlots, allSlots + 5});
        AddTheme("Beach", DressThemeType::Beach, {DressType::Head});
        AddTheme("Punk", DressThemeType::Punk, {DressType::Head, DressType::Head});
        AddTheme("PoliceAgain", DressThemeType::Police, {DressType::Head});
        for (DressType slot : allSlots) {
            // An index of -1 marks an undressed slot. Entry finds slots by position, so these five
            // must be pushed first; a test may append more after them.
            manager.equippedItemsArray->push_back(EquippedItems{slot, -1, false});
        }
    }

    // Pieces are named "<label>.<slot>", a second piece of the same slot "<label>.<slot>2".
    void AddTheme(const std::string& label, DressThemeType type, const std::vector<DressType>& slots) {
        DressTheme theme{type, IsVipTheme(type), {}};
        for (DressType slot : slots) {
            // Punk's two heads become "Punk.Head" and "Punk.Head2". Only one repeat is provided
            // for: a third would also be called "Punk.Head2" and replace the second in the map.
            std::string name = label + "." + SlotName(slot);
            if (pieces.contains(name)) {
                name += "2";
            }
            engine::GameObject& piece = engine.CreateGameObject(name, &character.transform);
            // Pieces start hidden, so whatever VisiblePieces reports later was shown by the
            // manager or by Show.
            piece.SetActive(false);
            pieces[name] = &piece;
            theme.dresses.push_back(Dress{slot, &piece, false});
        }
        manager.dressThemes.push_back(std::move(theme));
    }

    [[nodiscard]] Names VisiblePieces() const {
        Names visible;
        for (const auto& [name, piece] : pieces) {
            if (piece->activeSelf()) {
                visible.push_back(name);
            }
        }
        return visible;
    }
    // Although const, this hands out a writable entry, since the record is reached through a
    // pointer. Tests use that to edit the record without going through the manager; at() throws if
    // the slot has no entry.
    [[nodiscard]] EquippedItems& Entry(DressType slot) const {
        return manager.equippedItemsArray->at(static_cast<std::size_t>(slot));
    }
    [[nodiscard]] bool ClothesShown() const { return manager.initialClothes->activeSelf(); }
    [[nodiscard]] bool BottomsShown() const { return manager.initialBottoms->activeSelf(); }
    // Turns a piece on behind the manager's back: the record does not change. An unknown name
    // throws from at().
    void Show(const std::string& piece) { pieces.at(piece)->SetActive(true); }
};

class EverySlot : public DressUpManagerTest, public ::testing::WithParamInterface<DressType> {};

TEST_P(EverySlot, ChangeDressTwiceLeavesOnlyTheSecondThemesPiece) {
    const DressType slot = GetParam();

    // Street is worn first so that the second change has a piece to hide. If it stayed visible,
    // two names would come back instead of one.
    manager.ChangeDress(DressThemeType::Street, slot, false);
    manager.ChangeDress(DressThemeType::Police, slot, false);

    EXPECT_EQ(VisiblePieces(), Names{"Police." + SlotName(slot)});
    EXPECT_EQ(Entry(slot).indexOfDressThemeType, static_cast<int>(DressThemeType::Police));
    EXPECT_FALSE(Entry(slot).isVIP);
    // Only the slot's own default garment gives way. For Clothes the first check expects hidden
    // and the second shown; for Head, Feet and Accessories both garments stay.
    EXPECT_EQ(ClothesShown(), slot != DressType::Clothes);
    EXPECT_EQ(BottomsShown(), slot != DressType::Bottoms);
    for (DressType other : allSlots) {
        if (other != slot) {
            EXPECT_EQ(Entry(other).indexOfDressThemeType, -1) << SlotName(other);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(DressUpManager, EverySlot, ::testing::ValuesIn(allSlots),
                         [](const ::testing::TestParamInfo<DressType>& info) {
                             // The slot's name becomes the test's suffix. GoogleTest needs these
                             // suffixes to be unique and made of letters, digits or underscores.
                             return SlotName(info.param);
                         });

// One change that finds no piece. `name` serves as the test's suffix, so it must be a valid
// GoogleTest name.
struct NothingToShow {
    const char* name;
    DressThemeType theme;
    DressType slot;
};

class NoPieceForTheSlot : public DressUpManagerTest, public ::testing::WithParamInterface<NothingToShow> {};

// The old piece (and a default garment) disappears and the record names the new theme,
// although no piece can be shown.
TEST_P(NoPieceForTheSlot, HidesTheOldPieceAndStillWritesTheRecord) {
    const NothingToShow& change = GetParam();
    // Street has a piece in all five slots, so something is visible for the second change to
    // remove, whichever slot the case names.
    manager.ChangeDress(DressThemeType::Street, change.slot, false);

    manager.ChangeDress(change.theme, change.slot, false);

    EXPECT_EQ(VisiblePieces(), Names{});
    EXPECT_EQ(Entry(change.slot).indexOfDressThemeType, static_cast<int>(change.theme));
    EXPECT_EQ(ClothesShown(), change.slot != DressType::Clothes);
    EXPECT_EQ(BottomsShown(), change.slot != DressType::Bottoms);
}

// Two ways of finding nothing are covered: a theme with no catalogue entry at all, and Beach,
// which has an entry but only a head piece. The Feet case adds that a slot without a default
// garment leaves both garments shown.
INSTANTIATE_TEST_SUITE_P(
    DressUpManager, NoPieceForTheSlot,
    ::testing::Values(NothingToShow{"ThemeNotInCatalogueClothes", DressThemeType::Halloween,
                                    DressType::Clothes},
                      NothingToShow{"ThemeNotInCatalogueBottoms", DressThemeType::VIP_3, DressType::Bottoms},
                      NothingToShow{"ThemeWithoutTheSlotClothes", DressThemeType::Beach, DressType::Clothes},
                      NothingToShow{"ThemeWithoutTheSlotFeet", DressThemeType::Beach, DressType::Feet}),
    [](const ::testing::TestParamInfo<NothingToShow>& info) { return std::string(info.param.name); });

TEST_F(DressUpManagerTest, ChangeDressShowsOnlyThePieceOfTheFirstMatchingEntry) {
    manager.ChangeDress(DressThemeType::Police, DressType::Head, false);
    EXPECT_EQ(VisiblePieces(), Names{"Police.Head"}) << "a later entry of the same theme is not looked at";

    manager.ChangeDress(DressThemeType::Punk, DressType::Head, false);
    EXPECT_EQ(VisiblePieces(), Names{"Punk.Head"}) << "a second piece of the slot is not shown";
}

TEST_F(DressUpManagerTest, UnwearDressHidesTheFirstPieceOfTheSlotInEveryTheme) {
    // The pieces are shown directly so that several themes have the same slot visible at once.
    // UnwearDress goes through every theme, so "PoliceAgain.Head" is hidden too, although
    // ChangeDress never gets to that entry; within a theme it stops at the first match, which
    // leaves "Punk.Head2".
    for (const char* piece :
         {"Police.Head", "Street.Head", "PoliceAgain.Head", "Punk.Head", "Punk.Head2", "Street.Feet"}) {
        Show(piece);
    }

    manager.UnwearDress(DressType::Head);

    // The extra parentheses keep the preprocessor from splitting the braced list at its comma into
    // separate macro arguments.
    EXPECT_EQ(VisiblePieces(), (Names{"Punk.Head2", "Street.Feet"}));
    EXPECT_TRUE(ClothesShown());
}

TEST_F(DressUpManagerTest, VipMarkStaysUntilTheSlotIsChangedAgain) {
    manager.ChangeDress(DressThemeType::Street, DressType::Head, true);
    EXPECT_TRUE(Entry(DressType::Head).isVIP) << "the mark follows the argument, not the theme";

    manager.ChangeDress(DressThemeType::Police, DressType::Feet, false);
    EXPECT_TRUE(Entry(DressType::Head).isVIP);

    // The reverse of the first step: a VIP theme with a false argument clears the mark. VIP_1 is
    // not in the catalogue, but the record is written all the same.
    manager.ChangeDress(DressThemeType::VIP_1, DressType::Head, false);
    EXPECT_FALSE(Entry(DressType::Head).isVIP);
}

TEST_F(DressUpManagerTest, SetEquippedItemsWritesEveryEntryOfTheSlot) {
    // A sixth entry repeats the Head slot, so a search that stopped at the first match would leave
    // this one at -1.
    manager.equippedItemsArray->push_back(EquippedItems{DressType::Head, -1, false});

    manager.SetEquippedItems(DressThemeType::VIP_20, DressType::Head, true);

    for (const EquippedItems& entry : *manager.equippedItemsArray) {
        const bool head = entry.equippedDressType == DressType::Head;
        // VIP_1 is 28, so VIP_20 is 28 + 19 = 47.
        EXPECT_EQ(entry.indexOfDressThemeType, head ? 47 : -1);
        EXPECT_EQ(entry.isVIP, head);
    }
    // Writing the record alone shows nothing; pieces appear only through ChangeDress or dressing
    // by record.
    EXPECT_EQ(VisiblePieces(), Names{});
}

TEST_F(DressUpManagerTest, DressingByRecordShowsNamedPiecesAndKeepsDefaultsOfUndressedSlots) {
    // The record is edited by hand, so what becomes visible is the work of the dressing call
    // alone. Clothes and Bottoms stay at -1, which is why their default garments remain.
    Entry(DressType::Head).indexOfDressThemeType = static_cast<int>(DressThemeType::Street);
    Entry(DressType::Feet).indexOfDressThemeType = static_cast<int>(DressThemeType::Police);

    manager.WearDressAccoringToEquipped();

    EXPECT_EQ(VisiblePieces(), (Names{"Police.Feet", "Street.Head"}));
    EXPECT_TRUE(ClothesShown());
    EXPECT_TRUE(BottomsShown());
}

TEST_F(DressUpManagerTest, DressingByRecordHidesTheDefaultGarmentEvenWithoutAPiece) {
    Entry(DressType::Clothes).indexOfDressThemeType = static_cast<int>(DressThemeType::Street);
    // Beach has no bottoms, yet any theme in the record hides the default garment, so the
    // character ends with neither garment nor piece in this slot.
    Entry(DressType::Bottoms).indexOfDressThemeType = static_cast<int>(DressThemeType::Beach);

    manager.WearDressAccoringToEquipped();

    EXPECT_EQ(VisiblePieces(), Names{"Street.Clothes"});
    EXPECT_FALSE(ClothesShown());
    EXPECT_FALSE(BottomsShown());
}

TEST_F(DressUpManagerTest, DressingByRecordNeverHidesAPiece) {
    manager.ChangeDress(DressThemeType::Police, DressType::Feet, true);
    // The record now disagrees with the visible Police piece. Dressing by record only adds, so
    // both pairs show until the slot is unworn.
    Entry(DressType::Feet).indexOfDressThemeType = static_cast<int>(DressThemeType::Street);

    manager.WearDressAccoringToEquipped();
    EXPECT_EQ(VisiblePieces(), (Names{"Police.Feet", "Street.Feet"}));

    // Unwearing hides both pieces but leaves the theme in the record, so the next call brings back
    // the Street piece alone.
    manager.UnwearDress(DressType::Feet);
    manager.WearDressAccoringToEquipped();
    EXPECT_EQ(VisiblePieces(), Names{"Street.Feet"});
    EXPECT_TRUE(Entry(DressType::Feet).isVIP) << "dressing by record leaves the mark alone";
}

TEST_F(DressUpManagerTest, DressingByRecordTwiceGivesTheSamePictureAsOnce) {
    Entry(DressType::Head).indexOfDressThemeType = static_cast<int>(DressThemeType::Punk);
    Entry(DressType::Bottoms).indexOfDressThemeType = static_cast<int>(DressThemeType::Street);
    manager.WearDressAccoringToEquipped();
    const Names once = VisiblePieces();
    const bool clothesOnce = ClothesShown();
    const bool bottomsOnce = BottomsShown();

    manager.WearDressAccoringToEquipped();

    EXPECT_EQ(VisiblePieces(), once);
    EXPECT_EQ(ClothesShown(), clothesOnce);
    EXPECT_EQ(BottomsShown(), bottomsOnce);
}

// The podium double holds the arena character's very record and dresses from it.
TEST_F(DressUpManagerTest, SharedRecordDressesTheDouble) {
    engine::GameObject& doubleObject = engine.CreateGameObject("PodiumDouble");
    auto& podiumDouble = doubleObject.AddComponent<DressUpManager>();
    engine::GameObject& doubleHat = engine.CreateGameObject("Double.Street.Head", &doubleObject.transform);
    doubleHat.SetActive(false);
    podiumDouble.dressThemes.push_back(
        DressTheme{DressThemeType::Street, false, {Dress{DressType::Head, &doubleHat, false}}});
    // The double gets the pointer, not a copy of the entries. The change below comes after this
    // assignment, so the double can see it only through the shared array; a copy would still say
    // -1.
    podiumDouble.equippedItemsArray = manager.equippedItemsArray;

    manager.ChangeDress(DressThemeType::Street, DressType::Head, false);
    podiumDouble.WearDressAccoringToEquipped();

    EXPECT_TRUE(doubleHat.activeSelf());
    EXPECT_EQ(podiumDouble.equippedItemsArray->front().indexOfDressThemeType,
              static_cast<int>(DressThemeType::Street));
}

TEST_F(DressUpManagerTest, DestroyedPiecesAndAMissingRecordAreSkipped) {
    engine.Destroy(*pieces.at("Street.Head"));
    engine.Destroy(*manager.initialClothes);
    engine.Step(1.0f / 60.0f);
    // The map's pointer to the destroyed piece must go before VisiblePieces walks the map.
    pieces.erase("Street.Head");

    // With its piece gone the slot behaves as if the theme had none: nothing is shown, but the
    // record still takes the theme.
    manager.ChangeDress(DressThemeType::Street, DressType::Head, false);
    manager.ChangeDress(DressThemeType::Street, DressType::Clothes, false);
    manager.WearDressAccoringToEquipped();
    EXPECT_EQ(Entry(DressType::Head).indexOfDressThemeType, static_cast<int>(DressThemeType::Street));
    EXPECT_EQ(VisiblePieces(), Names{"Street.Clothes"});

    manager.equippedItemsArray = nullptr; // read as an empty record
    // ChangeDress still shows the piece when there is no record to write. Dressing by record then
    // has nothing to go through, so "Street.Clothes" stays visible from before.
    manager.ChangeDress(DressThemeType::Police, DressType::Feet, false);
    manager.WearDressAccoringToEquipped();
    EXPECT_EQ(VisiblePieces(), (Names{"Police.Feet", "Street.Clothes"}));
    EXPECT_TRUE(manager.EquippedItemsArray().empty());
}

TEST(DressThemeTypeTest, NamesRoundTripAndVipThemesAreTheLastTwenty) {
    for (int value = 0; value < dressThemeTypeCount; ++value) {
        const auto theme = static_cast<DressThemeType>(value);
        EXPECT_EQ(ParseDressThemeType(ToString(theme)), theme) << value;
        // Values 28 to 47 are the twenty VIP themes, so VIP_n has the value 27 + n; VIP_12 is 39.
        EXPECT_EQ(IsVipTheme(theme), value >= 28) << value;
    }
    EXPECT_EQ(ToString(DressThemeType::SquidGame), "SquidGame");
    EXPECT_EQ(ToString(DressThemeType::FemaleWarrior), "FemaleWarrior");
    EXPECT_EQ(ToString(DressThemeType::Halloween), "Halloween");
    EXPECT_EQ(static_cast<int>(DressThemeType::Halloween), 27);
    EXPECT_EQ(ToString(DressThemeType::VIP_1), "VIP_1");
    EXPECT_EQ(static_cast<int>(DressThemeType::VIP_12), 39);
    EXPECT_EQ(ToString(DressThemeType::VIP_20), "VIP_20");
    // The value 48 is one past the last theme and has no name, so its number is printed.
    EXPECT_EQ(ToString(static_cast<DressThemeType>(48)), "48");
    // Parsing is case-sensitive.
    EXPECT_EQ(ParseDressThemeType("vip_1"), std::nullopt);
    EXPECT_EQ(ParseDressThemeType(""), std::nullopt);
}

} // namespace
