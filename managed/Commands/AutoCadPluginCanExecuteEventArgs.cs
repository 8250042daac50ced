using System;
using System.Windows.Input;

namespace Korvida.Vantaro.AutoCad
{
    public sealed class AutoCadPluginCanExecuteEventArgs : EventArgs
    {
        public AutoCadPluginCanExecuteEventArgs(ICommand command, object parameter)
        {
            Command = command;
            Parameter = parameter;
        }

        public ICommand Command { get; }

        public object Parameter { get; }

        /// <summary>The listener's answer.</summary>
        public bool CanExecute { get; set; }
    }
}
