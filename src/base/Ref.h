#pragma once

#include <concepts>
#include <cstddef>

#include "base/Object.h"

namespace tavik {

namespace detail {
[[noreturn]] void FailEmptyRef();
}

/// A weak reference to an `Object`: it reads as empty once the target is destroyed. `T` may be an incomplete type
/// wherever the reference is only stored. Following an empty reference ends the process, so test one that may be.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target), _life(target ? target->Life() : Lifetime()) {}
    Ref(T& target) : Ref(&target) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return _life.Exists() ? _target : nullptr; }
    explicit operator bool() const { return _life.Exists(); }

    T& operator*() const {
        if (!_life.Exists()) detail::FailEmptyRef();
        return *_target;
    }
    T* operator->() const { return &**this; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* _target = nullptr;
    Lifetime _life;
};

}  // namespace tavik
