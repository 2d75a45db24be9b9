#pragma once
// A list of listeners called in subscription order. A listener may unsubscribe itself, or
// others, while the event is being raised; removed listeners are skipped from then on.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Subscription;

template <class... Args> class Event {
public:
    using Listener = std::function<void(Args...)>;

    std::uint64_t Subscribe(Listener listener) {
        impl->entries.push_back({++impl->nextId, std::move(listener)});
        return impl->nextId;
    }

    // Subscribes for as long as the returned subscription lives.
    [[nodiscard]] Subscription Scoped(Listener listener);

    void Unsubscribe(std::uint64_t id) {
        for (auto& entry : impl->entries) {
            if (entry.id == id) {
                entry.listener = nullptr;
            }
        }
        impl->dirty = true;
    }

    void Invoke(Args... args) {
        auto keepAlive = impl;
        ++keepAlive->raising;
        const size_t count = keepAlive->entries.size();
        for (size_t i = 0; i < count; ++i) {
            // Copy, so a listener that unsubscribes itself is not destroyed while it runs.
            Listener listener = keepAlive->entries[i].listener;
            if (listener) {
                listener(args...);
            }
        }
        if (--keepAlive->raising == 0 && keepAlive->dirty) {
            std::erase_if(keepAlive->entries, [](const auto& e) { return !e.listener; });
            keepAlive->dirty = false;
        }
    }

    [[nodiscard]] size_t ListenerCount() const {
        size_t n = 0;
        for (const auto& entry : impl->entries) {
            n += entry.listener ? 1 : 0;
        }
        return n;
    }

    void Clear() {
        for (auto& entry : impl->entries) {
            entry.listener = nullptr;
        }
        impl->dirty = true;
    }

private:
    struct Entry {
        std::uint64_t id;
        Listener listener;
    };
    struct Impl {
        std::vector<Entry> entries;
        std::uint64_t nextId = 0;
        int raising = 0;
        bool dirty = false;
    };
    std::shared_ptr<Impl> impl = std::make_shared<Impl>();
};

// Unsubscribes on destruction; safe if the event is gone first.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel) : cancel(std::move(cancel)) {}
    Subscription(Subscription&& other) noexcept : cancel(std::exchange(other.cancel, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            cancel = std::exchange(other.cancel, nullptr);
        }
        return *this;
    }
    ~Subscription() { Reset(); }
    void Reset() {
        if (cancel) {
            std::exchange(cancel, nullptr)();
        }
    }

private:
    std::function<void()> cancel;
};

template <class... Args> Subscription Event<Args...>::Scoped(Listener listener) {
    const std::uint64_t id = Subscribe(std::move(listener));
    std::weak_ptr<Impl> weak = impl;
    return Subscription([weak, id] {
        if (auto alive = weak.lock()) {
            for (auto& entry : alive->entries) {
                if (entry.id == id) {
                    entry.listener = nullptr;
                }
            }
            alive->dirty = true;
        }
    });
}

} // namespace engine
