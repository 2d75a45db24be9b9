// The spawned dress and the required dress in a real "Gameplay" round: when the bonus piece
// appears and which slot it offers, the rewarded picks, the test switch, once per round, and a
// reward that arrives after play has ended.

#include "engine/LiveCalls.h"
#include "engine/ui/Button.h"
#include "game/dressup/DressUpManager.h"
#include "game/dressup/GetRequiredDress.h"
#include "game/dressup/ItemHolder.h"
#include "game/dressup/RandomSpawnedDress.h"
#include "game/dressup/RandomSpawnedDressPosition.h"
#include "game/round/GameplayContent.h"
#include "game/round/PlayerManager.h"
#include "game/round/PlayingRound.h"
#include "game/shell/GameManager.h"
#include "oa/BuildPaths.h"
#include "support/TempDir.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using roundtest::PlayingRound;

// Drives whole rounds and plays the player's part by calls: Interact for stepping onto a station,
// a wait for the fill bar, InvokeReward for a video that pays and CancelInteract for stepping off.
// Bind has to follow the loading of the scene, because the bonus stations register with the round
// in their first frame and the helpers work through the pointers it sets. Most outcomes are read
// from the player's outfit record and from what is shown. The last test needs no round and checks
// the content files alone.
constexpr int framesPerSecond = 60;
constexpr float fullFillSeconds = 1.6f; // a full fill bar and a frame to spare

int Frames(float seconds) {
    // Rounds to the nearest frame: 5.8 s is 348 frames and 6.2 s is 372, just before and just
    // after the six-second mark at 360.
    return static_cast<int>(seconds * framesPerSecond + 0.5f);
}

class BonusStationsTest : public ::testing::Test {
protected:
    explicit BonusStationsTest(bool tutorial = false) : play(dir.Path(), tutorial) {}

    void StartPlay() {
        round = &play.StartPlay();
        Bind();
    }
    // A failed ASSERT leaves only this method, not the test that called it. The pointers are
    // borrowed from the round and are null until this has run.
    void Bind() {
        player = round->playerDressUpManagerScript.Get();
        spawned = round->randomSpawnedDressScript.Get();
        ASSERT_NE(spawned, nullptr) << "the spawned dress registers itself at its first frame";
        ASSERT_TRUE(round->getRequiredDressGO) << "so does the required dress";
        required = round->getRequiredDressGO->GetComponent<GetRequiredDress>();
    }
    void Wait(float seconds) { play.session->Step(Frames(seconds)); }
    [[nodiscard]] AdsManager& Ads() const { return *AdsManager::Instance; }
    // The ads facade holding a reward action is taken as the sign that a video was asked for.
    [[nodiscard]] bool VideoAsked() const { return static_cast<bool>(Ads().OnRewardComplete); }

    // Dresses the player in the required theme in `slots`.
    void Wear(std::initializer_list<DressType> slots) {
        for (const DressType slot : slots) {
            // Goes straight to the outfit, past stations, fill bars and videos; the last argument
            // is the VIP mark.
            player->ChangeDress(round->requiredDressThemeType, slot, false);
        }
    }
    [[nodiscard]] const EquippedItems& Entry(DressType slot) const {
        for (const EquippedItems& entry : player->EquippedItemsArray()) {
            if (entry.equippedDressType == slot) {
                return entry;
            }
        }
        // ASSERT cannot be used in a function that returns a value, so the failure is recorded and
        // the first entry is returned just to have a valid reference.
        ADD_FAILURE() << "no record entry for the slot";
        return player->EquippedItemsArray().front();
    }
    // Looks at the theme alone, so a piece in the required theme counts whether or not it carries
    // the VIP mark.
    [[nodiscard]] bool InRequiredTheme(DressType slot) const {
        return Entry(slot).indexOfDressThemeType == static_cast<std::int32_t>(round->requiredDressThemeType);
    }
    [[nodiscard]] glm::vec3 SpawnPoint(DressType slot) const {
        for (const auto& point : spawned->spawnPositions) {
            if (point->gameObject().GetComponent<RandomSpawnedDressPosition>()->dressType == slot) {
                return point->position();
            }
        }
        ADD_FAILURE() << "no spawn point for the slot";
        return {};
    }
    // Compares the station's state with what is on screen, so an offer counts only if canvas and
    // mesh are visible and the mesh's name ends in the slot's name.
    [[nodiscard]] bool Offers(DressType slot) const {
        return spawned->canInteract && spawned->selectedDressType == slot &&
               engine::IsShown(spawned->canvasGO) && engine::IsShown(spawned->selectedMeshGO) &&
               spawned->selectedMeshGO->name.ends_with(DressTypeName(slot));
    }
    // The player does not step off afterwards. A test that needs that calls CancelInteract itself.
    void TakeSpawnedDress() {
        spawned->Interact(*player);
        Wait(fullFillSeconds);
    }

