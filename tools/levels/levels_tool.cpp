/*
 * Runs the command line of the level tool. RunLevelsTool parses the arguments into one Options,
 * and the subcommand named there only leaves its function behind; the engine is then set up and
 * that function called. The commands share one signature, print their results to the output stream
 * and report failure by throwing, which becomes a message on the error stream and exit code 1.
 */
#include "levels/levels_tool.h"

#include <algorithm>
#include <ostream>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/core/date_time.h"
#include "engine/core/random.h"
#include "engine/engine.h"
#include "levels/content_check.h"
#include "levels/content_files.h"
#include "levels/level_editor.h"
#include "levels/preview.h"
#include "levels/reports.h"
#include "levels/series_builder.h"
#include "platform/platform.h"
#include "puzzle/content/data_loader.h"

namespace tandrel {
namespace {

constexpr int kPlaytestGames = 200;
constexpr int kLargestNumber = 99'999;

struct Options {
  const LevelSeries& Series() const { return isDaily ? LevelSeries::Daily() : LevelSeries::Main(); }

  std::string resources = TANDREL_RESOURCES;
  std::uint64_t seed = kDefaultSeed;
  std::vector<int> numbers;
  bool isDaily = false;
  bool isTemplate = false;
  bool isFresh = false;
  bool showsKey = false;
  // Empty means that nothing is saved; 0 is a level number like the others, so it can't serve as
  // that sign.
  std::optional<int> saveAs;
  std::string png;
};

// Throws all the faults in one message, one to a line, so that a single run shows the lot.
void RequireNone(const Faults& faults) {
  if (!faults.empty()) throw std::runtime_error(fmt::format("{}", fmt::join(faults, "\n")));
}

void Check(const Options&, std::ostream& out) {
  RequireNone(
      CheckContent(WordLibrary::Load(), ReadLevels(LevelSeries::Main()), ReadLevels(LevelSeries::Daily())));
  out << "The content is in order.\n";
}

void Design(const Options& options, std::ostream& out) {
  Levels templates = DesignTemplates(LevelSeries::Main(), options.seed);
  // Both series are designed before the first write, so a plan that can't be met leaves the files
  // alone. If an id were in both maps, merge would keep the main one.
  templates.merge(DesignTemplates(LevelSeries::Daily(), options.seed));
  int changed = 0;
  for (const auto& [id, level] : templates) changed += WriteLevel(DataLoader::TemplateResource(id), level);
  out << changed << " templates changed.\n";
}

void Build(const Options& options, std::ostream& out) {
  const WordLibrary library = WordLibrary::Load();
  const auto build = [&](const LevelSeries& series) {
    // The present levels are passed along so that their fair words can stay; with --fresh an empty
    // map leaves nothing to keep.
    return BuildLevels(series, library, options.isFresh ? Levels{} : ReadLevels(series), options.seed);
  };
  const Levels mainLevels = build(LevelSeries::Main());
  const Levels dailyLevels = build(LevelSeries::Daily());
  // Both series are still only in memory, so a fault throws here before either is written.
  RequireNone(CheckContent(library, mainLevels, dailyLevels));

  const auto write = [&](const LevelSeries& series, const Levels& levels) {
    std::vector<int> changed;
    for (const auto& [number, level] : levels) {
      if (WriteLevel(series.resource(number), level)) changed.push_back(number);
    }
    out << fmt::format("{}: {} changed [{}]\n", series.name, changed.size(), fmt::join(changed, " "));
  };
  write(LevelSeries::Main(), mainLevels);
  write(LevelSeries::Daily(), dailyLevels);
}

void Show(const Options& options, std::ostream& out) {
  LevelEditor editor;
  if (options.isTemplate) {
    editor.GetGeneratedLevelById(options.numbers.front());
  } else {
    editor.GetLevelById(options.numbers.front(), options.isDaily);
  }
  editor.Preview(out, options.png);
}

// All are made before the first is saved, so that a failure writes nothing.
void Generate(const Options& options, std::ostream& out) {
  const WordLibrary library = WordLibrary::Load();
  std::vector<LevelEditor> editors;
  for (const int templateId : options.numbers) {
    // The reference from emplace_back is used at once and not kept, since the vector may move its
    // editors as it grows.
    editors.emplace_back().GenerateLevelByTemplate(templateId, library);
    if (options.saveAs) editors.back().RequireFitToShip(library);
  }
  for (const LevelEditor& editor : editors)
    editor.Preview(out, &editor == &editors.back() ? options.png : "");
  if (!options.saveAs) return;

  // Saving as 40 with three templates writes levels 40, 41 and 42, in the order in which the
  // templates were given.
  int generatedLevelId = *options.saveAs;
  for (const LevelEditor& editor : editors) {
    editor.SaveGeneratedLevel(generatedLevelId);
    out << "Saved " << DataLoader::LevelResource(generatedLevelId++) << '\n';
  }
}

void Quiz(const Options& options, std::ostream& out) {
  for (const int number : options.numbers) {
    const std::string resource = options.Series().resource(number);
    const std::vector<TileLabel> labels = LabelsOf(ReadLevel(resource), resource);
    out << options.Series().name << ' ' << number << '\n'
        << (options.showsKey ? DescribeAnswer(labels) : DescribeQuiz(labels, Random::Shared()));
  }
}

void Playtest(const Options& options, std::ostream& out) {
  Levels levels;
  for (const int number : options.numbers) levels[number] = ReadLevel(options.Series().resource(number));
  // The map has put the numbers in order and dropped repeats; with none given, the whole series is
  // played.
  if (levels.empty()) levels = ReadLevels(options.Series());
  // The levels are all checked before the first game, so a broken one is reported by its file.
  for (const auto& [number, level] : levels) RequireLevel(level, options.Series().resource(number));
  out << DescribePlaytest(levels, kPlaytestGames, Random::Shared());
}

using Command = void (*)(const Options&, std::ostream&);

void DeclareCommands(CLI::App& app, Options& options, Command& chosen) {
  // With fallthrough, --seed and --resources may also follow the command's name. Subcommands
  // inherit the setting when they are added, so it has to come first.
  app.require_subcommand(1)->fallthrough();
  app.add_option("--resources", options.resources, "The resource folder")->check(CLI::ExistingDirectory);
  app.add_option("--seed", options.seed, "The seed of every random choice")->capture_default_str();

  const auto add = [&](const char* name, Command command, const char* help) {
    // The command is captured by value because the parameter is gone by the time parsing calls
    // back, while `chosen` refers to a variable of RunLevelsTool that is still alive.
    return app.add_subcommand(name, help)->callback([&chosen, command] { chosen = command; });
  };
  const auto addNumbers = [&](CLI::App* command, const char* name) {
    return command->add_option(name, options.numbers)->check(CLI::Range(0, kLargestNumber));
  };
  const auto addDaily = [&](CLI::App* command) {
    return command->add_flag("--daily", options.isDaily, "Daily levels");
  };

  add("check", Check, "Check the categories, levels and tables");
  add("design", Design, "Lay out the templates of all levels anew");
  add("build", Build, "Make the levels from their templates, replacing only what is no longer fair")
      ->add_flag("--fresh", options.isFresh, "Keep nothing of the present levels");

  CLI::App* show = add("show", Show, "Preview a level or a template");
  addNumbers(show, "number")->required()->expected(1);
  // addDaily both declares --daily and returns it, so that the two flags can shut each other out.
  show->add_flag("--template", options.isTemplate, "A template, by its category numbers")
      ->excludes(addDaily(show));

  CLI::App* generate = add("generate", Generate, "Make a level from each template, with any categories");
  addNumbers(generate, "templates")->required();
  generate->add_option("--save-as", options.saveAs, "Save them as this level and the next ones")
      ->check(CLI::Range(0, kLargestNumber));
  for (CLI::App* command : {show, generate})
    command->add_option("--png", options.png, "Also draw the last one to this file");

  CLI::App* quiz = add("quiz", Quiz, "Print the words of levels shuffled, to be sorted blind");
  addNumbers(quiz, "levels")->required();
  addDaily(quiz);
  quiz->add_flag("--key", options.showsKey, "Print the answers instead");

  CLI::App* playtest = add("playtest", Playtest, "Measure how often careless players need the free shuffle");
  addNumbers(playtest, "levels");
  addDaily(playtest);
}

}  // namespace

int RunLevelsTool(std::vector<std::string> arguments, std::ostream& out, std::ostream& errors) {
  Options options;
  Command command = nullptr;
  CLI::App app("Makes, previews and checks Tandrel's levels.", "tandrel-levels");
  DeclareCommands(app, options, command);
  try {
    // The parser takes them from the back.
    std::ranges::reverse(arguments);
    app.parse(arguments);
  } catch (const CLI::ParseError& error) {
    // A request for help arrives here too: exit prints it to `out` and returns 0, while a real
    // error goes to `errors` with a code of its own.
    return app.exit(error, out, errors);
  }

  Platform platform;
  platform.settings = std::make_unique<MemorySettingsStore>();
  const VirtualClock clock{DateTime()};
  // Built after parsing, as its seed and resource folder come from the options.
  const Engine engine({.screenSize = kPreviewSize, .seed = options.seed, .resourceFolder = options.resources},
                      clock);
  try {
    // Not null here: parsing fails unless exactly one subcommand is named, and its callback has
    // set this.
    command(options, out);
    return 0;
  } catch (const std::exception& error) {
    errors << error.what() << '\n';
    return 1;
  }
}

}  // namespace tandrel
