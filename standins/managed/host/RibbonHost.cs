using Autodesk.Windows;

namespace Ovarin.Standin
{
    /// <summary>What the host and its user do with the ribbon and the application menu.</summary>
    public static class RibbonHost
    {
        /// <summary>Whether anybody still listens to the component manager or the application menu.</summary>
        public static bool HasListeners =>
            ComponentManager.HasListeners || ComponentManager.ApplicationMenu?.HasListeners == true;

        /// <summary>A ribbon and an application menu, each with one entry of the host's own.</summary>
        public static void Reset()
        {
            ComponentManager.ApplicationMenu = new ApplicationMenu();
            MakeRibbon();
            LoadMenuContent();
        }

        /// <summary>Tells nobody: an event of the host follows sooner or later.</summary>
        public static void MakeRibbon() =>
            ComponentManager.Ribbon = new RibbonControl { Tabs = { new RibbonTab { Title = "Home" } } };

        public static void LoadMenuContent()
        {
            ComponentManager.ApplicationMenu.MenuContent =
                new MenuContent { Items = { new ApplicationMenuItem { Text = "Open" } } };
            AnnounceMenuChange("MenuContent");
        }

        public static void RemoveRibbon() => ComponentManager.Ribbon = null;

        public static void RemoveMenu() => ComponentManager.ApplicationMenu = null;

        public static void RemoveMenuContent() => ComponentManager.ApplicationMenu.MenuContent = null;

        public static void AnnounceChange(string property) => ComponentManager.Announce(property);

        public static void AnnounceItem() => ComponentManager.AnnounceItem();

        public static void AnnounceMenuChange(string property) => ComponentManager.ApplicationMenu.Announce(property);

        /// <summary>False when the item is disabled, and nothing has run.</summary>
        public static bool Click(RibbonItem item)
        {
            System.Windows.Input.ICommand command = ((RibbonCommandItem)item).CommandHandler;
            if (!command.CanExecute(item))
                return false;
            command.Execute(item);
            return true;
        }
    }
}
