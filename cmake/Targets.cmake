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

# What to compile for the sources below `folder`, which lies in `root`; programs and the JNI entry points are left out.
# The sources of each folder are compiled as one, since they use the same templates: that is six times as fast, and means
# that their file-local names must differ.
function(mewlark_sources result root folder)
    set(root ${PROJECT_SOURCE_DIR}/${root})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${root} ${root}/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$|/jni/")
    if(MEWLARK_UNITY)
        list(TRANSFORM sources REPLACE "/[^/]*$" "" OUTPUT_VARIABLE groups)
        list(REMOVE_DUPLICATES groups)
        cmake_path(GET root FILENAME tree)
        set(units)
        foreach(group ${groups})
            set(members ${sources})
            list(FILTER members INCLUDE REGEX "^${group}/[^/]*$")
            list(TRANSFORM members REPLACE ".+" "#include \"\\0\"\n")
            list(JOIN members "" text)
            list(APPEND units ${PROJECT_BINARY_DIR}/units/${tree}/${group}.cpp)
            file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/units/${tree}/${group}.cpp CONTENT "${text}")
        endforeach()
    else()
        list(TRANSFORM sources PREPEND ${root}/ OUTPUT_VARIABLE units)
    endif()
    set(${result} ${units} PARENT_SCOPE)
endfunction()

# The library mewlark_<name>, from the folder of that name in src/ or in ROOT.
function(mewlark_library name)
    cmake_parse_arguments(ARG "" ROOT "USES;PRIVATE" ${ARGN})
    if(NOT ARG_ROOT)
        set(ARG_ROOT src)
    endif()
    mewlark_sources(sources ${ARG_ROOT} ${name})
    add_library(mewlark_${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/empty.cpp)
    target_include_directories(mewlark_${name} PUBLIC ${PROJECT_SOURCE_DIR}/${ARG_ROOT})
    target_link_libraries(mewlark_${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_PRIVATE})
    target_precompile_headers(mewlark_${name} REUSE_FROM standard_headers)
endfunction()

function(mewlark_program name source)
    cmake_parse_arguments(ARG "" "" USES ${ARGN})
    add_executable(${name} ${source} ${MEWLARK_PROGRAM_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_USES})
    target_precompile_headers(${name} REUSE_FROM standard_headers)
endfunction()
