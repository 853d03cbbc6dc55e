#pragma once

#include <functional>
#include <vector>

namespace engine {

// A widget's callback list (a button's click, an input's end-edit). Listeners
// live as long as the widget; they are called in the order added, over a copy,
// so a listener may add or clear listeners.
template <typename... Args>
class UiEvent {
public:
    void AddListener(std::function<void(Args...)> fn) { listeners_.push_back(std::move(fn)); }
    void RemoveAllListeners() { listeners_.clear(); }
    size_t ListenerCount() const { return listeners_.size(); }
    void Invoke(Args... args) const
    {
        auto copy = listeners_;
        for (auto& fn : copy) {
            fn(args...);
        }
    }

private:
    std::vector<std::function<void(Args...)>> listeners_;
};

}  // namespace engine
