#pragma once
// The operator's report: installs and active copies per day, copies by language, platform
// and version, and the story funnel (how many copies reached each step, and where they
// stopped), as a text table and a PNG chart.
#include <cstdint>
#include <filesystem>
#include <string>

#include "server/Storage.h"

namespace talune::server {

std::string reportTable(const Summary& summary);

// Draws the chart with gnuplot from data files in a temporary folder; throws
// std::runtime_error when gnuplot is missing or fails.
void writeReportChart(const Summary& summary, const std::filesystem::path& png);

// The day number as an ISO date.
std::string dateOfDay(std::int64_t day);

} // namespace talune::server
