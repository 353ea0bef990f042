// Lets a plain record list its stored members, so that one reader and one writer (JsonCore) serve every record.
#pragma once

#include <string_view>

// The members' names are their JSON names, and their order is the order in which they are written.
#define JSON_FIELDS(...)                                        \
  static constexpr std::string_view kFieldNames = #__VA_ARGS__; \
  template <class Visitor>                                      \
  void VisitFields(const Visitor& visit) {                      \
    visit(__VA_ARGS__);                                         \
  }                                                             \
  template <class Visitor>                                      \
  void VisitFields(const Visitor& visit) const {                \
    visit(__VA_ARGS__);                                         \
  }
