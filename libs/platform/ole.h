#pragma once

/// OLE Automation: the system's own on Windows, and elsewhere the small part of it that we use.
/// Hold what it allocates in `Bstr`, `Variant` and `ComPtr`.

#ifdef _WIN32

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif

#include <windows.h>

#include <ocidl.h>
#include <oleauto.h>
#include <olectl.h>

// These macros would rename our own functions. Call the system's by their full names (`CopyFileW`).
#undef CopyFile
#undef CreateDirectory
#undef CreateEvent
#undef CreateFile
#undef CreateWindow
#undef DeleteFile
#undef DrawText
#undef FormatMessage
#undef GetClassName
#undef GetCommandLine
#undef GetCurrentDirectory
#undef GetCurrentTime
#undef GetMessage
#undef GetObject
#undef GetTempFileName
#undef GetTempPath
#undef GetUserName
#undef InsertMenu
#undef LoadIcon
#undef LoadImage
#undef LoadLibrary
#undef LoadMenu
#undef LoadString
#undef MessageBox
#undef MoveFile
#undef PostMessage
#undef RemoveDirectory
#undef ReplaceFile
#undef SendMessage
#undef Yield

// `near` and `far` are ordinary words in geometry; later system headers need only the capitals.
#undef near
#undef far
#undef NEAR
#undef FAR
#define NEAR
#define FAR

#else

#include "libs/platform/posix/Automation.h"

#endif
