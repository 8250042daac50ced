using System;
using System.Collections.Generic;
using System.Runtime.InteropServices;

namespace Korvida.Vantaro.AutoCad
{
    /// <summary>The native core holds the one plug-in object; it belongs to the wrapper that is initialised.</summary>
    public sealed class AutoCadWrapperNet : IAutoCadWrapperNet, IDisposable
    {
        /// <summary>An entry with this key is executable without asking the catalogue.</summary>
        private const int AlwaysExecutableKey = -1;

        private static readonly Tracer Trace = new Tracer(typeof(AutoCadWrapperNet));

        /// <summary>Commands by both their texts, and groups by their names. The latest of one text wins.</summary>
        private readonly Dictionary<string, IAutoCadUIEntryWrapper> dict;
        private IAutoCadUIEntryWrapper root;
        private bool initialized;

        public AutoCadWrapperNet()
        {
            using (Trace.Enter("ctor"))
                dict = new Dictionary<string, IAutoCadUIEntryWrapper>();
        }

        ~AutoCadWrapperNet()
        {
            Finalizer.Run(Finish);
        }

        public event VisualStyleChangedEventHandlerNet VisualStyleChanged
        {
            add { AppEventsNet.VisualStyleChanged += value; }
            remove { AppEventsNet.VisualStyleChanged -= value; }
        }

        public bool Initialized => Trace.Get(nameof(Initialized), initialized);

        public bool DisplayAppMenu
        {
            get
            {
                using (Trace.EnterGetter(nameof(DisplayAppMenu)))
                    return NativeCore.DoDisplayAppMenu();
            }
        }

        public bool DisplayRibbon
        {
            get
            {
                using (Trace.EnterGetter(nameof(DisplayRibbon)))
                    return NativeCore.DoDisplayRibbon();
            }
        }

        public bool Initialize()
        {
            using (Trace.Enter(nameof(Initialize)))
            {
                if (initialized || !CreatePlugin())
                    return false;

                // Set first: whatever follows, Terminate has to delete the plug-in object.
                initialized = true;
                AppEventsNet.Initialize();
                return true;
            }
        }

        public bool Terminate()
        {
            using (Trace.Enter(nameof(Terminate)))
            {
                if (!initialized)
                    return true;

                initialized = false;
                AppEventsNet.Deinitialize();
                NativeCore.Delete();
                dict.Clear();
                root = null;
                return true;
            }
        }

        public IAutoCadUIEntryWrapper GetUIElements(string context)
        {
            using (Trace.Enter(nameof(GetUIElements)))
            {
                if (!initialized || root != null)
                    return root;

                List<UICommand> commands = NativeCore.GetCommands();
                string title = NativeCore.GetTitle();
                if (string.IsNullOrEmpty(title))
                    return null;

                root = new AutoCadUIEntryWrapper(title);
                commands.ForEach(AddCommand);
                return root;
            }
        }

        public bool CanExecuteCommand(int key) => initialized && NativeCore.CanExecuteCommand(key);

        public bool CanExecuteCommand(string command, object parameter)
        {
            // Readers of the trace know this frame by its three m's.
            using (Trace.Enter("CanExecuteCommmand"))
            {
                IAutoCadUIEntryWrapper entry = Find(command);
                if (entry == null)
                    return false;
                return entry.CommandKey == AlwaysExecutableKey || CanExecuteCommand(entry.CommandKey);
            }
        }

        public void ExecuteCommand(int key)
        {
            Host.FocusActiveDocument();
            if (initialized)
                NativeCore.ExecuteCommand(key);
        }

        public void ExecuteCommand(string command, object parameter)
        {
            using (Trace.Enter(nameof(ExecuteCommand)))
            {
                IAutoCadUIEntryWrapper entry = Find(command);
                if (entry != null)
                    ExecuteCommand(entry.CommandKey);
            }
        }

        public void Dispose()
        {
            using (Trace.Enter("dtor"))
                Terminate();
            GC.SuppressFinalize(this);
        }

        private static bool CreatePlugin()
        {
            NativeCore.Trace("start init");
            IntPtr application = Host.GetApplicationDispatch();
            if (application == IntPtr.Zero)
                return false;

            try
            {
                NativeCore.Trace("start create");
                bool created = NativeCore.Create(application);
                NativeCore.Trace("create done");
                return created;
            }
            finally
            {
                Marshal.Release(application);
            }
        }

        private static void Append(IAutoCadUIEntryWrapper parent, IAutoCadUIEntryWrapper child)
        {
            parent.Children.Add(child);
            child.Parent = parent;
        }

        private void AddCommand(UICommand command)
        {
            var entry = new AutoCadUIEntryWrapper
            {
                DisplayText = command.DisplayText,
                DisplayShortText = command.DisplayShortText,
                HelpText = command.HelpText,
                SmallIcon = command.SmallIcon,
                LargeIcon = command.LargeIcon,
                Command = command.Callback,
                HasSeparator = command.Separator,
                CommandKey = command.Key,
                ParentString = command.Parent,
            };

            // An earlier command whose text is the parent's name serves as the group.
            string group = command.Parent;
            Append(string.IsNullOrEmpty(group) ? root : Find(group) ?? AddGroup(group), entry);
            dict[entry.DisplayShortText] = entry;
            dict[entry.DisplayText] = entry;
        }

        private IAutoCadUIEntryWrapper AddGroup(string name)
        {
            var group = new AutoCadUIEntryWrapper(name)
            {
                LargeIcon = NativeCore.GetLargeIcon(),
                SmallIcon = NativeCore.GetSmallIcon(),
            };
            Append(root, group);
            dict[name] = group;
            return group;
        }

        private IAutoCadUIEntryWrapper Find(string text) =>
            text != null && dict.TryGetValue(text, out IAutoCadUIEntryWrapper entry) ? entry : null;

        private void Finish()
        {
            using (Trace.Enter("finalize"))
                Terminate();
        }
    }
}
