using System;

namespace Autodesk.AutoCAD.Runtime
{
    public interface IExtensionApplication
    {
        void Initialize();

        void Terminate();
    }

    [AttributeUsage(AttributeTargets.Assembly)]
    public sealed class ExtensionApplicationAttribute : Attribute
    {
        public ExtensionApplicationAttribute(Type type)
        {
            Type = type;
        }

        public Type Type { get; }
    }

    public abstract class DisposableWrapper : MarshalByRefObject, IDisposable
    {
        public bool IsDisposed { get; private set; }

        public void Dispose() => IsDisposed = true;
    }
}

namespace Autodesk.AutoCAD.DatabaseServices
{
    public struct TypedValue
    {
        public TypedValue(int typeCode, object value)
        {
            TypeCode = (short)typeCode;
            Value = value;
        }

        public short TypeCode { get; }

        public object Value { get; }
    }

    public sealed class ResultBuffer : Runtime.DisposableWrapper
    {
        private readonly TypedValue[] values;

        public ResultBuffer(params TypedValue[] values)
        {
            this.values = values;
        }

        public TypedValue[] AsArray()
        {
            if (IsDisposed)
                throw new ObjectDisposedException(nameof(ResultBuffer));
            return (TypedValue[])values.Clone();
        }
    }
}
