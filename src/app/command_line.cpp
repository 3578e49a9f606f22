/*
 * Turns the command line into `Options`, runs the program with them and turns the outcome into an
 * exit status. The game's own options and the program's are declared to the parser in the same
 * way, and each value passes through its option's `read` as it is parsed. Exceptions from the
 * parsing or the run end in `RunProgram`, which prints one line for a failure.
 */
#include "app/command_line.h"

#include <cstdio>
#include <cstdlib>

#include <CLI/CLI.hpp>

#include "app/build_info.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace tandrel {
namespace {

constexpr int kBadUsage = 2;
constexpr int kScreenWidth = 1080;
constexpr int kMinScreenHeight = 1920;
constexpr int kMaxScreenHeight = 2340;

std::string DefaultDataFolder() {
  // The XDG rules say to ignore a path that is not absolute.
  if (const char* base = std::getenv("XDG_DATA_HOME"); base && base[0] == '/') {
    return fmt::format("{}/tandrel", base);
  }
  // An empty HOME counts as none; otherwise the game would be saved under /.local at the root.
  if (const char* home = std::getenv("HOME"); home && *home)
    return fmt::format("{}/.local/share/tandrel", home);
  throw std::runtime_error("there is no home folder to save the game in; name a folder with --data-dir");
}

bool ReadScreenSize(const std::string& text, Vec2i& size) {
  const auto sides = Split(text, 'x');
  if (sides.size() != 2) return false;
  // A side that is no number becomes 0 and fails the test below. "1080x2000" is accepted,
  // "1080x1900" is too short.
  size = {ParseNumber(sides[0]).value_or(0), ParseNumber(sides[1]).value_or(0)};
  return size.x == kScreenWidth && size.y >= kMinScreenHeight && size.y <= kMaxScreenHeight;
}

auto ReadPathInto(std::string& path) {
  // Stores the value first and then tests it, so an empty one is refused. The reference must stay
  // valid until parsing is over.
  return [&path](const std::string& text) { return !(path = text).empty(); };
}

std::vector<Program::Option> GameOptions(Options& options) {
  return {
      {"--data-dir", "FOLDER", "the folder for the saved game (default: $XDG_DATA_HOME/tandrel)",
       ReadPathInto(options.dataFolder)},
      {"--config", "FILE",
       "a JSON file that names outside services (default: config.json in the data folder)",
       ReadPathInto(options.configFile)},
      {"--screen", "WxH",
       fmt::format("a logical screen from {0}x{1} to {0}x{2} (the default)", kScreenWidth, kMinScreenHeight,
                   kMaxScreenHeight),
       [&options](const std::string& text) { return ReadScreenSize(text, options.screenSize); }},
  };
}

void Declare(CLI::App& parser, const Program::Option& option) {
  // The option is captured by copy, because the list from `GameOptions` is gone by the time the
  // parser calls this.
  const auto read = [option](const std::string& text) {
    if (option.read(text)) return;
    throw CLI::ValidationError(fmt::format("{} takes {}, not \"{}\"", option.name, option.description, text));
  };
  parser.add_option_function<std::string>(option.name, read, option.description)->type_name(option.valueName);
}

}  // namespace

int RunProgram(const Program& program, int argumentCount, const char* const* arguments) {
  const auto complain = [&](std::string_view text) {
    std::fputs(fmt::format("{}: {}\n", program.name, text).c_str(), stderr);
  };
  const Trackable listener;
  Log::Hook().Subscribe(listener, [&](const LogMessage& message) {
    // Plain messages and warnings stay off stderr; the other types are printed, with their trace
    // if they have one.
    if (message.type == LogType::Log || message.type == LogType::Warning) return;
    complain(message.trace.empty() ? message.text : fmt::format("{} ({})", message.text, message.trace));
  });

  Options options;
  CLI::App parser(program.description, program.name);
  try {
    parser.set_version_flag("--version", fmt::format("{} {}", program.name, AppVersion()));
    for (const auto& option : GameOptions(options)) Declare(parser, option);
    for (const auto& option : program.options) Declare(parser, option);
    parser.parse(argumentCount, arguments);
    // Looked up only when no folder was named, so --data-dir works even without a home folder.
    if (options.dataFolder.empty()) options.dataFolder = DefaultDataFolder();
    program.run(options);
    return EXIT_SUCCESS;
  } catch (const CLI::Success& request) {
    // --help and --version arrive here. `Success` derives from `ParseError`, so its handler must
    // come first.
    return parser.exit(request);
  } catch (const CLI::ParseError& error) {
    complain(fmt::format("{}; see --help", error.what()));
    // Bad usage, a refused value included, gives 2, whereas an exception from the run gives
    // `EXIT_FAILURE`.
    return kBadUsage;
  } catch (const std::exception& error) {
    complain(error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace tandrel
