# The ten deliverables. They share one compiled core and differ only in the rows at the end of this file.

include("${PROJECT_SOURCE_DIR}/managed/Extension.cmake")

# ENTRY is `com` for an in-process COM server, or `managed` for an extension assembly with its native core beside it.
# WITH names the object libraries that only some deliverables carry.
function(ovarin_deliverable release bits)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "ENTRY;MERGES_BOM_ROWS" "WITH")

    # The Linux test bed builds every row, whatever its bitness, and enters each through the flat exports.
    if(WIN32 AND NOT bits EQUAL OVARIN_BITS)
        return()
    endif()

    set(name ovarin${release}_${bits})
    if(arg_ENTRY STREQUAL "com")
        set(library ${name})
        set(translationSet ${name})
    else()
        set(library ovarinlib${release}_${bits})
        set(translationSet ovarinlib${release})
    endif()
    ovarin_translations(${name})
    ovarin_translations(${translationSet})

    configure_file("${PROJECT_SOURCE_DIR}/plugin/support/Deliverable.cpp.in" ${name}.cpp @ONLY)
    ovarin_module(${library}
        SOURCES "${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp"
        USES model3d process_exit ${translationSet}_translations ${name}_translations ${arg_WITH})

    if(WIN32)
        target_link_libraries(${library} PRIVATE com_resources)
    endif()
    if(WIN32 AND arg_ENTRY STREQUAL "com")
        target_link_libraries(${library} PRIVATE com_entry)
        target_sources(${library} PRIVATE "${PROJECT_SOURCE_DIR}/plugin/entry/com/Exports.def")
    else()
        target_link_libraries(${library} PRIVATE flat_entry)
    endif()
    if(arg_ENTRY STREQUAL "managed")
        ovarin_extension(${name} ${release} ${bits} ${library})
    endif()
    if(WIN32)
        ovarin_ship(${name} ${library})
    endif()
    add_dependencies(deliverables ${name} ${library})
endfunction()

add_custom_target(deliverables)

set(nativeOnly option_page cad_placement meshes)

ovarin_deliverable(2007 32 ENTRY com     MERGES_BOM_ROWS false WITH ${nativeOnly})
ovarin_deliverable(2008 32 ENTRY com     MERGES_BOM_ROWS true  WITH ${nativeOnly})
ovarin_deliverable(2008 64 ENTRY com     MERGES_BOM_ROWS true  WITH ${nativeOnly})
ovarin_deliverable(2009 32 ENTRY managed MERGES_BOM_ROWS true)
ovarin_deliverable(2009 64 ENTRY managed MERGES_BOM_ROWS true)
ovarin_deliverable(2010 32 ENTRY managed MERGES_BOM_ROWS true)
ovarin_deliverable(2010 64 ENTRY managed MERGES_BOM_ROWS true)
ovarin_deliverable(2012 64 ENTRY managed MERGES_BOM_ROWS true)
ovarin_deliverable(2013 32 ENTRY managed MERGES_BOM_ROWS true)
ovarin_deliverable(2013 64 ENTRY managed MERGES_BOM_ROWS true)
