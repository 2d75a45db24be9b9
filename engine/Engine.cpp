/*
 * Runs the game frame by frame and owns its objects, modules, routines, scenes and preferences.
 * Step advances the clocks and then calls components and module hooks in a fixed order. New
 * objects pass through Construct and ActivateComponent, which lead to Awake, OnEnable and a queued
 * Start. Destruction only marks things at first, and FlushDestroyed later runs the callbacks and
 * frees the memory. Callbacks may add, disable or destroy almost anything while a loop is running,
 * so many loops here go by index, recheck flags or work on a queue moved aside.
 */
#include "engine/Engine.h"

#include "engine/EngineModule.h"
#include "engine/Log.h"
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <unistd.h>

namespace engine {
namespace {

Engine* currentEngine = nullptr;
constexpr int maxFixedStepsPerFrame = 8;
constexpr const char* applicationHolder = "application";
constexpr std::array<ModuleHook, 4> moduleHooks{ModuleHook::DeliverQueuedInput, ModuleHook::FixedStep,
                                                ModuleHook::AfterUpdate, ModuleHook::AfterLateUpdate};

// Each hook is a single bit, and its bit position serves as the array index: a hook with value 4
// uses slot 2.
std::size_t HookIndex(ModuleHook hook) {
    return static_cast<std::size_t>(std::countr_zero(static_cast<std::uint8_t>(hook)));
}

void (EngineModule::*HookCall(ModuleHook hook))() {
    switch (hook) {
    case ModuleHook::DeliverQueuedInput:
        return &EngineModule::DeliverQueuedInput;
    case ModuleHook::FixedStep:
        return &EngineModule::FixedStep;
    case ModuleHook::AfterUpdate:
        return &EngineModule::AfterUpdate;
    case ModuleHook::AfterLateUpdate:
        break;
    }
    return &EngineModule::AfterLateUpdate;
}

std::filesystem::path DefaultDataDir() {
    static std::atomic<int> counter{0};
    // The process id separates processes and the counter separates engines within one process: the
    // first two engines of process 41 get names ending in 41-0 and 41-1.
    return std::filesystem::temp_directory_path() /
           ("outfit-arena-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
}

} // namespace

Engine::Engine(EngineOptions engineOptions) : options(std::move(engineOptions)), rng(options.seed) {
    if (currentEngine) {
        Log::Warning("a second engine replaces the current one");
    }
    currentEngine = this;
    // The directory must be settled before the preference store is built, because the store's path
    // is derived from it.
    if (options.dataDir.empty()) {
        options.dataDir = DefaultDataDir();
    }
    prefs = std::make_unique<PrefsStore>(options.dataDir / "prefs.json");
    routines = std::make_unique<RoutineScheduler>(clock);
    scenes = std::make_unique<SceneManager>(*this);
}

Engine::~Engine() {
    for (const auto& object : objects) {
        for (const auto& component : object->components) {
            component->OnApplicationQuit();
        }
    }
    // Every object goes through the normal destruction path while routines and modules still
    // exist, so OnDisable and OnDestroy can use them. Preferences are saved afterwards to include
    // what those callbacks wrote.
    for (const auto& object : objects) {
        MarkForDestroy(*object);
    }
    FlushDestroyed();
    prefs->Save();
    routines.reset();
    // In creation order: a module that others build on is created first (the outside-service
    // host, whose thread calls into the stand-ins), so it stops before those it calls go.
    for (auto& module : modules) {
        // Resetting slot by slot fixes the order from front to back; clearing the vector alone
        // would leave the order of destruction unspecified.
        module.reset();
    }
    modules.clear();
    // A newer engine may have taken over as the current one, and it must stay registered when this
    // one goes.
    if (currentEngine == this) {
        currentEngine = nullptr;
    }
}

Engine& Engine::Current() {
    return *currentEngine;
}

bool Engine::HasCurrent() {
    return currentEngine != nullptr;
}

void Engine::Step(float realDeltaSeconds) {
    realDeltaSeconds = std::max(realDeltaSeconds, 0.0f);
    // 1. The real clock, which the outside services follow even while the game is paused.
    clock.realtimeSinceStartup += realDeltaSeconds;
    // 2. The outside services raise what is due; a held application pause ends the frame here.
    if (outsideServicesWait) {
        // This runs before the pause check, so the outside services keep receiving the time during
        // a pause and get the chance to end it.
        outsideServicesWait(clock.realtimeSinceStartup);
    }
    ApplyApplicationPause();
    // A paused frame moves only the real-time clock. Game time, the frame count, starts, routines,
    // destruction and scene loads all stand still until the pause is lifted.
    if (applicationPausedRaised) {
        return;
    }
    // 3. The game clocks.
    AdvanceClocks(realDeltaSeconds);
    // 4. Input queued since the last frame, from the window, the bot or a test alike.
    DeliverQueuedInput();
    // 5. First frames of components that became ready.
    RunStarts();
    // 6. Physics steps (FixedUpdate, then trigger exits and enters); starts they caused.
    RunFixedSteps();
    // A component enabled during a physics step gets its Start here, so it can take part in this
    // frame's Update.
    RunStarts();
    // 7. Per-frame updates.
    RunUpdates();
    // 8. Engine modules, in their declared order: tweens, agents, audio, ...
    RunModulesAfterUpdate();
    // 9. Delayed calls that are due, then routines waiting for the next frame or for time.
    routines->Tick();
    // 10. The after-frame pass; the main-thread drain is its last step.
    RunLateUpdates();
    lateUpdateFinished.Invoke();
    if (mainThreadDrain) {
        mainThreadDrain();
    }
    // 11. Deferred destruction, after everything that might still look at the objects.
    FlushDestroyed();
    // 12. Scene loading and activation.
    scenes->ProcessLoads();
    // 13. What changed in the preference store reaches the disk.
    SavePrefsIfChanged();
    frameFinished.Invoke();
}

void Engine::AddModule(std::unique_ptr<EngineModule> module) {
    // The upper bound places a module after those of equal order, so equal modules run in the
    // order they were added.
    const auto position =
        std::upper_bound(modules.begin(), modules.end(), module->Order(),
                         [](ModuleOrder order, const std::unique_ptr<EngineModule>& placed) {
                             return order < placed->Order();
                         });
    modules.insert(position, std::move(module));
    hookOrdersStale = true;
    // During a hook pass the lists stay untouched. The outermost pass rebuilds them when it ends,
    // so a module added by a hook first runs in a later pass.
    if (hookPassDepth == 0) {
        RenewHookOrders();
    }
}

void Engine::RenewHookOrders() {
    for (const ModuleHook hook : moduleHooks) {
        std::vector<EngineModule*>& order = hookOrders[HookIndex(hook)];
        order.clear();
        for (const auto& placed : modules) {
            if (placed->UsesHook(hook)) {
                order.push_back(placed.get());
            }
        }
    }
    hookOrdersStale = false;
}

void Engine::RunModuleHook(ModuleHook hook) {
    // No list changes while a pass walks it: a module added meanwhile, or one found to leave the
    // hook to the empty default, marks the lists stale, and they are renewed after the pass.
    const std::vector<EngineModule*>& order = hookOrders[HookIndex(hook)];
    const auto call = HookCall(hook);
    // Hook passes can nest, for example when a hook calls code that starts another pass. The depth
    // makes sure that only the outermost one rebuilds the lists.
    ++hookPassDepth;
    for (EngineModule* module : order) {
        (module->*call)();
        // UsesHook is asked after the call, since running the empty default is what reveals that a
        // module does not use the hook.
        hookOrdersStale = hookOrdersStale || !module->UsesHook(hook);
    }
    if (--hookPassDepth == 0 && hookOrdersStale) {
        RenewHookOrders();
    }
}

template <ComponentCallback callback> void Engine::ForEachLiveComponent() {
    // Components added during the pass have not started, so they wait for the next frame.
    frameLists.ForEach(callback, [](Component& c) {
        const GameObject& object = *c.owner;
        if (!object.isActiveInHierarchy || object.pendingDestroy || !object.constructed || !c.started ||
            !c.enableCalled || c.pendingDestroy) {
            // A skipped component stays in the list: its callback did not run, so nothing was
            // learned about whether it is the empty default.
            return true;
        }
        if constexpr (callback == ComponentCallback::FixedUpdate) {
            c.FixedUpdate();
        } else if constexpr (callback == ComponentCallback::Update) {
            c.Update();
        } else {
            static_assert(callback == ComponentCallback::LateUpdate);
            c.LateUpdate();
        }
        return c.UsesCallback(callback);
    });
}

void Engine::AdvanceClocks(float realDeltaSeconds) {
    ++clock.frameCount;
    clock.unscaledDeltaTime = realDeltaSeconds;
    // The cap applies before the scale. With a maximum of 0.1 and a time scale of 2, a real delta
    // of 0.5 gives a deltaTime of 0.2, while the unscaled delta stays 0.5.
    clock.deltaTime = std::min(realDeltaSeconds, clock.maximumDeltaTime) * clock.timeScale;
    clock.time += clock.deltaTime;
    clock.unscaledTime += realDeltaSeconds;
}

void Engine::DeliverQueuedInput() {
    RunModuleHook(ModuleHook::DeliverQueuedInput);
}

void Engine::RunUpdates() {
    ForEachLiveComponent<ComponentCallback::Update>();
}

void Engine::RunModulesAfterUpdate() {
    RunModuleHook(ModuleHook::AfterUpdate);
}

void Engine::RunLateUpdates() {
    ForEachLiveComponent<ComponentCallback::LateUpdate>();
    RunModuleHook(ModuleHook::AfterLateUpdate);
}

void Engine::SavePrefsIfChanged() {
    if (prefs->IsDirty()) {
        prefs->Save();
    }
}

void Engine::RunStarts() {
    // Start may enable further components; they start in this same pass.
    for (size_t i = 0; i < startQueue.size(); ++i) {
        Component* c = startQueue[i].Get();
        // A component switched off and on before its first frame is queued twice, and the
        // `started` check drops the second entry. One that is disabled now is dropped too;
        // EnableComponent queues it again when it is next enabled.
        if (!c || c->started || !c->enableCalled || c->pendingDestroy || c->owner->pendingDestroy) {
            continue;
        }
        // Set before the call, so a component that disables and enables itself inside Start is not
        // queued for a second one.
        c->started = true;
        c->Start();
    }
    startQueue.clear();
}

void Engine::RunFixedSteps() {
    if (clock.timeScale <= 0.0f) {
        return;
    }
    // Time left over carries into the next frame. With a fixed step of 0.02, a delta of 0.05 runs
    // two steps and leaves 0.01.
    fixedAccumulator += clock.deltaTime;
    int steps = 0;
    // The small tolerance lets a step run when rounding leaves the sum just short of a full step.
    while (fixedAccumulator + 1e-7 >= clock.fixedDeltaTime && steps < maxFixedStepsPerFrame) {
        fixedAccumulator -= clock.fixedDeltaTime;
        ++steps;
        clock.inFixedStep = true;
        clock.fixedTime += clock.fixedDeltaTime;
        ForEachLiveComponent<ComponentCallback::FixedUpdate>();
        RunModuleHook(ModuleHook::FixedStep);
        clock.inFixedStep = false;
    }
    // With a step of 0.02 and a delta of 0.5, eight steps cover 0.16 and the remaining 0.34 is
    // discarded. The remainder is also dropped when exactly eight steps were due.
    if (steps == maxFixedStepsPerFrame) {
        fixedAccumulator = 0.0; // a long hitch: drop the backlog instead of spiralling
    }
}

GameObject& Engine::CreateGameObject(std::string name, Transform* parent) {
    Scene& scene = parent ? parent->gameObject().scene() : scenes->GetActiveScene();
    auto created = std::make_unique<GameObject>(*this, scene, std::move(name));
    GameObject& object = *created;
    object.creationOrder = ++objectsCreated;
    objects.push_back(std::move(created));
    // The parent is set before construction, so Awake already sees the object in its place in the
    // hierarchy.
    if (parent) {
        object.transform.SetParent(parent, false);
    }
    // Inside a construction scope the object only queues up, and its components wait for the
    // outermost scope to close.
    if (constructionDepth > 0) {
        constructionQueue.push_back(&object);
    } else {
        Construct(object);
    }
    return object;
}

GameObject& Engine::Instantiate(const Prefab& prefab, Transform* parent) {
    // The scope closes after `build` has finished, so no Awake of this prefab runs on a half-built
    // hierarchy. When this is the outermost scope, the caller receives an active root whose Awake
    // and OnEnable have already run.
    ConstructionScope scope(*this);
    GameObject& root = CreateGameObject(prefab.name, parent);
    if (prefab.build) {
        prefab.build(root);
    }
    return root;
}

GameObject& Engine::Instantiate(const Prefab& prefab, glm::vec3 position, glm::quat rotation,
                                Transform* parent) {
    ConstructionScope scope(*this);
    GameObject& root = CreateGameObject(prefab.name, parent);
    // The pose is set before `build`, so the build function and later Awake calls can read the
    // final position.
    root.transform.SetPositionAndRotation(position, rotation);
    if (prefab.build) {
        prefab.build(root);
    }
    return root;
}

Engine::ConstructionScope::ConstructionScope(Engine& owner) : engine(owner) {
    ++engine.constructionDepth;
}

Engine::ConstructionScope::~ConstructionScope() {
    // Prefabs instantiated within a build share one queue. Objects are then constructed in
    // creation order, a parent created first before its children.
    if (--engine.constructionDepth > 0) {
        return;
    }
    // Awake may instantiate more prefabs, which fill and drain the engine's queue again. Walking a
    // local copy keeps this loop valid.
    auto queue = std::move(engine.constructionQueue);
    engine.constructionQueue.clear();
    for (GameObject* object : queue) {
        engine.Construct(*object);
    }
}

void Engine::Construct(GameObject& object) {
    // Set first, so that a component added by an Awake below is activated at once by
    // OnComponentAttached. The loop then meets it again, and the awakened and enableCalled flags
    // make that second visit do nothing.
    object.constructed = true;
    // An inactive object is still marked constructed; RefreshActiveState wakes its components when
    // it first becomes active.
    if (!object.isActiveInHierarchy || object.pendingDestroy) {
        return;
    }
    for (size_t i = 0; i < object.components.size(); ++i) {
        ActivateComponent(*object.components[i]);
    }
}

void Engine::OnComponentAttached(GameObject& object, Component& component) {
    component.owner = &object;
    component.ownerTransform = &object.transform;
    ++structureVersion;
    // Registered before activation, so a lookup by type made from the component's own Awake can
    // already find it.
    componentsByType.Attached(component, component.frameOrder);
    if (object.constructed && object.isActiveInHierarchy && !object.pendingDestroy) {
        ActivateComponent(component);
    }
}

void Engine::ActivateComponent(Component& c) {
    GameObject& object = *c.owner;
    if (c.pendingDestroy || object.pendingDestroy || !object.isActiveInHierarchy) {
        return;
    }
    if (!c.awakened) {
        c.awakened = true;
        c.Awake();
    }
    // Awake may have disabled or destroyed the component or switched off its object, so every
    // condition is checked again before OnEnable.
    if (c.isEnabled && !c.pendingDestroy && !object.pendingDestroy && object.isActiveInHierarchy) {
        EnableComponent(c);
    }
}

void Engine::EnableComponent(Component& c) {
    if (c.enableCalled) {
        return;
    }
    // The flag, list and queue are updated before the hook. If OnEnable disables the component
    // again, DisableComponent finds a consistent state to undo.
    c.enableCalled = true;
    frameLists.Add(c);
    if (!c.started) {
        startQueue.emplace_back(&c);
    }
    c.OnEnable();
}

void Engine::DisableComponent(Component& c) {
    // OnDisable runs only as the counterpart of an earlier OnEnable, so destroying or deactivating
    // an already disabled component does not repeat it.
    if (!c.enableCalled) {
        return;
    }
    c.enableCalled = false;
    frameLists.Remove(c);
    c.OnDisable();
}

void Engine::DeactivateComponent(Component& c) {
    DisableComponent(c);
    // Losing the active object ends the component's routines, whereas SetEnabled(false) goes
    // straight to DisableComponent and does not stop them.
    routines->StopAllOf(&c);
}

void Engine::RefreshActiveState(GameObject& object, bool parentActive) {
    const bool active = parentActive && object.isActiveSelf;
    // An unchanged state also ends the descent. When a parent comes on, a child switched off
    // itself stays inactive and its whole subtree is left alone.
    if (active == object.isActiveInHierarchy) {
        return;
    }
    object.isActiveInHierarchy = active;
    if (object.constructed) {
        for (size_t i = 0; i < object.components.size(); ++i) {
            if (active != object.isActiveInHierarchy) {
                break; // a callback switched the object back
            }
            active ? ActivateComponent(*object.components[i]) : DeactivateComponent(*object.components[i]);
        }
    }
    const auto children = object.transform.Children();
    for (Transform* child : children) {
        // The object's present state is passed on instead of `active`, because a component
        // callback above may have switched it back.
        RefreshActiveState(child->gameObject(), object.isActiveInHierarchy);
    }
}

void Engine::Destroy(GameObject& object, float delaySeconds) {
    if (delaySeconds > 0.0f) {
        // The object may be freed before the delay runs out. The handle then yields null and the
        // call does nothing, where a plain reference would dangle.
        Handle<GameObject> target(&object);
        routines->Invoke(nullptr,
                         [this, target] {
                             if (GameObject* alive = target.Get()) {
                                 MarkForDestroy(*alive);
                             }
                         },
                         delaySeconds, {});
        return;
    }
    MarkForDestroy(object);
}

void Engine::Destroy(Component& component) {
    if (component.pendingDestroy) {
        return;
    }
    component.pendingDestroy = true;
    ++structureVersion;
    // Lookups by type stop returning the component at once, although it stays allocated, and its
    // OnDisable and OnDestroy wait, until FlushDestroyed.
    componentsByType.MarkedForDestruction(component, component.frameOrder);
    componentDestroyQueue.emplace_back(&component);
}

void Engine::MarkForDestroy(GameObject& object) {
    // This makes repeated requests harmless and ends the recursion with MarkChildrenForDestroy at
    // objects already marked.
    if (object.pendingDestroy) {
        return;
    }
    object.pendingDestroy = true;
    anyObjectDestroyed = true;
    MarkChildrenForDestroy(object);
}

void Engine::MarkChildrenForDestroy(GameObject& object) {
    for (Transform* child : object.transform.Children()) {
        MarkForDestroy(child->gameObject());
    }
}

void Engine::DestroyComponentNow(Component& c) {
    // A component that never awoke gets neither OnDisable nor OnDestroy.
    if (c.awakened) {
        DisableComponent(c);
        c.OnDestroy();
    }
    routines->StopAllOf(&c);
    routines->CancelInvokes(&c);
    auto& list = c.owner->components;
    // This frees the component, so `c` must not be used afterwards. Its routines and delayed calls
    // are removed first because they are registered under its address.
    std::erase_if(list, [&](const auto& owned) { return owned.get() == &c; });
    ++structureVersion;
}

void Engine::DestroyNow(GameObject& object) {
    // Marks the object for release later in FlushDestroyed. Its components stay allocated until
    // then, so callbacks of other doomed objects can still reach them.
    object.finalized = true;
    for (size_t i = 0; i < object.components.size(); ++i) {
        Component& c = *object.components[i];
        if (c.awakened) {
            DisableComponent(c);
            c.OnDestroy();
        }
        routines->StopAllOf(&c);
        routines->CancelInvokes(&c);
    }
}

void Engine::FlushDestroyed() {
    // The queue is moved aside because callbacks may destroy more components. Those land in the
    // emptied queue and wait for the next flush.
    auto componentQueue = std::move(componentDestroyQueue);
    componentDestroyQueue.clear();
    for (const auto& handle : componentQueue) {
        if (Component* c = handle.Get()) {
            DestroyComponentNow(*c);
        }
    }
    // Destruction callbacks may destroy further objects; repeat until none is left.
    while (anyObjectDestroyed) {
        // Lowered before the callbacks run, so an object they mark raises it again and causes
        // another round.
        anyObjectDestroyed = false;
        // Objects moved under a doomed parent after it was marked go with it.
        for (const auto& object : objects) {
            if (object->pendingDestroy) {
                MarkChildrenForDestroy(*object);
            }
        }
        // The doomed objects are collected first, since their callbacks may create objects and
        // make `objects` reallocate.
        std::vector<GameObject*> doomed;
        for (const auto& object : objects) {
            if (object->pendingDestroy) {
                doomed.push_back(object.get());
            }
        }
        for (GameObject* object : doomed) {
            DestroyNow(*object);
        }
        // A doomed child of a doomed parent only forgets its parent: the parent's whole list of
        // children goes with it, instead of being searched and shifted once per child.
        for (GameObject* object : doomed) {
            Transform& transform = object->transform;
            if (transform.parentTransform && transform.parentTransform->gameObject().finalized) {
                transform.parentTransform = nullptr;
            } else {
                transform.DetachFromParent();
            }
        }
        for (GameObject* object : doomed) {
            // This reads the children's own flags, so it has to happen before any doomed object is
            // freed below.
            std::erase_if(object->transform.children,
                          [](const Transform* child) { return child->gameObject().finalized; });
        }
        componentsByType.DropIf([](const Component& c) { return c.owner->finalized; });
        // Only finalized objects are freed. One that a callback marked during this round is merely
        // pending and stays until the next round has run its own callbacks.
        std::erase_if(objects, [](const auto& object) { return object->finalized; });
        ++structureVersion;
    }
}

void Engine::DestroySceneObjects(const Scene& scene) {
    for (const auto& object : objects) {
        if (&object->scene() == &scene) {
            MarkForDestroy(*object);
        }
    }
    // Flushing here destroys the scene's objects before returning, along with anything else
    // already marked.
    FlushDestroyed();
}

void Engine::DontDestroyOnLoad(GameObject& object) {
    // The move starts at the root, so asking for a child keeps its whole hierarchy.
    MoveToScene(object.transform.root().gameObject(), scenes->PersistentScene());
}

void Engine::MoveToScene(GameObject& object, Scene& scene) {
    object.ownerScene = &scene;
    for (Transform* child : object.transform.Children()) {
        MoveToScene(child->gameObject(), scene);
    }
}

GameObject* Engine::Find(std::string_view name) const {
    for (const auto& object : objects) {
        // Objects are searched in creation order, so the oldest active match wins when names
        // repeat.
        if (!object->pendingDestroy && object->isActiveInHierarchy && object->name == name) {
            return object.get();
        }
    }
    return nullptr;
}

void Engine::SetApplicationPaused(bool paused) {
    // The count is taken up front: objects created by a handler do not receive this notification.
    // Awakened components on inactive objects do receive it.
    const size_t count = objects.size();
    for (size_t i = 0; i < count; ++i) {
        GameObject& object = *objects[i];
        for (size_t j = 0; j < object.components.size(); ++j) {
            Component& c = *object.components[j];
            if (c.awakened && !c.pendingDestroy) {
                c.OnApplicationPause(paused);
            }
        }
    }
    applicationPause.Invoke(paused);
}

void Engine::HoldApplicationPause(std::string_view holder) {
    // The lock allows holds and releases from other threads. They change only the counts; the
    // pause takes effect when Step next applies it.
    const std::scoped_lock lock(pauseMutex);
    auto it = pauseHolds.find(holder);
    if (it == pauseHolds.end()) {
        pauseHolds.emplace(std::string(holder), 1);
    } else {
        // Holds are counted per name, so a holder that held twice must release twice.
        ++it->second;
    }
}

void Engine::ReleaseApplicationPause(std::string_view holder) {
    const std::scoped_lock lock(pauseMutex);
    auto it = pauseHolds.find(holder);
    if (it == pauseHolds.end()) {
        Log::Warning("application pause released by " + std::string(holder) + ", which does not hold it");
        return;
    }
    if (--it->second == 0) {
        // The entry must go at zero, because the pause counts as held for as long as the map is
        // not empty.
        pauseHolds.erase(it);
    }
}

bool Engine::IsApplicationPauseHeld() const {
    const std::scoped_lock lock(pauseMutex);
    return !pauseHolds.empty();
}

void Engine::ApplyApplicationPause() {
    const bool held = IsApplicationPauseHeld();
    // Only a change between frames is acted on, so a hold taken and released between two steps
    // never reaches the components.
    if (held != applicationPausedRaised) {
        applicationPausedRaised = held;
        // The sound stops with the application, under a holder of its own: a holder that cannot
        // reach the audio module itself (a full-screen ad closed from the stand-ins' thread)
        // still silences the game while it holds.
        auto& audio = Module<AudioSystem>();
        held ? audio.HoldPause(applicationHolder) : audio.ReleasePause(applicationHolder);
        SetApplicationPaused(held);
    }
}

void Engine::SetOutsideServicesWait(std::function<void(double)> wait) {
    outsideServicesWait = std::move(wait);
}

void Engine::SetMainThreadDrain(std::function<void()> drain) {
    mainThreadDrain = std::move(drain);
}

} // namespace engine
