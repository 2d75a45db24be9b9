// Holder containers in a built "Gameplay" scene: the stations they create from the template's
// display catalogue, and the choice of video stations at the start of play.

#include "game/dressup/HoldersContainer.h"

#include "game/dressup/VIP_ItemsPopup.h"
#include "game/round/DirectionArrow.h"
#include "tests/game/dressup/StationRound.h"

#include <gtest/gtest.h>

namespace {

using stationtest::StationRound;

class HoldersContainerTest : public StationRound {
protected:
    // Makes `count` ordinary stations the whole list, all ticket stations again.
    std::vector<ItemHolder*> UseStations(size_t count) {
        std::vector<ItemHolder*> stations;
        // A reference to the static list itself: AssignVideo takes no arguments and works on this
        // list, so the shortening has to reach it.
        auto& list = HoldersContainer::instantiatedItemHolders;
        // `count` must not exceed the current length, because growing the list would add empty
        // handles that the loop then dereferences.
        list.resize(count);
        for (const auto& handle : list) {
            // Clears the result of an earlier AssignVideo. Without this, video stations would pile
            // up over repeated runs.
            handle->onRewarded = false;
            handle->ticketImageGO->SetActive(true);
            handle->videoImageGO->SetActive(false);
            stations.push_back(handle.Get());
        }
        return stations;
    }

