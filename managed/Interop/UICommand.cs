using System.Runtime.InteropServices;

namespace Korvida.Vantaro.AutoCad
{
    /// <summary>One command of the catalogue. It has the layout of the native core's OvarinCommand.</summary>
    [StructLayout(LayoutKind.Sequential, CharSet = CharSet.Unicode)]
    internal struct UICommand
    {
        public string DisplayText;
        public string DisplayShortText;
        public string HelpText;
        public string SmallIcon;
        public string LargeIcon;
        public string Callback;
        public bool Separator;
        public int Key;
        public string Parent;
    }
}
