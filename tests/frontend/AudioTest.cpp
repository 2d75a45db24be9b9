/*
 * Tests the sound path in three stages: clips synthesized from an id and a length, voices mixed
 * into samples, and the engine's sources read into a list of voices. The mixer tests hand a full
 * voice list to Sync, render a known number of samples and read positions back, so time advances
 * by samples divided by the rate. The snapshot tests use a real engine and look at the voice list
 * without mixing it.
 */
#include "FrontendFixture.h"
#include "audio/SoundTable.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "frontend/audio/AudioSnapshot.h"
#include "frontend/audio/ClipSynth.h"
#include "frontend/audio/Mixer.h"
#include "oa/BuildPaths.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numeric>

using frontend::ClipBank;
using frontend::ClipSynth;
using frontend::Mixer;
using frontend::VoiceState;

namespace {

// Flattens the clips of each table record into one list, read from the content folder set at build
// time.
std::vector<engine::AudioClip> SoundTableClips() {
    std::vector<engine::AudioClip> clips;
    for (const AudioData& record :
         SoundTable::Load(std::filesystem::path(OA_CONTENT_DIR) / SoundTable::relativePath)) {
        clips.insert(clips.end(), record.Clips.begin(), record.Clips.end());
    }
    return clips;
}

float Rms(std::span<const float> samples) {
    const float sum =
        std::accumulate(samples.begin(), samples.end(), 0.0f, [](float s, float x) { return s + x * x; });
    // An empty span gives 0 instead of dividing zero by zero.
    return samples.empty() ? 0.0f : std::sqrt(sum / static_cast<float>(samples.size()));
}

constexpr int rate = 44100;

// A voice of a clip of one second.
VoiceState Voice(std::uint64_t key, float position = 0.0f) {
    // Starts out playing, not looping, at full volume and normal pitch; tests change just the
    // field they are about.
    return {key, {"sfx_test_tone", 1.0f}, position, 1.0f, 1.0f, false, true};
}

std::vector<float> Render(Mixer& mixer, int samples) {
    std::vector<float> out(static_cast<std::size_t>(samples));
    mixer.Render(out);
    return out;
}

} // namespace

TEST(ClipSynth, EveryClipOfTheSoundTableLastsAsLongAsTheTableSaysAndIsHeard) {
    const auto clips = SoundTableClips();
    // Without this a short or empty table would let the loop below pass while checking little or
    // nothing.
    ASSERT_GE(clips.size(), 8u);
    for (const engine::AudioClip& clip : clips) {
        const frontend::SynthClip sound = ClipSynth::Synthesize(clip);
        // The length may be off by one sample, since a clip holds a whole number of them.
        EXPECT_NEAR(sound.Duration(), clip.length, 1.0f / static_cast<float>(sound.sampleRate)) << clip.id;
        EXPECT_GT(Rms(sound.samples), 0.01f) << clip.id;
        EXPECT_LE(std::ranges::max(sound.samples, {}, [](float s) { return std::abs(s); }), 1.0f) << clip.id;
    }
}

TEST(ClipSynth, TheSameIdSoundsTheSameAndDifferentIdsDiffer) {
    const engine::AudioClip clap{"sfx_clap_1", 1.6f};
    EXPECT_EQ(ClipSynth::Synthesize(clap).samples, ClipSynth::Synthesize(clap).samples);
    EXPECT_NE(ClipSynth::Synthesize(clap).samples, ClipSynth::Synthesize({"sfx_clap_2", 1.6f}).samples);
}

TEST(ClipSynth, MusicLoopsWithoutAJump) {
    const frontend::SynthClip music = ClipSynth::Synthesize({"music_menu", 8.0f});
    // Notes that ring past the end were wrapped to the start, so the seam is as smooth as any
    // other pair of neighbouring samples.
    float largestStep = 0.0f;
    for (std::size_t i = 1; i < music.samples.size(); ++i) {
        largestStep = std::max(largestStep, std::abs(music.samples[i] - music.samples[i - 1]));
    }
    // Looping plays the last sample and then the first, so that step is held to the largest one
    // found inside the clip.
    EXPECT_LE(std::abs(music.samples.front() - music.samples.back()), largestStep);
}

