namespace Korvida.Vantaro.AutoCad
{
    /// <summary>The owner of the native plug-in object. For the host's thread only.</summary>
    public interface IAutoCadWrapperNet
    {
        /// <summary>True between a successful <see cref="Initialize"/> and <see cref="Terminate"/>.</summary>
        bool Initialized { get; }

        bool DisplayAppMenu { get; }

        bool DisplayRibbon { get; }

        /// <summary>The host has changed its workspace. All wrappers share one list of listeners.</summary>
        event VisualStyleChangedEventHandlerNet VisualStyleChanged;

        /// <summary>Makes the native plug-in object, and tells whether this call did so.</summary>
        /// <exception cref="System.Runtime.InteropServices.COMException">Its start-up failed.</exception>
        bool Initialize();

        /// <summary>Deletes the native plug-in object, if there is one. Always true.</summary>
        bool Terminate();

        /// <summary>
        /// The tree of the catalogue's menu commands, whatever the context; null while the catalogue has no title for
        /// it. It is built once and kept until <see cref="Terminate"/>.
        /// </summary>
        IAutoCadUIEntryWrapper GetUIElements(string context);

        bool CanExecuteCommand(int key);

        /// <summary>Knows the texts of the tree, once that is built. The parameter is not used.</summary>
        bool CanExecuteCommand(string command, object parameter);

        /// <summary>Gives the keyboard back to the drawing and runs the command, without asking first.</summary>
        void ExecuteCommand(int key);

        void ExecuteCommand(string command, object parameter);
    }
}
