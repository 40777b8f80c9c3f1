#pragma once
#include <string>

namespace engine {

// The current UTC time formatted with strftime, e.g. "%Y%m%d-%H%M%S" or "%Y-%m-%dT%H:%M:%SZ".
std::string utcTimeText(const char* format);

} // namespace engine
