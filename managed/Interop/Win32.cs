using System;
using System.Runtime.InteropServices;

namespace Korvida.Vantaro.AutoCad
{
    internal static class Win32
    {
        /// <summary>What the library itself needs is looked for in its own folder first.</summary>
        public const uint LoadWithAlteredSearchPath = 0x8;

        [DllImport("kernel32.dll", CharSet = CharSet.Unicode, ExactSpelling = true, SetLastError = true)]
        public static extern IntPtr LoadLibraryExW(string path, IntPtr reserved, uint flags);

        [DllImport("kernel32.dll", CharSet = CharSet.Ansi, ExactSpelling = true)]
        public static extern IntPtr GetProcAddress(IntPtr library, string name);

        [DllImport("user32.dll", ExactSpelling = true)]
        public static extern IntPtr SetFocus(IntPtr window);
    }
}
