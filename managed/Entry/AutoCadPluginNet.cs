using Autodesk.AutoCAD.DatabaseServices;
using Autodesk.AutoCAD.Runtime;
using Autodesk.Windows;

[assembly: ExtensionApplication(typeof(Korvida.Vantaro.AutoCad.AutoCadPluginNet))]

namespace Korvida.Vantaro.AutoCad
{
    /// <summary>The entry class from release 2010 on. It adds the ribbon tab and the application-menu entry.</summary>
    public sealed class AutoCadPluginNet : ExtensionEntry<AutoCadPluginNet>
    {
        private IAutoCadUserInterfaceNet ribbon;
        private IAutoCadUserInterfaceNet menu;

        public AutoCadPluginNet()
        {
            commandHandler.CanExecuteCommand += OnCanExecuteCommand;
            commandHandler.ExecutedCommand += OnExecuteCommand;
        }

        public override IAutoCadUserInterfaceNet Ribbon => Trace.Get(nameof(Ribbon), ribbon);

        public override IAutoCadUserInterfaceNet Menu => Trace.Get(nameof(Menu), menu);

        internal override IAutoCadWrapperNet NamedCommands => wrapper;

        /// <summary>(KorvidaCallback key) runs the command of that key, if the catalogue allows it.</summary>
        [LispFunction("KorvidaCallback")]
        public static void Callback(ResultBuffer arguments) => ExecuteFromLisp(arguments);

        internal override void StartUserInterface()
        {
            if (wrapper.DisplayAppMenu)
                Show(ref menu, "Menu");
            if (wrapper.DisplayRibbon)
                Show(ref ribbon, "Ribbon");
            wrapper.VisualStyleChanged += OnStyleChanged;
        }

        internal override void EndUserInterface()
        {
            // The event outlives the wrapper, and would gain one more listener with every restart.
            if (wrapper != null)
                wrapper.VisualStyleChanged -= OnStyleChanged;

            menu?.Terminate();
            menu = null;
            ribbon?.Terminate();
            ribbon = null;
        }

        private void Show(ref IAutoCadUserInterfaceNet userInterface, string type)
        {
            if (userInterface == null)
                userInterface = AutoCadUserInterfaceFactory.CreateUserInterface(type);
            if (!userInterface.Initialized)
                userInterface.Initialize(this);
        }

        private void OnStyleChanged(string style)
        {
            ribbon?.Terminate();
            ribbon?.Initialize(this);
        }

        private void OnCanExecuteCommand(object sender, AutoCadPluginCanExecuteEventArgs e)
        {
            if (e.Parameter is RibbonItem item)
                e.CanExecute = CanExecuteCommand(item.Text, item);
        }

        private void OnExecuteCommand(object sender, AutoCadPluginExecutedEventArgs e)
        {
            if (e.Parameter is RibbonItem item)
                ExecuteCommand(item.Text, item);
        }
    }
}
