namespace Autodesk.AutoCAD.ApplicationServices
{
    public static partial class Application
    {
        /// <summary>The host's automation object.</summary>
        public static object AcadApplication { get; internal set; }
    }
}
