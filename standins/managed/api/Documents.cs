using System;

namespace Autodesk.AutoCAD.Runtime
{
    [AttributeUsage(AttributeTargets.Method)]
    public sealed class LispFunctionAttribute : Attribute
    {
        public LispFunctionAttribute(string globalName)
        {
            GlobalName = globalName;
        }

        public string GlobalName { get; }
    }
}

namespace Autodesk.AutoCAD.Windows
{
    public sealed class Window : Runtime.DisposableWrapper
    {
        public IntPtr Handle { get; internal set; }
    }
}

namespace Autodesk.AutoCAD.ApplicationServices
{
    public sealed class Document : Runtime.DisposableWrapper
    {
        public Windows.Window Window { get; internal set; }
    }

    public sealed class DocumentCollection
    {
        /// <summary>Null while no drawing is open.</summary>
        public Document MdiActiveDocument { get; internal set; }
    }
}
