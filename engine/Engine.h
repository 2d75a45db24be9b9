#pragma once
// The engine: owns every object, the clocks, the scenes, the routines, the preference store,
// the random generator and the modules, and runs the frame.
//
// One frame (Step), in this order:
//   1. clocks: the real clock advances
//   2. the outside-services wait (headless: the stand-ins raise what is due at this real time);
//      runs also while the application pause is held, which then ends the frame here
//   3. clocks: frame count, scaled and unscaled frame time and clocks
//   4. queued input: touches, stick values and UI presses queued since the last frame
//   5. Start of components that became ready
//   6. fixed physics steps: FixedUpdate, then the physics module (trigger exits, then enters);
//      Start of components those steps enabled
//   7. Update
//   8. engine modules after Update, in their declared order (tweens, agents, audio, ...)
//   9. delayed calls that are due, then routines waiting for a frame or for time
//  10. LateUpdate, the modules after LateUpdate, the lateUpdateFinished event, and last the
//      main-thread drain (the dispatcher of callbacks from other threads)
//  11. deferred destruction
//  12. scene loading and activation
//  13. the preference store is written if anything changed
// Within each hook, modules run in ModuleOrder (engine/EngineModule.h), not in the order they
// were first touched.

#include "engine/ComponentLists.h"
#include "engine/ComponentsByType.h"
#include "engine/EngineModule.h"
#include "engine/Event.h"
#include "engine/FrameClock.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/PrefsStore.h"
#include "engine/Random.h"
#include "engine/RoutineScheduler.h"
#include "engine/SceneManager.h"
#include "engine/TypeSlot.h"

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

namespace engine {

struct EngineOptions {
    EngineOptions(std::filesystem::path dataDir = {}, std::uint64_t seed = 1,
                  std::filesystem::path contentDir = {})
        : dataDir(std::move(dataDir)), seed(seed), contentDir(std::move(contentDir)) {}

