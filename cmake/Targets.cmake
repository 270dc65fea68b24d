set(HOARD_STANDARD_HEADERS
    <algorithm> <array> <cmath> <cstdint> <filesystem> <functional> <map> <memory> <optional> <set> <span> <string>
    <string_view> <unordered_map> <utility> <variant> <vector> <fmt/format.h>)

# Adds every source file below the given folders to a target.
function(hoard_sources target)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    target_sources(${target} PRIVATE ${sources})
endfunction()

# Headers are most of a small file's compile time. A build from scratch reads them once for a batch of files, so the
# names that a file keeps to itself must differ within a target; the dev build precompiles them instead.
function(hoard_precompile target)
    if(HOARD_UNITY)
        set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 14 UNITY_BUILD_UNIQUE_ID HOARD_FILE)
    else()
        target_precompile_headers(${target} PRIVATE ${HOARD_STANDARD_HEADERS} ${ARGN})
    endif()
endfunction()

# For code that loops over pixels or samples, and would crawl in the dev build.
function(hoard_always_optimize target)
    if(NOT HOARD_SANITIZE)
        target_compile_options(${target} PRIVATE -O2)
    endif()
endfunction()

# Fails the build of a layer that includes anything but the standard library, fmt and the named layers.
function(hoard_restrict_includes target folder)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/*.h ${folder}/*.cpp)
    string(JOIN "|" layers ${ARGN})
    set(script ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake)
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}-includes.stamp)
    add_custom_command(OUTPUT ${stamp} DEPENDS ${files} ${script} VERBATIM
        COMMAND ${CMAKE_COMMAND} -DFOLDER=${CMAKE_CURRENT_SOURCE_DIR}/${folder} -DLAYERS=${layers} -P ${script}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        COMMENT "Checking what ${target} includes")
    set_property(TARGET ${target} APPEND PROPERTY SOURCES ${stamp})
endfunction()

# Gives a layer's classes their ids, such as "gui.buttons::ButtonClose": the folders below `root` are the packages.
function(hoard_list_packages target folder root)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/*.h ${folder}/*.cpp)
    cmake_path(ABSOLUTE_PATH root NORMALIZE)
    set(script ${PROJECT_SOURCE_DIR}/cmake/ListPackages.cmake)
    set(table ${CMAKE_CURRENT_BINARY_DIR}/${target}-packages.cpp)
    add_custom_command(OUTPUT ${table} DEPENDS ${files} ${script} VERBATIM
        COMMAND ${CMAKE_COMMAND} -DFOLDER=${CMAKE_CURRENT_SOURCE_DIR}/${folder} -DROOT=${root} -DOUTPUT=${table} -P ${script}
        COMMENT "Listing the packages of ${target}")
    target_sources(${target} PRIVATE ${table})
    set_source_files_properties(${table} PROPERTIES SKIP_PRECOMPILE_HEADERS ON SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()
