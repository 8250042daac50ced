# The plug-in carries its translations as a Qt resource bundle, which the catalogue's runtime reads.

# The programs of the same names on the PATH only choose among Qt installations, and may find none.
find_program(LRELEASE lrelease HINTS /usr/lib/qt5/bin REQUIRED)
find_program(RCC rcc HINTS /usr/lib/qt5/bin REQUIRED)

# The catalogue asks for Czech as "cz", not "cs".
set(OVARIN_LANGUAGES cz de en es fr it ja ko pl pt ru tr zh)

# The library SET_translations. Whatever uses it carries translations/SET_<language>.qm and registers the set on loading.
# Asking for a set again does nothing, so deliverables may share one.
function(ovarin_translations set)
    if(TARGET ${set}_translations)
        return()
    endif()
    set(sources "${PROJECT_SOURCE_DIR}/resources/translations")
    set(folder "${CMAKE_CURRENT_BINARY_DIR}/${set}_translations")

    set(catalogues "")
    set(entries "")
    foreach(language IN LISTS OVARIN_LANGUAGES)
        set(catalogue "${set}_${language}.qm")
        add_custom_command(OUTPUT "${folder}/${catalogue}"
            COMMAND "${LRELEASE}" -silent "${sources}/ovarin_${language}.ts" -qm "${folder}/${catalogue}"
            DEPENDS "${sources}/ovarin_${language}.ts"
            VERBATIM)
        list(APPEND catalogues "${folder}/${catalogue}")
        string(APPEND entries "<file>${catalogue}</file>\n")
    endforeach()
    file(CONFIGURE OUTPUT "${folder}/bundle.qrc"
        CONTENT "<RCC><qresource prefix=\"/translations\">\n${entries}</qresource></RCC>\n")

    set(embed "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/EmbedBytes.cmake")
    add_custom_command(OUTPUT "${folder}/bundle.inc"
        BYPRODUCTS "${folder}/bundle.rcc"
        COMMAND "${RCC}" --binary --format-version 1 --no-compress bundle.qrc -o bundle.rcc
        COMMAND "${CMAKE_COMMAND}" -DINPUT=bundle.rcc -DOUTPUT=bundle.inc -P "${embed}"
        DEPENDS ${catalogues} "${folder}/bundle.qrc" "${embed}"
        WORKING_DIRECTORY "${folder}"
        VERBATIM)

    configure_file("${sources}/TranslationSet.cpp.in" "${folder}/TranslationSet.cpp" @ONLY)
    ovarin_library(${set}_translations SOURCES "${folder}/TranslationSet.cpp" "${folder}/bundle.inc" USES runtime)
endfunction()
