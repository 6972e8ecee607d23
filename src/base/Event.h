#pragma once

#include <memory>
#include <vector>

#include "base/Callback.h"

namespace tavik {

/// Calls its subscribers in the order they subscribed. A subscription ends with its owner.
///
/// A handler may subscribe (heard from the next raise on), unsubscribe anyone (at once), raise the event again or
/// destroy it.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() { Clear(); }

    /// `handler` is a method of `owner` or any function, and takes all of the arguments or none.
    template <class Owner, class Handler>
    void Subscribe(Owner& owner, Handler handler) {
        Subscribe(Callback<Args...>(owner, std::move(handler)));
    }

    void Subscribe(Callback<Args...> handler) {
        std::erase_if(_subscribers, [](const auto& subscriber) { return !subscriber->handler; });
        _subscribers.push_back(std::make_shared<Subscriber>(Subscriber{std::move(handler)}));
    }

    /// Ends every subscription of `owner`.
    void Unsubscribe(const Object& owner) {
        std::erase_if(_subscribers, [&owner](const auto& subscriber) {
            subscriber->left = subscriber->handler.IsOwnedBy(owner);
            return subscriber->left;
        });
    }

    bool HasSubscriber(const Object& owner) const {
        for (const auto& subscriber : _subscribers) {
            if (subscriber->handler.IsOwnedBy(owner)) return true;
        }
        return false;
    }

    void Clear() {
        for (const auto& subscriber : _subscribers) subscriber->left = true;
        _subscribers.clear();
    }

    void Raise(Args... args) const {
        const auto subscribers = _subscribers;
        for (const auto& subscriber : subscribers) {
            if (!subscriber->left) subscriber->handler(args...);
        }
    }

private:
    struct Subscriber {
        Callback<Args...> handler;
        bool left = false;
    };
    std::vector<std::shared_ptr<Subscriber>> _subscribers;
};

}  // namespace tavik
