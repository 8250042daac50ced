#pragma once

#include "standins/host/core/Checks.h"
#include "standins/host/core/Object.h"

#include <type_traits>

/// The rows of which a class's table is made.
namespace ovarin::standin::cad {

/// A stored property. Without `initial`, a new object must be given it.
Member property(const std::string& name, Check check);
Member property(const std::string& name, Check check, Json initial);
/// A property that is stored, and saved, only once it has been written; until then it reads as `fallback`.
Member setting(const std::string& name, Check check, Json fallback);
Member readOnly(Member member);
/// A property that is worked out when it is read.
Member computed(const std::string& name, std::function<Variant(Object& self)> get);
/// The object linked under that name, or no object.
Member link(const std::string& name);
/// A link that can be written, with an object of that class.
Member linkTo(const std::string& name, const ObjectClass& type);

/// A method of at most `arity` arguments. `body` takes the object and the arguments, and returns a `Variant`,
/// an `Object&` or nothing.
template <class Body>
Member method(const std::string& name, std::size_t arity, Body body)
{
    Handler call = [body](Object& self, const Arguments& arguments) {
        using Result = decltype(body(self, arguments));
        if constexpr (std::is_void_v<Result>) {
            body(self, arguments);
            return Variant();
        } else if constexpr (std::is_same_v<Result, Object&>) {
            return handOut(body(self, arguments));
        } else {
            return body(self, arguments);
        }
    };
    return {.name = name, .call = std::move(call), .arity = arity};
}

/// A method that adds an item of `type`, whose `properties` are its arguments in this order.
Member adder(const std::string& name, const ObjectClass& type, std::vector<std::string> properties);
/// "Delete".
Member deleter();

/// "Count", and "Item" by index or name.
Members collectionMembers();
/// "ObjectName", "ObjectID", "ObjectID32" and "Document".
Members drawingObjectMembers();

/// Joins tables.
Members operator+(Members first, const Members& second);

} // namespace ovarin::standin::cad
