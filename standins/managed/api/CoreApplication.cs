using System;

// Release 2013 has these members in a class of their own; earlier releases in the one application class.
#if HAS_CORE_APPLICATION
namespace Autodesk.AutoCAD.ApplicationServices.Core
#else
namespace Autodesk.AutoCAD.ApplicationServices
#endif
{
    public static partial class Application
    {
        public static event EventHandler QuitWillStart;

        public static DocumentCollection DocumentManager { get; } = new DocumentCollection();

        /// <summary>A host quits once, so this also forgets the listeners.</summary>
        internal static void AnnounceQuit()
        {
            EventHandler listeners = QuitWillStart;
            QuitWillStart = null;
            listeners?.Invoke(null, EventArgs.Empty);
        }
    }
}
