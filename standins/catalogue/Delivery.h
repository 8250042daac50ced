#pragma once

#include <map>
#include <string>

namespace ovarin::standin {

/// A part that the user has chosen in the catalogue.
struct Delivery {
    /// Chooses the connection: the one that was registered with this "OutFormat".
    std::string format = "META2DV2";
    /// What "Export" writes into the file that the plug-in names.
    std::string content;
    /// Name and bytes of the files that "Export" puts into the connection's "CHECKOUTDIR".
    std::map<std::string, std::string> poolFiles;
    /// Calls in from another thread, while the calling one runs what is handed over to it.
    bool fromSecondThread = false;
};

} // namespace ovarin::standin
