/*
 * Drives the audio manager inside a real engine and reads the results from its two channels, one
 * for music and one for sound effects. Each test starts with a fresh engine and manager, plays
 * sounds from a small table, and steps the engine in frames of a sixtieth of a second. Calls
 * without a fade are checked at once, while fades and scene loads need frames to run. The
 * manager's static instance slot outlives a single test, so the setup checks it first.
 */
#include "audio/AudioManager.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

using engine::AudioSource;

constexpr float frame = 1.0f / 60.0f;
constexpr float tolerance = 1e-3f;

// The ids are taken by value so that their strings can be moved into the clips. Ten seconds is
// longer than any test here plays, so no clip reaches its end.
AudioData Record(ClipType type, std::vector<std::string> ids, float volume, bool loop) {
    AudioData record;
    record.ClipName = type;
    record.Volume = volume;
    record.Loop = loop;
    for (std::string& id : ids) {
        record.Clips.push_back({std::move(id), 10.0f});
    }
    return record;
}

// Menu music has three clips in turn, gameplay music one; ScrollTheme has two records;
// RatingGiven has none.
std::vector<AudioData> Table() {
    return {
        Record(ClipType::MainMenuBackground, {"menu_a", "menu_b", "menu_c"}, 0.8f, true),
        Record(ClipType::GameplayBackground, {"game"}, 0.5f, true),
        Record(ClipType::ButtonClick, {"click"}, 0.7f, false),
        Record(ClipType::ScrollTheme, {"tick_first"}, 1.0f, false),
        Record(ClipType::ScrollTheme, {"tick_second"}, 1.0f, false),
    };
}

class AudioManagerTest : public ::testing::Test {
protected:
    // The folder is declared before the engine because the engine is built with its path. Members
    // are destroyed in reverse order, so the folder also outlasts the engine.
    testsupport::TempDir dir;
    engine::Engine engine{{dir.Path(), 7}};
    AudioManager* manager = nullptr;

    void SetUp() override {
        manager = &engine.CreateGameObject("AudioManager").AddComponent<AudioManager>(Table());
        ASSERT_EQ(AudioManager::Instance.Get(), manager) << "the slot of an earlier engine must read empty";
        Frames(1);
    }
    // Follows the channel without a check, so it may be used only once the manager has made its
    // channels.
    AudioSource& Music() { return *manager->MusicSource; }
    AudioSource& Sfx() { return *manager->SFXSource; }
    std::string MusicClip() { return Music().clip ? Music().clip->id : "<none>"; }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine.Step(frame);
        }
    }
};

TEST_F(AudioManagerTest, ChannelsAreChildObjectsAndSoundEffectsPlayFaster) {
    ASSERT_TRUE(manager->MusicSource);
    ASSERT_TRUE(manager->SFXSource);
    EXPECT_EQ(Music().gameObject().name, "MusicSource");
    EXPECT_EQ(Sfx().gameObject().name, "SFXSource");
    EXPECT_EQ(Music().transform().parent(), &manager->transform());
    EXPECT_EQ(Sfx().transform().parent(), &manager->transform());
    EXPECT_FLOAT_EQ(Music().pitch, 1.0f);
    EXPECT_FLOAT_EQ(Sfx().pitch, 1.5f);
}

// No frame runs between the calls, so each one must swap the clip at once. The index moves before
// the read, which is why menu_b comes first and menu_a third.
TEST_F(AudioManagerTest, SequentialMusicPlaysTheNextClipEachTime) {
    std::vector<std::string> played;
    for (int i = 0; i < 4; ++i) {
        manager->PlayMusic(ClipType::MainMenuBackground, 0.0f);
        played.push_back(MusicClip());
    }
    EXPECT_EQ(played, (std::vector<std::string>{"menu_b", "menu_c", "menu_a", "menu_b"}));
}

TEST_F(AudioManagerTest, MusicWithoutFadeIsAtFullVolumeAtOnce) {
    manager->PlayMusic(ClipType::GameplayBackground, 0.0f);
    EXPECT_TRUE(Music().isPlaying());
    EXPECT_TRUE(Music().loop);
    EXPECT_FLOAT_EQ(Music().volume(), 0.5f);
}

