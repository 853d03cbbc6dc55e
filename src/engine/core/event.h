#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// A static event with any number of listeners, called in subscription order.
//
// Subscribing or unsubscribing from inside a listener is safe: a listener
// added during a dispatch is first called by the next dispatch, and one removed
// during a dispatch is not called again, even later in the same dispatch.
template <typename... Args>
class Event {
    struct Listener {
        uint64_t id;
        std::function<void(Args...)> handler;
        bool removed;
    };
    struct Listeners {
        std::vector<Listener> entries;
        uint64_t nextId = 1;
        int dispatchDepth = 0;
        bool needsCompaction = false;

        void Remove(uint64_t id)
        {
            for (auto& entry : entries) {
                if (entry.id == id && !entry.removed) {
                    entry.removed = true;
                    needsCompaction = true;
                }
            }
            Compact();
        }
        void Compact()
        {
            if (dispatchDepth > 0 || !needsCompaction) {
                return;
            }
            std::erase_if(entries, [](const Listener& l) { return l.removed; });
            needsCompaction = false;
        }
    };

public:
    // Unsubscribes when destroyed; safe to outlive the event.
    class Subscription {
    public:
        Subscription() = default;
        Subscription(std::weak_ptr<Listeners> listeners, uint64_t id) : listeners_(std::move(listeners)), id_(id) {}
        Subscription(Subscription&& other) noexcept { *this = std::move(other); }
        Subscription& operator=(Subscription&& other) noexcept
        {
            if (this != &other) {
                Reset();
                listeners_ = std::move(other.listeners_);
                id_ = std::exchange(other.id_, 0);
            }
            return *this;
        }
        Subscription(const Subscription&) = delete;
        Subscription& operator=(const Subscription&) = delete;
        ~Subscription() { Reset(); }

        void Reset()
        {
            if (id_ != 0) {
                if (auto l = listeners_.lock()) {
                    l->Remove(id_);
                }
                id_ = 0;
            }
        }
        bool Active() const { return id_ != 0 && !listeners_.expired(); }

    private:
        std::weak_ptr<Listeners> listeners_;
        uint64_t id_ = 0;
    };

    Event() : listeners_(std::make_shared<Listeners>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    [[nodiscard]] Subscription Subscribe(std::function<void(Args...)> handler)
    {
        const uint64_t id = listeners_->nextId++;
        listeners_->entries.push_back(Listener{id, std::move(handler), false});
        return Subscription(listeners_, id);
    }

    void Invoke(Args... args)
    {
        // Hold the list alive even if a listener destroys the event's owner.
        auto keep = listeners_;
        Listeners& l = *keep;
        const size_t count = l.entries.size();
        ++l.dispatchDepth;
        try {
            for (size_t i = 0; i < count; ++i) {
                if (l.entries[i].removed) {
                    continue;
                }
                // Copy: the vector may grow (and move) while the handler runs.
                auto handler = l.entries[i].handler;
                handler(args...);
            }
        } catch (...) {
            --l.dispatchDepth;
            l.Compact();
            throw;
        }
        --l.dispatchDepth;
        l.Compact();
    }

    size_t ListenerCount() const
    {
        size_t n = 0;
        for (const auto& entry : listeners_->entries) {
            n += entry.removed ? 0 : 1;
        }
        return n;
    }

private:
    std::shared_ptr<Listeners> listeners_;
};

}  // namespace engine