    // The order matters: the round is built from the directory's path, so the directory must come
    // first.
    testsupport::TempDir dir;
    PlayingRound play;
    GameplayHandler* round = nullptr;
    DressUpManager* player = nullptr;
    RandomSpawnedDress* spawned = nullptr;
    GetRequiredDress* required = nullptr;
};

TEST_F(BonusStationsTest, TheFirstOfferComesSixSecondsIntoPlayNotCountingTheWheel) {
    // Loads without starting play, unlike StartPlay, so that the time at the wheel can be
    // observed.
    round = &play.session->Load();
    Bind();
    // Longer than six seconds on purpose: a timer running since the scene loaded would have
    // brought the offer by now.
    Wait(8.0f); // the wheel waits for its start button
    EXPECT_FALSE(spawned->isSpawned);
    ASSERT_TRUE(round->startGameplayButton->GetComponent<engine::ui::Button>()->Click());
    play.session->StepUntil([this] { return round->Phase() == RoundPhase::Play; });
    EXPECT_FALSE(spawned->isSpawned) << "spinning, the result and the entrance do not count";

    // 348 frames of play, 12 short of six seconds; the 24 frames after the checks carry it past.
    Wait(5.8f);
    EXPECT_FALSE(spawned->isSpawned);
    EXPECT_FALSE(engine::IsShown(spawned->canvasGO));
    Wait(0.4f);
    EXPECT_TRUE(spawned->isSpawned);
    EXPECT_TRUE(Offers(DressType::Head)) << "nothing is worn: the first slot of the record";
    EXPECT_EQ(spawned->selectedDressThemeType, round->requiredDressThemeType);
    EXPECT_EQ(spawned->transform().position(), SpawnPoint(DressType::Head));
}

TEST_F(BonusStationsTest, AVipPieceCountsAsMissingAndTakingTheOfferKeepsItsVipMark) {
    StartPlay();
    Wear({DressType::Head, DressType::Clothes});
    // Head and Clothes are in the required theme, so Bottoms is the first slot that can be
    // missing. It is filled, but in another theme, and that is what makes it count as missing.
    player->ChangeDress(DressThemeType::VIP_2, DressType::Bottoms, true);
    Wait(6.2f);
    ASSERT_TRUE(Offers(DressType::Bottoms));
    EXPECT_EQ(spawned->transform().position(), SpawnPoint(DressType::Bottoms));

    TakeSpawnedDress();
    ASSERT_TRUE(VideoAsked());
    EXPECT_FALSE(InRequiredTheme(DressType::Bottoms)) << "nothing is worn before the video pays";
    Ads().InvokeReward();
    EXPECT_TRUE(InRequiredTheme(DressType::Bottoms));
    // The mark was set by the VIP_2 piece; the reward changed the theme and left the mark alone.
    EXPECT_TRUE(Entry(DressType::Bottoms).isVIP);
    EXPECT_FALSE(spawned->isSpawned);
    EXPECT_FALSE(engine::IsShown(spawned->canvasGO));

    // The wait starts over when the reward is taken: 5.8 s later there is still nothing, at 6.2 s
    // the next piece is out.
    Wait(5.8f);
    EXPECT_FALSE(spawned->isSpawned) << "the next offer waits another 6 s";
    Wait(0.4f);
    // Bottoms now has the required theme, so the search moves on to the next slot.
    EXPECT_TRUE(Offers(DressType::Feet));
}

TEST_F(BonusStationsTest, WithACompleteOutfitNothingIsOffered) {
    StartPlay();
    Wear({DressType::Head, DressType::Clothes, DressType::Bottoms, DressType::Feet, DressType::Accessories});
    Wait(6.2f);
    EXPECT_FALSE(spawned->canInteract);
    EXPECT_FALSE(engine::IsShown(spawned->canvasGO));
    EXPECT_FALSE(engine::IsShown(spawned->itemsContainerGO));
    // Tries the station anyway, to show that a closed offer does not lead to a video even after a
    // full fill time.
    TakeSpawnedDress();
    EXPECT_FALSE(VideoAsked());
}

