using System.IO;
using System.Linq;
using Autodesk.Windows;
using Korvida.Vantaro.AutoCad;
using NUnit.Framework;

namespace Ovarin.Tests
{
    [TestFixture]
    public sealed class CommandTreeTest : ExtensionFixture
    {
        private IAutoCadUIEntryWrapper Root => Entry.GetUIElements("any context");

        [Test]
        public void GroupsTheCommandsInTheOrderOfTheirFirstUse()
        {
            Load();
            Assert.That(Outline(Root), Is.EqualTo("Parts=0(Insert 2D part=11, Edit=0(Again=12, Locked=15), Load=13, "
                + "Share=0(Export=14))"));

            IAutoCadUIEntryWrapper group = Root.Children[1];
            IAutoCadUIEntryWrapper again = group.Children[0];
            Assert.That(Details(group),
                Is.EqualTo(new object[] { "Edit", "Edit", null, false, "menu-s", "menu-l", Root }));
            Assert.That(Details(again),
                Is.EqualTo(new object[] { "Insert again", "InsertAgain", "Edit", true, "s", "l", group }));
        }

        [Test]
        public void AnEarlierCommandOfTheParentsNameBecomesTheGroup()
        {
            SetMenu(@"{'items': [
              {'Key': 1, 'DisplayText': 'Edit', 'DisplayShortText': 'E'},
              {'Key': 2, 'DisplayText': 'Two', 'DisplayShortText': 'T', 'Parent': 'Edit'},
              {'Key': 3, 'DisplayText': 'edit', 'DisplayShortText': 'e', 'Parent': 'edit'}]}");
            Load();

            Assert.That(Outline(Root), Is.EqualTo("Parts=0(E=1(T=2), edit=0(e=3))"));
        }

        [Test]
        public void KeepsTheTreeUntilARestart()
        {
            Load();
            IAutoCadUIEntryWrapper first = Root;
            SetMenu("{'MenuName': 'Teile', 'items': []}");
            Assert.That(Root, Is.SameAs(first));

            AutoCadPluginNet.RestartPlugin();
            Assert.That(Outline(Root), Is.EqualTo("Teile=0"));
            Assert.That(Entry.CanExecuteCommand("Again", null), Is.False);
        }

        [Test]
        public void WithoutATitleThereIsNoTreeAndNothingIsShown()
        {
            SetUiOptions("{'DisplayAppMenu': '1'}");
            SetMenu("{'MenuName': ''}");
            Load();

            Assert.That(Root, Is.Null);
            Assert.That(ComponentManager.Ribbon.Tabs, Has.Count.EqualTo(1));
            Assert.That(ComponentManager.ApplicationMenu.MenuContent.Items, Has.Count.EqualTo(1));
        }

        [TestCase("Long text", Result = true)]
        [TestCase("Short\ntext", Result = true)]
        [TestCase("short text", Result = false)]
        [TestCase("Parts", Result = false)]
        [TestCase("Twice", Result = false, Description = "The later command of that text is locked.")]
        [TestCase("Unasked", Result = true)]
        [TestCase(null, Result = false)]
        public bool FindsACommandByItsText(string text)
        {
            SetMenu(@"{'items': [
              {'Key': 1, 'DisplayText': 'Long text', 'DisplayShortText': 'Short text'},
              {'Key': 2, 'DisplayText': 'Twice'},
              {'Key': 3, 'DisplayText': 'Twice', 'enabled': false},
              {'Key': -1, 'DisplayText': 'Unasked', 'enabled': false}]}");
            Load();

            return Entry.CanExecuteCommand(text, null);
        }

        [Test]
        public void RunsNothingForAnUnknownTextOrAParameterThatIsNoItem()
        {
            Load();
            Entry.CommandHandler.Execute(new RibbonButton { Text = "Unknown" });
            Entry.CommandHandler.Execute(null);

            Assert.That(Entry.CommandHandler.CanExecute("Again"), Is.False);
            ExpectNothingRan();
        }

        private static string Outline(IAutoCadUIEntryWrapper entry)
        {
            string children = string.Join(", ", entry.Children.Select(Outline));
            return $"{entry.DisplayShortText}={entry.CommandKey}" + (children == "" ? "" : $"({children})");
        }

        private static object[] Details(IAutoCadUIEntryWrapper entry) => new object[]
        {
            entry.DisplayText, entry.Command, entry.ParentString, entry.HasSeparator,
            Path.GetFileNameWithoutExtension(entry.SmallIcon), Path.GetFileNameWithoutExtension(entry.LargeIcon),
            entry.Parent,
        };
    }
}
