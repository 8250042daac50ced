# What is shipped: the target `dist` of a Windows build fills dist/ in its build folder, with a folder for each
# deliverable. The tests run those very files, and `./dev dist` collects them.

set(OVARIN_DIST "${PROJECT_BINARY_DIR}/dist")
add_custom_target(dist)

# Ships the native LIBRARY without its symbols and, if the deliverable NAME is an assembly, that beside it.
function(ovarin_ship name library)
    set(folder "${OVARIN_DIST}/${name}")
    set(shipped "${folder}/${library}.dll")
    add_custom_command(OUTPUT "${shipped}"
        COMMAND "${CMAKE_STRIP}" --strip-all -o "${shipped}" $<TARGET_FILE:${library}>
        DEPENDS ${library}
        VERBATIM)

    get_target_property(assembly ${name} ASSEMBLY_FILE)
    if(assembly)
        add_custom_command(OUTPUT "${folder}/${name}.dll"
            COMMAND "${CMAKE_COMMAND}" -E copy "${assembly}" "${folder}"
            DEPENDS ${name} "${assembly}"
            VERBATIM)
        list(APPEND shipped "${folder}/${name}.dll")
    endif()

    add_custom_target(ship_${name} DEPENDS ${shipped})
    add_dependencies(dist ship_${name})
endfunction()
