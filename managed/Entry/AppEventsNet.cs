namespace Korvida.Vantaro.AutoCad
{
    public delegate void VisualStyleChangedEventHandlerNet(string style);

    /// <summary>Carries the host's changes of workspace from the native event sink to managed listeners.</summary>
    public static class AppEventsNet
    {
        /// <summary>Its text is the name of the new workspace. Listeners stay when the plug-in ends.</summary>
        public static event VisualStyleChangedEventHandlerNet VisualStyleChanged;

        /// <summary>Listens to the sink of the plug-in that runs now, and to no earlier one.</summary>
        public static void Initialize() => NativeCore.SetWorkspaceListener(RaiseVisualStyleChanged);

        public static void Deinitialize() => NativeCore.SetWorkspaceListener(null);

        /// <summary>Connects the sink to the host or disconnects it; nothing while not initialised.</summary>
        public static void SetEventHandlingState(bool state) => NativeCore.SetEventHandlingState(state);

        public static void RaiseVisualStyleChanged(string style) => VisualStyleChanged?.Invoke(style);
    }
}
