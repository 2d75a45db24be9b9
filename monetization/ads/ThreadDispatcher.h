#pragma once
// The one hand-over point from SDK threads to the main thread. Any thread queues a callback with
// Enqueue; the hidden, persistent "Thread Dispatcher" object runs the queued callbacks on the main
// thread once per frame, as the frame's last after-frame step (after every LateUpdate), in the
// order they were queued.
//
//     ThreadDispatcher::Enqueue([] { AdsManager::Instance->InvokeReward(); });   // any thread
//
// - The queue is process-wide and outlives the object: entries queued before Initialize wait and
//   run at the first drain after it.
// - A frame with nothing queued costs one acquire read of adEventsQueueEmpty and takes no lock.
// - One re-entrant lock guards the queue and every write of the flag; callbacks run with it
//   held, so a callback may Enqueue (its entry runs in the same drain, behind those waiting),
//   while another thread's Enqueue waits for the drain to end. Callbacks must not wait for
//   other threads.
// - A callback that throws never leaves the drain: with logs on it is logged as
//   "Dispatcher : Message = <what>" with its trace on the monetization log, otherwise reported
//   to the second analytics SDK with the message "Dispatcher"; the rest still run.

#include "engine/Component.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <queue>

class ThreadDispatcher : public engine::Component {
public:
    // Main thread: creates the dispatcher object once (again after it was disabled).
    static void Initialize();
    // Any thread. An empty callback may be queued; it is skipped.
    static void Enqueue(std::function<void()> action);

    // The per-frame drain; the engine runs it as the last after-frame step while the
    // dispatcher object is enabled.
    static void Drain();

    [[nodiscard]] static bool IsInitialized() { return isInitialized; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static void RunGuarded(const std::function<void()>& action);
    static void ReportFailure(const std::string& what, const std::exception* error);

    static inline std::queue<std::function<void()>> adEventsQueue;
    static inline std::recursive_mutex adEventsQueueLock;
    static inline std::atomic<bool> adEventsQueueEmpty{true};
    static inline bool isInitialized = false;
};