    std::filesystem::path dataDir;    // where prefs.json lives
    std::uint64_t seed = 1;           // seed of the engine's random generator
    std::filesystem::path contentDir; // scene data (content/); empty: the game picks its built-in default
};

class Engine {
public:
    explicit Engine(EngineOptions options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The running engine (there is one at a time).
    [[nodiscard]] static Engine& Current();
    [[nodiscard]] static bool HasCurrent();

    [[nodiscard]] FrameClock& Clock() { return clock; }
    [[nodiscard]] SceneManager& Scenes() { return *scenes; }
    [[nodiscard]] PrefsStore& Prefs() { return *prefs; }
    [[nodiscard]] Random& Rng() { return rng; }
    [[nodiscard]] RoutineScheduler& Routines() { return *routines; }
    [[nodiscard]] const EngineOptions& Options() const { return options; }

    template <class T> T& Module() {
        const std::size_t slot = TypeSlot<T>();
        if (slot < moduleBySlot.size() && moduleBySlot[slot]) {
            return static_cast<T&>(*moduleBySlot[slot]);
        }
        auto module = std::make_unique<T>(*this);
        T& ref = *module;
        if (slot >= moduleBySlot.size()) {
            moduleBySlot.resize(slot + 1, nullptr);
        }
        moduleBySlot[slot] = &ref;
        AddModule(std::move(module));
        return ref;
    }

    // Runs one frame that took `realDeltaSeconds` of real time.
    void Step(float realDeltaSeconds);

    // Objects. New objects go into the active scene unless a parent says otherwise.
    GameObject& CreateGameObject(std::string name, Transform* parent = nullptr);
    GameObject& Instantiate(const Prefab& prefab, Transform* parent = nullptr);
    GameObject& Instantiate(const Prefab& prefab, glm::vec3 position, glm::quat rotation,
                            Transform* parent = nullptr);
    // Destruction takes effect at the end of the frame (or after `delaySeconds` of scaled time).
    void Destroy(GameObject& object, float delaySeconds = 0.0f);
    void Destroy(Component& component);
    void DontDestroyOnLoad(GameObject& object);

    template <class T> [[nodiscard]] T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& object : objects) {
            if (object->pendingDestroy || (!includeInactive && !object->activeInHierarchy())) {
                continue;
            }
            if (T* found = object->GetComponent<T>()) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T> [[nodiscard]] std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        for (const auto& object : objects) {
            if (object->pendingDestroy || (!includeInactive && !object->activeInHierarchy())) {
                continue;
            }
            object->AppendComponents(found);
        }
        return found;
    }
    // Every component of type T on every object, inactive ones included, in FindObjectsOfType's
    // order. Collected by a walk over all objects the first time T is asked for, then kept up to
    // date as components come and go, so a caller that filters it every frame is spared the walk.
    template <class T> [[nodiscard]] std::vector<T*> ComponentsOfType() {
        const std::vector<ComponentsByType::Entry>& kept = KeptComponents<T>();
        std::vector<T*> found;
        found.reserve(kept.size());
        for (const ComponentsByType::Entry& entry : kept) {
            found.push_back(static_cast<T*>(entry.component));
        }
        return found;
    }
    // FindObjectOfType's answer for callers that ask every frame, read from ComponentsOfType's
    // list instead of a walk over every object.
    template <class T> [[nodiscard]] T* FindObjectOfTypeCached() {
        for (const ComponentsByType::Entry& entry : KeptComponents<T>()) {
            const GameObject& object = entry.component->gameObject();
            if (!object.pendingDestroy && object.activeInHierarchy()) {
                return static_cast<T*>(entry.component);
            }
        }
        return nullptr;
    }
    [[nodiscard]] GameObject* Find(std::string_view name) const;
    // Grows whenever a component is attached, marked for destruction or removed, or an object
    // changes parent: whoever caches what a hierarchy holds (e.g. a collider's body kind)
    // re-reads it only after a change.
    [[nodiscard]] std::uint64_t StructureVersion() const { return structureVersion; }
    [[nodiscard]] size_t ObjectCount() const { return objects.size(); }

    // Building a hierarchy: while a scope is open, new objects and components wait for their
    // creation callbacks, which run for all of them, in creation order, when the scope closes.
    class ConstructionScope {
    public:
        explicit ConstructionScope(Engine& engine);
        ~ConstructionScope();
        ConstructionScope(const ConstructionScope&) = delete;
        ConstructionScope& operator=(const ConstructionScope&) = delete;

    private:
        Engine& engine;
    };

    // Notifications.
    Event<> lowMemory;            // the operating system asks the app to release memory
    Event<bool> applicationPause; // true: went to the background
    Event<> lateUpdateFinished;   // end of the after-frame pass (the main-thread dispatcher drains here)
    Event<> frameFinished;        // end of the frame, after scene activation

    // Raises a pause or resume for every component and the applicationPause event.
    void SetApplicationPaused(bool paused);

    // The application pause, as a phone pauses an app behind a full-screen ad or in the
    // background: while any holder (an ad, focus loss, a pause panel, ...) holds it, Step runs no
    // game frame; only the real clock and the outside-services wait go on. Holds are counted per
    // holder name and may come from any thread; the pause and resume callbacks run on the main
    // thread at the start of the next Step.
    void HoldApplicationPause(std::string_view holder);
    void ReleaseApplicationPause(std::string_view holder);
    [[nodiscard]] bool IsApplicationPauseHeld() const;

    // Hooks of the outside-service layer, each run at its fixed point of the frame:
    // `wait` right after the clocks, also while the application pause is held (headless, it
    // waits for the stand-ins' events that are due at the given real time); `drain` as the last
    // after-frame step, after every LateUpdate (the main-thread dispatcher).
    void SetOutsideServicesWait(std::function<void(double realtimeSinceStartup)> wait);
    void SetMainThreadDrain(std::function<void()> drain);

private:
    friend class GameObject;
    friend class Component;
    friend class SceneManager;

