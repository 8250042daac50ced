using System;

namespace Korvida.Vantaro.AutoCad
{
    /// <summary>
    /// Writes the frames of one class into the native core's trace: "Enter Class::Operation" when one opens, and
    /// "Leave Frame" when it is disposed. While nobody traces, it builds no text.
    /// </summary>
    internal sealed class Tracer
    {
        private readonly string className;

        public Tracer(Type tracedClass)
        {
            className = tracedClass.Name;
        }

        public Frame Enter(string operation) => Enter(operation, string.Empty);

        public Frame EnterGetter(string property) => Enter(property, "::get");

        /// <summary>The frame of a property that only returns a field.</summary>
        public T Get<T>(string property, T value)
        {
            using (EnterGetter(property))
                return value;
        }

        private Frame Enter(string operation, string suffix)
        {
            if (NativeCore.IsTracing)
                NativeCore.Trace("Enter " + className + "::" + operation + suffix);
            return new Frame();
        }

        public struct Frame : IDisposable
        {
            public void Dispose() => NativeCore.Trace("Leave Frame");
        }
    }
}
