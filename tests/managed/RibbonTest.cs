using System;
using System.IO;
using System.Linq;
using Autodesk.Windows;
using Korvida.Vantaro.AutoCad;
using NUnit.Framework;
using Ovarin.Standin;

namespace Ovarin.Tests
{
    [TestFixture]
    public sealed class RibbonTest : ExtensionFixture
    {
        private static readonly string[] HostsOwn = { "Home" };
        private static readonly string[] WithOurs = { "Home", "Parts" };

        private static RibbonTabCollection Tabs => ComponentManager.Ribbon.Tabs;

        private static string[] Titles => Tabs.Select(tab => tab.Title).ToArray();

        [Test]
        public void HasAPanelForTheUngroupedCommandsAndThenOneForEachGroup()
        {
            Load();
            RibbonTab tab = Tabs[1];
            IAutoCadUIEntryWrapper root = Entry.GetUIElements("menu");

            Assert.That(new[] { tab.Title, tab.Description, tab.Id, tab.Tag, tab.IsContextualTab },
                Is.EqualTo(new object[] { "Parts", "Parts", "ZRK_VANTARO", root, false }));
            Assert.That(tab.Panels.Select(Outline),
                Is.EqualTo(new[] { "Parts: Insert\n2D part, Load", "Edit: Again, Locked", "Share: Export" }));
            Assert.That(tab.Panels.Select(panel => (int)panel.ResizeStyle), Has.All.EqualTo(36));
            Assert.That(tab.Panels[1].Source.Tag, Is.SameAs(root.Children[1]));
        }

        [Test]
        public void AButtonIsLargeAndShowsOnlyALargeIcon()
        {
            Load();
            RibbonButton insert = Button(0, 0);

            Assert.That(insert.Description, Is.EqualTo("Fügt ein Teil ein"));
            Assert.That(insert.CommandParameter, Is.SameAs(Entry.GetUIElements("menu").Children[0]));
            Assert.That(Looks(insert), Is.EqualTo("Large NoResize 80 80, l 12x12, l 24x24, True True Vertical"));
            Assert.That(Looks(Button(0, 1)), Is.EqualTo("Large NoResize 80 80, none, none, False False Horizontal"));
        }

        [Test]
        public void AClickLeadsToAPartInTheDrawingUnlessTheCommandIsLocked()
        {
            Load();
            Assert.That(RibbonHost.Click(Button(1, 1)), Is.False);
            ExpectNothingRan();

            Assert.That(RibbonHost.Click(Button(0, 0)));
            ExpectPartArrives();
        }

        [TestCase("{}", true, false)]
        [TestCase("{'DisplayAppMenu': '1'}", true, true)]
        [TestCase("{'DisplayRibbon': '0', 'DisplayAppMenu': '2'}", false, true)]
        [TestCase("{'DisplayRibbon': 'yes', 'DisplayAppMenu': 'yes'}", false, false)]
        public void TabAndMenuFollowTheOptions(string options, bool showsTab, bool showsMenu)
        {
            SetUiOptions(options);
            Load();
            ChangeWorkspace("Drafting");

            Assert.That(Titles, Is.EqualTo(showsTab ? WithOurs : HostsOwn));
            Assert.That(ComponentManager.ApplicationMenu.MenuContent.Items, Has.Count.EqualTo(showsMenu ? 2 : 1));
        }

        [Test]
        public void TheHostsEventsBuildTheTabWheneverItIsMissing()
        {
            RibbonHost.RemoveRibbon();
            Load();
            RibbonHost.MakeRibbon();
            RibbonHost.AnnounceItem();
            RibbonHost.AnnounceChange("CurrentTheme");
            Assert.That(Titles, Is.EqualTo(WithOurs));

            Tabs.RemoveAt(1);
            RibbonHost.AnnounceChange("anything");
            Assert.That(Titles, Is.EqualTo(WithOurs));

            Entry.End();
            Assert.That(Titles, Is.EqualTo(HostsOwn));
        }

        [Test]
        public void LeavesAnotherTabOfItsTitleAlone()
        {
            var foreign = new RibbonTab { Title = "Parts" };
            Tabs.Add(foreign);
            Load();
            Entry.End();

            Assert.That(Tabs.Skip(1), Is.EqualTo(new[] { foreign }));
            Assert.That(foreign.Panels, Is.Empty);
        }

        [Test]
        public void AWorkspaceChangeRebuildsTheTabOnceAlsoAfterARestart()
        {
            const string Rebuilt = "'Enter AutoCadRibbonNet10::Terminate', 'Enter AutoCadRibbonNet10::CreateTab'";
            Load();
            AutoCadPluginNet.RestartPlugin();
            RibbonTab before = Tabs[1];
            ChangeWorkspace("Drafting");

            Assert.That(Titles, Is.EqualTo(WithOurs));
            Assert.That(Tabs[1], Is.Not.SameAs(before));

            // Once for the restart and once for the workspace.
            ExpectTrace($"{{'$includes': [{Rebuilt}, {Rebuilt}]}}");
            Assert.Throws<InvalidOperationException>(
                () => ExpectTrace($"{{'$includes': [{Rebuilt}, {Rebuilt}, {Rebuilt}]}}"));
        }

        [TestCase("relative.bmp", typeof(UriFormatException))]
        [TestCase("%temp%/missing.bmp", typeof(FileNotFoundException))]
        public void AnIconThatCannotBeLoadedIsAnErrorAndLeavesNoTab(string icon, Type error)
        {
            SetMenu("{'items': [{'DisplayText': 'Good'}, {'DisplayText': 'Bad', 'LargeIcon': '" + icon + "'}]}");

            Assert.Throws(error, Load);
            Assert.That(Titles, Is.EqualTo(HostsOwn));
            Assert.That(Entry.Initialized, Is.False);
        }

        [Test]
        public void AStartThatIsRepeatedAfterABadIconLeavesNoListenerBehind()
        {
            SetMenu("{'items': [{'DisplayText': 'Late', 'LargeIcon': '%temp%/late.bmp'}]}");
            Assert.Throws<FileNotFoundException>(Load);

            File.WriteAllText(Entry.GetUIElements("menu").Children[0].LargeIcon, "");
            AutoCadPluginNet.StartPlugin();
            Assert.That(Titles, Is.EqualTo(WithOurs));

            Entry.End();
            Assert.That(RibbonHost.HasListeners, Is.False);
        }

        [Test]
        public void AnErrorWhileRebuildingStopsBeforeTheNativeEventSink()
        {
            Load();
            File.Delete(Entry.GetUIElements("menu").Children[0].LargeIcon);
            ChangeWorkspace("Drafting");

            Assert.That(Titles, Is.EqualTo(HostsOwn));
            ExpectTrace("{'$includes': [{'$contains': 'Exception in the workspace listener'}]}");
        }

        private static RibbonButton Button(int panel, int item) =>
            (RibbonButton)Tabs[1].Panels[panel].Source.Items[item];

        private static string Outline(RibbonPanel panel) =>
            panel.Source.Title + ": " + string.Join(", ", panel.Source.Items.Select(item => item.Text));

        private static string Looks(RibbonButton button) =>
            $"{button.Size} {button.ResizeStyle} {button.MinWidth} {button.Width}, "
            + $"{Images.Describe(button.Image)}, {Images.Describe(button.LargeImage)}, "
            + $"{button.ShowImage} {button.ShowText} {button.Orientation}";
    }
}