    void Register(GameObject& object);
    void Construct(GameObject& object);
    void OnComponentAttached(GameObject& object, Component& component);
    void RefreshActiveState(GameObject& object, bool parentActive);
    void ActivateComponent(Component& component);
    void DeactivateComponent(Component& component);
    void EnableComponent(Component& component);
    void DisableComponent(Component& component);
    void MarkForDestroy(GameObject& object);
    void MarkChildrenForDestroy(GameObject& object);
    void DestroyNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    void DestroySceneObjects(const Scene& scene);
    void AddModule(std::unique_ptr<EngineModule> module);
    void AdvanceClocks(float realDeltaSeconds);
    void DeliverQueuedInput();
    void RunStarts();
    void RunFixedSteps();
    void RunUpdates();
    void RunModulesAfterUpdate();
    void RunLateUpdates();
    void SavePrefsIfChanged();
    // Calls the hook on every module in their declared order, skipping those that turned out to
    // leave it to the empty default. A module a hook adds is not reached by this pass (it starts
    // with the next one).
    void RunModuleHook(ModuleHook hook);
    void RenewHookOrders();
    template <ComponentCallback callback> void ForEachLiveComponent();
    void FlushDestroyed();
    void MoveToScene(GameObject& object, Scene& scene);
    void NoteParentChanged() { ++structureVersion; }

    EngineOptions options;
    FrameClock clock;
    Random rng;
    std::unique_ptr<PrefsStore> prefs;
    std::unique_ptr<RoutineScheduler> routines;
    std::unique_ptr<SceneManager> scenes;
    std::vector<std::unique_ptr<GameObject>> objects;
    std::uint64_t objectsCreated = 0;
    std::uint64_t structureVersion = 0;
    template <class T> const std::vector<ComponentsByType::Entry>& KeptComponents() {
        const std::size_t slot = TypeSlot<T>();
        if (const auto* kept = componentsByType.Find(slot)) {
            return *kept;
        }
        std::vector<T*> found;
        for (const auto& object : objects) {
            object->AppendComponents(found);
        }
        std::vector<ComponentsByType::Entry> collected;
        collected.reserve(found.size());
        for (T* component : found) {
            collected.push_back({component->frameOrder, component});
        }
        return componentsByType.Keep(
            slot, [](Component& component) { return ComponentAs<T>(component) != nullptr; },
            std::move(collected));
    }
    ComponentsByType componentsByType;                  // see ComponentsOfType
    ComponentLists frameLists;                          // who receives FixedUpdate, Update and LateUpdate
    std::vector<std::unique_ptr<EngineModule>> modules; // sorted by ModuleOrder
    // Per hook, the modules that run there, in ModuleOrder; renewed by AddModule and whenever a
    // module turned out not to use a hook, but never while a hook pass walks them.
    std::array<std::vector<EngineModule*>, 4> hookOrders;
    int hookPassDepth = 0;                   // hook passes running (a hook may add a module)
    bool hookOrdersStale = false;            // hookOrders must be renewed once no pass runs
    std::vector<EngineModule*> moduleBySlot; // Module<T>() by TypeSlot<T>(); null: not created yet
    std::vector<Handle<Component>> startQueue;
    std::vector<GameObject*> constructionQueue;
    std::vector<Handle<Component>> componentDestroyQueue;
    int constructionDepth = 0;
    double fixedAccumulator = 0.0;
    bool anyObjectDestroyed = false;
    mutable std::mutex pauseMutex;
    std::map<std::string, int, std::less<>> pauseHolds;
    bool applicationPausedRaised = false;
    std::function<void(double)> outsideServicesWait;
    std::function<void()> mainThreadDrain;
    void ApplyApplicationPause();
};

} // namespace engine
