#include "tests/support/Scratch.h"

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    ovarin::test::scratchFolder();
    return RUN_ALL_TESTS();
}
