#pragma once
// Engine::FindObjectOfTypeCached's answer for a bot that asks every frame: the first component
// of type T on an active object that is not being destroyed. Which components of type T exist
// changes only with the engine's structure version, so the candidates are collected again only
// after it moved; each frame only their objects' active flags are read. One watch serves one
// engine (a member of a component asks its own engine).

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

#include <cstdint>
#include <vector>

template <class T> class ComponentWatch {
public:
    [[nodiscard]] T* Find(engine::Engine& engine) {
        if (!collected || version != engine.StructureVersion()) {
            candidates.clear();
            for (T* component : engine.ComponentsOfType<T>()) {
                candidates.emplace_back(component);
            }
            version = engine.StructureVersion();
            collected = true;
        }
        for (const engine::Handle<T>& candidate : candidates) {
            T* component = candidate.Get();
            const engine::GameObject* object = component ? &component->gameObject() : nullptr;
            if (object && !object->IsBeingDestroyed() && object->activeInHierarchy()) {
                return component;
            }
        }
        return nullptr;
    }

private:
    std::vector<engine::Handle<T>> candidates;
    std::uint64_t version = 0;
    bool collected = false;
};
