#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

#include "engine/scene/component.h"

namespace engine {

// A published single instance of a scene manager (`LoadBytes::Instance`).
// It empties itself when the published component goes, so a manager of an
// unloaded scene is never reached through it; objects kept across loads keep
// theirs.
template <typename T>
class InstanceSlot {
public:
    void Publish(T* component)
    {
        ptr_ = component;
        if (component != nullptr) {
            component->AddDestroyHook([this, component] {
                if (ptr_ == component) {
                    ptr_ = nullptr;
                }
            });
        }
    }
    void Clear() { ptr_ = nullptr; }
    T* get() const { return ptr_; }
    explicit operator bool() const { return ptr_ != nullptr; }
    bool operator==(std::nullptr_t) const { return ptr_ == nullptr; }
    // Reaching a missing instance is an error of the scene data.
    T* operator->() const
    {
        if (ptr_ == nullptr) {
            throw std::runtime_error(std::string("no instance of ") + typeid(T).name() + " in this scene");
        }
        return ptr_;
    }
    T& operator*() const { return *operator->(); }

private:
    T* ptr_ = nullptr;
};

}  // namespace engine
