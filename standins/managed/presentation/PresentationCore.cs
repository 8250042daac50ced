using System.IO;

namespace System.Windows.Input
{
    public interface ICommand
    {
        event EventHandler CanExecuteChanged;

        bool CanExecute(object parameter);

        void Execute(object parameter);
    }
}

namespace System.Windows.Media
{
    public abstract class ImageSource
    {
    }
}

namespace System.Windows.Media.Imaging
{
    public enum BitmapCacheOption
    {
        Default = 0,
        OnLoad = 1,
    }

    /// <summary>Decodes nothing. It notices a missing file only when told to load it at once.</summary>
    public sealed class BitmapImage : ImageSource
    {
        private bool initializing;

        public Uri UriSource { get; set; }

        public BitmapCacheOption CacheOption { get; set; }

        public int DecodePixelWidth { get; set; }

        public int DecodePixelHeight { get; set; }

        public void BeginInit() => initializing = true;

        public void EndInit()
        {
            if (!initializing || UriSource == null)
                throw new InvalidOperationException("The image is not being initialised, or has no source.");
            initializing = false;

            if (CacheOption == BitmapCacheOption.OnLoad && !File.Exists(UriSource.LocalPath))
                throw new FileNotFoundException("There is no such image.", UriSource.LocalPath);
        }
    }
}
