// The readable name of a type, for messages.
#pragma once

#include <boost/core/demangle.hpp>
#include <string>
#include <typeinfo>

namespace engine {

inline std::string TypeName(const std::type_info& type) { return boost::core::demangle(type.name()); }

}  // namespace engine
