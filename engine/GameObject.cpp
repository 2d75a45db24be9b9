/*
 * Ties a game object to its engine: creation, activation, component attachment and reparenting
 * change local state here, then hand over to the engine to act on it.
 */
#include "engine/GameObject.h"

#include "engine/Engine.h"

namespace engine {

GameObject::GameObject(Engine& owner, Scene& scene, std::string objectName)
    : name(std::move(objectName)), engine(&owner), ownerScene(&scene) {}

GameObject::~GameObject() {
    // Handles to this object already read as empty while its components are destroyed.
    MarkDead();
    // Components go first, while the transform they may read still exists.
    components.clear();
}

void GameObject::SetActive(bool value) {
    if (isActiveSelf == value) {
        return;
    }
    isActiveSelf = value;
    // A root counts as having an active parent.
    const Transform* parent = transform.parent();
    engine->RefreshActiveState(*this, parent ? parent->gameObject().activeInHierarchy() : true);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& ref = *component;
    ref.owner = this;
    // Creation order 3 and attachment 1 give (3 << 24) | 1 = 50331649, so an older object's
    // components sort first.
    ref.frameOrder = (creationOrder << componentOrderBits) | attachedCount++;
    components.push_back(std::move(component));
    engine->OnComponentAttached(*this, ref);
}

void GameObject::OnParentChanged() {
    engine->NoteParentChanged();
    const Transform* parent = transform.parent();
    if (parent && &parent->gameObject().scene() != ownerScene) {
        engine->MoveToScene(*this, parent->gameObject().scene());
    }
    engine->RefreshActiveState(*this, parent ? parent->gameObject().activeInHierarchy() : true);
}

} // namespace engine
