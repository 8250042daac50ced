using System.Collections.ObjectModel;
using System.Windows.Controls;
using System.Windows.Input;
using System.Windows.Media;

namespace Autodesk.Windows
{
    public enum RibbonItemSize
    {
        Standard = 0,
        Large = 1,
    }

    public enum RibbonItemResizeStyles
    {
        NoResize = 0,
        ResizeWidth = 1,
    }

    public class RibbonItem
    {
        public string Id { get; set; }

        public string Text { get; set; }

        public string Description { get; set; }

        public ImageSource Image { get; set; }

        public ImageSource LargeImage { get; set; }

        public bool ShowImage { get; set; }

        public bool ShowText { get; set; }

        public RibbonItemSize Size { get; set; }

        public RibbonItemResizeStyles ResizeStyle { get; set; } = RibbonItemResizeStyles.ResizeWidth;

        public double MinWidth { get; set; }

        public double Width { get; set; }
    }

    public class RibbonCommandItem : RibbonItem
    {
        public ICommand CommandHandler { get; set; }

        public object CommandParameter { get; set; }
    }

    public class RibbonButton : RibbonCommandItem
    {
        public Orientation Orientation { get; set; }
    }

    public sealed class RibbonItemCollection : Collection<RibbonItem>
    {
    }
}
