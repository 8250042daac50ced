using System;
using System.Windows.Media;
using System.Windows.Media.Imaging;

namespace Korvida.Vantaro.AutoCad
{
    internal static class Icons
    {
        /// <summary>Reads the image at once, as a square. Raises when the path is relative or unreadable.</summary>
        public static ImageSource Load(string path, int pixels)
        {
            var image = new BitmapImage();
            image.BeginInit();
            image.UriSource = new Uri(path, UriKind.Absolute);
            image.CacheOption = BitmapCacheOption.OnLoad;
            image.DecodePixelWidth = pixels;
            image.DecodePixelHeight = pixels;
            image.EndInit();
            return image;
        }
    }
}
