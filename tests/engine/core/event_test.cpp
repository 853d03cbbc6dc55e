/*
 * Exercises an event whose listeners live as long as the token that Subscribe returns. Dispatch
 * runs them in subscription order and has to cope with listeners that add or remove others, or
 * themselves, while it is under way. A token may also outlast its event.
 */
#include "engine/core/event.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

TEST(Event, ListenersRunInSubscriptionOrder)
{
    engine::Event<int> event;
    std::vector<std::string> calls;
    auto a = event.Subscribe([&](int v) { calls.push_back("a" + std::to_string(v)); });
    auto b = event.Subscribe([&](int v) { calls.push_back("b" + std::to_string(v)); });
    auto c = event.Subscribe([&](int v) { calls.push_back("c" + std::to_string(v)); });
    event.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "c1"}));
}

TEST(Event, SubscriptionEndsWithItsToken)
{
    engine::Event<> event;
    int calls = 0;
    {
        auto token = event.Subscribe([&] { ++calls; });
        event.Invoke();
    }
    // The token went out of scope with the block, so this call reaches nobody.
    event.Invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(event.ListenerCount(), 0u);
}

TEST(Event, ChangesDuringDispatchAreSafe)
{
    engine::Event<> event;
    std::vector<std::string> calls;
    // Declared ahead of the listeners because the first one captures both by reference, and empty
    // until a subscription is assigned.
    std::optional<engine::Event<>::Subscription> second;
    std::optional<engine::Event<>::Subscription> late;
    auto first = event.Subscribe([&] {
        calls.push_back("first");
        second.reset();  // removed before its turn: not called
        // Without this check the second dispatch would subscribe again and replace the token.
        if (!late) {
            late = event.Subscribe([&] { calls.push_back("late"); });  // waits for the next dispatch
        }
    });
    second = event.Subscribe([&] { calls.push_back("second"); });
    // The listener needs its own token, which exists only after Subscribe returns, so it captures
    // a shared holder that is filled afterwards.
    auto self = std::make_shared<std::optional<engine::Event<>::Subscription>>();
    *self = event.Subscribe([&calls, self] {
        calls.push_back("self");
        // Ends the subscription while its function is still running, so the event must not destroy
        // that function under it.
        self->reset();  // a listener removing itself
    });
    event.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "self"}));
    calls.clear();
    event.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "late"}));
    self->reset();
}

TEST(Event, TokenMayOutliveTheEvent)
{
    engine::Event<>::Subscription token;
    {
        engine::Event<> event;
        token = event.Subscribe([] {});
        EXPECT_TRUE(token.Active());
    }
    EXPECT_FALSE(token.Active());
    // Resetting after the event is gone must do nothing rather than reach into the destroyed
    // event.
    token.Reset();
}

}  // namespace
