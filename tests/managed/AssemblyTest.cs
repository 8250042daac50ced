using System;
using System.IO;
using System.Linq;
using System.Reflection;
using System.Runtime.InteropServices;
using System.Security;
using Autodesk.AutoCAD.Runtime;
using NUnit.Framework;

namespace Ovarin.Tests
{
    [TestFixture]
    public sealed class AssemblyTest : ExtensionFixture
    {
        private static readonly string Name = Path.GetFileNameWithoutExtension(Tested.Location);
        private static readonly string Release = Name.Substring("ovarin".Length, 4);

        [Test]
        public void HasTheIdentityOfItsFile()
        {
            Assert.That(Tested.FullName, Is.StringStarting(Name + ", Version=1.0.0.0,"));
            Assert.That(AttributeOf<AssemblyTitleAttribute>().Title, Is.EqualTo("ovarin"));
            Assert.That(AttributeOf<AssemblyDescriptionAttribute>().Description, Is.EqualTo("VANTaro AutoCAD Plugin"));
            Assert.That(AttributeOf<ComVisibleAttribute>().Value, Is.False);
            Assert.That(AttributeOf<AllowPartiallyTrustedCallersAttribute>(), Is.Not.Null);

            Tested.ManifestModule.GetPEKind(out PortableExecutableKinds kind, out ImageFileMachine machine);
            Assert.That(machine, Is.EqualTo(Name.EndsWith("_64") ? ImageFileMachine.AMD64 : ImageFileMachine.I386));
            Assert.That(kind.HasFlag(PortableExecutableKinds.Required32Bit), Is.EqualTo(Name.EndsWith("_32")));
        }

        /// <summary>Mono is lenient about all of these; the host's runtime is not.</summary>
        [Test]
        public void RefersToWhatItsHostHas()
        {
            var row = new[]
            {
                new { Release = "2009", Runtime = "2.0", Api = "17.2", Ribbon = "", Presentation = "3.0" },
                new { Release = "2010", Runtime = "2.0", Api = "18.0", Ribbon = "2.1", Presentation = "3.0" },
                new { Release = "2012", Runtime = "4.0", Api = "18.2", Ribbon = "3.2", Presentation = "4.0" },
                new { Release = "2013", Runtime = "4.0", Api = "19.0", Ribbon = "3.5", Presentation = "4.0" },
            }.Single(each => each.Release == Release);

            Assert.That(Tested.ImageRuntimeVersion, Is.StringStarting("v" + row.Runtime));
            Assert.That(VersionOf("mscorlib"), Is.EqualTo(row.Runtime));
            Assert.That(VersionOf("acmgd"), Is.EqualTo(row.Api));
            Assert.That(VersionOf("accoremgd"), Is.EqualTo(Release == "2013" ? row.Api : ""));
            Assert.That(VersionOf("AdWindows"), Is.EqualTo(row.Ribbon));
            Assert.That(VersionOf("PresentationCore"), Is.EqualTo(row.Presentation));
            Assert.That(Reference("PresentationCore").FullName, Is.StringEnding("PublicKeyToken=31bf3856ad364e35"));
            Assert.That(AttributeOf<SecurityRulesAttribute>()?.RuleSet == SecurityRuleSet.Level1,
                Is.EqualTo(row.Runtime == "4.0"));
        }

        [Test]
        public void StartsTheEntryClassAndTheCoreOfItsRelease()
        {
            Load();

            string entry = Release == "2009" ? "AutoCadPlugin2009Net" : "AutoCadPluginNet";
            Assert.That(Entry.GetType().FullName, Is.EqualTo("Korvida.Vantaro.AutoCad." + entry));
            Stage.Play("{'read': 'CadVersion', 'expect': {'reply': '" + Release + "'}}");
        }

        [Test]
        public void LooksForItsCoreBesideItselfAndNowhereElse()
        {
            string copy = Path.Combine(Environment.GetEnvironmentVariable("TMPDIR"), Name + ".dll");
            File.Copy(Tested.Location, copy);
            string entry = AttributeOf<ExtensionApplicationAttribute>().Type.FullName;

            AppDomain domain = AppDomain.CreateDomain("without the core");
            var error = Assert.Catch(() => domain.CreateInstanceFrom(copy, entry)).GetBaseException();
            AppDomain.Unload(domain);

            Assert.That(error, Is.TypeOf<DllNotFoundException>());
            Assert.That(error.Message, Is.StringContaining(copy.Replace(Name, Name.Replace("ovarin", "ovarinlib"))));
        }

        private static T AttributeOf<T>() where T : Attribute => (T)Attribute.GetCustomAttribute(Tested, typeof(T));

        private static AssemblyName Reference(string name) =>
            Tested.GetReferencedAssemblies().SingleOrDefault(each => each.Name == name);

        private static string VersionOf(string name) => Reference(name)?.Version.ToString(2) ?? "";
    }
}
