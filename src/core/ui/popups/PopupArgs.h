#pragma once

#include <concepts>
#include <cstddef>
#include <string>
#include <typeinfo>

namespace tavik {

/// The base of the records that a popup fills itself from. They stay aggregates: `PopupProfileArgs{.Uid = id}`.
struct PopupArgs {};

struct PopupProfileArgs : PopupArgs {
    std::string Uid;
};

struct PopupTutorialArgs : PopupArgs {
    /// The prefix of the step's two terms.
    std::string LocalizeKey;
    bool IsLast = false;
};

/// A view of any popup's record, or of none. It is good for the length of the call: a popup copies what it keeps.
class PopupInfo {
public:
    PopupInfo() = default;
    PopupInfo(std::nullptr_t) {}
    template <std::derived_from<PopupArgs> Args>
    PopupInfo(const Args& args) : _args(&args), _type(&typeid(Args)) {}

    /// Null when there is no record, or one of another type.
    template <std::derived_from<PopupArgs> Args>
    const Args* As() const {
        return _args && *_type == typeid(Args) ? static_cast<const Args*>(_args) : nullptr;
    }

private:
    const PopupArgs* _args = nullptr;
    const std::type_info* _type = nullptr;
};

}  // namespace tavik
