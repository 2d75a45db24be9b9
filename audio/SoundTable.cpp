/*
 * Turns the JSON sound table into AudioData records, one per item of "entries" and in the same
 * order. Load and Parse differ only in where the text comes from; both hand the document's root to
 * Read, which checks the version first and then builds each record through ReadEntry and its field
 * helpers. Nothing is kept between calls. The readers count on Fail not returning, so one bad
 * field ends the whole read and no partial list comes back.
 */
#include "audio/SoundTable.h"

#include "engine/JsonField.h"

namespace {

constexpr int supportedVersion = 1;

std::string KnownClipTypes() {
    std::string names;
    for (ClipType type : allClipTypes) {
        names += (names.empty() ? "" : ", ") + std::string(ClipTypeName(type));
    }
    return names;
}

} // namespace

std::vector<AudioData> SoundTable::Load(const std::filesystem::path& file) {
    // The document is a temporary that lives until this return expression is finished, so it
    // outlasts the whole of Read.
    return Read(engine::JsonDocument::Load(file).Root());
}

std::vector<AudioData> SoundTable::Parse(const std::string& text, const std::string& fileName) {
    return Read(engine::JsonDocument::Parse(text, fileName).Root());
}

std::vector<AudioData> SoundTable::Read(const engine::JsonField& root) {
    const engine::JsonField version = root.Get("version");
    if (version.Int() != supportedVersion) {
        version.Fail("unsupported version " + std::to_string(version.Int()) + " (expected " +
                     std::to_string(supportedVersion) + ")");
    }
    std::vector<AudioData> records;
    for (const engine::JsonField& entry : root.Get("entries").Array()) {
        records.push_back(ReadEntry(entry));
    }
    return records;
}

AudioData SoundTable::ReadEntry(const engine::JsonField& entry) {
    AudioData record;
    record.ClipName = ReadClipType(entry.Get("clipType"));
    record.Volume = entry.Float("volume", 1.0f);
    // Negated so that NaN is refused too, since both comparisons are false for it. The default 1
    // passes, so Fail is reached only with a value the entry gave.
    if (!(record.Volume >= 0.0f && record.Volume <= 1.0f)) {
        const engine::JsonField volume = entry.Get("volume");
        volume.Fail("must be between 0 and 1, is " + volume.Raw().dump());
    }
    record.Loop = entry.Bool("loop", false);
    record.Random = ReadRandomDraw(entry);
    record.Clips = ReadClips(entry.Get("clips"));
    return record;
}

ClipType SoundTable::ReadClipType(const engine::JsonField& field) {
    const std::string name = field.String();
    const auto type = ClipTypeFromName(name);
    // The dereference below needs a set value, so an unknown name has to end here.
    if (!type) {
        field.Fail("unknown clip type \"" + name + "\" (known: " + KnownClipTypes() + ")");
    }
    return *type;
}

bool SoundTable::ReadRandomDraw(const engine::JsonField& entry) {
    const std::string draw = entry.String("draw", "sequential");
    if (draw != "sequential" && draw != "random") {
        entry.Get("draw").Fail("unknown draw \"" + draw + "\" (expected \"sequential\" or \"random\")");
    }
    return draw == "random";
}

std::vector<engine::AudioClip> SoundTable::ReadClips(const engine::JsonField& field) {
    std::vector<engine::AudioClip> clips;
    for (const engine::JsonField& item : field.Array()) {
        engine::AudioClip clip{item.Get("id").String(), item.Get("length").Float()};
        if (clip.id.empty()) {
            item.Get("id").Fail("must not be empty");
        }
        if (!(clip.length > 0.0f)) {
            item.Get("length").Fail("must be more than 0 seconds");
        }
        clips.push_back(std::move(clip));
    }
    if (clips.empty()) {
        field.Fail("needs at least one clip");
    }
    return clips;
}
