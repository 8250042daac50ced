using System;
using Autodesk.AutoCAD.DatabaseServices;
using NUnit.Framework;

namespace Ovarin.Tests
{
    [TestFixture]
    public sealed class LispTest : ExtensionFixture
    {
        [SetUp]
        public void LoadExtension() => Load();

        [Test]
        public void LeadsToAPartInTheDrawing()
        {
            ResultBuffer arguments = Arguments(Insert2dKey);
            Host.CallLisp("KorvidaCallback", arguments);

            Assert.That(arguments.IsDisposed);
            ExpectPartArrives();
        }

        [Test]
        public void RunsWithoutADrawingToFocus()
        {
            Host.CloseDrawing();
            CallLisp(Insert2dKey);

            Assert.That(Stage.TakeFocus(), Is.EqualTo(IntPtr.Zero));
            Stage.Expect("{'catalogue': {'requests': ['activate META2DV2']}}");
        }

        [Test]
        public void IgnoresARefusedKeyAndAnyKeyAfterTheEnd()
        {
            CallLisp(LockedKey);
            Entry.End();
            CallLisp(Insert2dKey);

            ExpectNothingRan();
        }

        [Test]
        public void FailsForAnythingButA16BitInteger()
        {
            ResultBuffer[] wrong =
            {
                Arguments("11"), Arguments(11), Arguments(11.0), Arguments(null), new ResultBuffer(),
            };
            foreach (ResultBuffer arguments in wrong)
            {
                Assert.Throws<ArgumentException>(() => Host.CallLisp("KorvidaCallback", arguments));
                Assert.That(arguments.IsDisposed);
            }
            Assert.Throws<ArgumentException>(() => Host.CallLisp("KorvidaCallback", null));

            ExpectNothingRan();
        }
    }
}
