using System;
using System.Collections.Generic;
using System.Runtime.InteropServices;

namespace Korvida.Vantaro.AutoCad
{
    /// <summary>
    /// The exports of the native core; plugin/entry/flat/Exports.h has their contracts. No exception crosses in either
    /// direction: a native one comes back as a code and is thrown here as a <see cref="COMException"/>, and a managed
    /// one is caught before its callback returns.
    /// </summary>
    internal static class NativeCore
    {
        private const CallingConvention Cdecl = CallingConvention.Cdecl;

        [UnmanagedFunctionPointer(Cdecl)] private delegate void Procedure();
        [UnmanagedFunctionPointer(Cdecl)] private delegate int Function();
        [UnmanagedFunctionPointer(Cdecl)] private delegate int NumberFunction(int number);
        [UnmanagedFunctionPointer(Cdecl)] private delegate int PointerFunction(IntPtr pointer);
        [UnmanagedFunctionPointer(Cdecl)] private delegate int ReceiverFunction(Receiver receiver);
        [UnmanagedFunctionPointer(Cdecl)] private delegate void Receiver(IntPtr value);
        [UnmanagedFunctionPointer(Cdecl, CharSet = CharSet.Unicode)] private delegate void TextProcedure(string text);

        private static readonly CoreLibrary core = new CoreLibrary();

        private static readonly PointerFunction create = core.Export<PointerFunction>("ovarinCreate");
        private static readonly Procedure delete = core.Export<Procedure>("ovarinDelete");
        private static readonly NumberFunction canExecute = core.Export<NumberFunction>("ovarinCanExecuteCommand");
        private static readonly NumberFunction execute = core.Export<NumberFunction>("ovarinExecuteCommand");
        private static readonly ReceiverFunction getCommands = core.Export<ReceiverFunction>("ovarinGetCommands");
        private static readonly ReceiverFunction getTitle = core.Export<ReceiverFunction>("ovarinGetTitle");
        private static readonly ReceiverFunction getLargeIcon = core.Export<ReceiverFunction>("ovarinGetLargeIcon");
        private static readonly ReceiverFunction getSmallIcon = core.Export<ReceiverFunction>("ovarinGetSmallIcon");
        private static readonly Function doDisplayRibbon = core.Export<Function>("ovarinDoDisplayRibbon");
        private static readonly Function doDisplayAppMenu = core.Export<Function>("ovarinDoDisplayAppMenu");
        private static readonly ReceiverFunction listen = core.Export<ReceiverFunction>("ovarinSetWorkspaceListener");
        private static readonly NumberFunction setEvents = core.Export<NumberFunction>("ovarinSetEventHandlingState");
        private static readonly Function isTracing = core.Export<Function>("ovarinIsTracing");
        private static readonly TextProcedure trace = core.Export<TextProcedure>("ovarinTrace");

        // The core keeps this delegate's address, which the garbage collector cannot see. So it lives for good.
        private static readonly Receiver workspaceReceiver = OnWorkspaceChanged;
        private static Action<string> workspaceListener;

        /// <summary>False when the object is not the host application, or the plug-in runs already.</summary>
        public static bool Create(IntPtr hostApplication) => Answer(create(hostApplication));

        public static void Delete() => delete();

        public static bool CanExecuteCommand(int key) => Answer(canExecute(key));

        public static bool ExecuteCommand(int key) => Answer(execute(key));

        public static List<UICommand> GetCommands() =>
            Receive(getCommands, record => (UICommand)Marshal.PtrToStructure(record, typeof(UICommand)));

        public static string GetTitle() => ReceiveText(getTitle);

        public static string GetLargeIcon() => ReceiveText(getLargeIcon);

        public static string GetSmallIcon() => ReceiveText(getSmallIcon);

        public static bool DoDisplayRibbon() => Answer(doDisplayRibbon());

        public static bool DoDisplayAppMenu() => Answer(doDisplayAppMenu());

        /// <summary>Null for no listener. An exception of the listener is traced and goes no further.</summary>
        public static void SetWorkspaceListener(Action<string> listener)
        {
            workspaceListener = listener;
            Answer(listen(listener == null ? null : workspaceReceiver));
        }

        public static void SetEventHandlingState(bool state) => Answer(setEvents(state ? 1 : 0));

        public static bool IsTracing => Answer(isTracing());

        public static void Trace(string line) => trace(line);

        /// <summary>True for S_OK and false for S_FALSE.</summary>
        private static bool Answer(int result)
        {
            if (result < 0)
                throw new COMException($"The plug-in's native core failed with 0x{result:X8}.", result);
            return result == 0;
        }

        /// <summary>Whatever the export hands to its receiver, each value read while it is still valid.</summary>
        private static List<T> Receive<T>(ReceiverFunction export, Converter<IntPtr, T> read)
        {
            var values = new List<T>();
            Exception failure = null;
            int result = export(value =>
            {
                try
                {
                    values.Add(read(value));
                }
                catch (Exception error)
                {
                    failure = error;
                }
            });
            if (failure != null)
                throw new InvalidOperationException("Cannot read a value of the plug-in's native core.", failure);
            Answer(result);
            return values;
        }

        private static string ReceiveText(ReceiverFunction export)
        {
            List<string> texts = Receive<string>(export, Marshal.PtrToStringUni);
            return texts.Count > 0 ? texts[0] : string.Empty;
        }

        private static void OnWorkspaceChanged(IntPtr name)
        {
            try
            {
                workspaceListener?.Invoke(Marshal.PtrToStringUni(name) ?? string.Empty);
            }
            catch (Exception error)
            {
                Trace("Exception in the workspace listener: " + error.Message);
            }
        }
    }
}
