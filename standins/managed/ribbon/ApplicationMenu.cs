using System.Collections.ObjectModel;
using System.ComponentModel;

namespace Autodesk.Windows
{
    public sealed class ApplicationMenu : INotifyPropertyChanged
    {
        public event PropertyChangedEventHandler PropertyChanged;

        /// <summary>Null until the host has loaded its menu.</summary>
        public MenuContent MenuContent { get; internal set; }

        internal bool HasListeners => PropertyChanged != null;

        internal void Announce(string property) =>
            PropertyChanged?.Invoke(this, new PropertyChangedEventArgs(property));
    }

    public sealed class MenuContent
    {
        public RibbonItemCollection Items { get; } = new RibbonItemCollection();
    }

    public class RibbonMenuItem : RibbonCommandItem
    {
        public RibbonMenuItemCollection Items { get; } = new RibbonMenuItemCollection();
    }

    public sealed class ApplicationMenuItem : RibbonMenuItem
    {
    }

    public sealed class RibbonMenuItemCollection : Collection<RibbonMenuItem>
    {
    }
}
