# What the game reads at run time lies in "share" beside the executable:
#   assets/           the authored sources, linked
#   resources/        resources made by the build, found by the same paths as assets
#   StreamingAssets/  files that the game opens by name
#   sandbox/          what the local stand-ins serve
set(QELVO_ASSETS ${CMAKE_SOURCE_DIR}/assets)
set(QELVO_SHARE ${CMAKE_BINARY_DIR}/share)
file(MAKE_DIRECTORY ${QELVO_SHARE}/resources ${QELVO_SHARE}/StreamingAssets ${QELVO_SHARE}/sandbox)
file(CREATE_LINK ${QELVO_ASSETS} ${QELVO_SHARE}/assets SYMBOLIC)

add_custom_target(content ALL)

# Has the game and the tests wait for these outputs of custom commands.
function(qelvo_content name)
    add_custom_target(content_${name} DEPENDS ${ARGN})
    add_dependencies(content content_${name})
endfunction()

# Adds a folder whose sub-folders are the sources of bundles, made by the custom commands with these outputs.
function(qelvo_bundles name folder)
    qelvo_content(${name} ${ARGN})
    set_property(TARGET content APPEND PROPERTY BUNDLE_FOLDERS ${folder})
    set_property(TARGET content APPEND PROPERTY BUNDLE_SOURCES ${ARGN})
endfunction()

# Builds the bundles of authored FOLDERS and GENERATED ones, and lays them out below a share folder.
function(qelvo_assemble_content name share)
    cmake_parse_arguments(arg "" "" "FOLDERS;GENERATED;DEPENDS" ${ARGN})
    list(TRANSFORM arg_FOLDERS APPEND /* OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    # The list changes when a source is removed, which no file date would show.
    set(source_list ${CMAKE_CURRENT_BINARY_DIR}/${name}.list)
    file(CONFIGURE OUTPUT ${source_list} CONTENT "${sources}")
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${name}.stamp)
    add_custom_command(OUTPUT ${stamp} DEPENDS content_tool ${sources} ${source_list} ${arg_DEPENDS}
        COMMAND content_tool assemble ${share} ${arg_GENERATED} ${arg_FOLDERS}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        COMMAND_EXPAND_LISTS VERBATIM)
    qelvo_content(${name} ${stamp})
endfunction()

# Lets a target include the given folders of src/ and no others, which keeps the includes pointing one way.
function(qelvo_may_include target)
    set(root ${CMAKE_BINARY_DIR}/include/${target})
    file(MAKE_DIRECTORY ${root})
    foreach(entry IN LISTS ARGN)
        file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${entry} ${root}/${entry} SYMBOLIC)
    endforeach()
    target_include_directories(${target} PRIVATE ${root})
endfunction()

set(QELVO_COMMON_HEADERS <algorithm> <array> <chrono> <coroutine> <filesystem> <functional> <map> <memory> <optional>
    <set> <span> <string> <unordered_map> <utility> <variant> <vector> <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Object libraries, because components register themselves and nothing else refers to them.
function(qelvo_library name)
    cmake_parse_arguments(arg "" "" "SOURCES;LINKS;HEADERS" ${ARGN})
    add_library(${name} OBJECT ${arg_SOURCES})
    target_link_libraries(${name} PUBLIC ${arg_LINKS})
    target_precompile_headers(${name} PRIVATE ${QELVO_COMMON_HEADERS} ${arg_HEADERS})
    # The same objects as an archive, for tools.
    add_library(${name}_archive STATIC $<TARGET_OBJECTS:${name}>)
    set_target_properties(${name}_archive PROPERTIES EXCLUDE_FROM_ALL ON LINKER_LANGUAGE CXX)
    target_link_libraries(${name}_archive PUBLIC ${arg_LINKS})
endfunction()

# A program that the build runs. It takes from the engine and the platform layer only what it uses; list any game
# sources that it needs among its own.
function(qelvo_tool name)
    cmake_parse_arguments(arg "" "" "SOURCES;LINKS" ${ARGN})
    add_executable(${name} ${arg_SOURCES})
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PRIVATE ${arg_LINKS} platform_archive engine_archive)
endfunction()

# A program that holds the whole game.
function(qelvo_program name)
    add_executable(${name} ${ARGN})
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} PRIVATE assembly sandbox game platform_qt platform engine_qt engine)
    add_dependencies(${name} content)
endfunction()
