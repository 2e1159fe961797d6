// Clocks, memory gauges and simple statistics.
#pragma once

#include <filesystem>
#include <vector>

namespace tevra {

double WallMilliseconds();
/// Counts only while this thread runs, so other work on the machine hardly changes it.
double ThreadMilliseconds();

/// After the allocator has given back what it can.
double ResidentMegabytes();
double PeakResidentMegabytes();
double FolderMegabytes(const std::filesystem::path& folder);
/// The machine's load over the last minute.
double LoadAverage();

/// Both throw when there are no samples.
double Mean(const std::vector<double>& samples);
double Percentile(std::vector<double> samples, double percent);

}  // namespace tevra
