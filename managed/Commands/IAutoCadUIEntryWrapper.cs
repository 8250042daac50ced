using System.Collections.Generic;

namespace Korvida.Vantaro.AutoCad
{
    /// <summary>A node in the tree of the catalogue's commands: the root, a group or a command.</summary>
    public interface IAutoCadUIEntryWrapper
    {
        string DisplayText { get; set; }

        string DisplayShortText { get; set; }

        string HelpText { get; set; }

        /// <summary>The full path of an image file; null or empty for none.</summary>
        string SmallIcon { get; set; }

        /// <summary>The full path of an image file; null or empty for none.</summary>
        string LargeIcon { get; set; }

        string Command { get; set; }

        bool HasSeparator { get; set; }

        /// <summary>0 for the root and for a group.</summary>
        int CommandKey { get; set; }

        /// <summary>The name of a command's group; empty at the top level.</summary>
        string ParentString { get; set; }

        IAutoCadUIEntryWrapper Parent { get; set; }

        IList<IAutoCadUIEntryWrapper> Children { get; }
    }
}
