/*
 * Owns its components and answers typed lookups on this object, down through its children or up
 * through its parents. AddComponent builds a component and hands it to Attach, which sets its
 * owner and frame order before telling the engine. The lookups share one rule: a component marked
 * pendingDestroy is skipped although it is still in the list. SetActive and a change of parent
 * both end with the engine refreshing the active state.
 */
#pragma once
// A named object in a scene: a transform, an active flag, a layer and its components.

#include "engine/Component.h"
#include "engine/ComponentCast.h"
#include "engine/Handle.h"
#include "engine/Transform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class Engine;
class Scene;

class GameObject : public Object {
public:
    GameObject(Engine& engine, Scene& scene, std::string name);
    ~GameObject() override;

    std::string name;
    int layer = 0;
    std::string tag;
    Transform transform{*this};

    [[nodiscard]] Engine& GetEngine() const { return *engine; }
    [[nodiscard]] Scene& scene() const { return *ownerScene; }

    [[nodiscard]] bool activeSelf() const { return isActiveSelf; }
    [[nodiscard]] bool activeInHierarchy() const { return isActiveInHierarchy; }
    void SetActive(bool value);
    [[nodiscard]] bool IsBeingDestroyed() const { return pendingDestroy; }

    template <class T, class... Args> T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        // Taken before the move below empties the pointer. The component stays put on the heap, so
        // growth of the list does not invalidate the reference.
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }

    template <class T> [[nodiscard]] T* GetComponent() const {
        for (const auto& c : components) {
            if (c->pendingDestroy) {
                continue;
            }
            if (T* typed = ComponentAs<T>(*c)) {
                return typed;
            }
        }
        return nullptr;
    }

    template <class T> [[nodiscard]] std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        AppendComponents(found);
        return found;
    }

    // Depth first, this object first; inactive objects only when asked.
    template <class T> [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const {
        // Ends the search for the whole branch, since the children are reached only through this
        // object.
        if (!includeInactive && !isActiveInHierarchy) {
            return nullptr;
        }
        if (T* own = GetComponent<T>()) {
            return own;
        }
        for (Transform* child : transform.Children()) {
            if (T* found = child->gameObject().GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }

    template <class T>
    [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }

    template <class T> [[nodiscard]] T* GetComponentInParent() const {
        // Starts at this object, so its own component wins over a parent's. Unlike the downward
        // searches, this one ignores active state.
        for (const Transform* t = &transform; t; t = t->parent()) {
            if (T* found = t->gameObject().GetComponent<T>()) {
                return found;
            }
        }
        return nullptr;
    }

    // The raw list, including components marked pendingDestroy that the lookups leave out.
    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

private:
    friend class Engine;
    friend class Transform;
    friend class Component;

    // Adds this object's live components that are a T to `found`.
    template <class T> void AppendComponents(std::vector<T*>& found) const {
        for (const auto& c : components) {
            if (c->pendingDestroy) {
                continue;
            }
            if (T* typed = ComponentAs<T>(*c)) {
                found.push_back(typed);
            }
        }
    }

    // Fills one vector through the whole recursion, parents before children, so the first entry is
    // the one GetComponentInChildren would return.
    template <class T> void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !isActiveInHierarchy) {
            return;
        }
        AppendComponents(found);
        for (Transform* child : transform.Children()) {
            child->gameObject().CollectInChildren(found, includeInactive);
        }
    }

    void Attach(std::unique_ptr<Component> component);
    void OnParentChanged();

    Engine* engine;
    Scene* ownerScene;
    std::vector<std::unique_ptr<Component>> components;
    bool isActiveSelf = true;
    // SetActive writes only isActiveSelf; this flag also depends on the parent, whose own value is
    // passed to the engine's refresh (true for a root).
    bool isActiveInHierarchy = true;
    bool constructed = false; // its components may be awakened (outside a construction scope)
    bool pendingDestroy = false;
    bool finalized = false;          // destruction callbacks ran; freed at once
    std::uint64_t creationOrder = 0; // set by the engine; later objects have higher numbers
    // Fills the low 24 bits of the frame order: the third component of object 5 gets (5 << 24) | 2
    // = 83886082.
    std::uint32_t attachedCount = 0; // components ever attached, for their frame order
};

} // namespace engine
