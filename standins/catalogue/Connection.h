#pragma once

#include "standins/catalogue/CatalogueObject.h"

namespace ovarin::standin {

/// A remote CAD connection: the plug-in describes itself on it, registers it, and is called through it.
class Connection final : public CatalogueObject {
public:
    explicit Connection(CatalogueState& state);

    /// The one registered last for `format`; empty when there is none.
    static mzComObjPtrT<Connection> registeredFor(const CatalogueState& state, const std::string& format);
    /// Throws when `object` is no connection.
    static Connection& behind(const mzComPtrC& object);

    const Dispatch& owner() const { return owner_; }
    /// The text properties that were written, and "Options".
    nlohmann::json description() const;

    /// Both call a handler of the owner with a new server object. They throw when it fails.
    mzComVariantC deliver(const Delivery& delivery);
    mzComVariantC cancel();

private:
    int add();
    int remove();
    CatalogueObjectPtr makeOptions();
    mzComVariantArrayC applications();
    CatalogueObjectPtr makeServer(const Delivery& delivery);
    void write(const Delivery& delivery, const std::string& file) const;

    std::map<std::string, std::string> properties_;
    nlohmann::json options_ = nlohmann::json::object();
    Dispatch owner_;
};

} // namespace ovarin::standin
