find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(Boost 1.81 REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2)
# What SDL draws through on X11, which the window also puts its first picture through.
pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11)
# Opened while the game runs, when first needed, so only their headers are used at build time.
pkg_check_modules(OnDemand REQUIRED IMPORTED_TARGET SDL2_image SDL2_mixer libpulse libcurl libsecret-1 librsvg-2.0)
pkg_check_modules(Drawing REQUIRED IMPORTED_TARGET pangocairo fontconfig)
pkg_check_modules(Zip REQUIRED IMPORTED_TARGET libzip zlib)

# SDL passes on a feature macro of its own that clashes with the precompiled header.
set_property(TARGET PkgConfig::Sdl PROPERTY INTERFACE_COMPILE_OPTIONS "")

if(TAVIK_TESTS)
    find_package(GTest REQUIRED)
    include(GoogleTest)
endif()
