/*
 * Moves callbacks queued on other threads into the main thread's frame. Enqueue fills a static
 * queue under the lock and clears the empty flag. OnEnable hands Drain to the engine and OnDisable
 * takes it back, so entries run only in between and otherwise stay queued. Drain passes each
 * non-empty entry to RunGuarded, and whatever that catches goes to ReportFailure.
 */
#include "monetization/ads/ThreadDispatcher.h"

#include "engine/Engine.h"
#include "monetization/ads/AdConstants.h"
#include "monetization/services/MonetizationLogger.h"
#include "sdk/SecondAnalytics.h"

void ThreadDispatcher::Initialize() {
    if (isInitialized) {
        return;
    }
    isInitialized = true;
    engine::Engine& engine = engine::Engine::Current();
    engine::GameObject& object = engine.CreateGameObject("Thread Dispatcher");
    object.AddComponent<ThreadDispatcher>();
    // Survives every scene change; the engine saves no scene, so there is nothing to exclude.
    engine.DontDestroyOnLoad(object);
}

void ThreadDispatcher::Enqueue(std::function<void()> action) {
    std::lock_guard lock(adEventsQueueLock);
    adEventsQueue.push(std::move(action));
    adEventsQueueEmpty.store(false, std::memory_order_release);
}

void ThreadDispatcher::Drain() {
    if (adEventsQueueEmpty.load(std::memory_order_acquire)) {
        return;
    }
    std::lock_guard lock(adEventsQueueLock);
    while (!adEventsQueue.empty()) {
        // The entry leaves the queue before it runs, so a callback that calls Enqueue works on a
        // consistent queue and no entry can run twice.
        const std::function<void()> action = std::move(adEventsQueue.front());
        adEventsQueue.pop();
        if (action) {
            RunGuarded(action);
        }
    }
    // Set while the lock is still held, so no Enqueue can add an entry between the last emptiness
    // test and this store. Otherwise the flag would hide that entry until a later Enqueue cleared
    // it.
    adEventsQueueEmpty.store(true, std::memory_order_release);
}

void ThreadDispatcher::RunGuarded(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        ReportFailure(error.what(), &error);
    } catch (...) {
        ReportFailure("an error that is not a std::exception", nullptr);
    }
}

void ThreadDispatcher::ReportFailure(const std::string& what, const std::exception* error) {
    try {
        if (AdConstants::UseLogs()) {
            const std::string message = "Dispatcher : Message = " + what;
            if (error) {
                MonetizationLogger::LogException(message, *error);
            } else {
                MonetizationLogger::LogError(message);
            }
            return;
        }
        engine::Engine::Current().Module<sdk::SecondAnalytics>().ReportError(
            "Dispatcher", error ? MonetizationLogger::TraceText(*error) : what);
    } catch (...) {
        // Reporting must not stop the drain either (a full disk, say).
    }
}

void ThreadDispatcher::OnEnable() {
    GetEngine().SetMainThreadDrain(&ThreadDispatcher::Drain);
}

void ThreadDispatcher::OnDisable() {
    isInitialized = false;
    GetEngine().SetMainThreadDrain(nullptr);
}
