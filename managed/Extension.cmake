# The extension assembly bin/NAME.dll, which loads the native library CORE from beside itself.
# OVARIN_<release>_REFERENCES names the host's assemblies that it is compiled against.
function(ovarin_extension name release bits core)
    set(sources
        AssemblyInfo.cs
        Commands/AutoCadPluginCanExecuteEventArgs.cs
        Commands/AutoCadPluginCommandHandler.cs
        Commands/AutoCadPluginExecutedEventArgs.cs
        Commands/AutoCadUIEntryWrapper.cs
        Commands/IAutoCadUIEntryWrapper.cs
        Entry/AppEventsNet.cs
        Entry/AutoCadWrapperNet.cs
        Entry/ExtensionEntry.cs
        Entry/Finalizer.cs
        Entry/IAutoCadInterfaceNet.cs
        Entry/IAutoCadWrapperNet.cs
        Interop/CoreLibrary.cs
        Interop/Host.cs
        Interop/NativeCore.cs
        Interop/Tracer.cs
        Interop/UICommand.cs
        Interop/Win32.cs
        UserInterface/IAutoCadUserInterfaceNet.cs)
    if(OVARIN_${release}_RIBBON)
        list(APPEND sources
            Entry/AutoCadPluginNet.cs
            UserInterface/AutoCadMenuNet10.cs
            UserInterface/AutoCadRibbonNet10.cs
            UserInterface/AutoCadUserInterfaceFactory.cs
            UserInterface/Icons.cs)
    else()
        list(APPEND sources Entry/AutoCadPlugin2009Net.cs)
    endif()
    list(TRANSFORM sources PREPEND "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/")
    configure_file("${CMAKE_CURRENT_FUNCTION_LIST_DIR}/Deliverable.cs.in" ${name}.cs @ONLY)

    ovarin_assembly(${name}
        FILE "${OVARIN_BIN}/${name}.dll"
        RELEASE ${release}
        SOURCES ${sources} "${CMAKE_CURRENT_BINARY_DIR}/${name}.cs"
        USES ${OVARIN_${release}_REFERENCES}
        OPTIONS -platform:$<IF:$<EQUAL:${bits},64>,x64,x86>)
    add_dependencies(${name} ${core})
    set_target_properties(${name} PROPERTIES EXCLUDE_FROM_ALL FALSE RELEASE ${release})
    set_property(GLOBAL APPEND PROPERTY OVARIN_EXTENSIONS ${name})
endfunction()
