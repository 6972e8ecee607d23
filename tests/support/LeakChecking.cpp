// Linked into every test program under the sanitizers, so that the leak checker reports only real leaks.

/// Fontconfig keeps its caches behind offsets instead of pointers, where the checker cannot see that they are in use.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so";
}

/// Libraries stay loaded: once the graphics driver is gone, what its own variables pointed to would look lost.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}
