#pragma once
// Weak handles between engine objects. A handle reads as empty once its target is destroyed,
// which is how game code asks "is that object still alive?" without holding a raw pointer.

#include <memory>
#include <type_traits>

namespace engine {

// Shared by an object and every handle to it; the object clears it when it is destroyed.
struct LifeToken {
    bool alive = true;
};

class Object;

template <class T> class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) { Reset(target); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) : target(other.target), token(other.token) {}

    // The target, or nullptr once it is destroyed.
    [[nodiscard]] T* Get() const {
        auto life = token.lock();
        return life && life->alive ? target : nullptr;
    }
    [[nodiscard]] explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

    template <class U> [[nodiscard]] bool operator==(const Handle<U>& other) const {
        return Get() == other.Get();
    }
    [[nodiscard]] bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    [[nodiscard]] bool operator==(const T* other) const { return Get() == other; }

    void Reset(T* newTarget = nullptr) {
        target = newTarget;
        token = newTarget ? newTarget->Life() : std::weak_ptr<LifeToken>();
    }

private:
    template <class U> friend class Handle;

    T* target = nullptr;
    std::weak_ptr<LifeToken> token;
};

// Base of everything a handle can point at: game objects and components.
class Object {
public:
    Object() = default;
    virtual ~Object() { MarkDead(); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // The share of the object's life a handle keeps; it reads as destroyed once the object is.
    // The first call makes the token, so handles are taken on the main thread, as all engine
    // objects are used there.
    [[nodiscard]] std::weak_ptr<LifeToken> Life() const {
        if (!life) {
            life = std::make_shared<LifeToken>();
        }
        return life;
    }
    [[nodiscard]] bool IsAlive() const { return !life || life->alive; }

protected:
    void MarkDead() {
        if (!life) {
            life = DeadWithoutHandles();
        } else if (life->alive) {
            life->alive = false;
        }
    }

private:
    // What an object that dies before any handle was taken holds: it reads as dead, and as it
    // owns nothing, a handle taken from it now is empty at once. The token is never written.
    [[nodiscard]] static std::shared_ptr<LifeToken> DeadWithoutHandles() {
        static LifeToken dead{false};
        return std::shared_ptr<LifeToken>(std::shared_ptr<LifeToken>(), &dead);
    }

    // Made when the first handle is taken: most objects never get one, and a scene has thousands.
    mutable std::shared_ptr<LifeToken> life;
};

template <class T> Handle<T> MakeHandle(T* target) {
    return Handle<T>(target);
}

} // namespace engine
