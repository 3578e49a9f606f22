/*
 * Runs the driver's line protocol. `Serve` wraps each line in an `Arguments`, which `Obey` takes
 * apart word by word before it calls the driver. Whatever doesn't fit throws, and `Serve` turns
 * the exception into an error answer and reads on, so a bad line does not end the session.
 */
#include "driver/protocol.h"

#include <cmath>
#include <istream>
#include <limits>
#include <ostream>
#include <utility>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "driver/driver.h"
#include "engine/core/strings.h"

namespace tandrel {
namespace {

using nlohmann::json;

constexpr double kMaxCoordinate = 1e6;
constexpr Seconds kLongestWait = std::chrono::days(365);
constexpr Seconds kLongestAbsence = std::chrono::years(1000);

// What is left of a command's line. Whatever does not fit throws.
class Arguments {
 public:
  // Keeps a view, not a copy: the line must outlive this object.
  explicit Arguments(std::string_view line) : rest(line) {}

  std::string Word(const char* what) {
    // With nothing but blanks left, the search gives `npos`, which `min` turns into the whole
    // length.
    rest.remove_prefix(std::min(rest.find_first_not_of(kBlanks), rest.size()));
    const std::string word(rest.substr(0, rest.find_first_of(kBlanks)));
    if (word.empty()) throw std::invalid_argument(fmt::format("{} is missing", what));
    // Drops one blank and no more, so that `Rest` keeps the others: "type", two blanks and "hi"
    // types a blank and "hi".
    rest.remove_prefix(std::min(word.size() + 1, rest.size()));
    return word;
  }

  // Blanks and all.
  std::string Rest(const char* what) {
    if (rest.empty()) throw std::invalid_argument(fmt::format("{} is missing", what));
    return std::string(std::exchange(rest, {}));
  }

  Vec2 Point() {
    // Two statements, because X has to be taken from the line before Y.
    const double x = Number("X", -kMaxCoordinate, kMaxCoordinate);
    const double y = Number("Y", -kMaxCoordinate, kMaxCoordinate);
    return {x, y};
  }

  Seconds Duration(Seconds longest) { return Seconds(Number("SECONDS", 0, longest.count())); }

  // Passes on the last argument once it is sure that nothing follows.
  template <typename T>
  T Last(T value) const {
    // The value was read from the line before this call, so `rest` holds only what follows it.
    // "press 10 20 30" therefore throws before the driver is touched.
    End();
    return value;
  }

  void End() const {
    if (!IsBlank(rest)) throw std::invalid_argument(fmt::format("unexpected \"{}\"", Trim(rest)));
  }

 private:
  static constexpr const char* kBlanks = " \t";

  double Number(const char* what, double min, double max) {
    // Written so that a NaN, which fails both comparisons, would be refused too.
    const auto number = ParseNumber<double>(Word(what));
    if (number && *number >= min && *number <= max) return *number;
    throw std::invalid_argument(fmt::format("{} must be a number from {} to {}", what, min, max));
  }

  std::string_view rest;
};

// The spelling decides the type: 5 is stored as an integer, 5.0 as a float.
SettingsStore::Value ToStoredValue(const std::string& text) {
  // Without exceptions, malformed text gives a discarded value, which is neither text nor number
  // and ends at the throw below.
  const json value = json::parse(text, nullptr, false);
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number()) {
    const double number = value.get<double>();
    if (value.is_number_float() && std::abs(number) <= std::numeric_limits<float>::max()) {
      return value.get<float>();
    }
    // 3000000000 fails here and is refused, not wrapped round.
    if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()) {
      return value.get<int>();
    }
  }
  throw std::invalid_argument("the value must be a JSON text, a 32-bit integer or a decimal number");
}

json ToJson(const SettingsStore::Value* value) {
  if (!value) return nullptr;
  // By way of its shortest text, so that 0.1 does not come back as 0.10000000149.
  if (const float* number = std::get_if<float>(value))
    return *ParseNumber<double>(fmt::format("{}", *number));
  return std::visit([](const auto& held) { return json(held); }, *value);
}

// An error can quote bytes of the command that are not valid UTF-8; replacing them keeps `dump`
// from throwing outside the `try` in `Serve`.
std::string Line(const json& answer) {
  return answer.dump(-1, ' ', false, json::error_handler_t::replace);
}

// As it stands, the answer to a command that succeeds and has nothing to tell.
struct Answer {
  std::string line = "{}";
  bool isLast = false;
};

// Each branch reads all its arguments before it acts, so a command with a wrong argument changes
// nothing in the game or the store.
Answer Obey(Driver& driver, Arguments arguments) {
  const std::string command = arguments.Word("the command");
  if (command == "set") {
    const std::string key = arguments.Word("KEY");
    driver.Store().Set(key, ToStoredValue(arguments.Rest("JSON")));
  } else if (command == "get") {
    return {Line({{"value", ToJson(driver.Store().Find(arguments.Last(arguments.Word("KEY"))))}})};
  } else if (command == "wait") {
    driver.Wait(arguments.Last(arguments.Duration(kLongestWait)));
  } else if (command == "press") {
    driver.Press(arguments.Last(arguments.Point()));
  } else if (command == "move") {
    driver.Move(arguments.Last(arguments.Point()));
  } else if (command == "release") {
    arguments.End();
    driver.Release();
  } else if (command == "type") {
    driver.Type(arguments.Rest("TEXT"));
  } else if (command == "away") {
    driver.Away(arguments.Last(arguments.Duration(kLongestAbsence)));
  } else if (command == "look") {
    arguments.End();
    return {driver.Look().ToJson()};
  } else if (command == "shot") {
    driver.Shot(arguments.Rest("FILE"));
  } else if (command == "quit") {
    arguments.End();
    driver.Quit();
    return {.isLast = true};
  } else {
    throw std::invalid_argument(fmt::format("there is no command \"{}\"", command));
  }
  return {};
}

}  // namespace

void Serve(Driver& driver, std::istream& commands, std::ostream& answers) {
  for (std::string line; std::getline(commands, line);) {
    // `getline` leaves the carriage return of a Windows line end, which would otherwise become
    // part of a text or a file name.
    if (line.ends_with('\r')) line.pop_back();
    Answer answer;
    try {
      answer = Obey(driver, Arguments(line));
    } catch (const std::exception& error) {
      answer.line = Line({{"error", error.what()}});
    }
    // Flushed each time, since a program that waits for the answer before it sends the next
    // command would otherwise hang. An empty line is answered too, with an error.
    answers << answer.line << '\n' << std::flush;
    // `Obey` has already quit the game; returning here skips the call below, which is for an input
    // that ends without `quit`.
    if (answer.isLast) return;
  }
  driver.Quit();
}

}  // namespace tandrel
