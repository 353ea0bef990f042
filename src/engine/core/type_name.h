// The readable name of a type, for messages.
#pragma once

#include <boost/core/demangle.hpp>
#include <string>
#include <typeinfo>

namespace engine {

inline std::string TypeName(const std::type_info& type) { return boost::core::demangle(type.name()); }

// Without its namespaces, as content names a component: "Text", not "engine::Text".
inline std::string ShortTypeName(const std::type_info& type) {
  const std::string name = TypeName(type);
  const size_t qualifier = name.rfind("::", name.find('<'));
  return qualifier == std::string::npos ? name : name.substr(qualifier + 2);
}

}  // namespace engine
