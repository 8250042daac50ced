#include "libs/TRovCore/api/ProxyInterfaces.h"
#include "libs/TRovCore/api/Registries.h"
#include "libs/TRovCore/api/mzComModuleStateS.h"
#include "libs/TRovCore/api/mzIClassFactory.h"
#include "libs/TRovCore/api/mzIComEngine.h"
#include "libs/TRovCore/api/mzIDispatch.h"
#include "libs/TRovCore/api/mzILogService.h"
#include "libs/TRovCore/api/mzIPathService.h"
#include "libs/TRovCore/api/mzIResolverService.h"
#include "libs/TRovCore/api/mzIStringService.h"
#include "libs/TRovCore/api/mzISystemMarshaller.h"
#include "libs/TRovCore/api/mzIVariantService.h"
#include "libs/TRovCore/api/mzScriptSymbolRefI.h"

#include <gtest/gtest.h>

#include <bit>
#include <vector>

// The stand-in is built from the same declarations as the client, so no other test notices a slot that has moved.

namespace ovarin {
namespace {

using Slots = std::vector<std::size_t>;

/// The first word of a pointer to a virtual member is its offset in the table, on x86 plus one.
template <class... Members>
Slots slotsOf(Members... members)
{
    return {std::bit_cast<std::array<std::uintptr_t, 2>>(members)[0] / sizeof(void*)...};
}

TEST(SlotNumbers, StringService)
{
    using S = mzIStringService;
    EXPECT_EQ(slotsOf(&S::queryInterface, &S::addRef, &S::release, &S::create, &S::copy, &S::assign, &S::destroy),
              (Slots{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(
        slotsOf(&S::fromWide, &S::from8Bit, &S::fromUtf16, &S::toWideLocal, &S::toLocal8Bit, &S::toStd8Bit, &S::toWide),
        (Slots{8, 11, 12, 14, 16, 17, 18}));
    EXPECT_EQ(slotsOf(&S::append, &S::mid, &S::left, &S::right, &S::length, &S::argText, &S::argNumber, &S::replace),
              (Slots{19, 21, 22, 23, 24, 26, 29, 30}));
    EXPECT_EQ(
        slotsOf(&S::compare, &S::numberDouble, &S::numberInt, &S::indexOf, &S::lastIndexOf, &S::remove, &S::toDouble),
        (Slots{33, 37, 38, 41, 42, 44, 47}));
    EXPECT_EQ(slotsOf(&S::toInt, &S::trim, &S::trimmed, &S::charAt, &S::isDigit, &S::isLetterOrNumber, &S::translate),
              (Slots{48, 55, 56, 58, 61, 66, 70}));
}

TEST(SlotNumbers, VariantArrayAndPathServices)
{
    using V = mzIVariantService;
    EXPECT_EQ(slotsOf(&V::create, &V::copy, &V::fromDouble, &V::fromArray, &V::fromObject, &V::fromString, &V::setBool),
              (Slots{3, 4, 8, 10, 11, 12, 15}));
    EXPECT_EQ(slotsOf(&V::assign, &V::setArray, &V::setInt, &V::setString, &V::setObject, &V::destroy, &V::clear),
              (Slots{17, 18, 20, 21, 22, 25, 26}));
    EXPECT_EQ(slotsOf(&V::asInt, &V::asString, &V::asArray, &V::asObject, &V::getBool, &V::getInt, &V::getString),
              (Slots{28, 30, 31, 35, 36, 37, 39}));
    EXPECT_EQ(slotsOf(&V::getObject, &V::isInt, &V::isValid, &V::toString, &V::typeName, &V::toDebugString),
              (Slots{44, 45, 51, 55, 57, 58}));

    using A = mzIVariantArrayService;
    EXPECT_EQ(slotsOf(&A::create, &A::copy, &A::destroy, &A::assign, &A::resize, &A::get, &A::set, &A::size, &A::append,
                      &A::removeAt),
              (Slots{3, 4, 5, 6, 7, 8, 9, 10, 11, 19}));

    using P = mzIPathService2;
    EXPECT_EQ(slotsOf(&P::create, &P::exists, &P::toString, &P::combine, &P::toNativeString, &P::remove, &P::copyTo),
              (Slots{3, 5, 10, 11, 12, 14, 15}));
    EXPECT_EQ(slotsOf(&P::makePath, &P::directory, &P::baseName, &P::destroy, &P::assign), (Slots{16, 17, 19, 21, 23}));
}

TEST(SlotNumbers, EngineAndItsObjects)
{
    using E = mzIComEngine;
    using F = mzIComEngineFactory;
    using L = mzILogService;
    using X = mzIException;
    EXPECT_EQ(slotsOf(&E::connect, &E::disconnect, &E::registerModule, &E::unregisterModule), (Slots{4, 5, 6, 7}));
    EXPECT_EQ(slotsOf(&F::registerClassObject, &F::revokeClassObject, &F::createInstance), (Slots{3, 4, 5}));
    EXPECT_EQ(slotsOf(&L::registerChannel, &L::log, &L::unregisterChannel), (Slots{3, 5, 11}));
    EXPECT_EQ(slotsOf(&X::getSource, &X::getDescription, &X::getNext, &X::appendNext), (Slots{3, 4, 5, 6}));
    EXPECT_EQ(slotsOf(&mzISystemMarshaller::createForwarder, &mzISystemMarshaller::setMode), (Slots{20, 25}));
    EXPECT_EQ(slotsOf(&mzScriptSymbolRefI::getValue, &mzScriptSymbolRefI::getFlags), (Slots{4, 5}));
    EXPECT_EQ(slotsOf(&mzIResourceRegistry::registerResource, &mzIResourceRegistry::unregisterResource), (Slots{3, 4}));
    EXPECT_EQ(slotsOf(&mzIComEngineROT::getObject, &mzIDispatch::invokeByName, &mzIResolverService::resolve,
                      &mzITranslationRegistry::registerTranslator),
              (Slots{3, 3, 3, 3}));
}

TEST(SlotNumbers, WhatTheRuntimeCallsBack)
{
    using C = mzIComExternalConnection;
    EXPECT_EQ(slotsOf(&mzComListenerLinkC::serverInit, &mzComListenerLinkC::serverDone), (Slots{1, 2}));
    EXPECT_EQ(slotsOf(&mzIClassFactory::createInstance, &mzIClassFactory::enumerateClasses), (Slots{3, 4}));
    EXPECT_EQ(slotsOf(&mzIComNativePointer::className, &mzIComNativePointer::nativePointer), (Slots{3, 4}));
    EXPECT_EQ(slotsOf(&C::addConnection, &C::releaseConnection), (Slots{3, 4}));
    EXPECT_EQ(slotsOf(&mzIThreadAffinity::threadId, &mzIByteReceiver::receive, &mzIWCharReceiver::receive),
              (Slots{3, 3, 3}));
}

} // namespace
} // namespace ovarin
