#include "plugin/catalogue/options/mDllBatchExportPageC.h"
#include "plugin/support/Deliverable.h"
#include "tests/support/Trees.h"

#include <gtest/gtest.h>

namespace ovarin {

const Deliverable& thisDeliverable()
{
    static constexpr Deliverable deliverable{"ovarin2008_64", 2008, "ovarin2008_64", true};
    return deliverable;
}

namespace {

TEST(BatchExportPage, IsRegisteredAtLoadWithItsFourOptions)
{
    const auto expected = test::tree(R"tree(
        (OPTPAGE (MODULE "ovarin2008_64") (ID "OPTPAGEBATCHEXPORT") (DESC "Batch Export") (PRIORITY 0)
          (OPTITEMS
            (OPTITEM (ID "batchmode") (DESC "Meldungen im CAD-System unterdrücken")
              (TYP "bool") (GROUP "OPTPAGEBATCHEXPORT") (VAL 0))
            (OPTITEM (ID "batchrestartlimit") (DESC "Anzahl Teile vor Neustart")
              (TYP "int") (GROUP "OPTPAGEBATCHEXPORT") (VAL 100))
            (OPTITEM (ID "batchtimeout") (DESC "Maximale Verarbeitungszeit für einen Schritt (Sekunden)")
              (TYP "int") (GROUP "OPTPAGEBATCHEXPORT") (VAL 180))
            (OPTITEM (ID "batchallcadformats") (DESC "Auf alle CAD-Formate anwenden")
              (TYP "bool") (GROUP "OPTPAGEBATCHEXPORT") (VAL 1) (HIG 1)))
          (SHOWINAPP "QUENmark" "batchconvert")))tree");

    ASSERT_EQ(registeredOptionPages().count(), 1);
    EXPECT_EQ(test::print(registeredOptionPages().front()), test::print(expected));
}

TEST(BatchExportPage, AddsNothingThatIsThereAlready)
{
    const mDllBatchExportPageC page;
    EXPECT_EQ(page.addItem("BatchMode").getId(), "batchmode");
    EXPECT_EQ(page.getItems().count(), 4);
    EXPECT_FALSE(page.findItem("other").getHandle());

    const auto described = test::tree(R"((OPTPAGE (ID "mine")))");
    EXPECT_EQ(test::print(mDllBatchExportPageC(described.getHandle())), R"((OPTPAGE (ID "mine")))");
}

} // namespace
} // namespace ovarin
