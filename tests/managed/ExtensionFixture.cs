using System;
using System.IO;
using System.Reflection;
using Autodesk.AutoCAD.DatabaseServices;
using Korvida.Vantaro.AutoCad;
using NUnit.Framework;
using Ovarin.Standin;

namespace Ovarin.Tests
{
    /// <summary>
    /// A host that is ready to load the assembly under test. After each case the plug-in is shut down, and must then
    /// hold nothing of the host or the catalogue.
    /// </summary>
    public abstract class ExtensionFixture
    {
        protected const short Insert2dKey = 11;
        protected const short LockedKey = 15;

        protected static readonly Assembly Tested = typeof(IAutoCadInterfaceNet).Assembly;

        /// <summary>Two groups whose commands are not adjacent, and each kind of icon missing once.</summary>
        private const string Scenario = @"{
          'log': ['trace', 'catalogue'],
          'files': {'s.bmp': '', 'l.bmp': '', 'menu-s.bmp': '', 'menu-l.bmp': ''},
          'catalogue': {
            'creationOptions': {'FileName': 'Line'},
            'menu': {
              'MenuName': 'Parts', 'MenuSmallIcon': '%temp%/menu-s.bmp', 'MenuLargeIcon': '%temp%/menu-l.bmp',
              'items': [
                {'Key': 11, 'Callback': 'GaldrixMgr2d', 'DisplayText': 'Insert a 2D part',
                 'DisplayShortText': 'Insert 2D part', 'HelpText': 'Fügt ein Teil ein',
                 'SmallIcon': '%temp%/s.bmp', 'LargeIcon': '%temp%/l.bmp'},
                {'Key': 12, 'Callback': 'InsertAgain', 'DisplayText': 'Insert again', 'DisplayShortText': 'Again',
                 'Parent': 'Edit', 'Separator': true, 'SmallIcon': '%temp%/s.bmp', 'LargeIcon': '%temp%/l.bmp'},
                {'Key': 13, 'Callback': 'LoadTR2', 'DisplayText': 'Load a file', 'DisplayShortText': 'Load',
                 'SmallIcon': '%temp%/s.bmp'},
                {'Key': 14, 'Callback': 'CallPartCheckin', 'DisplayText': 'Export a block',
                 'DisplayShortText': 'Export', 'Parent': 'Share', 'LargeIcon': '%temp%/l.bmp'},
                {'Key': 15, 'Callback': 'GaldrixMgr3d', 'DisplayText': 'Locked part', 'DisplayShortText': 'Locked',
                 'Parent': 'Edit', 'enabled': false}
              ]
            }
          }
        }";

        protected Stage Stage { get; private set; }

        protected ManagedHost Host { get; set; }

        protected IAutoCadInterfaceNet Entry => (IAutoCadInterfaceNet)Host.Extension;

        [SetUp]
        public void SetUpHost()
        {
            Stage.LoadFrom(Path.GetDirectoryName(Tested.Location));
            Stage = new Stage(Scenario);
            Host = new ManagedHost(Stage.HostApplication);
#if HAS_RIBBON
            RibbonHost.Reset();
#endif
        }

        [TearDown]
        public void TearDownHost()
        {
            using (Stage)
            {
                Host.AnnounceQuit();
                ((IDisposable)Host.Extension)?.Dispose();

                // Finalisers write to the trace, which ends with the stage.
                CollectGarbage();
#if HAS_RIBBON
                Assert.That(RibbonHost.HasListeners, Is.False);
#endif
            }
        }

        protected static void CollectGarbage()
        {
            GC.Collect();
            GC.WaitForPendingFinalizers();
        }

        protected static ResultBuffer Arguments(object first) => new ResultBuffer(new TypedValue(0, first));

        protected void Load() => Host.Load(Tested.Location);

        protected void CallLisp(short key) => Host.CallLisp("KorvidaCallBack", Arguments(key));

        protected void SetUiOptions(string options) =>
            Stage.Play("{'catalogue': {'options': {'UI': " + options + "}}}");

        protected void SetMenu(string menu) => Stage.Play("{'catalogue': {'menu': " + menu + "}}");

        protected void ChangeWorkspace(string name) => Stage.Play("{'variable': 'WSCURRENT', 'value': '" + name + "'}");

        protected void ExpectTrace(string lines) => Stage.Expect("{'log': {'trace': " + lines + "}}");

        protected void ExpectRunning(bool running)
        {
            Assert.That(Entry.Initialized, Is.EqualTo(running));
            Stage.Expect("{'catalogue': {'connections': " + (running ? "{'0': {}}" : "[]") + "}}");
        }

        protected void ExpectNothingRan()
        {
            Stage.Expect("{'catalogue': {'requests': []}}");
            Assert.That(Stage.TakeFocus(), Is.EqualTo(IntPtr.Zero));
        }

        /// <summary>The command for a 2D part has run, once: the delivered part ends up in the drawing.</summary>
        protected void ExpectPartArrives()
        {
            Assert.That(Stage.TakeFocus(), Is.EqualTo(ManagedHost.DrawingWindow));
            Stage.Expect("{'catalogue': {'requests': ['activate META2DV2']}}");
            Stage.Play(@"{
              'deliver': '(FIGURE (FIGURITEMS (LINE (POINT 0 0) (POINT 10 0))))',
              'picks': [{'point': [10, 20, 0]}, {'angle': 0}],
              'expect': {'drawing': {'ModelSpace': [{'Name': 'Line_1', 'InsertionPoint': [10, 20, 0]}]}}
            }");
        }
    }
}
