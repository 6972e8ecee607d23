#pragma once

#include <concepts>
#include <functional>
#include <type_traits>

#include "base/Object.h"

namespace tavik {

/// A function with an owner: once the owner is destroyed, calling it does nothing. So does calling an empty one.
///
///     http.GetVersion({*this, &ServerVersionLabel::OnVersion});
///     http.GetVersion({*this, [this](const auto& result, const auto* version) { ... }});
///
/// The function may take all of the arguments or none.
template <class... Args>
class Callback {
public:
    Callback() = default;

    template <std::derived_from<Object> Owner, class Function>
    Callback(Owner& owner, Function function) : _owner(owner.Life()) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            _function = [&owner, function]([[maybe_unused]] Args... args) {
                if constexpr (std::is_invocable_v<Function, Owner&, Args...>) {
                    (owner.*function)(std::forward<Args>(args)...);
                } else {
                    (owner.*function)();
                }
            };
        } else if constexpr (std::is_invocable_v<Function&, Args...>) {
            _function = std::move(function);
        } else {
            _function = [function = std::move(function)](Args...) mutable { function(); };
        }
    }

    /// Whether a call would reach anyone.
    explicit operator bool() const { return _owner.IsLive(); }
    bool IsOwnedBy(const Object& owner) const { return _owner == owner.Life(); }

    void operator()(Args... args) const {
        if (_owner.IsLive()) _function(std::forward<Args>(args)...);
    }

private:
    Lifetime _owner;
    std::function<void(Args...)> _function;
};

}  // namespace tavik
