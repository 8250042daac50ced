using System;
using System.Runtime.InteropServices;
using Autodesk.AutoCAD.ApplicationServices;
#if HAS_CORE_APPLICATION
using CoreApplication = Autodesk.AutoCAD.ApplicationServices.Core.Application;
#else
using CoreApplication = Autodesk.AutoCAD.ApplicationServices.Application;
#endif

namespace Korvida.Vantaro.AutoCad
{
    /// <summary>What the plug-in needs of the host's application class, which release 2013 splits in two.</summary>
    internal static class Host
    {
        public static event EventHandler QuitWillStart
        {
            add { CoreApplication.QuitWillStart += value; }
            remove { CoreApplication.QuitWillStart -= value; }
        }

        /// <summary>The automation object's IDispatch, which the caller releases; zero when there is none.</summary>
        public static IntPtr GetApplicationDispatch()
        {
            object application = Application.AcadApplication;
            return application == null ? IntPtr.Zero : Marshal.GetIDispatchForObject(application);
        }

        /// <summary>Gives the keyboard to the active drawing's window, if there is one.</summary>
        public static void FocusActiveDocument()
        {
            IntPtr window = CoreApplication.DocumentManager.MdiActiveDocument?.Window?.Handle ?? IntPtr.Zero;
            if (window != IntPtr.Zero)
                Win32.SetFocus(window);
        }
    }
}
