namespace Korvida.Vantaro.AutoCad
{
    public static class AutoCadUserInterfaceFactory
    {
        /// <summary>Knows exactly "Menu" and "Ribbon"; null for any other type.</summary>
        public static IAutoCadUserInterfaceNet CreateUserInterface(string type)
        {
            switch (type)
            {
                case "Menu": return new AutoCadMenuNet10();
                case "Ribbon": return new AutoCadRibbonNet10();
                default: return null;
            }
        }
    }
}
