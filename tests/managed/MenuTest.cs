using System.Collections.Generic;
using System.IO;
using System.Linq;
using Autodesk.Windows;
using Korvida.Vantaro.AutoCad;
using NUnit.Framework;
using Ovarin.Standin;

namespace Ovarin.Tests
{
    [TestFixture]
    public sealed class MenuTest : ExtensionFixture
    {
        private static readonly string[] HostsOwn = { "Open" };
        private static readonly string[] WithOurs = { "Parts", "Open" };

        private static RibbonItemCollection Items => ComponentManager.ApplicationMenu.MenuContent.Items;

        private static string[] Texts => Items.Select(item => item.Text).ToArray();

        private static RibbonMenuItem Top => (RibbonMenuItem)Items[0];

        [SetUp]
        public void ShowOnlyTheMenu() => SetUiOptions("{'DisplayRibbon': '0', 'DisplayAppMenu': '1'}");

        [Test]
        public void ShowsTheTreeWithLargeIconsAboveAndSmallOnesInTheGroups()
        {
            Load();

            Assert.That(Outline(Top, ""), Is.EqualTo(new[]
            {
                "Parts: none",
                "  Insert a 2D part: l 24x24",
                "  Edit: menu-l 24x24",
                "    Insert again: s 16x16",
                "    Locked part: none",
                "  Load a file: s 16x16",
                "  Share: menu-l 24x24",
                "    Export a block: none",
            }));
            Assert.That(new[] { Top.Id, Top.Description, Top.Items[0].Description },
                Is.EqualTo(new[] { "ZRK_VANTARO", "VANTaro", "Fügt ein Teil ein" }));
        }

        [Test]
        public void AClickLeadsToAPartInTheDrawing()
        {
            Load();

            Assert.That(RibbonHost.Click(Top.Items[0]));
            ExpectPartArrives();
        }

        [Test]
        public void OutlastsAWorkspaceChangeAndGoesAtTheEnd()
        {
            SetUiOptions("{'DisplayRibbon': '1'}");
            Load();
            RibbonMenuItem before = Top;
            ChangeWorkspace("Drafting");
            Assert.That(Top, Is.SameAs(before));

            AutoCadPluginNet.RestartPlugin();
            Assert.That(Texts, Is.EqualTo(WithOurs));
            Entry.End();
            Assert.That(Texts, Is.EqualTo(HostsOwn));
        }

        [Test]
        public void IsBuiltIntoTheNextContentAndNoLaterOne([Values(false, true)] bool contentComesLate)
        {
            if (contentComesLate)
                RibbonHost.RemoveMenuContent();
            Load();
            RibbonHost.AnnounceMenuChange("IsOpen");

            RibbonHost.LoadMenuContent();
            Assert.That(Texts, Is.EqualTo(WithOurs));
            RibbonHost.LoadMenuContent();
            Assert.That(Texts, Is.EqualTo(HostsOwn));
        }

        [Test]
        public void StaysUninitialisedInAHostWithoutAnApplicationMenu()
        {
            RibbonHost.RemoveMenu();
            Load();

            ExpectRunning(true);
            Assert.That(((AutoCadPluginNet)Entry).Menu.Initialized, Is.False);
        }

        [Test]
        public void AnIconThatCannotBeLoadedIsAnErrorAndLeavesTheEarlierItems()
        {
            SetMenu("{'items': [{'DisplayText': 'Good'}, {'DisplayText': 'Bad', 'SmallIcon': '%temp%/missing.bmp'}]}");

            Assert.Throws<FileNotFoundException>(Load);
            Assert.That(Outline(Top, ""), Is.EqualTo(new[] { "Parts: none", "  Good: none" }));
        }

        private static IEnumerable<string> Outline(RibbonMenuItem item, string indent)
        {
            Assert.That(item.LargeImage, Is.SameAs(item.Image));
            string[] line = { $"{indent}{item.Text}: {Images.Describe(item.Image)}" };
            return line.Concat(item.Items.SelectMany(child => Outline(child, indent + "  ")));
        }
    }
}
