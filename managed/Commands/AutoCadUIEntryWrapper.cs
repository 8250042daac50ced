using System.Collections.Generic;

namespace Korvida.Vantaro.AutoCad
{
    public sealed class AutoCadUIEntryWrapper : IAutoCadUIEntryWrapper
    {
        private bool hasSeperator;

        public AutoCadUIEntryWrapper()
        {
        }

        /// <summary>The root or a group: the name is both its texts and its command.</summary>
        public AutoCadUIEntryWrapper(string name)
        {
            DisplayText = name;
            DisplayShortText = name;
            Command = name;
        }

        public string DisplayText { get; set; }

        public string DisplayShortText { get; set; }

        public string HelpText { get; set; }

        public string SmallIcon { get; set; }

        public string LargeIcon { get; set; }

        public string Command { get; set; }

        public bool HasSeparator
        {
            get { return hasSeperator; }
            set { hasSeperator = value; }
        }

        public int CommandKey { get; set; }

        public string ParentString { get; set; }

        public IAutoCadUIEntryWrapper Parent { get; set; }

        public IList<IAutoCadUIEntryWrapper> Children { get; } = new List<IAutoCadUIEntryWrapper>();
    }
}