TEST_F(BonusStationsTest, AnUnpaidVideoReopensTheOfferOnceThePlayerStepsOff) {
    StartPlay();
    Wait(6.2f);
    TakeSpawnedDress();
    ASSERT_TRUE(VideoAsked());
    EXPECT_FALSE(spawned->canInteract);
    EXPECT_FALSE(engine::IsShown(spawned->canvasGO));

    // The reward is never invoked here, so stepping off is what opens the offer again. The bar is
    // back at zero and has to be filled from the start.
    spawned->CancelInteract(*player);
    EXPECT_TRUE(spawned->canInteract);
    EXPECT_TRUE(engine::IsShown(spawned->canvasGO));
    EXPECT_EQ(spawned->Fill(), 0.0f);
    EXPECT_FALSE(InRequiredTheme(DressType::Head));
}

TEST_F(BonusStationsTest, TheTestSwitchPutsThePieceOnWithoutAVideo) {
    // The switch is set before play starts, so it is in place well before the first offer.
    play.session->Engine()
        .CreateGameObject("GameManager")
        .AddComponent<GameManager>()
        .randomSpawnedDress_Hack = true;
    StartPlay();
    Wait(6.2f);
    TakeSpawnedDress();
    // The full bar alone puts the piece on, with no reward action left waiting.
    EXPECT_FALSE(VideoAsked());
    EXPECT_TRUE(InRequiredTheme(DressType::Head));
    EXPECT_FALSE(spawned->isSpawned);
}

// The reward action of a video asked for during play runs only after the outfit went to the
// podium (the podium's interstitial drops the facade's pending reward, so it is called as held).
class LateBonusReward : public BonusStationsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(LateBonusReward, ChangesNothingInTheScoredOutfit) {
    const bool spawnedDress = GetParam();
    StartPlay();
    Wait(6.2f);
    if (spawnedDress) {
        TakeSpawnedDress();
    } else {
        required->Interact(*player);
        Wait(fullFillSeconds);
    }
    ASSERT_TRUE(VideoAsked());
    // A copy of the action, which stays callable after the facade has dropped its own.
    const std::function<void()> reward = Ads().OnRewardComplete;
    round->SetupPodium(); // as the podium entrance does: the outfit goes to be scored
    ASSERT_EQ(round->Phase(), RoundPhase::Podium);
    // Copied by value, so that a late change to the player's outfit would show up as a difference.
    const std::vector<EquippedItems> scored = player->EquippedItemsArray();

    reward();
    // Guards the loop below, which indexes both records with the same counter.
    ASSERT_EQ(player->EquippedItemsArray().size(), scored.size());
    for (size_t k = 0; k < scored.size(); ++k) {
        EXPECT_EQ(player->EquippedItemsArray()[k].indexOfDressThemeType, scored[k].indexOfDressThemeType);
    }
    // For the required dress this shows that the late reward is not booked as given either.
    EXPECT_FALSE(round->isUserGotRequiredDress);
}

// Runs the test twice: false takes the required dress, true the spawned one.
INSTANTIATE_TEST_SUITE_P(BonusStations, LateBonusReward, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "SpawnedDress" : "RequiredDress"; });

TEST_F(BonusStationsTest, TheRequiredDressGivesOnePieceOncePerRound) {
    StartPlay();
    // With Head done, Clothes is the first slot the reward can fill. Bottoms staying as it was
    // shows that one video gives one piece.
    Wear({DressType::Head});
    ASSERT_TRUE(round->getRequiredDressGO->activeSelf());
    required->Interact(*player);
    Wait(fullFillSeconds);
    ASSERT_TRUE(VideoAsked());
    EXPECT_FALSE(engine::IsShown(required->canvasGO));
    Ads().InvokeReward();

    EXPECT_TRUE(InRequiredTheme(DressType::Clothes)) << "the first slot not in the required theme";
    EXPECT_FALSE(InRequiredTheme(DressType::Bottoms));
    EXPECT_TRUE(round->isUserGotRequiredDress);
    EXPECT_FALSE(round->getRequiredDressGO->activeSelf());

    // A later payment leaves the outfit incomplete; the station stays gone.
    for (const auto& object : ItemHolder::itemHolderGameObjects) {
        ItemHolder* station = object->GetComponent<ItemHolder>();
        // The theme must differ from the required one, so that this purchase does not fill the
        // Feet slot in the required theme. VIP stations are passed over.
        if (!station->isVIP && station->dressType == DressType::Feet &&
            station->dressThemeType != round->requiredDressThemeType) {
            station->Interact(*player);
            Wait(fullFillSeconds);
            station->CancelInteract(*player);
            break;
        }
    }
    // The ticket count ties the check to the payment at the station above.
    EXPECT_EQ(PlayerManager::instance->tickets, 6);
    EXPECT_FALSE(round->getRequiredDressGO->activeSelf());
}

