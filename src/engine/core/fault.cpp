#include "engine/core/fault.h"

#include "engine/core/log.h"

namespace engine {

void ThrowFault(fmt::string_view format, fmt::format_args args) { throw Fault(fmt::vformat(format, args)); }

void ThrowMissingPart(fmt::string_view format, fmt::format_args args) { throw MissingPart(fmt::vformat(format, args)); }

namespace {

// Each thread's own: a fault is reported on the thread that caught it.
thread_local FaultTaker taker;

}  // namespace

void ReportFault(const std::exception& fault) {
  if (taker) {
    taker(fault);
  } else {
    Log::Error("{}", fault.what());
  }
}

FaultTaker TakeFaults(FaultTaker next) { return std::exchange(taker, std::move(next)); }

}  // namespace engine
