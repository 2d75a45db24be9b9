/*
 * Gives the command line read and write access to the preference file. The constructor declares
 * four actions and binds their arguments to shared members; Run() resolves the file and passes it
 * to the action that was parsed. Reading actions open the store read-only, changing ones open it
 * for writing and save before they return. Results go to stdout and complaints to stderr, so a
 * script can capture a value cleanly.
 */
#include "app/PrefsTool.h"

#include "engine/PrefsStore.h"

#include <charconv>
#include <cstdio>
#include <iostream>

namespace app {
namespace {

std::string FormatFloat(float value) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string FormatValue(const engine::PrefValue& value) {
    switch (value.type) {
    case engine::PrefType::Int:
        return std::to_string(value.intValue);
    case engine::PrefType::Float:
        return FormatFloat(value.floatValue);
    case engine::PrefType::String:
        return value.stringValue;
    }
    return {};
}

const char* TypeName(engine::PrefType type) {
    switch (type) {
    case engine::PrefType::Int:
        return "int";
    case engine::PrefType::Float:
        return "float";
    case engine::PrefType::String:
        return "string";
    }
    return "?";
}

} // namespace

PrefsTool::PrefsTool(CLI::App& parent, std::function<std::filesystem::path()> dir) : dataDir(std::move(dir)) {
    command = parent.add_subcommand("prefs", "Read or change the saved preferences of a data directory");
    // Exactly one action must be given, which lets Run() treat delete as the remaining case.
    command->require_subcommand(1);
    get = command->add_subcommand("get", "Print one value: texts as they are, numbers in decimal");
    // get, set and delete can share the key member because one action runs per call.
    get->add_option("key", key, "The preference key")->required();
    list = command->add_subcommand("list", "Print every key with its type and value, one per line");
    set = command->add_subcommand("set", "Store one value");
    set->add_option("key", key, "The preference key")->required();
    intOption = set->add_option("--int", intValue, "A whole number");
    floatOption = set->add_option("--float", floatValue, "A decimal number");
    stringOption = set->add_option("--string", stringValue, "A text");
    // excludes() works in both directions, so these two lines cover all three pairs. That none of
    // the three was given is checked in Set().
    intOption->excludes(floatOption)->excludes(stringOption);
    floatOption->excludes(stringOption);
    remove = command->add_subcommand("delete", "Remove one key");
    remove->add_option("key", key, "The preference key")->required();
}

int PrefsTool::Run() const {
    // The folder is asked for here because the constructor runs before the options are parsed.
    const std::filesystem::path file = dataDir() / "prefs.json";
    if (get->parsed()) {
        return Get(file);
    }
    if (list->parsed()) {
        return List(file);
    }
    if (set->parsed()) {
        return Set(file);
    }
    return Delete(file);
}

int PrefsTool::Get(const std::filesystem::path& file) const {
    const engine::PrefsStore store(file, engine::PrefsStore::Access::ReadOnly);
    auto value = store.Get(key);
    if (!value) {
        std::cerr << "outfit-arena: no preference '" << key << "' in " << file.string() << "\n";
        return 1;
    }
    std::cout << FormatValue(*value) << "\n";
    return 0;
}

int PrefsTool::List(const std::filesystem::path& file) const {
    const engine::PrefsStore store(file, engine::PrefsStore::Access::ReadOnly);
    for (const std::string& name : store.Keys()) {
        // The names come from this store's own Keys(), so the value is used without the test for a
        // missing key that Get() makes.
        auto value = store.Get(name);
        std::cout << name << "\t" << TypeName(value->type) << "\t" << FormatValue(*value) << "\n";
    }
    return 0;
}

int PrefsTool::Set(const std::filesystem::path& file) const {
    // Counts how often an option was given instead of looking at its value, since 0 and an empty
    // text are values a user may want to store.
    if (!intOption->count() && !floatOption->count() && !stringOption->count()) {
        std::cerr << "outfit-arena: prefs set needs one of --int, --float or --string\n";
        return 2;
    }
    engine::PrefsStore store(file);
    const bool accepted = intOption->count()     ? store.SetInt(key, intValue)
                          : floatOption->count() ? store.SetFloat(key, floatValue)
                                                 : store.SetString(key, stringValue);
    // Refused values return before Save(), with the same code 2 as a missing option; code 1 is
    // left for a save that did not go through.
    if (!accepted) {
        std::cerr << "outfit-arena: prefs set refused the value for '" << key
                  << "' (a float must be finite, texts and keys valid UTF-8)\n";
        return 2;
    }
    store.Save();
    // A store that is still dirty after Save() counts as a failed save and gives exit code 1.
    return store.IsDirty() ? 1 : 0;
}

int PrefsTool::Delete(const std::filesystem::path& file) const {
    engine::PrefsStore store(file);
    // Deleting a key that does not exist is reported as an error, and the store is not saved.
    if (!store.HasKey(key)) {
        std::cerr << "outfit-arena: no preference '" << key << "' in " << file.string() << "\n";
        return 1;
    }
    store.DeleteKey(key);
    store.Save();
    return store.IsDirty() ? 1 : 0;
}

} // namespace app
