using System.Reflection;
using System.Runtime.InteropServices;
using System.Security;

[assembly: AssemblyTitle("ovarin")]
[assembly: AssemblyDescription("VANTaro AutoCAD Plugin")]
[assembly: AssemblyVersion("1.0.0.0")]
[assembly: ComVisible(false)]
[assembly: AllowPartiallyTrustedCallers]

#if RUNTIME_4
// Under runtime 4's own rules the attribute above would make all code transparent, and so bar it from native calls.
[assembly: SecurityRules(SecurityRuleSet.Level1)]
#endif
