// Plays the game for a long time by taps, and checks what must always hold. Each trial has a process of its
// own, so a crash or a hang costs only that one.
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <CLI/CLI.hpp>
#include <csignal>
#include <cstring>

#include "driver/temp_folder.h"
#include "soak/server.h"
#include "soak/trial.h"

namespace tevra {
namespace {

namespace fs = std::filesystem;

/// By Trial::Kind.
constexpr std::array kCountOptions{"--matches", "--seasons", "--tours"};
constexpr std::array kCountHelp{"Single matches, played to their end", "Seasons, with every match played",
                                "Runs of random input, from the menu, editor, coach room and match in turn"};
/// For one match, or for a run of random input. A season under the sanitizers on a busy machine takes longer
/// than that in all, so each match that ends starts the time again.
constexpr unsigned kHangSeconds = 3600;

struct Plan {
  std::array<int, kCountOptions.size()> counts{};
  int seed = 1;
  int quarter = 0;
  int jobs = 1;
};

/// The long ones come first, so that the processes finish together.
std::vector<Trial> TrialsOf(const Plan& plan) {
  std::vector<Trial> trials;
  for (const Trial::Kind kind : {Trial::Kind::Season, Trial::Kind::Tour, Trial::Kind::Match}) {
    for (int i = 0; i < plan.counts[static_cast<size_t>(kind)]; ++i)
      trials.push_back({kind, plan.seed + i, plan.quarter});
  }
  return trials;
}

[[noreturn]] void RunInChild(const Trial& trial, const fs::path& folder, Tally& result) {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  alarm(kHangSeconds);
  Trial watched = trial;
  watched.on_match_end = [] { alarm(kHangSeconds); };
  int status = EXIT_SUCCESS;
  try {
    result = RunTrial(watched, folder);
  } catch (const std::exception& fault) {
    fmt::print(stderr, "{}\n", fault.what());
    status = EXIT_FAILURE;
  }
  std::exit(status);
}

void ReportFailure(const char* program, const Trial& trial, int status) {
  const char* how = !WIFSIGNALED(status) ? "" : WTERMSIG(status) == SIGALRM ? " (hung)" : " (crashed)";
  fmt::print(stderr, "FAILED{}: {} {} 1 --seed {} --quarter {}\n\n", how, program,
             kCountOptions[static_cast<size_t>(trial.kind)], trial.seed, trial.quarter);
}

int Soak(const char* program, const Plan& plan) {
  std::vector<Trial> trials = TrialsOf(plan);
  void* shared =
      mmap(nullptr, trials.size() * sizeof(Tally), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (shared == MAP_FAILED) throw std::runtime_error(std::strerror(errno));
  // Outlives the server, whose data is in it. A child leaves it to this process: it ends by std::exit.
  const TempFolder root("tevra-soak");
  // One server for all trials, as one serves many players.
  std::optional<SoakServer> server;
  server.emplace(program, root.path() / "server");
  for (Trial& trial : trials) {
    trial.server = server->address();
    trial.certificate = server->certificate();
  }
  const std::span results(static_cast<Tally*>(shared), trials.size());
  const auto folder_of = [&](size_t index) { return root.path() / std::to_string(index); };

  Tally total;
  int failures = 0;
  std::map<pid_t, size_t> running;
  for (size_t next = 0; next < trials.size() || !running.empty();) {
    if (next < trials.size() && std::ssize(running) < plan.jobs) {
      const pid_t child = fork();
      if (child < 0) throw std::runtime_error(std::strerror(errno));
      if (child == 0) RunInChild(trials[next], folder_of(next), results[next]);
      running[child] = next++;
      continue;
    }
    int status = 0;
    const pid_t child = wait(&status);
    if (child == server->id()) throw std::runtime_error("tevra-server stopped during the soak");
    const auto ended = running.extract(child);
    if (!ended) continue;
    total += results[ended.mapped()];
    fs::remove_all(folder_of(ended.mapped()));
    if (status == 0) continue;
    ++failures;
    ReportFailure(program, trials[ended.mapped()], status);
  }
  server.reset();
  fmt::print(
      "{} trials, {} failed: {} matches, {} seasons, {} snaps, {} saves resumed, {} matches repeated drawn, "
      "{} random inputs, {} accounts made, {} files downloaded, {:.1f} hours of play\n",
      trials.size(), failures, total.matches, total.seasons, total.snaps, total.resumes, total.replays,
      total.random_inputs, total.accounts, total.downloads, total.game_seconds / 3600);
  return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace tevra

int main(int argc, char** argv) {
  using namespace tevra;
  constexpr std::array kFullSoak{500, 30, 100};
  Plan plan;
  CLI::App parser("Plays Tevra by taps and checks its rules. With no count, it runs the full soak.");
  for (size_t kind = 0; kind < plan.counts.size(); ++kind)
    parser.add_option(kCountOptions[kind], plan.counts[kind], kCountHelp[kind])->check(CLI::PositiveNumber);
  parser.add_option("--seed", plan.seed, "Of the first trial of each kind")->check(CLI::NonNegativeNumber);
  parser.add_option("--quarter", plan.quarter, "Seconds in a quarter; 0 keeps the game's own")
      ->check(CLI::NonNegativeNumber);
  parser.add_option("--jobs", plan.jobs, "Processes at a time")->check(CLI::PositiveNumber);
  CLI11_PARSE(parser, argc, argv);
  if (plan.counts == Plan().counts) plan.counts = kFullSoak;
  try {
    return Soak(argv[0], plan);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", argv[0], error.what());
    return EXIT_FAILURE;
  }
}
