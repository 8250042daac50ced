// The catalogue's own programs, as the plug-in reaches them. What they are asked to do is noted under "requests".
#pragma once

#include "standins/catalogue/CatalogueObject.h"

namespace ovarin::standin {

/// A running catalogue application that serves `format`, or the exchange service's wrapper around one.
CatalogueObjectPtr makeApplication(CatalogueState& state, const std::string& className, const std::string& format);

/// The Galdrix manager. Creating it starts a catalogue application.
CatalogueObjectPtr makeManager(CatalogueState& state);

/// Wraps applications, and takes check-ins.
CatalogueObjectPtr makeXchgService(CatalogueState& state);

} // namespace ovarin::standin
