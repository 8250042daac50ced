using System;
using System.IO;
using System.Runtime.InteropServices;

namespace Korvida.Vantaro.AutoCad
{
    /// <summary>
    /// The native core's file, loaded by its full path from this assembly's folder and never unloaded. A DllImport
    /// would use the search path, and that includes the folder of whichever drawing the user has opened.
    /// </summary>
    internal sealed class CoreLibrary
    {
        private readonly IntPtr handle;

        public CoreLibrary()
        {
            string folder = Path.GetDirectoryName(typeof(CoreLibrary).Assembly.Location);
            string path = Path.Combine(folder, Deliverable.CoreFileName);

            handle = Win32.LoadLibraryExW(path, IntPtr.Zero, Win32.LoadWithAlteredSearchPath);
            if (handle == IntPtr.Zero)
            {
                int error = Marshal.GetLastWin32Error();
                throw new DllNotFoundException($"Cannot load {path} (error {error}).");
            }
        }

        public TDelegate Export<TDelegate>(string name) where TDelegate : class
        {
            IntPtr address = Win32.GetProcAddress(handle, name);
            if (address == IntPtr.Zero)
                throw new EntryPointNotFoundException($"{Deliverable.CoreFileName} does not export {name}.");
            return Marshal.GetDelegateForFunctionPointer(address, typeof(TDelegate)) as TDelegate;
        }
    }
}
