using System;
using System.Collections.ObjectModel;

namespace Autodesk.Windows
{
    [Flags]
    public enum RibbonResizeStyles
    {
        None = 0,
    }

    public sealed class RibbonControl
    {
        public RibbonTabCollection Tabs { get; } = new RibbonTabCollection();
    }

    public sealed class RibbonTab
    {
        public string Id { get; set; }

        public string Title { get; set; }

        public string Description { get; set; }

        public object Tag { get; set; }

        public bool IsContextualTab { get; set; }

        public RibbonPanelCollection Panels { get; } = new RibbonPanelCollection();
    }

    public sealed class RibbonPanel
    {
        public RibbonPanelSource Source { get; set; }

        public RibbonResizeStyles ResizeStyle { get; set; }
    }

    public sealed class RibbonPanelSource
    {
        public string Title { get; set; }

        public object Tag { get; set; }

        public RibbonItemCollection Items { get; } = new RibbonItemCollection();
    }

    public sealed class RibbonTabCollection : Collection<RibbonTab>
    {
    }

    public sealed class RibbonPanelCollection : Collection<RibbonPanel>
    {
    }
}
