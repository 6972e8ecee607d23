#pragma once

#include <utility>

namespace tavik {

/// What an `Object` leaves behind for those who watch it. Main loop only, so the count is not atomic.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime& other) : _state(other._state) {
        if (_state) ++_state->watchers;
    }
    Lifetime(Lifetime&& other) noexcept : _state(std::exchange(other._state, nullptr)) {}
    Lifetime& operator=(Lifetime other) noexcept {
        std::swap(_state, other._state);
        return *this;
    }
    ~Lifetime() {
        if (_state && --_state->watchers == 0) delete _state;
    }

    /// The object is still in memory.
    bool Exists() const { return _state && _state->exists; }
    /// The object exists and is not waiting to be destroyed, so calls made on its behalf may run.
    bool IsLive() const { return _state && _state->live; }

    bool operator==(const Lifetime&) const = default;

private:
    friend class Object;
    struct State {
        int watchers = 1;
        bool exists = true;
        bool live = true;
    };
    State* _state = nullptr;
};

/// Anything that a `Ref` can point to and that can own a callback, a subscription or a delayed call.
class Object {
public:
    Object() { _life._state = new Lifetime::State; }
    virtual ~Object() { _life._state->exists = _life._state->live = false; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const Lifetime& Life() const { return _life; }
    bool IsLive() const { return _life.IsLive(); }

protected:
    /// Drops everything this object owns ahead of its destruction; references to it stay good until then.
    void Retire() { _life._state->live = false; }

private:
    Lifetime _life;
};

}  // namespace tavik
