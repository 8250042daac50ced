using System;
using System.Collections.Generic;
using System.Runtime.InteropServices;
using Korvida.Vantaro.AutoCad;
using NUnit.Framework;
using Ovarin.Standin;
#if HAS_RIBBON
using EntryClass = Korvida.Vantaro.AutoCad.AutoCadPluginNet;
#else
using EntryClass = Korvida.Vantaro.AutoCad.AutoCadPlugin2009Net;
#endif

namespace Ovarin.Tests
{
    [TestFixture]
    public sealed class LifecycleTest : ExtensionFixture
    {
        private static readonly string Enter = "Enter " + typeof(EntryClass).Name + "::";

        [Test]
        public void StartsOnceAndTracesTheWayIn()
        {
            Load();
            IAutoCadWrapperNet wrapper = ((EntryClass)Entry).Wrapper;
            EntryClass.StartPlugin();

            ExpectRunning(true);
            Assert.That(((EntryClass)Entry).Wrapper, Is.SameAs(wrapper));
            Assert.That(wrapper.Initialize(), Is.False);
            ExpectTrace($@"{{
              '0': '{Enter}ctor', '1': 'Leave Frame', '2': '{Enter}Initialize', '3': '{Enter}Start',
              '$includes': ['Enter AutoCadWrapperNet::Initialized::get', 'Enter AutoCadWrapperNet::Initialize',
                            'start init', 'start create', 'Enter Call Create(pAcadApp)', 'create done']
            }}");
        }

        [Test]
        public void TheQuitEventShutsDownAndTerminateFindsNothingLeft()
        {
            Load();
            Host.AnnounceQuit();
            ExpectRunning(false);
            ExpectTrace($"{{'$includes': ['{Enter}OnTerminating', 'Enter AutoCadPlugin::dtor']}}");

            Host.Extension.Terminate();
            ExpectTrace($"{{'-4': '{Enter}Terminate', '-3': '{Enter}End', '-2': 'Leave Frame', '-1': 'Leave Frame'}}");
        }

        [Test]
        public void ImportsAfterARestart()
        {
            Load();
            EntryClass.RestartPlugin();
            ExpectTrace("{'$includes': ['Enter AutoCadPlugin::dtor', 'create done']}");

            CollectGarbage(); // The first wrapper's finaliser must leave the second plug-in object alone.
            CallLisp(Insert2dKey);
            ExpectPartArrives();
        }

        [Test]
        public void RefusesASecondEntryObjectUntilTheFirstIsDisposed()
        {
            Load();
            var error = Assert.Throws<Exception>(() => new EntryClass());
            Assert.That(error.Message, Is.EqualTo("Plugin may only exist once!"));

            CollectGarbage();
            Assert.That(EntryClass.Instance, Is.SameAs(Entry));
            ExpectRunning(true);

            ((IDisposable)Entry).Dispose();
            ExpectRunning(false);
            using (var next = (EntryClass)EntryClass.Instance)
            {
                ((IDisposable)Entry).Dispose();
                Assert.That(EntryClass.Instance, Is.SameAs(next).And.Not.SameAs(Entry));
            }
        }

        [Test]
        public void ADisposedWrapperTracesItsDestructionAndNoFinalisation()
        {
            Load();
            new AutoCadWrapperNet().Dispose();
            ExpectTrace(@"{
              '-4': 'Enter AutoCadWrapperNet::dtor', '-3': 'Enter AutoCadWrapperNet::Terminate',
              '-2': 'Leave Frame', '-1': 'Leave Frame'
            }");
        }

        [Test]
        public void WithoutAHostApplicationStaysStoppedAndSilent()
        {
            Host = new ManagedHost(null);
            Load();
            CallLisp(Insert2dKey);

            ExpectRunning(false);
            ExpectNothingRan();
            Assert.That(Entry.GetUIElements("menu"), Is.Null);
            Assert.That(Entry.CanExecuteCommand(Insert2dKey), Is.False);
        }

        [Test]
        public void AFailedStartUpReachesTheHostAndCanBeRepeated()
        {
            Stage.Play("{'failHost': 'HWND'}");
            var error = Assert.Throws<COMException>(Load);
            Assert.That((uint)error.ErrorCode, Is.EqualTo(0x80004005));
            ExpectRunning(false);

            Stage.Play("{'stopFailing': true}");
            EntryClass.StartPlugin();
            ExpectRunning(true);
        }

        [Test]
        public void PassesWorkspaceChangesOnWhileItRunsAndHandlesEvents()
        {
            var heard = new List<string>();
            VisualStyleChangedEventHandlerNet listener = heard.Add;
            Load();
            ((EntryClass)Entry).Wrapper.VisualStyleChanged += listener;

            CollectGarbage(); // Only native code refers to the callback.
            ChangeWorkspace("Zeichnen für 2D");
            AppEventsNet.SetEventHandlingState(false);
            ChangeWorkspace("disconnected");
            AppEventsNet.SetEventHandlingState(true);
            AppEventsNet.Initialize();
            ChangeWorkspace("connected");
            EntryClass.TerminatePlugin();
            ChangeWorkspace("ended");

            AppEventsNet.VisualStyleChanged -= listener;
            Assert.That(heard, Is.EqualTo(new[] { "Zeichnen für 2D", "connected" }));
        }

#if !HAS_RIBBON
        [Test]
        public void ShowsNothingAndKnowsNoCommandByName()
        {
            SetUiOptions("{'DisplayRibbon': '1', 'DisplayAppMenu': '1'}");
            Load();
            ((EntryClass)Entry).Wrapper.GetUIElements("menu");
            Entry.ExecuteCommand("Insert 2D part", null);

            ExpectNothingRan();
            Assert.That(Entry.CanExecuteCommand("Insert 2D part", null), Is.False);
            Assert.That(Entry.GetUIElements("menu"), Is.Null);
            Assert.That(Tested.GetType("Korvida.Vantaro.AutoCad.AutoCadUserInterfaceFactory"), Is.Null);
            ExpectTrace(
                $"{{'$includes': ['{Enter}ExecuteCommand', '{Enter}CanExecuteCommand', '{Enter}GetUIElements']}}");
        }
#endif
    }
}
