#pragma once
// The plain class name of a type ("RylTimer", not "foundation::RylTimer"), for
// objects created on demand and named after what they carry.
#include <string>
#include <typeinfo>

namespace detail {
std::string PlainTypeName(const std::type_info& t);
}

template <class T>
const std::string& TypeName() {
    static const std::string name = detail::PlainTypeName(typeid(T));
    return name;
}
