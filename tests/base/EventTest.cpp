/*
 * Checks that subscriptions end with their owner, and that an Event withstands changes to its
 * handlers, even its own destruction, during Raise.
 */
#include <gtest/gtest.h>

#include "base/Event.h"
#include "base/Ref.h"

namespace tavik {
namespace {

TEST(Event, ASubscriptionAndARefEndWithTheirObject) {
    Event<int> event;
    int sum = 0;
    auto owner = std::make_unique<Object>();
    const Ref<Object> ref = *owner;
    event.Subscribe(*owner, [&](int value) { sum += value; });

    event.Raise(2);
    owner.reset();
    event.Raise(5);

    EXPECT_EQ(sum, 2);
    EXPECT_FALSE(ref);
}

TEST(Event, HandlersMayJoinLeaveAndDestroyItWhileItIsRaised) {
    auto event = std::make_unique<Event<>>();
    Object first, second, late;
    std::string heard;
    event->Subscribe(first, [&] {
        heard += "first ";
        // The handler leaves while it is still running and goes on using its captures. The second
        // handler is skipped in this same round, while late is first heard in the next.
        event->Unsubscribe(first);
        event->Unsubscribe(second);
        event->Subscribe(late, [&] {
            heard += "late";
            event.reset();
        });
        event->Subscribe(late, [&] { heard += " too late"; });
    });
    event->Subscribe(second, [&] { heard += "second "; });

    event->Raise();
    EXPECT_EQ(heard, "first ");
    event->Raise();
    EXPECT_EQ(heard, "first late");
}

}  // namespace
}  // namespace tavik
