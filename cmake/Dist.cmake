# What is shipped: the target `dist` of a Windows build fills dist/ in its build folder, with a folder for each
# deliverable. The tests run those very files, and `./dev dist` collects them.

set(OVARIN_DIST "${PROJECT_BINARY_DIR}/dist")
add_custom_target(dist)

# Ships the library that the target `library` builds, without its symbols.
function(ovarin_ship_library deliverable library)
    set(shipped "${OVARIN_DIST}/${deliverable}/${library}.dll")
    add_custom_command(OUTPUT "${shipped}"
        COMMAND "${CMAKE_COMMAND}" -E make_directory "${OVARIN_DIST}/${deliverable}"
        COMMAND "${CMAKE_STRIP}" --strip-all -o "${shipped}" $<TARGET_FILE:${library}>
        DEPENDS ${library}
        VERBATIM)
    add_custom_target(ship_${library} DEPENDS "${shipped}")
    add_dependencies(dist ship_${library})
endfunction()
