namespace System.Windows.Controls
{
    public enum Orientation
    {
        Horizontal = 0,
        Vertical = 1,
    }
}
