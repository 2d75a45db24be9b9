#pragma once
// The tag of a game object ("Player", "MainCamera"). Few objects carry one, so an untagged object
// keeps an empty pointer (8 bytes) instead of a whole string.

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class ObjectTag {
public:
    ObjectTag() = default;
    ObjectTag(std::string_view value) { Assign(value); }
    ObjectTag(const ObjectTag& other) : ObjectTag(other.view()) {}
    ObjectTag(ObjectTag&&) noexcept = default;
    ObjectTag& operator=(const ObjectTag& other) {
        Assign(other.view());
        return *this;
    }
    ObjectTag& operator=(ObjectTag&&) noexcept = default;
    ObjectTag& operator=(std::string_view value) {
        Assign(value);
        return *this;
    }
    ~ObjectTag() = default;

    [[nodiscard]] std::string_view view() const {
        return text ? std::string_view(*text) : std::string_view();
    }
    operator std::string_view() const { return view(); }
    [[nodiscard]] bool empty() const { return !text; }

    [[nodiscard]] friend bool operator==(const ObjectTag& tag, std::string_view value) {
        return tag.view() == value;
    }

private:
    void Assign(std::string_view value) {
        text = value.empty() ? nullptr : std::make_unique<std::string>(value);
    }

    std::unique_ptr<std::string> text;
};

} // namespace engine
