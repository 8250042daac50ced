using System;
using System.Runtime.InteropServices;

namespace Ovarin.Standin
{
    /// <summary>
    /// The native stand-ins for the host's automation and the catalogue. Set-up, steps and expectations are those of
    /// docs/scenarios.md, written with ' for ". Only one may live at a time.
    /// </summary>
    public sealed class Stage : IDisposable
    {
        private const string Library = "managed_stage.dll";

        /// <exception cref="InvalidOperationException">The scenario has a mistake.</exception>
        public Stage(string scenario)
        {
            Check(stageOpen(Json(scenario)));

            IntPtr application = stageHostApplication();
            HostApplication = Marshal.GetObjectForIUnknown(application);
            Marshal.Release(application);

            // Mono gives a wrapper's own reference back only if the wrapper was ever asked for an interface.
            Marshal.Release(Marshal.GetIDispatchForObject(HostApplication));
            TakeFocus();
        }

        public object HostApplication { get; }

        /// <summary>Comes first: says where the native side lies, which also stands in for Windows.</summary>
        public static void LoadFrom(string folder)
        {
            foreach (string name in new[] { Library, "kernel32.dll", "user32.dll" })
                mono_dllmap_insert(IntPtr.Zero, name, null, System.IO.Path.Combine(folder, Library), null);
        }

        /// <exception cref="InvalidOperationException">The step is wrong, or its expectation not met.</exception>
        public void Play(string step) => Check(stagePlay(Json(step)));

        public void Expect(string outcome) => Play("{'expect': " + outcome + "}");

        /// <summary>The window that has the keyboard focus, which then no window has.</summary>
        public IntPtr TakeFocus() => SetFocus(IntPtr.Zero);

        /// <summary>Requires that the plug-in, shut down by now, holds nothing and has reported nothing.</summary>
        public void Dispose()
        {
            try
            {
                Marshal.FinalReleaseComObject(HostApplication);
                Play("{'stop': true, 'expect': {'held': {'host': 0, 'catalogue': []}, 'warnings': [], 'errors': []}}");
            }
            finally
            {
                stageClose();
            }
        }

        private static string Json(string text) => text.Replace('\'', '"');

        private static void Check(IntPtr failure)
        {
            if (failure != IntPtr.Zero)
                throw new InvalidOperationException(Marshal.PtrToStringUni(failure));
        }

        [DllImport(Library, CharSet = CharSet.Unicode)]
        private static extern IntPtr stageOpen(string scenario);

        [DllImport(Library, CharSet = CharSet.Unicode)]
        private static extern IntPtr stagePlay(string step);

        [DllImport(Library)]
        private static extern IntPtr stageHostApplication();

        [DllImport(Library)]
        private static extern void stageClose();

        [DllImport(Library)]
        private static extern IntPtr SetFocus(IntPtr window);

        [DllImport("__Internal")]
        private static extern void mono_dllmap_insert(
            IntPtr assembly, string library, string function, string newLibrary, string newFunction);
    }
}
