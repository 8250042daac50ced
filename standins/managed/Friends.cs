// What is public in these assemblies, the plug-in may use. What is internal is for the host that plays the other side.
[assembly: System.Runtime.CompilerServices.InternalsVisibleTo("ManagedHost")]
