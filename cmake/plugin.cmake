# `plugins` builds every plug-in, and `plugins_<version>` those for one host version.
add_custom_target(plugins)
foreach(version IN LISTS FSD_HOST_VERSIONS)
    add_custom_target(plugins_${version})
    add_dependencies(plugins plugins_${version})
endforeach()

# add_plugin(<name> VERSIONS <version>... SOURCES <file>...)
# Builds the plug-in once for each host version, as plugins/<version>/<name>.so or .dll.
function(add_plugin name)
    cmake_parse_arguments(PARSE_ARGV 1 plugin "" "" "VERSIONS;SOURCES")
    foreach(version IN LISTS plugin_VERSIONS)
        set(target ${name}_${version})
        add_library(${target} MODULE ${plugin_SOURCES} ${PROJECT_SOURCE_DIR}/host/exports.cpp)
        target_link_libraries(${target} PRIVATE study_base_${version})
        set_target_properties(${target} PROPERTIES
            PREFIX ""
            OUTPUT_NAME ${name}
            LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/plugins/${version}
            CXX_VISIBILITY_PRESET hidden)
        if(WIN32)
            target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/plugin.def)
        else()
            set(exports ${PROJECT_SOURCE_DIR}/cmake/plugin.map)
            target_link_options(${target} PRIVATE
                LINKER:--version-script=${exports} LINKER:--no-undefined)
            set_target_properties(${target} PROPERTIES LINK_DEPENDS ${exports})
        endif()
        if(MINGW AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
            target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/host/dll_unload.cpp)
        endif()
        add_dependencies(plugins_${version} ${target})
    endforeach()
endfunction()
