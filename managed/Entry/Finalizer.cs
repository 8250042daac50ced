using System;
using System.Threading;

namespace Korvida.Vantaro.AutoCad
{
    internal static class Finalizer
    {
        /// <summary>
        /// Runs the body of a finaliser. An exception that left it would end the host process, and with it the user's
        /// unsaved work; even tracing raises one when the native core could not be loaded.
        /// </summary>
        public static void Run(ThreadStart body)
        {
            try
            {
                body();
            }
            catch (Exception)
            {
                // There is nobody to tell.
            }
        }
    }
}
