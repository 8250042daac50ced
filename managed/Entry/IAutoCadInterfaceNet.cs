using System.Windows.Input;

namespace Korvida.Vantaro.AutoCad
{
    /// <summary>
    /// The entry object, as the ribbon tab and the application menu see it. For the host's thread only. While the
    /// plug-in is not started, no command can be executed and there are no UI elements.
    /// </summary>
    public interface IAutoCadInterfaceNet
    {
        /// <summary>True between a successful <see cref="Start"/> and <see cref="End"/>.</summary>
        bool Initialized { get; }

        /// <summary>For every ribbon button and menu item. It expects the item itself as its parameter.</summary>
        ICommand CommandHandler { get; }

        /// <summary>Starts the plug-in, unless it runs. Without a host application nothing happens.</summary>
        void Start();

        /// <summary>Shuts the plug-in down, if it runs. It can then be started again.</summary>
        void End();

        void ExecuteCommand(int key);

        /// <summary>Finds the command by the text of its item, in which a line break stands for a blank.</summary>
        void ExecuteCommand(string command, object parameter);

        bool CanExecuteCommand(int key);

        bool CanExecuteCommand(string command, object parameter);

        /// <summary>The root of the catalogue's commands, or null.</summary>
        IAutoCadUIEntryWrapper GetUIElements(string context);
    }
}
