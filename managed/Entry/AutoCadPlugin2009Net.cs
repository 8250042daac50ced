using Autodesk.AutoCAD.DatabaseServices;
using Autodesk.AutoCAD.Runtime;

[assembly: ExtensionApplication(typeof(Korvida.Vantaro.AutoCad.AutoCadPlugin2009Net))]

namespace Korvida.Vantaro.AutoCad
{
    /// <summary>The entry class for release 2009, in which commands arrive through AutoLISP alone.</summary>
    public sealed class AutoCadPlugin2009Net : ExtensionEntry<AutoCadPlugin2009Net>
    {
        /// <summary>(KorvidaCallback key) runs the command of that key, if the catalogue allows it.</summary>
        [LispFunction("KorvidaCallback")]
        public static void Callback(ResultBuffer arguments) => ExecuteFromLisp(arguments);
    }
}
