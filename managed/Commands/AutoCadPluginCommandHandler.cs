using System;
using System.Windows.Input;

namespace Korvida.Vantaro.AutoCad
{
    public delegate void AutoCadPluginCanExecuteEventHandler(object sender, AutoCadPluginCanExecuteEventArgs e);

    public delegate void AutoCadPluginExecutedEventHandler(object sender, AutoCadPluginExecutedEventArgs e);

    /// <summary>The command of every ribbon button and menu item. It turns the host's calls into events.</summary>
    public sealed class AutoCadPluginCommandHandler : ICommand
    {
        /// <summary>Never raised: the catalogue does not announce when its answers change.</summary>
        public event EventHandler CanExecuteChanged
        {
            add { }
            remove { }
        }

        public event AutoCadPluginCanExecuteEventHandler CanExecuteCommand;

        public event AutoCadPluginExecutedEventHandler ExecutedCommand;

        /// <summary>False unless a listener says otherwise.</summary>
        public bool CanExecute(object parameter)
        {
            var question = new AutoCadPluginCanExecuteEventArgs(this, parameter);
            CanExecuteCommand?.Invoke(this, question);
            return question.CanExecute;
        }

        public void Execute(object parameter) =>
            ExecutedCommand?.Invoke(this, new AutoCadPluginExecutedEventArgs(this, parameter));
    }
}
