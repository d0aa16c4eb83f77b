# A target that only holds a precompiled header for others to reuse.
function(mewlark_precompiled name)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
    target_precompile_headers(${name} PRIVATE
        <algorithm> <array> <chrono> <cmath> <cstdint> <deque> <filesystem> <functional> <map> <memory> <mutex>
        <numeric> <optional> <set> <span> <string> <string_view> <tuple> <unordered_map> <variant> <vector>
        <fmt/format.h> ${ARGN})
    target_link_libraries(${name} PRIVATE PkgConfig::FMT)
endfunction()

mewlark_precompiled(standard_headers)

# The library mewlark_<name>: every source below its folder, apart from programs and the JNI entry points.
function(mewlark_library name)
    cmake_parse_arguments(ARG "" FOLDER "USES;PRIVATE" ${ARGN})
    if(NOT ARG_FOLDER)
        set(ARG_FOLDER src/${name})
    endif()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${ARG_FOLDER}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$|/jni/")
    add_library(mewlark_${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/empty.cpp)
    target_include_directories(mewlark_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(mewlark_${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_PRIVATE})
    target_precompile_headers(mewlark_${name} REUSE_FROM standard_headers)
endfunction()

function(mewlark_program name source)
    cmake_parse_arguments(ARG "" "" USES ${ARGN})
    add_executable(${name} ${source} ${MEWLARK_PROGRAM_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_USES})
    target_precompile_headers(${name} REUSE_FROM standard_headers)
endfunction()
