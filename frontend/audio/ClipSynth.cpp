/*
 * Builds each clip as a buffer of silence and adds decaying tones and filtered noise into it.
 * Synthesize picks a recipe by words in the id; the recipes place their sounds through Add, which
 * calls a function of time for each sample, and a final Normalize sets the loudness whatever the
 * sum came to. Pitches, patterns and noise seeds come from constants or from the hash of the id,
 * which is what makes the output repeatable.
 */
#include "frontend/audio/ClipSynth.h"

#include "frontend/style/NameHash.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <string_view>

namespace frontend {
namespace {

constexpr float tau = glm::two_pi<float>();

// A small generator, so every clip is the same on every run.
class Noise {
public:
    // Xorshift never leaves a state of zero, so the lowest bit is forced on; seeds 6 and 7
    // therefore give the same noise.
    explicit Noise(std::uint32_t seed) : state(seed | 1u) {}
    float Next() { // -1..1
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }
    float Between(float low, float high) { return low + (high - low) * (Next() * 0.5f + 0.5f); }

private:
    std::uint32_t state;
};

// Equal temperament from A at 440 Hz: note 69 gives 440, 81 gives 880 and 57 gives 220.
float NoteHz(float midi) {
    return 440.0f * std::exp2((midi - 69.0f) / 12.0f);
}

bool Has(std::string_view id, std::string_view word) {
    return id.find(word) != std::string_view::npos;
}

SynthClip Silence(int rate, float seconds) {
    SynthClip clip;
    clip.sampleRate = rate;
    clip.samples.assign(static_cast<std::size_t>(std::max(0.0f, seconds) * static_cast<float>(rate)), 0.0f);
    return clip;
}

void Normalize(SynthClip& clip, float peak) {
    float loudest = 0.0f;
    for (const float s : clip.samples) {
        loudest = std::max(loudest, std::abs(s));
    }
    // A silent or empty clip is left as it is, since dividing by its peak would blow up or amplify
    // rounding noise.
    if (loudest > 1e-6f) {
        for (float& s : clip.samples) {
            s *= peak / loudest;
        }
    }
}

// Adds `voice(t)` from `start` for `seconds`; samples past the end wrap to the start when
// `wrap` is set (loops) and are dropped otherwise.
template <class Voice> void Add(SynthClip& clip, float start, float seconds, bool wrap, Voice voice) {
    const auto size = static_cast<long>(clip.samples.size());
    if (size == 0) {
        return;
    }
    const float rate = static_cast<float>(clip.sampleRate);
    const long first = std::lround(start * rate);
    const long count = std::lround(seconds * rate);
    for (long i = 0; i < count; ++i) {
        long at = first + i;
        if (at >= size) {
            if (!wrap) {
                break;
            }
            at %= size;
        }
        // The voice is called once per sample in rising order with the time since its own start,
        // so it may keep a filter state or phase between calls.
        clip.samples[static_cast<std::size_t>(at)] += voice(static_cast<float>(i) / rate);
    }
}

// One burst of filtered noise, the sound of a single clap.
void Clap(SynthClip& clip, Noise& noise, float at, float gain, float brightness) {
    // Two low-pass filters in a row: their difference keeps a band in the middle, and a higher
    // brightness lets more treble through. The decay is down to about 1% at 0.05 s, where the
    // burst ends.
    float low = 0.0f;
    float lower = 0.0f;
    Add(clip, at, 0.05f, false, [&](float t) {
        const float white = noise.Next();
        low += brightness * (white - low);
        lower += 0.08f * (low - lower);
        return (low - lower) * gain * std::exp(-t * 90.0f);
    });
}

void Applause(SynthClip& clip, std::uint32_t seed, float density) {
    Noise noise(seed);
    const float length = clip.Duration();
    // Density 1 gives 12 clappers, 1.4 gives 16. Each has its own tempo and tone, and the tempo
    // wavers by 10% so they do not fall into step.
    const int clappers = static_cast<int>(12 * density);
    for (int c = 0; c < clappers; ++c) {
        const float period = noise.Between(0.22f, 0.36f);
        const float brightness = noise.Between(0.35f, 0.7f);
        for (float t = noise.Between(0.0f, 0.2f); t < length; t += period * noise.Between(0.9f, 1.1f)) {
            // Fades in over 80 ms and out over the last 45%: in a 2 s clip at 1.55 s, 0.45 / 0.9
            // gives 0.5.
            const float fade = std::clamp(std::min(t / 0.08f, (length - t) / (length * 0.45f)), 0.0f, 1.0f);
            Clap(clip, noise, t, fade * noise.Between(0.5f, 1.0f), brightness);
        }
    }
}

void Cheer(SynthClip& clip, std::uint32_t seed) {
    Noise noise(seed ^ 0x5bd1e995u);
    const float length = clip.Duration();
    float low = 0.0f;
    Add(clip, 0.0f, length, false, [&](float t) {
        low += 0.05f * (noise.Next() - low);
        const float swell = std::sin(glm::pi<float>() * std::clamp(t / length, 0.0f, 1.0f));
        return low * 3.0f * swell * (0.7f + 0.3f * std::sin(tau * 3.1f * t));
    });
    for (int w = 0; w < 4; ++w) {
        const float start = noise.Between(0.1f, length * 0.5f);
        const float from = noise.Between(500.0f, 800.0f);
        const float to = from * noise.Between(1.3f, 1.8f);
        float phase = 0.0f;
        Add(clip, start, 0.6f, false, [&, from, to](float t) {
            const float hz =
                from + (to - from) * std::min(t / 0.35f, 1.0f) + 12.0f * std::sin(tau * 6.0f * t);
            // The pitch changes as it sounds, so the phase is summed step by step; hz times t
            // would bend the pitch wrongly.
            phase += tau * hz / static_cast<float>(clip.sampleRate);
            return 0.12f * std::sin(phase) * std::sin(glm::pi<float>() * t / 0.6f);
        });
    }
}

SynthClip Click(float seconds) {
    SynthClip clip = Silence(ClipSynth::effectRate, seconds);
    Noise noise(7);
    float phase = 0.0f;
    Add(clip, 0.0f, seconds, false, [&](float t) {
        // Falls from 1800 Hz towards 900 within a few hundredths of a second, with noise in the
        // first 3 ms as the attack.
        const float hz = 900.0f + 900.0f * std::exp(-t * 60.0f);
        phase += tau * hz / ClipSynth::effectRate;
        return std::sin(phase) * std::exp(-t * 45.0f) + (t < 0.003f ? 0.5f * noise.Next() : 0.0f);
    });
    return clip;
}

SynthClip Tick(float seconds) {
    SynthClip clip = Silence(ClipSynth::effectRate, seconds);
    Add(clip, 0.0f, seconds, false,
        [](float t) { return std::sin(tau * 2600.0f * t) * std::exp(-t * 70.0f); });
    return clip;
}

SynthClip Shutter(float seconds) {
    SynthClip clip = Silence(ClipSynth::effectRate, seconds);
    Noise noise(11);
    // Two bursts 110 ms apart; in a clip no longer than that, Add drops the second.
    for (const float at : {0.0f, 0.11f}) {
        float low = 0.0f;
        Add(clip, at, 0.1f, false, [&](float t) {
            low += 0.4f * (noise.Next() - low);
            return low * std::exp(-t * 55.0f) + 0.4f * std::sin(tau * 140.0f * t) * std::exp(-t * 40.0f);
        });
    }
    return clip;
}

SynthClip Chime(float seconds) {
    SynthClip clip = Silence(ClipSynth::effectRate, seconds);
    const std::array<float, 3> notes{84.0f, 88.0f, 91.0f}; // C6 E6 G6
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const float hz = NoteHz(notes[i]);
        // Each note starts 80 ms after the last and is cut at the clip's end. The 4 ms ramp avoids
        // a click at the start, and the partial at 2.76 times the pitch, no whole multiple, sounds
        // bell-like.
        Add(clip, 0.08f * static_cast<float>(i), seconds, false, [hz](float t) {
            return (std::sin(tau * hz * t) + 0.4f * std::sin(tau * hz * 2.76f * t) * std::exp(-t * 8.0f)) *
                   std::exp(-t * 7.0f) * std::min(t / 0.004f, 1.0f);
        });
    }
    return clip;
}

SynthClip Blip(std::string_view id, float seconds) {
    SynthClip clip = Silence(ClipSynth::effectRate, seconds);
    const float hz = NoteHz(60.0f + static_cast<float>(NameHash(id) % 24u));
    Add(clip, 0.0f, seconds, false, [hz, seconds](float t) {
        // The decay is scaled to the length: from 0.05 s up, the blip ends at exp(-6), about
        // 0.25%.
        return std::sin(tau * hz * t) * std::exp(-t * 6.0f / std::max(seconds, 0.05f)) *
               std::min(t / 0.005f, 1.0f);
    });
    return clip;
}

// [SECTION] music

struct Song {
    float bar = 2.0f; // seconds per bar of four beats
    float root = 57.0f;
    std::array<int, 4> progression{0, 7, 9, 5}; // semitones above the root, one chord per bar
    bool minorSixth = true;                     // the chord on 9 is minor
};

Song SongFor(std::string_view id, float length) {
    static constexpr std::array<std::array<int, 4>, 4> progressions{
        {{0, 7, 9, 5}, {0, 5, 7, 5}, {9, 5, 0, 7}, {0, 9, 5, 7}}};
    const std::uint32_t hash = NameHash(id);
    Song song;
    const float bars = std::max(1.0f, std::round(length / 2.0f));
    // A whole number of bars must fill the clip or the loop would stumble: 7 s rounds to 4 bars of
    // 1.75 s.
    song.bar = length / bars;
    song.root = 55.0f + static_cast<float>(hash % 7u);
    song.progression = progressions[(hash >> 4) % progressions.size()];
    return song;
}

std::array<float, 3> Triad(const Song& song, int degree) {
    // The chords on 2, 4 and 9 semitones are minor in a major key. With root 57, degree 0 gives
    // 57, 61, 64 and degree 9 gives 66, 69, 73.
    const bool minor = degree == 9 || degree == 2 || degree == 4;
    const float base = song.root + static_cast<float>(degree);
    return {base, base + (minor ? 3.0f : 4.0f), base + 7.0f};
}

void Kick(SynthClip& clip, float at) {
    float phase = 0.0f;
    Add(clip, at, 0.3f, true, [&](float t) {
        // Drops from 135 Hz towards 45 for the thump; wrapping lets a tail past the end ring on at
        // the loop's start.
        phase += tau * (45.0f + 90.0f * std::exp(-t * 30.0f)) / static_cast<float>(clip.sampleRate);
        return 0.9f * std::sin(phase) * std::exp(-t * 9.0f);
    });
}

void Snare(SynthClip& clip, Noise& noise, float at) {
    Add(clip, at, 0.2f, true, [&](float t) {
        return (0.35f * noise.Next() + 0.25f * std::sin(tau * 185.0f * t)) * std::exp(-t * 18.0f);
    });
}

void Hat(SynthClip& clip, Noise& noise, float at) {
    float previous = 0.0f;
    Add(clip, at, 0.05f, true, [&](float) {
        const float white = noise.Next();
        // The difference of neighbouring samples removes the low end and leaves a hiss.
        const float high = white - previous;
        previous = white;
        return 0.12f * high;
    });
}

SynthClip Music(std::string_view id, float length) {
    SynthClip clip = Silence(ClipSynth::musicRate, length);
    const Song song = SongFor(id, length);
    Noise noise(NameHash(id));
    const int bars = static_cast<int>(std::lround(length / song.bar));
    const float beat = song.bar / 4.0f;
    for (int b = 0; b < bars; ++b) {
        const float barStart = static_cast<float>(b) * song.bar;
        const auto chord = Triad(song, song.progression[static_cast<std::size_t>(b % 4)]);
        // Chords: soft triangle pads across the bar.
        for (const float note : chord) {
            const float hz = NoteHz(note);
            Add(clip, barStart, song.bar, true, [hz, &song](float t) {
                const float x = std::fmod(hz * t, 1.0f);
                // x runs from 0 to 1 each cycle, so this goes from 1 at 0 to -1 at 0.5 and back.
                const float triangle = 4.0f * std::abs(x - 0.5f) - 1.0f;
                // Rising and falling over 0.3 s brings the pad to zero at both bar lines, so the
                // change of chord makes no click.
                const float swell = std::min(t / 0.3f, 1.0f) * std::min((song.bar - t) / 0.3f, 1.0f);
                return 0.07f * triangle * swell;
            });
        }
        // Bass on each beat, the root two octaves down.
        const float bassHz = NoteHz(chord[0] - 24.0f);
        for (int q = 0; q < 4; ++q) {
            Add(clip, barStart + static_cast<float>(q) * beat, beat, true, [bassHz](float t) {
                return 0.35f * std::tanh(2.0f * std::sin(tau * bassHz * t)) * std::exp(-t * 4.0f);
            });
        }
        // Arpeggio in eighths, an octave up.
        for (int e = 0; e < 8; ++e) {
            // Runs through the chord as 0 1 2 0 1 2 0 1, with the last two notes another octave
            // higher.
            const float hz = NoteHz(chord[static_cast<std::size_t>(e % 3)] + 12.0f + (e >= 6 ? 12.0f : 0.0f));
            // At a 2 s bar the notes start every 0.25 s but last 0.4, so they overlap, and the
            // last one wraps into the loop's start.
            Add(clip, barStart + static_cast<float>(e) * beat * 0.5f, 0.4f, true, [hz](float t) {
                return 0.12f * std::sin(tau * hz * t) * std::exp(-t * 9.0f) * std::min(t / 0.003f, 1.0f);
            });
        }
        // Drums.
        Kick(clip, barStart);
        Kick(clip, barStart + 2.0f * beat);
        Snare(clip, noise, barStart + beat);
        Snare(clip, noise, barStart + 3.0f * beat);
        for (int e = 0; e < 8; ++e) {
            Hat(clip, noise, barStart + static_cast<float>(e) * beat * 0.5f);
        }
    }
    Normalize(clip, 0.8f);
    return clip;
}

} // namespace

// The first match wins, so the order of the tests matters: an id with both clap and click gets
// applause. The search is case-sensitive, and cheer counts only along with clap.
SynthClip ClipSynth::Synthesize(const engine::AudioClip& clip) {
    const std::string_view id = clip.id;
    const float seconds = std::max(clip.length, 0.0f);
    if (Has(id, "music")) {
        return Music(id, seconds);
    }
    SynthClip result;
    if (Has(id, "clap")) {
        result = Silence(effectRate, seconds);
        Applause(result, NameHash(id), Has(id, "cheer") ? 1.4f : 1.0f);
        if (Has(id, "cheer")) {
            Cheer(result, NameHash(id));
        }
    } else if (Has(id, "click")) {
        result = Click(seconds);
    } else if (Has(id, "tick") || Has(id, "scroll")) {
        result = Tick(seconds);
    } else if (Has(id, "shutter") || Has(id, "camera")) {
        result = Shutter(seconds);
    } else if (Has(id, "star") || Has(id, "rating")) {
        result = Chime(seconds);
    } else {
        result = Blip(id, seconds);
    }
    Normalize(result, 0.9f);
    return result;
}

} // namespace frontend
