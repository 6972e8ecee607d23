# Every target is made of the source files below its folder, so adding a file needs no edit here.

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/Precompiled.cpp CONTENT "")
add_library(tavik_precompiled OBJECT ${PROJECT_BINARY_DIR}/Precompiled.cpp)
target_link_libraries(tavik_precompiled PRIVATE fmt::fmt)
target_precompile_headers(tavik_precompiled PRIVATE ${PROJECT_SOURCE_DIR}/cmake/Precompiled.h)

function(tavik_configure target)
    target_precompile_headers(${target} REUSE_FROM tavik_precompiled)
    target_link_libraries(${target} PRIVATE fmt::fmt)
endfunction()

# tavik_library(<name> [PUBLIC <libraries>] [PRIVATE <libraries>])
# The library tavik_<name> of this folder, without its main.cpp. Its headers are included as "<folder>/Header.h".
function(tavik_library name)
    cmake_parse_arguments(LINK "" "" "PUBLIC;PRIVATE" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(tavik_${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/Precompiled.cpp)
    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR PARENT_PATH root)
    target_include_directories(tavik_${name} PUBLIC ${root})
    target_link_libraries(tavik_${name} PUBLIC ${LINK_PUBLIC} PRIVATE ${LINK_PRIVATE})
    tavik_configure(tavik_${name})
endfunction()

# tavik_program(<name> SOURCES <files> LIBRARIES <libraries>)
function(tavik_program name)
    cmake_parse_arguments(PROGRAM "" "" "SOURCES;LIBRARIES" ${ARGN})
    add_executable(${name} ${PROGRAM_SOURCES})
    target_link_libraries(${name} PRIVATE ${PROGRAM_LIBRARIES})
    tavik_configure(${name})
endfunction()

# tavik_tests(<name> <libraries>)
# The test program <name>_tests of this folder.
function(tavik_tests name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    if(TAVIK_SANITIZE)
        list(APPEND sources ${PROJECT_SOURCE_DIR}/tests/support/LeakChecking.cpp)
    endif()
    tavik_program(${name}_tests SOURCES ${sources} LIBRARIES ${ARGN} GTest::gmock_main)
    target_include_directories(${name}_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    gtest_discover_tests(${name}_tests TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         PROPERTIES TIMEOUT 600)
endfunction()

function(tavik_add_subdirectories folder)
    file(GLOB lists CONFIGURE_DEPENDS ${folder}/*/CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH subdirectory)
        add_subdirectory(${subdirectory})
    endforeach()
endfunction()
