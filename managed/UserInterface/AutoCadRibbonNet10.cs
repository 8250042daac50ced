using System;
using System.ComponentModel;
using System.Windows.Controls;
using Autodesk.Windows;

namespace Korvida.Vantaro.AutoCad
{
    /// <summary>
    /// The ribbon tab: a panel for the commands without a group, then one for each group. The host makes its ribbon
    /// late and drops tabs at will, so every event of its component manager builds the tab if it is missing.
    /// </summary>
    public sealed class AutoCadRibbonNet10 : IAutoCadUserInterfaceNet
    {
        private const string TAB_ID = "ZRK_VANTARO";

        private const RibbonResizeStyles PanelResizeStyle = (RibbonResizeStyles)36;
        private const double ButtonWidth = 80.0;
        private const int ImagePixels = 12;
        private const int LargeImagePixels = 24;

        private static readonly Tracer Trace = new Tracer(typeof(AutoCadRibbonNet10));
        private static readonly PropertyChangedEventArgs ThemeChanged = new PropertyChangedEventArgs("CurrentTheme");

        private readonly PropertyChangedEventHandler propertyChangedEventHandler;
        private readonly EventHandler<RibbonItemEventArgs> itemInitializedEventHandler;
        private IAutoCadInterfaceNet plugin;
        private RibbonControl ribbon;

        /// <summary>The tab that this object has added; never one of the same title that it found.</summary>
        private RibbonTab tab;
        private bool initialized;

        public AutoCadRibbonNet10()
        {
            using (Trace.Enter("ctor"))
            {
                propertyChangedEventHandler = OnChanged;
                itemInitializedEventHandler = OnItemInitialized;
            }
        }

        public bool Initialized => Trace.Get(nameof(Initialized), initialized);

        public void Initialize(IAutoCadInterfaceNet plugin)
        {
            using (Trace.Enter(nameof(Initialize)))
            {
                if (initialized)
                    return;

                this.plugin = plugin;

                // An earlier call that a bad icon has cut short is still listening.
                StopListening();
                ComponentManager.PropertyChanged += propertyChangedEventHandler;
                ComponentManager.ItemInitialized += itemInitializedEventHandler;
                OnChanged(this, ThemeChanged);
                initialized = true;
            }
        }

        public void Terminate()
        {
            using (Trace.Enter(nameof(Terminate)))
            {
                StopListening();
                if (ribbon != null && tab != null)
                    ribbon.Tabs.Remove(tab);
                tab = null;
                ribbon = null;
                initialized = false;
            }
        }

        private static RibbonPanelSource CreatePanelSource(RibbonTab parent, IAutoCadUIEntryWrapper entry)
        {
            using (Trace.Enter(nameof(CreatePanelSource)))
            {
                var source = new RibbonPanelSource { Title = entry.DisplayShortText, Tag = entry };
                parent.Panels.Add(new RibbonPanel { Source = source, ResizeStyle = PanelResizeStyle });
                return source;
            }
        }

        private static string OnTwoLines(string text)
        {
            int blank = text.IndexOf(' ');
            return blank < 0 ? text : text.Substring(0, blank) + "\n" + text.Substring(blank + 1);
        }

        private void StopListening()
        {
            ComponentManager.PropertyChanged -= propertyChangedEventHandler;
            ComponentManager.ItemInitialized -= itemInitializedEventHandler;
        }

        private void OnItemInitialized(object sender, RibbonItemEventArgs e) => OnChanged(sender, ThemeChanged);

        private void OnChanged(object sender, PropertyChangedEventArgs e)
        {
            using (Trace.Enter(nameof(OnChanged)))
            {
                if (plugin == null)
                    return;
                ribbon = ribbon ?? ComponentManager.Ribbon;
                if (ribbon == null)
                    return;

                IAutoCadUIEntryWrapper root = plugin.GetUIElements("menu");
                if (root != null)
                    CreateTab(ribbon, root);
            }
        }

        private RibbonTab CreateTab(RibbonControl parent, IAutoCadUIEntryWrapper root)
        {
            using (Trace.Enter(nameof(CreateTab)))
            {
                foreach (RibbonTab shown in parent.Tabs)
                {
                    if (shown.Title == root.DisplayText)
                        return shown;
                }

                var created = new RibbonTab
                {
                    Title = root.DisplayText,
                    Description = root.DisplayText,
                    Id = TAB_ID,
                    Tag = root,
                    IsContextualTab = false,
                };
                CreatePanel(created, root);

                // Only now, so that an icon that cannot be loaded leaves no half-built tab.
                parent.Tabs.Add(created);
                tab = created;
                return created;
            }
        }

        private void CreatePanel(RibbonTab parent, IAutoCadUIEntryWrapper entry)
        {
            using (Trace.Enter(nameof(CreatePanel)))
            {
                RibbonPanelSource source = CreatePanelSource(parent, entry);
                foreach (IAutoCadUIEntryWrapper child in entry.Children)
                {
                    if (child.Children.Count == 0)
                        source.Items.Add(CreateButton(child));
                    else
                        CreatePanel(parent, child);
                }
            }
        }

        private RibbonButton CreateButton(IAutoCadUIEntryWrapper entry)
        {
            using (Trace.Enter(nameof(CreateButton)))
            {
                var button = new RibbonButton
                {
                    Text = OnTwoLines(entry.DisplayShortText),
                    Description = entry.HelpText,
                    CommandParameter = entry,
                    CommandHandler = plugin.CommandHandler,
                    Size = RibbonItemSize.Large,
                    ResizeStyle = RibbonItemResizeStyles.NoResize,
                    MinWidth = ButtonWidth,
                    Width = ButtonWidth,
                };
                if (string.IsNullOrEmpty(entry.LargeIcon))
                    return button;

                button.Image = Icons.Load(entry.LargeIcon, ImagePixels);
                button.LargeImage = Icons.Load(entry.LargeIcon, LargeImagePixels);
                button.ShowImage = true;
                button.ShowText = true;
                button.Orientation = Orientation.Vertical;
                return button;
            }
        }
    }
}
