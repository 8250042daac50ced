using System;
using System.Collections.Generic;
using System.Reflection;
using Autodesk.AutoCAD.ApplicationServices;
using Autodesk.AutoCAD.DatabaseServices;
using Autodesk.AutoCAD.Runtime;
using Autodesk.AutoCAD.Windows;
#if HAS_CORE_APPLICATION
using CoreApplication = Autodesk.AutoCAD.ApplicationServices.Core.Application;
#else
using CoreApplication = Autodesk.AutoCAD.ApplicationServices.Application;
#endif

namespace Ovarin.Standin
{
    /// <summary>
    /// The managed side of the host. Like the real one, it knows an extension assembly by its attributes alone.
    /// It starts with one drawing open. An exception of the extension reaches the caller as it is.
    /// </summary>
    public sealed class ManagedHost
    {
        public static readonly IntPtr DrawingWindow = new IntPtr(0x1234);

        private readonly Dictionary<string, Action<ResultBuffer>> lispFunctions =
            new Dictionary<string, Action<ResultBuffer>>(StringComparer.OrdinalIgnoreCase);

        /// <param name="application">The automation object, or null for a host that gives none.</param>
        public ManagedHost(object application)
        {
            Application.AcadApplication = application;
            CoreApplication.DocumentManager.MdiActiveDocument =
                new Document { Window = new Window { Handle = DrawingWindow } };
        }

        /// <summary>The entry object, even when its <c>Initialize</c> has raised.</summary>
        public IExtensionApplication Extension { get; private set; }

        public void Load(string file)
        {
            Assembly assembly = Assembly.LoadFrom(file);
            foreach (Type type in assembly.GetExportedTypes())
                DefineLispFunctions(type);

            Type entry = AttributeOf<ExtensionApplicationAttribute>(assembly).Type;
            Extension = (IExtensionApplication)Activator.CreateInstance(entry);
            Extension.Initialize();
        }

        /// <param name="arguments">Null for a call without any.</param>
        public void CallLisp(string function, ResultBuffer arguments) => lispFunctions[function](arguments);

        public void CloseDrawing() => CoreApplication.DocumentManager.MdiActiveDocument = null;

        public void AnnounceQuit() => CoreApplication.AnnounceQuit();

        private static T AttributeOf<T>(ICustomAttributeProvider bearer) where T : Attribute
        {
            object[] attributes = bearer.GetCustomAttributes(typeof(T), false);
            return attributes.Length > 0 ? (T)attributes[0] : null;
        }

        private void DefineLispFunctions(Type type)
        {
            foreach (MethodInfo method in type.GetMethods(BindingFlags.Public | BindingFlags.Static))
            {
                string name = AttributeOf<LispFunctionAttribute>(method)?.GlobalName;
                if (name == null)
                    continue;
                Delegate function = Delegate.CreateDelegate(typeof(Action<ResultBuffer>), method);
                lispFunctions.Add(name, (Action<ResultBuffer>)function);
            }
        }
    }
}
