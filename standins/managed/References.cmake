# Our own declarations of the few types that the managed layer uses, under the names of the assemblies in which the
# host and the framework have them. They are compiled against and, in the tests, run; they are never shipped.
# Sets OVARIN_<release>_REFERENCES to the targets of one release, whose files lie in managed/<release>/.

find_program(SN sn REQUIRED)
find_file(WINDOWS_BASE WindowsBase.dll PATHS /usr/lib/mono/4.0-api REQUIRED)

# A reference to a framework assembly binds only with the framework's public key, which Mono's WindowsBase carries too.
set(frameworkKey "${PROJECT_BINARY_DIR}/managed/framework.pub")
add_custom_command(OUTPUT "${frameworkKey}" COMMAND "${SN}" -q -e "${WINDOWS_BASE}" "${frameworkKey}" VERBATIM)
add_custom_target(framework_key DEPENDS "${frameworkKey}")

function(ovarin_reference_assembly release name)
    cmake_parse_arguments(PARSE_ARGV 2 arg "FRAMEWORK" "VERSION" "SOURCES;USES")
    if(arg_FRAMEWORK)
        # The presentation classes that run on runtime 2 came with version 3 of the framework.
        string(REPLACE 2 3 arg_VERSION ${OVARIN_${release}_RUNTIME})
        set(signing OPTIONS -delaysign+ "-keyfile:${frameworkKey}" DEPENDS framework_key)
    else()
        list(APPEND arg_SOURCES Friends.cs)
    endif()
    list(TRANSFORM arg_SOURCES PREPEND "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/")
    list(TRANSFORM arg_USES APPEND _${release})

    ovarin_assembly(${name}_${release}
        FILE "${PROJECT_BINARY_DIR}/managed/${release}/${name}.dll"
        RELEASE ${release} VERSION ${arg_VERSION} SOURCES ${arg_SOURCES} USES ${arg_USES} ${signing})
    set(OVARIN_${release}_REFERENCES ${OVARIN_${release}_REFERENCES} ${name}_${release} PARENT_SCOPE)
endfunction()

foreach(release IN LISTS OVARIN_MANAGED_RELEASES)
    set(api VERSION ${OVARIN_${release}_API})
    ovarin_reference_assembly(${release} PresentationCore FRAMEWORK SOURCES presentation/PresentationCore.cs)
    ovarin_reference_assembly(${release} acdbmgd ${api} SOURCES api/Database.cs)

    if(HAS_CORE_APPLICATION IN_LIST OVARIN_${release}_DEFINES)
        ovarin_reference_assembly(${release} accoremgd ${api}
            SOURCES api/CoreApplication.cs api/Documents.cs
            USES acdbmgd)
        ovarin_reference_assembly(${release} acmgd ${api} SOURCES api/Application.cs)
    else()
        ovarin_reference_assembly(${release} acmgd ${api}
            SOURCES api/Application.cs api/CoreApplication.cs api/Documents.cs
            USES acdbmgd)
    endif()

    if(OVARIN_${release}_RIBBON)
        ovarin_reference_assembly(${release} PresentationFramework FRAMEWORK
            SOURCES presentation/PresentationFramework.cs)
        ovarin_reference_assembly(${release} AdWindows VERSION ${OVARIN_${release}_RIBBON}
            SOURCES ribbon/ApplicationMenu.cs ribbon/ComponentManager.cs ribbon/Items.cs ribbon/Ribbon.cs
            USES PresentationCore PresentationFramework)
    endif()
endforeach()
