/*
 * Plays an AudioSource inside a real Engine that is advanced in fixed frames, and reads the
 * position back as proof of how much time was counted. The fixture builds one speaker object with
 * a one-second clip; a test starts playback, steps some frames and compares time() with frames /
 * 60. Pausing is shared state: the listener belongs to the engine's AudioSystem module, and the
 * source's own pause works separately from it.
 */
#include "engine/audio/AudioSource.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/audio/AudioSystem.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::AudioClip;
using engine::AudioSource;

// With 60 frames to the second, 30 frames are 0.5 s and 15 frames are 0.25 s, which gives the
// expected positions below.
constexpr float frame = 1.0f / 60.0f;
// Leaves room for the rounding of up to 90 added float steps, yet is far smaller than one frame
// (about 0.0167 s), so a position that is one frame off still fails.
constexpr float tolerance = 1e-4f;

// Plays its source from inside a frame's Update, once.
class PlayOnFirstUpdate : public engine::Component {
public:
    explicit PlayOnFirstUpdate(AudioSource& source) : source(source) {}
    void Update() override {
        if (!done) {
            source.Play();
            done = true;
        }
    }

private:
    AudioSource& source;
    // Play restarts a source that is already playing, so without this flag every frame would set
    // the position back to zero and the second frame's check would fail.
    bool done = false;
};

class AudioSourceTest : public ::testing::Test {
protected:
    testsupport::TempDir dir;
    // The declaration order matters: the engine needs the folder's path, and the speaker and
    // source need the engine. Destruction runs in reverse, so the engine goes before its folder.
    engine::Engine engine{{dir.Path(), 1}};
    engine::GameObject& speaker = engine.CreateGameObject("speaker");
    AudioSource& source = speaker.AddComponent<AudioSource>();

    void SetUp() override { source.clip = AudioClip{"tone", 1.0f}; }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine.Step(frame);
        }
    }
};

TEST_F(AudioSourceTest, PlaysInRealTimeEvenAtTimeScaleZero) {
    source.Play();
    // Set after Play, so the test covers a source that is already running when game time stops.
    // The 30 frames must still count as 0.5 s.
    engine.Clock().timeScale = 0.0f;
    Frames(30);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.5f, tolerance);
}

TEST_F(AudioSourceTest, PitchScalesTheSpeedOfPlayback) {
    source.pitch = 1.5f;
    source.Play();
    Frames(30);
    // 30 frames are 0.5 s, times a pitch of 1.5 gives 0.75 s of clip.
    EXPECT_NEAR(source.time(), 0.75f, tolerance);
}

TEST_F(AudioSourceTest, ASourceStartedInAFrameAdvancesFromTheNextFrame) {
    speaker.AddComponent<PlayOnFirstUpdate>(source);
    // Play is called from Update within this frame, and the frame's own time must not be added to
    // the new playback.
    Frames(1);
    ASSERT_TRUE(source.isPlaying());
    EXPECT_FLOAT_EQ(source.time(), 0.0f);
    Frames(1);
    EXPECT_NEAR(source.time(), frame, tolerance);
}

TEST_F(AudioSourceTest, APausedListenerOrAPausedSourceHoldsThePosition) {
    auto& listener = engine.Module<engine::AudioSystem>().listener;
    source.Play();
    Frames(15);
    listener.pause = true;
    // Twice as many frames as were played, so a pause that leaked time would show clearly against
    // the 0.25 s reached before.
    Frames(30);
    EXPECT_NEAR(source.time(), 0.25f, tolerance);
    listener.pause = false;
    // The listener is released first, so from here only the source's own pause can be holding the
    // position.
    source.Pause();
    Frames(30);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.25f, tolerance);
    source.Play(); // resumes a paused source
    Frames(15);
    // 0.25 s from before the pause plus 15 more frames gives 0.5 s; a restart would have given
    // 0.25 s.
    EXPECT_NEAR(source.time(), 0.5f, tolerance);
}

TEST_F(AudioSourceTest, TheListenerPauseLastsUntilItsLastHolderLetsGo) {
    auto& audio = engine.Module<engine::AudioSystem>();
    source.Play();
    audio.HoldPause("ad");
    audio.HoldPause("focus");
    audio.HoldPause("focus");
    audio.ReleasePause("focus");
    audio.ReleasePause("focus");
    // Both holds of "focus" are released by now, and the single hold of "ad" is enough to keep the
    // position at zero.
    Frames(30);
    EXPECT_TRUE(audio.IsPauseHeld());
    EXPECT_FLOAT_EQ(source.time(), 0.0f);
    audio.ReleasePause("nobody"); // not held: a warning, no change
    EXPECT_TRUE(audio.listener.pause);
    audio.ReleasePause("ad");
    // Checked with no frame in between: the last release clears the listener's pause at once.
    EXPECT_FALSE(audio.listener.pause);
    Frames(30);
    EXPECT_NEAR(source.time(), 0.5f, tolerance);
}