TEST_F(AudioManagerTest, FadeInAdvancesWithGameTimeAndStandsStillAtTimeScaleZero) {
    manager->PlayMusic(ClipType::MainMenuBackground); // default fade of 1 s
    // One step of a one-second fade to 0.8 is 0.8 / 60, about 0.013.
    EXPECT_NEAR(Music().volume(), 0.8f / 60.0f, tolerance) << "the first step runs at once";
    // With the step already taken this makes 30 of 60, so the volume is half of 0.8.
    Frames(29);
    EXPECT_NEAR(Music().volume(), 0.4f, tolerance);
    engine.Clock().timeScale = 0.0f;
    // The fade stands still for these 60 frames, but the clip has now played 89 frames, about 1.48
    // seconds.
    Frames(60);
    EXPECT_NEAR(Music().volume(), 0.4f, tolerance);
    EXPECT_GT(Music().time(), 1.4f) << "the music itself plays on in real time";
    engine.Clock().timeScale = 1.0f;
    // Thirty steps remain, and one more frame lets the fade finish.
    Frames(31);
    EXPECT_NEAR(Music().volume(), 0.8f, 0.02f);
    // A fade that was still running would write over 0.3 during the next frames.
    manager->SetMusicVolume(0.3f);
    Frames(5);
    EXPECT_FLOAT_EQ(Music().volume(), 0.3f) << "the fade has ended";
}

TEST_F(AudioManagerTest, StopMusicWithoutFadeStopsAndRewindsAtOnce) {
    manager->PlayMusic(ClipType::GameplayBackground, 0.0f);
    Frames(10);
    manager->StopMusic();
    EXPECT_FALSE(Music().isPlaying());
    EXPECT_FLOAT_EQ(Music().time(), 0.0f);
}

TEST_F(AudioManagerTest, AFadeOutStartedBeforePlayMusicStillStopsTheNewMusic) {
    manager->PlayMusic(ClipType::MainMenuBackground, 0.0f);
    // Half a second is 30 frames, so the check after 15 falls inside the fade and the one after 31
    // falls past its end. Starting new music does not cancel the fade, which goes on to stop
    // whatever the channel then holds.
    manager->StopMusic(0.5f);
    manager->PlayMusic(ClipType::GameplayBackground, 0.0f);
    Frames(15);
    EXPECT_TRUE(Music().isPlaying());
    EXPECT_LT(Music().volume(), 0.8f);
    Frames(16);
    EXPECT_FALSE(Music().isPlaying());
    EXPECT_FLOAT_EQ(Music().time(), 0.0f);
    EXPECT_EQ(MusicClip(), "game");
}

TEST_F(AudioManagerTest, MutedChannelsStayMutedWhenNewSoundsPlay) {
    // The argument says whether the channel is heard: false mutes it and true unmutes it. Muting
    // does not stop playback, so the music below still counts as playing.
    manager->MuteUnmuteMusicSource(false);
    manager->MuteUnmuteSFXSource(false);
    manager->PlayMusic(ClipType::GameplayBackground);
    manager->PlaySFX(ClipType::ButtonClick);
    EXPECT_TRUE(Music().mute);
    EXPECT_TRUE(Sfx().mute);
    EXPECT_TRUE(Music().isPlaying());
    manager->MuteUnmuteMusicSource(true);
    EXPECT_FALSE(Music().mute);
}

TEST_F(AudioManagerTest, ReturnIfAlreadyPlayingKeepsTheMusicButItsDrawCounts) {
    manager->PlayMusic(ClipType::GameplayBackground, 0.0f);
    Frames(30);
    // The check draws a clip and compares it with the one playing. A record with one clip draws
    // "game" again, so the call leaves the music at its half second.
    manager->PlayMusic(ClipType::GameplayBackground, 0.0f, true);
    EXPECT_NEAR(Music().time(), 0.5f, tolerance) << "a single-clip record does not restart";

    manager->PlayMusic(ClipType::MainMenuBackground, 0.0f); // menu_b
    // The index was left at 1 by menu_b. The check moves it to 2, which does not match what is
    // playing, and the real draw then wraps it to 0.
    manager->PlayMusic(ClipType::MainMenuBackground, 0.0f, true);
    EXPECT_EQ(MusicClip(), "menu_a") << "menu_c was drawn for the check, then menu_a to play";
}