TEST_F(BonusStationsTest, ARequiredDressRewardWithACompleteOutfitChangesNothing) {
    StartPlay();
    required->Interact(*player);
    Wait(fullFillSeconds);
    ASSERT_TRUE(VideoAsked());
    // The order is the point: the video is asked for while pieces are missing, and the outfit is
    // completed before it pays. The reward then finds no slot to fill, so the station is not used
    // up and stays in place.
    Wear({DressType::Head, DressType::Clothes, DressType::Bottoms, DressType::Feet, DressType::Accessories});
    Ads().InvokeReward();
    EXPECT_FALSE(round->isUserGotRequiredDress);
    EXPECT_TRUE(round->getRequiredDressGO->activeSelf());
}

class TutorialBonusStationsTest : public BonusStationsTest {
protected:
    // Passes the tutorial flag on to the round, which is the only difference from the base
    // fixture.
    TutorialBonusStationsTest() : BonusStationsTest(true) {}
};

TEST_F(TutorialBonusStationsTest, TheSpawnedDressStaysHidden) {
    StartPlay();
    // Long enough for the first offer in a normal round, so a hidden piece here is not merely a
    // late one.
    Wait(6.2f);
    EXPECT_FALSE(spawned->gameObject().activeSelf());
    EXPECT_FALSE(spawned->isSpawned);
}

// The player must be able to reach every bonus station in every arena: no spawn point, neither
// the required dress nor a seat station may stand in or against an arena's props or walls.
TEST(BonusStationsContentTest, EveryBonusStationStandsClearOfEveryArenasBlocks) {
    const std::filesystem::path folder = std::filesystem::path(OA_CONTENT_DIR) / "gameplay";
    const auto read = [&folder](const char* name) {
        // A file that is missing or is not JSON makes the parse throw, which fails the test.
        return nlohmann::json::parse(std::ifstream(folder / name));
    };
    const nlohmann::json scene = read("scene.json");
    const nlohmann::json bonus = read("bonus_stations.json");
    constexpr float characterRadius = 0.35f;

    std::vector<std::pair<std::string, nlohmann::json>> stations;
    for (const auto& point : bonus["spawnedDress"]["spawnPoints"]) {
        // Station positions hold two numbers, x and z, while the blocks they are compared with
        // below have x, y and z.
        stations.emplace_back(point["dressType"], point["position"]);
    }
    stations.emplace_back("required dress", bonus["requiredDress"]["position"]);
    const nlohmann::json seats = read("seat_stations.json");
    stations.emplace_back("face station", seats["faceStation"]["position"]);
    for (const auto& position : seats["hairStations"]["positions"]) {
        stations.emplace_back("hair-colour station", position);
    }
    std::vector<nlohmann::json> arenas(scene["arenas"].begin(), scene["arenas"].end());
    // The tutorial arena is kept outside the list of arenas, so it is added by hand to be checked
    // as well.
    arenas.push_back(scene["tutorialArena"]);
    for (const auto& arena : arenas) {
        for (const auto& block : arena["walls"]) {
            for (const auto& [name, position] : stations) {
                const float reach = 0.7f + characterRadius; // half a bonus trigger and a character
                // Being apart on one axis is enough. With a reach of 1.05, a block centred at x =
                // 0 with a half extent of 0.5 needs the station at least 1.55 away in x, or the
                // matching distance in z. Near corners this is stricter than a round character
                // would need.
                const bool apartX = std::abs(position[0].get<float>() - block["center"][0].get<float>()) >=
                                    block["halfExtents"][0].get<float>() + reach;
                const bool apartZ = std::abs(position[1].get<float>() - block["center"][2].get<float>()) >=
                                    block["halfExtents"][2].get<float>() + reach;
                EXPECT_TRUE(apartX || apartZ)
                    << name << " against " << block["name"] << " in " << arena["name"];
            }
        }
    }
}

} // namespace