TEST_F(AudioSourceTest, ANonLoopingClipStopsAndRewindsAtItsEnd) {
    source.Play();
    // 60 frames add up to the clip's one second; the extra frame makes sure the end is passed even
    // if the float sum falls slightly short.
    Frames(61);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_FLOAT_EQ(source.time(), 0.0f);
}

TEST_F(AudioSourceTest, ALoopingClipWrapsAround) {
    source.loop = true;
    source.Play();
    // 90 frames are 1.5 s, which wraps once around the one-second clip to 0.5 s.
    Frames(90);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.5f, tolerance);
}

TEST_F(AudioSourceTest, PlayRestartsAPlayingSourceAndStopRewinds) {
    source.Play();
    Frames(30);
    source.Play();
    EXPECT_FLOAT_EQ(source.time(), 0.0f);
    // Moves the position away from zero again, so that the rewind by Stop can be told from the
    // restart above.
    Frames(6);
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_FLOAT_EQ(source.time(), 0.0f);
}

TEST_F(AudioSourceTest, OneShotsOverlapRecordTheirStartAndEndOnTheirOwn) {
    // Gives the first one-shot a start time other than zero: 3 frames, or 0.05 s.
    Frames(3);
    source.PlayOneShot({"click", 0.25f}, 0.5f);
    Frames(6);
    source.PlayOneShot({"click", 0.25f}, 1.0f);
    ASSERT_EQ(source.ActiveOneShots().size(), 2u);
    // This reference points into the source's list, so it must not be used after the Frames call
    // below, which removes the first entry.
    const engine::AudioOneShot& first = source.ActiveOneShots()[0];
    EXPECT_EQ(first.clip.id, "click");
    EXPECT_FLOAT_EQ(first.volumeScale, 0.5f);
    EXPECT_NEAR(first.startTime, 3 * frame, tolerance);
    EXPECT_NEAR(first.position, 6 * frame, tolerance);
    EXPECT_FALSE(source.isPlaying()) << "one-shots do not play the assigned clip";
    // 0.25 s is 15 frames. The second one-shot is only 10 frames in and stays, recognisable by its
    // volume scale of 1.
    Frames(10); // the first is 16 frames in, past its 0.25 s
    ASSERT_EQ(source.ActiveOneShots().size(), 1u);
    EXPECT_FLOAT_EQ(source.ActiveOneShots()[0].volumeScale, 1.0f);
    source.Stop();
    EXPECT_TRUE(source.ActiveOneShots().empty());
}

TEST_F(AudioSourceTest, DeactivatingTheObjectStopsTheSourceAndHidesItFromTheMixer) {
    auto& system = engine.Module<engine::AudioSystem>();
    source.Play();
    source.PlayOneShot({"click", 0.25f});
    EXPECT_EQ(system.Sources(), std::vector<AudioSource*>{&source});
    speaker.SetActive(false);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(source.ActiveOneShots().empty());
    EXPECT_TRUE(system.Sources().empty());
    std::vector<std::string> warnings;
    // Installed after the deactivation, so the list holds only what the refused Play logs. It
    // records every level, and one exact message is expected.
    engine::ScopedLogSink sink(
        [&](engine::LogLevel, std::string_view message) { warnings.emplace_back(message); });
    source.Play();
    EXPECT_FALSE(source.isPlaying()) << "a disabled source cannot play";
    EXPECT_EQ(warnings, std::vector<std::string>{"cannot play the disabled audio source on 'speaker'"});
}

TEST_F(AudioSourceTest, VolumeAndPositionStayInRange) {
    source.SetVolume(1.3f);
    EXPECT_FLOAT_EQ(source.volume(), 1.0f);
    source.SetVolume(-0.2f);
    EXPECT_FLOAT_EQ(source.volume(), 0.0f);
    // The upper limit for the position is the clip's length, 1 s from SetUp, so 5 becomes 1.
    source.SetTime(5.0f);
    EXPECT_FLOAT_EQ(source.time(), 1.0f);
}

} // namespace
