/*
 * Puts one mutex around a preference store kept in the data directory, so that threads can share
 * it. Readers and writers hold the same lock for the whole call, and a writer saves before letting
 * go of it.
 */
#include "sdk/DefaultPreferences.h"

#include "engine/Engine.h"

namespace sdk {

DefaultPreferences::DefaultPreferences(engine::Engine& engine)
    : engine::EngineModule(engine), store(engine.Options().dataDir / fileName) {}

int DefaultPreferences::GetInt(const std::string& key, int defaultValue) const {
    std::lock_guard lock(mutex);
    return store.GetInt(key, defaultValue);
}

std::string DefaultPreferences::GetString(const std::string& key, const std::string& defaultValue) const {
    std::lock_guard lock(mutex);
    return store.GetString(key, defaultValue);
}

bool DefaultPreferences::HasKey(const std::string& key) const {
    std::lock_guard lock(mutex);
    return store.HasKey(key);
}

void DefaultPreferences::SetInt(const std::string& key, int value) {
    std::lock_guard lock(mutex);
    if (store.SetInt(key, value)) {
        store.Save();
    }
}

void DefaultPreferences::SetString(const std::string& key, const std::string& value) {
    std::lock_guard lock(mutex);
    if (store.SetString(key, value)) {
        store.Save();
    }
}

// The mutex is not recursive: a callback that calls back into this object would block on its own
// lock, so it must use only the store it is handed.
void DefaultPreferences::Read(const std::function<void(const engine::PrefsStore&)>& read) const {
    std::lock_guard lock(mutex);
    read(store);
}

} // namespace sdk
