// The two programs, run as a user runs them.
#include <sys/wait.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include "app/application.h"
#include "platform/core/errors.h"
#include "platform/render/texture.h"
#include "platform/storage/files.h"
#include "support/child_process.h"
#include "support/damage.h"
#include "support/game_test.h"

namespace tevra {
namespace {

using nlohmann::json;
using testing::HasSubstr;

// Each run gets files of its own for input, output and errors in the test's folder, and the
// programs keep their data in `data` below it. A picture with a relative name therefore lands
// beside `data`, not in it.
class Programs : public GameTest {
 protected:
  struct Outcome {
    int status;
    std::string output, errors;
  };

  /// Runs a shell script, in which $tevra and $drive are the programs on the test's data folder.
  Outcome Run(const std::string& script, const std::string& input = "") {
    const std::filesystem::path& folder = data_dir.path();
    // Input comes from a file, so the program meets its end and does not wait for more.
    WriteFile(folder / "in", input);
    // The script is an argument and not part of the pattern, so braces in it, as in JSON, stay as
    // they are.
    WriteFile(folder / "script",
              fmt::format("tevra='{0}/tevra --data-dir data'\ndrive='{0}/tevra-drive --data-dir data'\n{1}",
                          config.assets_dir.parent_path().string(), script));
    const int status =
        std::system(fmt::format("cd '{}' && bash script <in >out 2>err", folder.string()).c_str());
    // `system` gives a wait status, from which the exit code still has to be taken.
    return {WEXITSTATUS(status), ReadFile(folder / "out"), ReadFile(folder / "err")};
  }
};

TEST_F(Programs, WhatCannotWorkEndsWithOneLineThatNamesIt) {
  const std::pair<const char*, const char*> cases[] = {
      {"$drive --speed 3", "--speed"},
      {"$drive --size 1280", "--size"},
      {"$drive --fps 0", "--fps"},
      {"$drive --set server", "KEY=VALUE"},
      {"$drive --scene Nowhere", "Nowhere"},
      {"env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER $tevra", "no display"},
      {"SDL_VIDEODRIVER=dummy $tevra", "OpenGL"},
      {"mkdir -p data; echo '[' > data/settings.json; $drive", "settings.json"}};
  for (const auto& [script, named] : cases) {
    const Outcome outcome = Run(script);
    EXPECT_NE(outcome.status, 0) << script;
    EXPECT_THAT(outcome.errors, HasSubstr(named));
    // One line feed means one whole line, with no warning or trace beside the message.
    EXPECT_EQ(std::ranges::count(outcome.errors, '\n'), 1) << outcome.errors;
  }
}

TEST_F(Programs, TheScriptThatStartsTheServerSaysWhatTheGameSaysOfAFolderItCannotWrite) {
  // The superuser may write anywhere, so he plays another user for the folder that is only read.
  std::filesystem::permissions(data_dir.path(),
                               std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                                   std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
                                   std::filesystem::perms::others_exec);
  const std::string as_reader = geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
  // The inner `{}` takes the command. `taken` is a plain file, so no folder can be made below it,
  // and `reader` lets nobody but the superuser write.
  const std::pair<std::string, const char*> cases[] = {
      {"touch taken; {}", "taken/data: Not a directory"},
      {"mkdir -p reader && chmod 555 reader; " + as_reader + "{}", "reader/data: Permission denied"}};
  for (const auto& [setting_up, told] : cases) {
    SCOPED_TRACE(told);
    // The text before the colon is also the data folder to pass: `taken/data: Not a directory`
    // gives `taken/data`.
    const std::string folder = std::string(told).substr(0, std::string(told).find(':'));
    // The scripted player, which opens no window: a graphics driver may add lines of its own to the terminal
    // as the program ends, under a leak checker.
    const Outcome outcome = Run(fmt::format(
        fmt::runtime(setting_up), fmt::format("{}/with-server {}/tevra-drive --data-dir {}", TEVRA_TOOLS_DIR,
                                              config.assets_dir.parent_path().string(), folder)));
    EXPECT_NE(outcome.status, 0);
    EXPECT_THAT(outcome.errors, HasSubstr(told));
    EXPECT_EQ(std::ranges::count(outcome.errors, '\n'), 1) << outcome.errors;
  }
}

TEST_F(Programs, TheCommandLineWinsOverTheDataFolderAndThatOverThePackage) {
  WriteFile(data_dir.path() / "settings.json",
            R"({"site": "https://folder", "server": "https://folder", "http_timeout": 3})");
  // `server` stands in two layers and the command line's wins; `site` comes from the folder, and
  // `antialiasing`, named in neither, from the package. The number 3 arrives as the text "3".
  const Settings settings =
      ConfigFor({.data_dir = data_dir.path(), .settings = {{"server", "https://line"}}}).settings;
  EXPECT_THAT(settings, testing::IsSupersetOf(Settings{{"server", "https://line"},
                                                       {"site", "https://folder"},
                                                       {"http_timeout", "3"},
                                                       {"antialiasing", "4"}}));
}

TEST_F(Programs, ADamagedSettingsFileIsNamedOrReadAsItStands) {
  std::string sound = ReadFile(config.assets_dir / "settings.json");
  sound.pop_back();  // The line's end, without which the file is still whole.
  for (const Damage& damage : DamagesOf(sound)) {
    SCOPED_TRACE(damage.what);
    WriteFile(data_dir.path() / "settings.json", damage.bytes);
    try {
      const Settings settings = ConfigFor({.data_dir = data_dir.path()}).settings;
      // A flipped bit can turn one letter into another and leave valid JSON, so only that kind of
      // damage may be read without an error.
      EXPECT_TRUE(damage.what.starts_with("bit")) << damage.what << " was read as it stood";
    } catch (const FatalError& error) {
      EXPECT_THAT(error.what(), HasSubstr((data_dir.path() / "settings.json").string()));
    }
  }

  // Values out of range fall back to what works.
  const Outcome outcome = Run(
      R"(mkdir -p data; echo '{"antialiasing": 99, "http_timeout": -1, "server": 5}' > data/settings.json; $drive)",
      R"({"do":"step","seconds":3})"
      "\n"
      R"({"do":"shot","file":"out.png"})");
  EXPECT_EQ(outcome.status, 0) << outcome.errors;
  // A reply carries `ok`, so an output without `false` means that the step and the shot both
  // worked.
  EXPECT_THAT(outcome.output, testing::Not(HasSubstr("false")));
}

TEST_F(Programs, ASettingThatCannotBeUsedKeepsWhatItWasAndSaysSo) {
  // The first three values cannot be used, the last two can, and one call must sort them out
  // without failing.
  const Settings given{{"antialiasing", "banana"},
                       {"server", "notaurl"},
                       {"http_timeout", "soon"},
                       {"site", "https://example.org"},
                       {"video_password", "anything"}};
  const Settings settings = ConfigFor({.data_dir = data_dir.path(), .settings = given}).settings;
  EXPECT_EQ(settings.at("antialiasing"), "4");
  EXPECT_EQ(settings.at("server"), "");
  // Nothing lay beneath this setting, so it is missing altogether, whereas `server` goes back to
  // an empty text.
  EXPECT_FALSE(settings.contains("http_timeout"));
  EXPECT_EQ(settings.at("site"), "https://example.org");
  EXPECT_EQ(settings.at("video_password"), "anything");

  // The timeout is a number this time, but 0 is out of range and is turned down like `soon`.
  const Outcome outcome = Run("$drive --set antialiasing=banana --set server=notaurl --set http_timeout=0",
                              R"({"do":"step","seconds":1})");
  EXPECT_EQ(outcome.status, 0) << outcome.errors;
  // The log lies in `data`, the folder that `Run` passes to the programs.
  const std::string log = ReadFile(data_dir.path() / "data" / "tevra.log");
  std::istringstream lines(outcome.errors);
  int told = 0;
  // Each line on the terminal must also stand in the log and name one of the three settings. The
  // count below then rules out further lines.
  for (std::string line; std::getline(lines, line); ++told) {
    EXPECT_THAT(log, HasSubstr(line));
    EXPECT_THAT(line, testing::AnyOf(HasSubstr("antialiasing=\"banana\""), HasSubstr("server=\"notaurl\""),
                                     HasSubstr("http_timeout=\"0\"")));
  }
  EXPECT_EQ(told, 3) << outcome.errors;
  EXPECT_THAT(outcome.errors, HasSubstr("left unset"));
}

TEST_F(Programs, AScriptGetsOneReplyForEachLineAndSurvivesItsMistakes) {
  // Lines two to five are the mistakes: no JSON, an unknown action, a text for a coordinate and an
  // unknown key. The other eight must work, although no display is set.
  const Outcome outcome = Run("env -u DISPLAY $drive --size 854x480 --fps 30", R"({"do":"step","seconds":2}
not json
{"do":"dance"}
{"do":"tap","x":"left"}
{"do":"key","name":"No Such Key"}
{"do":"drag","from":[9,9],"to":[9,99],"button":"right","hold":["Left Shift"]}
{"do":"key","name":"Escape"}
{"do":"step","seconds":1}
{"do":"state"}
{"do":"shot","file":"a.png"}
{"do":"look"}
{"do":"state"}
)");
  ASSERT_EQ(outcome.status, 0) << outcome.errors;
  std::vector<json> replies;
  std::string verdicts;
  std::istringstream lines(outcome.output);
  for (std::string line; std::getline(lines, line);)
    verdicts += replies.emplace_back(json::parse(line))["ok"] ? '+' : '-';
  // Fatal, because the indexes below are right only if each of the twelve lines got its own reply,
  // in order.
  ASSERT_EQ(verdicts, "+----+++++++") << outcome.output;

  // Two seconds at the 30 frames a second asked for above.
  EXPECT_EQ(replies[0]["frames"], 60);
  EXPECT_THAT(replies[2]["error"], HasSubstr("dance"));
  EXPECT_EQ(DecodePicture(ReadFile(data_dir.path() / "a.png")).size, glm::ivec2(854, 480));
  // Escape has brought up the question whether to quit, and `look` lists `Stay` as its last
  // control.
  const json& stay = replies[10]["controls"].back();
  EXPECT_EQ(stay["label"], "Stay");
  EXPECT_TRUE(stay["enabled"]);
  // The picture is 480 high, so a button in its lower half lies beyond 240 only if y grows
  // downwards.
  EXPECT_GT(stay["rect"][1], 240) << "counted from the top";
  // The replies at 8 and 11 are the two states, with only a shot and a look between them.
  EXPECT_EQ(replies[11], replies[8]) << "looking moves no time";
  EXPECT_EQ(replies[11]["aborted_steps"], 0);
  EXPECT_TRUE(replies[11]["match"].is_null());
}

TEST_F(Programs, TheWindowReactsToARealKeyAndARealClick) {
  // The window below has the same size, so the place found for `Quit` in this rehearsal holds
  // there too.
  config.screen_size = {854, 480};
  Start();
  Key("Escape");
  Step(1);
  const glm::ivec2 quit = WaitForControl("Quit").rect.Centre();

  // With `-displayfd 1` Xvfb picks a free display and writes its number to its output once it is
  // ready, so reading that line is also the wait for it.
  ChildProcess display({"Xvfb", "-displayfd", "1", "-screen", "0", "854x480x24", "-nolisten", "tcp"});
  const std::string number = display.ReadLine();
  ASSERT_FALSE(number.empty());
  // Nothing but a click on Quit ends the game with success. The sound libraries, given no device that they
  // know, complain only to the game's log.
  const Outcome outcome = Run(fmt::format(R"(
    export DISPLAY=:{} ALSOFT_DRIVERS=alsa ALSA_CONFIG_PATH=/dev/null
    unset SDL_VIDEODRIVER WAYLAND_DISPLAY
    # The desktop libraries that SDL loads and unloads leave memory behind; all other checks stay on.
    ASAN_OPTIONS=detect_leaks=0 timeout -s KILL 120 $tevra --size 854x480 &
    while kill -0 $! 2>/dev/null; do xdotool mousemove {} {} key Escape sleep 0.5 click 1 sleep 0.5; done
    wait $!)",
                                          number, quit.x, quit.y));
  // The script cannot see when the game is ready, so it presses Escape and clicks over and over. A
  // game that never quits is killed after 120 seconds, which gives a status other than 0.
  EXPECT_EQ(outcome.status, 0) << outcome.errors;
  EXPECT_EQ(outcome.errors, "");
  // The complaint must be in the log, which shows that the sound was really tried and its message
  // caught.
  EXPECT_THAT(ReadFile(data_dir.path() / "data" / "tevra.log"), HasSubstr("W Sound: ALSA lib"));
}

TEST_F(Programs, ADownIsPlayedInTheWindowWithARealPointer) {
  // A rehearsal finds where the controls lie.
  config.screen_size = {854, 480};
  Start("PlayEditor_Gameplay");
  std::string clicks;
  // Waits for the control, gives it 0.6 seconds to come to rest and only then reads its centre,
  // which may have moved. The click is noted for `xdotool`, with a pause of 0.7 seconds after it,
  // and the tap brings up the next control.
  const auto rehearse = [&](const char* control) {
    WaitForControl(control, 40);
    Step(0.6);
    const glm::ivec2 centre = WaitForControl(control).rect.Centre();
    clicks += fmt::format(" mousemove {} {} click 1 sleep 0.7", centre.x, centre.y);
    Tap(control);
  };
  // The order is that of the screens: each control appears only after the one before has been
  // tapped.
  for (const char* control : {"Skip Intro", "3 Step", "PlayItem", "PlayItem"}) rehearse(control);

  ChildProcess display({"Xvfb", "-displayfd", "1", "-screen", "0", "854x480x24", "-nolisten", "tcp"});
  const std::string number = display.ReadLine();
  ASSERT_FALSE(number.empty());
  // The script cannot see, so it goes round until the log tells of a pass or a sack that has moved the down.
  const Outcome outcome = Run(fmt::format(R"(
    export DISPLAY=:{} ALSOFT_DRIVERS=null
    unset SDL_VIDEODRIVER WAYLAND_DISPLAY
    timeout -s KILL 600 $tevra --size 854x480 --seed 1 --scene PlayEditor_Gameplay &
    until grep -rqE '( true|Sack false) [1-5]$' data; do
      kill -0 $! || exit 1
      xdotool {}
      xdotool mousemove 427 380 mousedown 1 sleep 0.2 mousemove 427 260 sleep 0.1 mousemove 427 140 sleep 0.1 mouseup 1
    done
    kill $!)",
                                          number, clicks));
  // The status is that of the script's last `kill`, which succeeds only while the game still runs.
  // A game that ended before the log told of the down makes the script exit with 1.
  EXPECT_EQ(outcome.status, 0) << outcome.errors;
}

}  // namespace
}  // namespace tevra
