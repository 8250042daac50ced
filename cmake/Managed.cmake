# .NET assemblies. Mono's compiler builds them, the same for every toolchain.

find_program(MCS mcs REQUIRED)

# The host releases that load an assembly: the runtime, and the versions of the host's API and its ribbon library.
# Sets OVARIN_<release>_RUNTIME, _API, _RIBBON and _DEFINES.
function(ovarin_managed_release release)
    cmake_parse_arguments(PARSE_ARGV 1 arg "CORE_APPLICATION" "RUNTIME;API;RIBBON" "")
    set(defines RUNTIME_${arg_RUNTIME})
    if(arg_RIBBON)
        list(APPEND defines HAS_RIBBON)
    endif()
    if(arg_CORE_APPLICATION)
        list(APPEND defines HAS_CORE_APPLICATION)
    endif()
    set(OVARIN_${release}_RUNTIME ${arg_RUNTIME} PARENT_SCOPE)
    set(OVARIN_${release}_API ${arg_API} PARENT_SCOPE)
    set(OVARIN_${release}_RIBBON ${arg_RIBBON} PARENT_SCOPE)
    set(OVARIN_${release}_DEFINES ${defines} PARENT_SCOPE)
    set(OVARIN_MANAGED_RELEASES ${OVARIN_MANAGED_RELEASES} ${release} PARENT_SCOPE)
endfunction()

ovarin_managed_release(2009 RUNTIME 2 API 17.2)
ovarin_managed_release(2010 RUNTIME 2 API 18.0 RIBBON 2.1)
ovarin_managed_release(2012 RUNTIME 4 API 18.2 RIBBON 3.2)
ovarin_managed_release(2013 RUNTIME 4 API 19.0 RIBBON 3.5 CORE_APPLICATION)

# The target NAME, which builds the library FILE for a RELEASE. Only what depends on it builds it.
# USES names the targets of other assemblies. RUNTIME is that of the release unless given.
function(ovarin_assembly name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "FILE;RELEASE;RUNTIME;VERSION" "SOURCES;USES;OPTIONS;DEPENDS")
    if(NOT arg_RUNTIME)
        set(arg_RUNTIME ${OVARIN_${arg_RELEASE}_RUNTIME})
    endif()
    if(arg_VERSION)
        set(version "${CMAKE_CURRENT_BINARY_DIR}/${name}.Version.cs")
        file(CONFIGURE OUTPUT "${version}"
            CONTENT "[assembly: System.Reflection.AssemblyVersion(\"${arg_VERSION}\")]\n")
        list(APPEND arg_SOURCES "${version}")
    endif()

    list(TRANSFORM OVARIN_${arg_RELEASE}_DEFINES PREPEND -define: OUTPUT_VARIABLE defines)
    list(TRANSFORM arg_USES REPLACE ".+" "$<TARGET_PROPERTY:\\0,ASSEMBLY_FILE>" OUTPUT_VARIABLE usedFiles)
    list(TRANSFORM usedFiles PREPEND -reference: OUTPUT_VARIABLE references)

    add_custom_command(OUTPUT "${arg_FILE}"
        COMMAND "${MCS}" -target:library "-out:${arg_FILE}" -sdk:${arg_RUNTIME} -noconfig -reference:System.dll
            -codepage:utf8 -optimize+ -warn:4 -warnaserror+ ${defines} ${references} ${arg_OPTIONS}
            ${arg_SOURCES}
        DEPENDS ${arg_SOURCES} ${arg_USES} ${usedFiles} ${arg_DEPENDS}
        WORKING_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}"
        COMMENT "Building assembly ${name}"
        VERBATIM)
    add_custom_target(${name} DEPENDS "${arg_FILE}")
    set_target_properties(${name} PROPERTIES ASSEMBLY_FILE "${arg_FILE}")
endfunction()
