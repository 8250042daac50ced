using System;
using System.Windows.Input;

namespace Korvida.Vantaro.AutoCad
{
    public sealed class AutoCadPluginExecutedEventArgs : EventArgs
    {
        public AutoCadPluginExecutedEventArgs(ICommand command, object parameter)
        {
            Command = command;
            Parameter = parameter;
        }

        public ICommand Command { get; }

        public object Parameter { get; }
    }
}
