#pragma once

#include "libs/TRovCore/api/mzComPtrC.h"

#include <chrono>

namespace ovarin::standin {

/// A new "mzISystemMarshaller". Its forwarders queue each call for the object's owner thread and wait for it.
mzComPtrC createMarshaller();

/// Runs the calls queued for the calling thread, after waiting up to `patience` for the first; returns how many.
std::size_t pumpMarshalledCalls(std::chrono::milliseconds patience);

/// Living marshallers and forwarders.
std::size_t liveMarshallerObjects();

} // namespace ovarin::standin
