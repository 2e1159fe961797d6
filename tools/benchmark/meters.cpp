/*
 * Turns operating-system counters into milliseconds and megabytes, and boils lists of samples down
 * to one figure. Both clocks share one conversion, so their readings differ in what they count and
 * not in scale. The two process memory gauges scan the same status text for a key. A missing key
 * or an empty sample list throws, so neither can pass for a measured zero.
 */
#include "benchmark/meters.h"

#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <numeric>
#include <stdexcept>

namespace tevra {
namespace {

constexpr double kBytesPerMegabyte = 1e6;
// The status text counts in units of 1024 bytes while a megabyte here is a million, so 1000 units
// become 1.024.
constexpr double kBytesPerStatusUnit = 1024;

double Milliseconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double StatusMegabytes(const std::string& key) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(key))
      return std::stod(line.substr(key.size())) * kBytesPerStatusUnit / kBytesPerMegabyte;
  }
  throw std::runtime_error("the system does not report " + key);
}

void RequireSamples(const std::vector<double>& samples) {
  if (samples.empty()) throw std::runtime_error("what was to be measured never happened");
}

}  // namespace

double WallMilliseconds() { return Milliseconds(CLOCK_MONOTONIC); }
double ThreadMilliseconds() { return Milliseconds(CLOCK_THREAD_CPUTIME_ID); }

double ResidentMegabytes() {
  malloc_trim(0);
  return StatusMegabytes("VmRSS:");
}

double PeakResidentMegabytes() { return StatusMegabytes("VmHWM:"); }

double FolderMegabytes(const std::filesystem::path& folder) {
  uintmax_t bytes = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) bytes += entry.file_size();
  }
  return static_cast<double>(bytes) / kBytesPerMegabyte;
}

double LoadAverage() {
  double load = 0;
  getloadavg(&load, 1);
  return load;
}

double Mean(const std::vector<double>& samples) {
  RequireSamples(samples);
  return std::reduce(samples.begin(), samples.end()) / static_cast<double>(samples.size());
}

double Percentile(std::vector<double> samples, double percent) {
  RequireSamples(samples);
  std::ranges::sort(samples);
  // The cast rounds the index down, so the result is a sample that occurred and not an
  // interpolation: 95 percent of 60 samples gives 56.05 and so index 56. The percentage must lie
  // between 0 and 100.
  return samples[static_cast<size_t>(percent / 100 * static_cast<double>(samples.size() - 1))];
}

}  // namespace tevra
