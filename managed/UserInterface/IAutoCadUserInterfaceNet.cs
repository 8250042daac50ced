namespace Korvida.Vantaro.AutoCad
{
    /// <summary>A place in the host that shows the catalogue's commands. For the host's thread only.</summary>
    public interface IAutoCadUserInterfaceNet
    {
        bool Initialized { get; }

        /// <summary>
        /// Shows the commands, now or as soon as the host is ready for them; nothing when it is initialised already.
        /// An icon that cannot be loaded raises an exception.
        /// </summary>
        void Initialize(IAutoCadInterfaceNet plugin);

        /// <summary>Takes off what it has added, and stops listening to the host.</summary>
        void Terminate();
    }
}