    // Returns the indices of the video stations in ascending order, which lets a caller match them
    // to groups, and checks on the way that each shows the video image instead of the ticket.
    static std::vector<size_t> VideoStations(const std::vector<ItemHolder*>& stations) {
        std::vector<size_t> videos;
        for (size_t k = 0; k < stations.size(); ++k) {
            if (stations[k]->onRewarded) {
                videos.push_back(k);
                EXPECT_TRUE(stations[k]->videoImageGO->activeSelf());
                EXPECT_FALSE(stations[k]->ticketImageGO->activeSelf());
            }
        }
        return videos;
    }
};

TEST_F(HoldersContainerTest, OrdinaryPositionKOffersDisplayElementKWithATicket) {
    ASSERT_FALSE(HoldersContainer::instantiatedItemHolders.empty());
    std::map<DressType, int> nextPosition;
    for (const auto& station : HoldersContainer::instantiatedItemHolders) {
        // Counts positions separately for each slot, from 0, relying on the list keeping a slot's
        // stations in position order. The third Head station gets k = 2 and must offer display
        // element 2.
        const int k = nextPosition[station->dressType]++;
        EXPECT_EQ(station->dressThemeType, station->dressThemes.at(k).dressThemeType);
        EXPECT_TRUE(station->ticketImageGO->activeSelf());
        EXPECT_FALSE(station->videoImageGO->activeSelf());
        EXPECT_FALSE(station->onRewarded);
        EXPECT_FALSE(station->isVIP);
        EXPECT_EQ(&station->transform().parent()->gameObject(), round->itemHolderContainerInstantiated.Get());
    }
}

TEST_F(HoldersContainerTest, VipPositionsTakeDisplayElementsFromTwelveWithVideoAndYellowPad) {
    const auto& vip = VIP_ItemsPopup::instance->itemHolders_VIP;
    ASSERT_GE(vip.size(), 3u);
    for (size_t k = 0; k < vip.size(); ++k) {
        // The first twelve display elements belong to ordinary stations, so VIP position 0 offers
        // element 12 and position 2 element 14.
        EXPECT_EQ(vip[k]->dressThemeType, vip[k]->dressThemes.at(12 + k).dressThemeType) << "position " << k;
        EXPECT_TRUE(vip[k]->isVIP) << "copied from its theme entry at the first frame";
        EXPECT_TRUE(vip[k]->onRewarded);
        EXPECT_TRUE(vip[k]->videoImageGO->activeSelf());
        EXPECT_FALSE(vip[k]->ticketImageGO->activeSelf());
        EXPECT_EQ(vip[k]->stationaryImage->color, glm::vec4(1.0f, 235.0f / 255, 4.0f / 255, 1.0f));
        // VIP stations are kept out of the ordinary list, the one UseStations cuts down and
        // resets.
        EXPECT_EQ(std::ranges::count(HoldersContainer::instantiatedItemHolders, vip[k]), 0);
    }
}

TEST_F(HoldersContainerTest, EachStationShowsTheModelOfWhatItOffers) {
    for (const auto& object : ItemHolder::itemHolderGameObjects) {
        const ItemHolder& station = *object->GetComponent<ItemHolder>();
        int shown = 0;
        for (const DressTheme& theme : station.dressThemes) {
            for (const Dress& piece : theme.dresses) {
                if (piece.dressGameObject->activeSelf()) {
                    ++shown;
                    EXPECT_EQ(theme.dressThemeType, station.dressThemeType) << object->name;
                    EXPECT_EQ(piece.dressType, station.dressType) << object->name;
                }
            }
        }
        // None shown would be an empty display, and two would mean a catalogue piece was left on
        // beside the offered one.
        EXPECT_EQ(shown, 1) << object->name;
    }
}

TEST_F(HoldersContainerTest, TenStationsGetAtMostOneVideoStationPerGroupOfThreeAndNeverTheTenth) {
    round->requiredDressThemeType = DressThemeType::Country; // display element 11: not among the ten
    std::vector<int> timesVideo(10, 0);
    for (int run = 0; run < 60; ++run) {
        const std::vector<ItemHolder*> stations = UseStations(10);
        for (ItemHolder* station : stations) {
            // Guards the premise of the count below: a station of the required theme among the ten
            // could leave its group without a video.
            ASSERT_NE(station->dressThemeType, round->requiredDressThemeType);
        }
        HoldersContainer::AssignVideo();
        const std::vector<size_t> videos = VideoStations(stations);
        ASSERT_EQ(videos.size(), 3u) << "no station of the required theme, so every group gets one";
        for (size_t group = 0; group < 3; ++group) {
            // The indices ascend, so three of them with quotients 0, 1 and 2 prove one per group.
            // For example 1, 5 and 6 fall in stations 0-2, 3-5 and 6-8. Station 9 would begin an
            // incomplete group and gets no draw.
            EXPECT_EQ(videos[group] / 3, group);
            timesVideo[videos[group]]++;
        }
    }
    EXPECT_EQ(timesVideo[9], 0);
    // With an even draw, a given station is missed in all 60 runs with a chance of (2/3)^60, about
    // 3 in 10^11, so a zero here points to the draw and not to bad luck.
    for (int k = 0; k < 9; ++k) {
        EXPECT_GT(timesVideo[k], 0) << "the draw covers the whole group; station " << k;
    }
}

TEST_F(HoldersContainerTest, AStationOfTheRequiredThemeStaysATicketStationWithoutARedraw) {
    // This first call only serves to read the middle station's theme, which has to become the
    // required one before any draw.
    const std::vector<ItemHolder*> probe = UseStations(3);
    round->requiredDressThemeType = probe[1]->dressThemeType;
    int groupsWithoutVideo = 0;
    for (int run = 0; run < 60; ++run) {
        const std::vector<ItemHolder*> stations = UseStations(3);
        HoldersContainer::AssignVideo();
        EXPECT_FALSE(stations[1]->onRewarded);
        // Three stations make a single group. A draw that lands on the required station is
        // dropped, so with an even draw about a third of the runs have no video; if the draw were
        // repeated, this count would stay at 0.
        groupsWithoutVideo += VideoStations(stations).empty() ? 1 : 0;
    }
    EXPECT_GT(groupsWithoutVideo, 0);
}

class TutorialHoldersContainerTest : public StationRound {
protected:
    // The argument makes the base fixture build the tutorial round instead of a normal one.
    TutorialHoldersContainerTest() : StationRound(true) {}
};

TEST_F(TutorialHoldersContainerTest, TheTutorialHasNoVideoStations) {
    // Called explicitly, so the test shows that the assignment itself leaves tutorial stations
    // alone, not merely that it has not run yet.
    HoldersContainer::AssignVideo();
    for (const auto& station : HoldersContainer::instantiatedItemHolders) {
        EXPECT_FALSE(station->onRewarded);
    }
}

TEST_F(TutorialHoldersContainerTest, TheArrowFirstLeadsToTheClothesStationOfTheTutorialTheme) {
    // The tutorial dresses everyone in its theme except the clothes, which the arrow shows.
    const ItemHolder& clothes = Station(round->requiredDressThemeType, DressType::Clothes);
    const glm::vec3 target = DirectionArrow::instance->targets.at(0)->position();
    // Only x and z are compared, so the arrow's target may lie at another height than the station.
    EXPECT_LT(glm::distance(glm::vec2(target.x, target.z),
                            glm::vec2(clothes.transform().position().x, clothes.transform().position().z)),
              0.1f);
}

} // namespace