TEST(Mixer, PlaysAtPitchHoldsWhenPausedAndIsSilentWhenMuted) {
    ClipBank bank;
    Mixer mixer(bank, rate);
    VoiceState fast = Voice(1);
    fast.pitch = 2.0f;
    VoiceState paused = Voice(2, 0.5f);
    paused.playing = false;
    mixer.Sync({Voice(0), fast, paused});
    (void)Render(mixer, rate / 10);
    // A tenth of a second is rendered: pitch 1 moves 0.1 s, pitch 2 moves 0.2 s, and the paused
    // voice stays at 0.5.
    EXPECT_NEAR(mixer.PositionOf(0), 0.1, 1e-4);
    EXPECT_NEAR(mixer.PositionOf(1), 0.2, 1e-4);
    EXPECT_NEAR(mixer.PositionOf(2), 0.5, 1e-6);

    // Position 0.1 matches where the mixer already is, so this sync changes the volume without a
    // jump.
    VoiceState muted = Voice(0, 0.1f);
    muted.volume = 0.0f;
    mixer.Sync({muted});
    (void)Render(mixer, 256); // the volume ramps down over one buffer
    const auto silent = Render(mixer, 1024);
    EXPECT_EQ(Rms(silent), 0.0f);
}

TEST(Mixer, NonLoopingVoicesEndAndLoopingOnesWrap) {
    ClipBank bank;
    Mixer mixer(bank, rate);
    VoiceState looping = Voice(1, 0.95f);
    looping.loop = true;
    mixer.Sync({Voice(0, 0.95f), looping});
    (void)Render(mixer, rate / 10);
    // 0.95 + 0.1 = 1.05, which wraps around the one-second clip to 0.05.
    EXPECT_NEAR(mixer.PositionOf(1), 0.05, 1e-3);
    mixer.Sync({Voice(0, 0.95f)}); // the engine still says 0.95: within the drift allowed
    // Voice 0 reached its end in the first render; a stale position from the engine must not make
    // its tail sound again.
    EXPECT_EQ(Rms(Render(mixer, 512)), 0.0f);
    EXPECT_EQ(mixer.VoiceCount(), 1u); // the looping voice left the list, so it stopped
}

TEST(Mixer, FollowsTheEngineWhenTheyDriftApart) {
    ClipBank bank;
    Mixer mixer(bank, rate);
    mixer.Sync({Voice(0, 0.0f)});
    (void)Render(mixer, rate / 20);
    mixer.Sync({Voice(0, 0.06f)}); // close enough: the mixer keeps its own smooth position
    // 0.05 s were rendered and the engine says 0.06; taking over a gap of 0.01 would shift the
    // sound audibly for nothing, so 0.05 stands.
    EXPECT_NEAR(mixer.PositionOf(0), 0.05, 1e-4);
    mixer.Sync({Voice(0, 0.7f)}); // a jump: follow it
    EXPECT_NEAR(mixer.PositionOf(0), 0.7, 1e-6);
}

class AudioSnapshotTest : public frontendtest::FrontendFixture {};

TEST_F(AudioSnapshotTest, ReadsSourcesOneShotsMuteAndTheListenerPause) {
    auto& source = engine.CreateGameObject("Music").AddComponent<engine::AudioSource>();
    source.clip = engine::AudioClip{"music_menu", 48.0f};
    source.loop = true;
    source.SetVolume(0.5f);
    source.Play();
    source.PlayOneShot({"sfx_click", 0.12f}, 0.8f);
    engine.Step(1.0f / 60);
    auto voices = frontend::AudioSnapshot::Take(engine);
    ASSERT_EQ(voices.size(), 2u);
    EXPECT_EQ(voices[0].clip.id, "music_menu");
    EXPECT_TRUE(voices[0].loop);
    EXPECT_FLOAT_EQ(voices[0].volume, 0.5f);
    // A one-shot's own volume is multiplied by its source's: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(voices[1].volume, 0.4f);
    EXPECT_NE(voices[0].key, voices[1].key);

    source.mute = true;
    engine.Module<engine::AudioSystem>().listener.pause = true;
    voices = frontend::AudioSnapshot::Take(engine);
    // Mute and pause keep the voices in the list, with volume 0 or not playing, so that the mixer
    // can hold their positions; a voice missing from the list would be stopped.
    ASSERT_EQ(voices.size(), 2u);
    EXPECT_FLOAT_EQ(voices[0].volume, 0.0f);
    EXPECT_FALSE(voices[0].playing);
    EXPECT_FALSE(voices[1].playing);

    source.Stop();
    // Stopping the source ends its one-shot too, not just the looping clip.
    EXPECT_TRUE(frontend::AudioSnapshot::Take(engine).empty());
}
