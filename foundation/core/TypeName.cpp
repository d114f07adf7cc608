/*
 * Turns a type_info into a readable class name by demangling it and cutting the namespaces,
 * falling back to the raw name when demangling fails.
 */
#include "foundation/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace detail {

std::string PlainTypeName(const std::type_info& t) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so the owner must release it with free, not
    // delete.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(t.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string full = (status == 0 && demangled) ? demangled.get() : t.name();
    // Drop namespaces, but not the "::" inside template arguments.
    const size_t angle = full.find('<');
    // Searching backwards from the "<" finds the last qualifier of the outer name: "a::Box<b::C>"
    // becomes "Box<b::C>".
    const size_t cut = full.rfind("::", angle == std::string::npos ? std::string::npos : angle);
    return cut == std::string::npos ? full : full.substr(cut + 2);
}

}  // namespace detail
