// A fault ends one callback, never the process: code throws, and the engine catches wherever it calls out.
#pragma once

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

class Fault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A node, a component or a referenced object that code takes for granted and does not find: as a rule the fault of the
// content, not of the code, when a tree lacks a part or leaves a component's reference unset.
class MissingPart : public Fault {
 public:
  using Fault::Fault;
};

[[noreturn]] void ThrowFault(fmt::string_view format, fmt::format_args args);
[[noreturn]] void ThrowMissingPart(fmt::string_view format, fmt::format_args args);
void ReportFault(const std::exception& fault);

// Where ReportFault sends a fault: to the log, unless a caller that knows more of what was running takes them for a
// while. Gives the one that took them before, to be put back.
using FaultTaker = std::function<void(const std::exception&)>;
FaultTaker TakeFaults(FaultTaker taker);

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
  ThrowFault(format, fmt::make_format_args(args...));
}

template <class... Args>
[[noreturn]] void FailMissingPart(fmt::format_string<Args...> format, Args&&... args) {
  ThrowMissingPart(format, fmt::make_format_args(args...));
}

// Runs `action`. A fault in it is logged as an error and gives false.
template <class Action>
bool Guard(Action&& action) {
  try {
    std::forward<Action>(action)();
    return true;
  } catch (const std::exception& fault) {
    ReportFault(fault);
    return false;
  }
}

// What a pointer points at; a null one is a fault.
template <class Pointer>
auto& Require(const Pointer& pointer, std::string_view what) {
  if (!pointer) Fail("{} is missing", what);
  return *pointer;
}

// An element by a signed position that came from data; one outside the list is a fault.
template <class List>
decltype(auto) At(List& list, int index) {
  if (index < 0 || index >= std::ssize(list)) Fail("position {} is outside a list of {}", index, std::size(list));
  return list[static_cast<size_t>(index)];
}

template <class List>
int Count(const List& list) {
  return static_cast<int>(std::size(list));
}

}  // namespace engine
