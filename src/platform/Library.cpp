#include "platform/Library.h"

#include <dlfcn.h>

#include <utility>

#include "base/Log.h"

namespace tavik {

Library::Library(std::string file) : _file(std::move(file)) {
    // Functions are bound as they are first called, so that those never called cost nothing.
    _handle = dlopen(_file.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (!_handle) log::Warning("The library {} cannot be opened: {}", _file, dlerror());
}

void* Library::Symbol(const char* name) const {
    if (!_handle) return nullptr;
    void* symbol = dlsym(_handle, name);
    if (!symbol) {
        const char* error = dlerror();
        log::Warning("The library {} has no function {}: {}", _file, name, error ? error : "it is null");
    }
    return symbol;
}

}  // namespace tavik
