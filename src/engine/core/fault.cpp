#include "engine/core/fault.h"

#include "engine/core/log.h"

namespace engine {

void ThrowFault(fmt::string_view format, fmt::format_args args) { throw Fault(fmt::vformat(format, args)); }

void ThrowMissingPart(fmt::string_view format, fmt::format_args args) { throw MissingPart(fmt::vformat(format, args)); }

void ReportFault(const std::exception& fault) { Log::Error("{}", fault.what()); }

}  // namespace engine
