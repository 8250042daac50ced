using System.IO;
using System.Windows.Media;
using System.Windows.Media.Imaging;

namespace Ovarin.Tests
{
    internal static class Images
    {
        /// <summary>Such as "l 24x24" for l.bmp, or "none".</summary>
        public static string Describe(ImageSource source)
        {
            var image = (BitmapImage)source;
            if (image == null)
                return "none";
            string file = Path.GetFileNameWithoutExtension(image.UriSource.LocalPath);
            return $"{file} {image.DecodePixelWidth}x{image.DecodePixelHeight}";
        }
    }
}
