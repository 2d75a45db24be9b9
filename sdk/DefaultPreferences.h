#pragma once
// Stand-in for the application's default preferences, as the secondary network SDK's accessor
// reads them: the store where the consent SDK leaves the TCF strings ("IABTCF_gdprApplies",
// "IABTCF_PurposeConsents"). It is a preference store of its own, <data dir>/default-prefs.json,
// beside the game's prefs.json and in the same format, with the same durable writes: every
// change is written at once.
//
// Safe from any thread (the consent SDK writes from the stand-in thread, the game reads on the
// main thread): one lock guards the store.

#include "engine/EngineModule.h"
#include "engine/PrefsStore.h"

#include <functional>
#include <mutex>
#include <string>

namespace sdk {

class DefaultPreferences : public engine::EngineModule {
public:
    static constexpr const char* fileName = "default-prefs.json";

    explicit DefaultPreferences(engine::Engine& engine);

    [[nodiscard]] int GetInt(const std::string& key, int defaultValue = 0) const;
    [[nodiscard]] std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    [[nodiscard]] bool HasKey(const std::string& key) const;
    void SetInt(const std::string& key, int value);
    void SetString(const std::string& key, const std::string& value);

    // Runs `read` with the store held, for readers of several keys at once.
    void Read(const std::function<void(const engine::PrefsStore&)>& read) const;

private:
    mutable std::mutex mutex;
    engine::PrefsStore store;
};

} // namespace sdk
