// Lets a plain record list its stored members, so that one reader and one writer (record_json.h) serve every record.
#pragma once

// The members' names are their JSON names, and their order is the order in which they are written.
#define JSON_FIELDS(...)                    \
  template <typename Visitor>               \
  void VisitFields(Visitor&& visit) {       \
    visit(#__VA_ARGS__, __VA_ARGS__);       \
  }                                         \
  template <typename Visitor>               \
  void VisitFields(Visitor&& visit) const { \
    visit(#__VA_ARGS__, __VA_ARGS__);       \
  }
