using System.ComponentModel;
using System.Windows.Media;
using Autodesk.Windows;

namespace Korvida.Vantaro.AutoCad
{
    /// <summary>
    /// The first item of the application menu, with the whole tree of commands below it. It is built into the menu's
    /// present content, if there is one, and once more into the next content that the host sets.
    /// </summary>
    public sealed class AutoCadMenuNet10 : IAutoCadUserInterfaceNet
    {
        private const string MENU_ID = "ZRK_VANTARO";

        private const string ContentProperty = "MenuContent";
        private const int FirstLevelWithSmallIcons = 2;
        private const int LargeIconPixels = 24;
        private const int SmallIconPixels = 16;

        private static readonly Tracer Trace = new Tracer(typeof(AutoCadMenuNet10));

        private readonly PropertyChangedEventHandler propertyChangedEventHandler;
        private IAutoCadInterfaceNet plugin;
        private ApplicationMenu menu;
        private bool initialized;

        public AutoCadMenuNet10()
        {
            using (Trace.Enter("ctor"))
                propertyChangedEventHandler = OnChanged;
        }

        public bool Initialized => Trace.Get(nameof(Initialized), initialized);

        public void Initialize(IAutoCadInterfaceNet plugin)
        {
            using (Trace.Enter(nameof(Initialize)))
            {
                if (initialized)
                    return;

                this.plugin = plugin;
                menu = ComponentManager.ApplicationMenu;
                if (menu == null)
                    return;

                OnChanged(this, new PropertyChangedEventArgs(ContentProperty));
                menu.PropertyChanged += propertyChangedEventHandler;
                initialized = true;
            }
        }

        public void Terminate()
        {
            using (Trace.Enter(nameof(Terminate)))
            {
                if (menu != null)
                    menu.PropertyChanged -= propertyChangedEventHandler;
                if (!initialized)
                    return;

                if (menu?.MenuContent != null)
                    RemoveEntry(menu.MenuContent.Items);
                plugin = null;
                menu = null;
                initialized = false;
            }
        }

        private static void RemoveEntry(RibbonItemCollection items)
        {
            for (int i = 0; i < items.Count; ++i)
            {
                if (items[i].Id == MENU_ID)
                {
                    items.RemoveAt(i);
                    return;
                }
            }
        }

        private static ImageSource ImageOf(IAutoCadUIEntryWrapper entry, int level)
        {
            if (level < FirstLevelWithSmallIcons && !string.IsNullOrEmpty(entry.LargeIcon))
                return Icons.Load(entry.LargeIcon, LargeIconPixels);
            return string.IsNullOrEmpty(entry.SmallIcon) ? null : Icons.Load(entry.SmallIcon, SmallIconPixels);
        }

        private void OnChanged(object sender, PropertyChangedEventArgs e)
        {
            using (Trace.Enter(nameof(OnChanged)))
            {
                if (e.PropertyName != ContentProperty || plugin == null || menu?.MenuContent == null)
                    return;

                menu.PropertyChanged -= propertyChangedEventHandler;
                IAutoCadUIEntryWrapper root = plugin.GetUIElements("menu");
                if (root != null)
                    CreateMenuEntry(null, root, 0);
            }
        }

        private void CreateMenuEntry(ApplicationMenuItem parent, IAutoCadUIEntryWrapper entry, int level)
        {
            using (Trace.Enter(nameof(CreateMenuEntry)))
            {
                ImageSource image = ImageOf(entry, level);
                var item = new ApplicationMenuItem
                {
                    Text = entry.DisplayText,
                    Description = entry.HelpText,
                    CommandHandler = plugin.CommandHandler,
                    Image = image,
                    LargeImage = image,
                };

                if (parent != null)
                {
                    parent.Items.Add(item);
                }
                else
                {
                    item.Description = "VANTaro";
                    item.Id = MENU_ID;
                    menu.MenuContent.Items.Insert(0, item);
                }

                foreach (IAutoCadUIEntryWrapper child in entry.Children)
                    CreateMenuEntry(item, child, level + 1);
            }
        }
    }
}
