using System;
using System.ComponentModel;

namespace Autodesk.Windows
{
    public static class ComponentManager
    {
        public static event PropertyChangedEventHandler PropertyChanged;

        public static event EventHandler<RibbonItemEventArgs> ItemInitialized;

        /// <summary>Null until the host has made its ribbon.</summary>
        public static RibbonControl Ribbon { get; internal set; }

        public static ApplicationMenu ApplicationMenu { get; internal set; }

        internal static bool HasListeners => PropertyChanged != null || ItemInitialized != null;

        internal static void Announce(string property) =>
            PropertyChanged?.Invoke(null, new PropertyChangedEventArgs(property));

        internal static void AnnounceItem() => ItemInitialized?.Invoke(null, new RibbonItemEventArgs());
    }

    public sealed class RibbonItemEventArgs : EventArgs
    {
    }
}