TEST_F(AudioManagerTest, TheFirstRecordWinsAndMissingTypesDoNothing) {
    manager->PlaySFXOneShot(ClipType::ScrollTheme);
    ASSERT_EQ(Sfx().ActiveOneShots().size(), 1u);
    EXPECT_EQ(Sfx().ActiveOneShots()[0].clip.id, "tick_first");

    manager->PlayMusic(ClipType::RatingGiven, 0.0f);
    manager->PlaySFX(ClipType::RatingGiven);
    manager->PlaySFXOneShot(ClipType::RatingGiven);
    EXPECT_FALSE(Music().isPlaying());
    EXPECT_FALSE(Music().clip);
    EXPECT_FALSE(manager->isSFXPlaying());
    EXPECT_EQ(Sfx().ActiveOneShots().size(), 1u);
    // On a miss the pointer keeps what it held before, so a caller must look at the returned bool
    // before using the record.
    AudioData untouched;
    AudioData* record = &untouched;
    EXPECT_FALSE(manager->AudioDataExists(ClipType::RatingGiven, record));
    EXPECT_EQ(record, &untouched);
}

TEST_F(AudioManagerTest, OneShotsLeaveTheChannelAloneAndPlaySFXReplacesIt) {
    // A volume unlike the record's 0.7 shows which of the two is changed: a one-shot carries 0.7
    // as its own scale, while PlaySFX writes it to the channel.
    Sfx().SetVolume(0.25f);
    manager->PlaySFXOneShot(ClipType::ButtonClick);
    ASSERT_EQ(Sfx().ActiveOneShots().size(), 1u);
    EXPECT_FLOAT_EQ(Sfx().ActiveOneShots()[0].volumeScale, 0.7f);
    EXPECT_FALSE(Sfx().clip);
    EXPECT_FLOAT_EQ(Sfx().volume(), 0.25f);
    EXPECT_FALSE(manager->isSFXPlaying());

    manager->PlaySFX(ClipType::ButtonClick);
    EXPECT_TRUE(manager->isSFXPlaying());
    EXPECT_EQ(Sfx().clip->id, "click");
    EXPECT_FLOAT_EQ(Sfx().volume(), 0.7f);
    Frames(3);
    manager->StopSFX();
    EXPECT_FALSE(manager->isSFXPlaying());
    EXPECT_FLOAT_EQ(Sfx().time(), 0.0f);
}

TEST_F(AudioManagerTest, SetMusicVolumeRemembersTheVolumeForReset) {
    manager->PlayMusic(ClipType::GameplayBackground, 0.0f);
    // The override does not replace the record's volume, so the reset goes back to 0.5.
    manager->SetMusicVolume(0.2f);
    EXPECT_FLOAT_EQ(Music().volume(), 0.2f);
    manager->ResetMusicVolume();
    EXPECT_FLOAT_EQ(Music().volume(), 0.5f);
}

TEST_F(AudioManagerTest, ALaterCopyDestroysItselfWhileTheFirstSurvivesSceneLoads) {
    // A handle reads as empty once its object is destroyed, where a plain pointer would be left
    // dangling.
    engine::Handle<AudioManager> copy;
    engine.Scenes().Register("Menu", [&](engine::Scene&) {
        copy = &engine.CreateGameObject("AudioManager").AddComponent<AudioManager>(Table());
        engine.CreateGameObject("menu-only");
    });
    manager->PlayMusic(ClipType::GameplayBackground, 0.0f);
    engine.Scenes().LoadScene("Menu");
    Frames(1);
    // An empty handle is also what the test starts with, so this first proves that the scene was
    // loaded and the copy really made.
    ASSERT_NE(engine.Find("menu-only"), nullptr);
    Frames(1);
    EXPECT_FALSE(copy);
    EXPECT_EQ(AudioManager::Instance.Get(), manager);
    EXPECT_EQ(engine.FindObjectsOfType<AudioManager>().size(), 1u);
    EXPECT_EQ(engine.FindObjectsOfType<AudioSource>().size(), 2u) << "the copy made no channels";
    EXPECT_TRUE(Music().isPlaying()) << "music continues across the load";
}

} // namespace
