using System;
using System.Windows.Input;
using Autodesk.AutoCAD.DatabaseServices;
using Autodesk.AutoCAD.Runtime;

namespace Korvida.Vantaro.AutoCad
{
    /// <summary>
    /// What the entry classes of all releases share: the single instance, the life of the native plug-in, and
    /// commands by key. It shows nothing, and so knows no command by name.
    /// </summary>
    /// <typeparam name="TEntry">The entry class itself.</typeparam>
    public abstract class ExtensionEntry<TEntry> : IExtensionApplication, IAutoCadInterfaceNet, IDisposable
        where TEntry : ExtensionEntry<TEntry>, new()
    {
        internal static readonly Tracer Trace = new Tracer(typeof(TEntry));

        private static IAutoCadInterfaceNet theOneAndOnly;

        internal readonly AutoCadPluginCommandHandler commandHandler = new AutoCadPluginCommandHandler();
        internal IAutoCadWrapperNet wrapper;
        private bool initialized;

        internal ExtensionEntry()
        {
            using (Trace.Enter("ctor"))
            {
                if (theOneAndOnly != null)
                    throw new System.Exception("Plugin may only exist once!");
                theOneAndOnly = this;
            }
        }

        ~ExtensionEntry()
        {
            Finalizer.Run(Finish);
        }

        /// <summary>The entry object. It is made now if the host has not made it yet.</summary>
        public static IAutoCadInterfaceNet Instance
        {
            get
            {
                using (Trace.EnterGetter(nameof(Instance)))
                    return theOneAndOnly ?? new TEntry();
            }
        }

        public bool Initialized => Trace.Get(nameof(Initialized), initialized);

        public ICommand CommandHandler => Trace.Get(nameof(CommandHandler), commandHandler);

        /// <summary>Null before <see cref="Start"/> and after <see cref="End"/>.</summary>
        public IAutoCadWrapperNet Wrapper => Trace.Get(nameof(Wrapper), wrapper);

        /// <summary>Null while the ribbon tab is not shown.</summary>
        public virtual IAutoCadUserInterfaceNet Ribbon => Trace.Get<IAutoCadUserInterfaceNet>(nameof(Ribbon), null);

        /// <summary>Null while the application-menu entry is not shown.</summary>
        public virtual IAutoCadUserInterfaceNet Menu => Trace.Get<IAutoCadUserInterfaceNet>(nameof(Menu), null);

        /// <summary>The wrapper, in a release that shows commands; null in one that does not.</summary>
        internal virtual IAutoCadWrapperNet NamedCommands => null;

        public static void StartPlugin()
        {
            using (Trace.Enter(nameof(StartPlugin)))
                Instance.Start();
        }

        public static void TerminatePlugin()
        {
            using (Trace.Enter(nameof(TerminatePlugin)))
                Instance.End();
        }

        public static void RestartPlugin()
        {
            using (Trace.Enter(nameof(RestartPlugin)))
            {
                Instance.End();
                Instance.Start();
            }
        }

        /// <summary>The host has loaded the assembly.</summary>
        public void Initialize()
        {
            using (Trace.Enter(nameof(Initialize)))
            {
                Start();
                Host.QuitWillStart += OnTerminating;
            }
        }

        /// <summary>The host exits. Its quit event has usually shut the plug-in down before.</summary>
        public void Terminate()
        {
            using (Trace.Enter(nameof(Terminate)))
                End();
        }

        public void Start()
        {
            using (Trace.Enter(nameof(Start)))
            {
                if (initialized)
                    return;
                if (wrapper == null)
                    wrapper = new AutoCadWrapperNet();
                if (!wrapper.Initialized)
                    wrapper.Initialize();
                if (!wrapper.Initialized)
                    return;

                StartUserInterface();
                initialized = true;
            }
        }

        public void End()
        {
            using (Trace.Enter(nameof(End)))
            {
                EndUserInterface();
                wrapper?.Terminate();
                wrapper = null;
                initialized = false;
            }
        }

        public void ExecuteCommand(int key) => wrapper?.ExecuteCommand(key);

        public bool CanExecuteCommand(int key) => wrapper != null && wrapper.CanExecuteCommand(key);

        public void ExecuteCommand(string command, object parameter)
        {
            using (Trace.Enter(nameof(ExecuteCommand)))
                NamedCommands?.ExecuteCommand(OnOneLine(command), parameter);
        }

        public bool CanExecuteCommand(string command, object parameter)
        {
            using (Trace.Enter(nameof(CanExecuteCommand)))
                return NamedCommands != null && NamedCommands.CanExecuteCommand(OnOneLine(command), parameter);
        }

        public IAutoCadUIEntryWrapper GetUIElements(string context)
        {
            using (Trace.Enter(nameof(GetUIElements)))
                return NamedCommands?.GetUIElements(context);
        }

        /// <summary>Shuts the plug-in down and makes room for a new entry object.</summary>
        public void Dispose()
        {
            using (Trace.Enter("dtor"))
                Finish();
            GC.SuppressFinalize(this);
        }

        /// <summary>The body of the AutoLISP function. The host passes null for no arguments.</summary>
        internal static void ExecuteFromLisp(ResultBuffer arguments)
        {
            using (arguments)
            {
                TypedValue[] values = arguments?.AsArray();
                if (values == null || values.Length == 0 || !(values[0].Value is short))
                    throw new ArgumentException("The command key must be a 16-bit integer.", nameof(arguments));

                int key = (short)values[0].Value;
                if (Instance.Initialized && Instance.CanExecuteCommand(key))
                    Instance.ExecuteCommand(key);
            }
        }

        /// <summary>The native plug-in runs, so its options can be read.</summary>
        internal virtual void StartUserInterface()
        {
        }

        /// <summary>Undoes as much of <see cref="StartUserInterface"/> as has been done.</summary>
        internal virtual void EndUserInterface()
        {
        }

        private static string OnOneLine(string text) => text?.Replace('\n', ' ');

        private void OnTerminating(object sender, EventArgs e)
        {
            using (Trace.Enter(nameof(OnTerminating)))
                Terminate();
        }

        private void Finish()
        {
            NativeCore.Trace("AutoCadPluginNet::finalize");
            Terminate();

            // An object whose constructor refused it is finalised too, and must leave the first one in its place.
            if (theOneAndOnly == this)
                theOneAndOnly = null;
        }
    }
}
