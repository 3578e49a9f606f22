/*
 * Starts the real executables through a shell and judges them by exit status, output and error
 * lines. Each test has a temporary folder that serves as working directory and data home, so runs
 * within a test share their saved values and separate tests do not. Input goes in through a file,
 * and both output streams come back through files that are split into lines.
 */
#include <cstdlib>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include "engine/core/files.h"
#include "engine/core/strings.h"
#include "platform/folder_lock.h"
#include "support/temp_folder.h"

namespace tandrel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// Runs the built executables, in a folder of their own and with no display.
class ProgramTest : public testing::Test {
 protected:
  struct Outcome {
    int status;
    std::vector<std::string> output;
    std::vector<std::string> errors;
  };

  // Finds the programs beside the test's own executable, through /proc/self/exe. The display
  // variables are unset so that the game cannot open a window on the machine that runs the tests.
  Outcome Run(const std::string& command, const std::string& input = "") {
    WriteFile(folder / "input", input);
    const std::string script = fmt::format(
        R"(cd '{}' && unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER && XDG_DATA_HOME="$PWD" '{}'/{} <input >out 2>err)",
        folder.Path().string(), std::filesystem::read_symlink("/proc/self/exe").parent_path().string(),
        command);
    const int status = std::system(script.c_str());
    return {WEXITSTATUS(status), LinesOf("out"), LinesOf("err")};
  }

  // The input holds a valid command, so a driver that started after all would answer it and the
  // output would not be empty.
  void ExpectRefusal(const std::string& command, const std::string& reason) {
    const Outcome outcome = Run(command, "look\n");
    EXPECT_NE(outcome.status, 0) << command;
    EXPECT_THAT(outcome.output, IsEmpty()) << command;
    EXPECT_THAT(outcome.errors, ElementsAre(HasSubstr(reason))) << command;
  }

  // Each line ends in a newline, so the split leaves one empty piece at the end, which is dropped.
  // An empty file thus gives no lines.
  std::vector<std::string> LinesOf(const char* file) const {
    auto lines = Split(ReadFile(folder / file).value(), '\n');
    lines.pop_back();
    return lines;
  }

  TempFolder folder;
};

TEST_F(ProgramTest, WhatStopsTheGameIsOneClearLine) {
  WriteFile(folder / "broken.json", R"({"feedback": )");
  WriteFile(folder / "mistyped/config.json", R"({"feedback": {"url": 7}})");
  // Held by this process until the test ends, so both programs find the folder taken.
  const FolderLock otherInstance(folder / "busy");

  ExpectRefusal("tandrel", "no display");
  ExpectRefusal("tandrel --colour", "--colour");
  ExpectRefusal("tandrel --screen 1080x100", "1080x1920");
  ExpectRefusal("tandrel --config absent.json", "absent.json: it cannot be read");
  ExpectRefusal("tandrel --config broken.json", "not valid JSON");
  ExpectRefusal("tandrel --data-dir mistyped", R"("feedback.url" must be a text)");
  // Here the data folder is a plain file.
  ExpectRefusal("tandrel --data-dir broken.json", "cannot use the data folder");
  ExpectRefusal("tandrel --data-dir busy", "already running");
  ExpectRefusal("tandrel-drive --data-dir busy", "already running");
  ExpectRefusal("tandrel-drive --now tomorrow", "--now");
  ExpectRefusal("tandrel-drive --seed -1", "--seed");
}

TEST_F(ProgramTest, TheDriverKeepsValuesFromOneRunToTheNext) {
  EXPECT_EQ(Run("tandrel-drive", "set a 7\nset b 0.1\nset c \"two  words\"\n").status, 0);
  // A second process reads what the first has stored. The carriage return after "get b" is
  // ignored, and the command after "quit" gets no answer.
  EXPECT_THAT(Run("tandrel-drive", "get a\nget b\r\nget c\nget d\nquit\nget a\n").output,
              ElementsAre(R"({"value":7})", R"({"value":0.1})", R"({"value":"two  words"})",
                          R"({"value":null})", "{}"));
}

TEST_F(ProgramTest, TheDriverAnswersEveryBadCommandAndGoesOn) {
  // "input" is the file that Run writes, so no picture can be stored beneath it. 99999999999 is
  // too large for an int.
  const std::vector<std::string> commands{
      "",        "dance",           "\xff", "wait",   "wait -1", "wait nan",  "wait 1 2",
      "press 5", "move 1 inf",      "type", "away x", "set a",   "set a [1]", "set a 99999999999",
      "get a b", "shot input/a.png"};
  std::string input;
  for (const std::string& command : commands) input += command + "\n";

  const Outcome outcome = Run("tandrel-drive", input + "look\n");
  EXPECT_EQ(outcome.status, 0);
  // One answer for each command, and one for the closing "look", which proves that the driver
  // still works.
  ASSERT_EQ(outcome.output.size(), commands.size() + 1);
  for (std::size_t i = 0; i < commands.size(); ++i) {
    EXPECT_THAT(outcome.output[i], StartsWith(R"({"error":)")) << commands[i];
  }
  EXPECT_THAT(outcome.output.back(), StartsWith(R"({"scene":"Initial","input":true,"state":null,)"));
}

TEST_F(ProgramTest, AShotIsAPngOfTheWholeLogicalScreen) {
  EXPECT_THAT(Run("tandrel-drive --screen 1080x1920", "shot my shot.png\n").output, ElementsAre("{}"));
  // A PNG has 8 bytes of signature and 4 of chunk length before "IHDR", hence the offset of 12.
  // Width and height follow, high byte first: 0x0438 is 1080 and 0x0780 is 1920. The length is
  // passed because the text contains zero bytes.
  const std::string_view headerFor1080By1920("IHDR\0\0\x04\x38\0\0\x07\x80", 12);
  EXPECT_EQ(ReadFile(folder / "my shot.png").value().substr(12, 12), headerFor1080By1920);
}

}  // namespace
}  // namespace tandrel
