#pragma once

#include <optional>
#include <string>
#include <utility>

namespace tavik {

/// A function of a library opened while the game runs, declared with its name there and called as the function itself
/// once found. `TAVIK_LIBRARY_FUNCTION` declares one from the library's header, so that its type and the name looked up
/// cannot disagree; a function that no header here declares is given its type by hand.
template <class Pointer>
struct Function {
    const char* name;
    Pointer pointer = nullptr;

    template <class... Arguments>
    decltype(auto) operator()(Arguments&&... arguments) const {
        return pointer(std::forward<Arguments>(arguments)...);
    }
};

/// Declares `member` as the library's `function`, of the type its header gives, looked up by that same name:
/// `TAVIK_LIBRARY_FUNCTION(CloseAudio, Mix_CloseAudio);`.
// A member's name cannot stand in parentheses.
// NOLINTNEXTLINE(bugprone-macro-parentheses)
#define TAVIK_LIBRARY_FUNCTION(member, function) ::tavik::Function<decltype(&(function))> member = {#function}

/// A shared library opened while the game runs instead of linked to it, for one that brings many libraries of its own
/// and is needed late, if at all. It stays loaded until the process ends, so the functions found in it stay valid.
class Library {
public:
    /// Opens `file`, a soname such as "libSDL2_mixer-2.0.so.0". One that cannot be opened is logged, and then every
    /// function in it reads as missing.
    explicit Library(std::string file);

    bool IsOpen() const { return _handle != nullptr; }

    /// Looks `name` up into `function`, a pointer of that function's type (`decltype(&Mix_CloseAudio)`); false, and
    /// logged, if the function is missing.
    template <class Function>
    bool Find(Function& function, const char* name) const {
        function = reinterpret_cast<Function>(Symbol(name));
        return function != nullptr;
    }

    /// Looks up each of `functions` by its name; false if any one is missing, as logged.
    template <class... Pointers>
    bool FindAll(Function<Pointers>&... functions) const {
        return (Find(functions.pointer, functions.name) && ...);
    }

private:
    void* Symbol(const char* name) const;

    std::string _file;
    void* _handle = nullptr;
};

/// The functions of `Functions`, found on the first call from whichever thread and kept for the process: it names its
/// library in `kFile`, and `bool Find(const Library&)` looks them all up, with `Library::FindAll`. Null if any one is
/// missing.
template <class Functions>
const Functions* LoadOnce() {
    static const std::optional<Functions> loaded = []() -> std::optional<Functions> {
        Functions functions{};
        if (!functions.Find(Library(Functions::kFile))) return std::nullopt;
        return functions;
    }();
    return loaded ? &*loaded : nullptr;
}

}  // namespace tavik
