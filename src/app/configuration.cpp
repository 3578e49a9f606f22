/*
 * Reads the optional JSON file that names the outside services into a `Configuration`. `Load`
 * picks the path, `ParseObject` turns the file into a JSON object, and `Read` takes it apart
 * through nested `Section`s, which check types and know their place in the file. Errors are thrown
 * without the path, and `Load` adds it to them.
 */
#include "app/configuration.h"

#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "app/options.h"
#include "engine/core/files.h"

namespace tandrel {
namespace {

using nlohmann::json;

// One object of the file. What is absent reads as empty. Complaints name a value's place and never quote it,
// since it may be a secret.
class Section {
 public:
  // The prefix is the dotted path to this object with a dot at its end, such as "ads.unit_ids.",
  // so that a complaint can name "ads.unit_ids.rewarded".
  Section(json object, std::string prefix) : object(std::move(object)), prefix(std::move(prefix)) {}

  Section Child(const std::string& key) const {
    // An absent child becomes an empty object, so its own members can be read without a test and
    // come out empty too.
    return {Member(key, json::object(), "an object"), prefix + key + "."};
  }
  std::string Text(const std::string& key) const { return Member(key, "", "a text"); }
  std::map<std::string, std::string> Texts() const {
    std::map<std::string, std::string> texts;
    // Goes through `Text`, so that a member of another type is refused here as well.
    for (const auto& member : object.items()) texts[member.key()] = Text(member.key());
    return texts;
  }
  std::string Url(const std::string& key) const {
    std::string url = Text(key);
    // An empty address is accepted, since it means that the service is not configured.
    if (url.empty() || url.starts_with("http://") || url.starts_with("https://")) return url;
    throw std::runtime_error(fmt::format("\"{}{}\" must begin with http:// or https://", prefix, key));
  }

 private:
  json Member(const std::string& key, const json& empty, const char* kind) const {
    // `empty` serves both as the value of an absent key and as the sample of the type required. An
    // explicit null is present and of another type, so it is refused.
    const json member = object.value(key, empty);
    if (member.type() != empty.type()) {
      throw std::runtime_error(fmt::format("\"{}{}\" must be {}", prefix, key, kind));
    }
    return member;
  }

  json object;
  std::string prefix;
};

ParseAddress ReadParseAddress(const Section& parse) {
  ParseAddress address{.url = parse.Url("url"), .applicationId = parse.Text("application_id")};
  // The two differ only when exactly one of them is given.
  if (address.url.empty() != address.applicationId.empty()) {
    throw std::runtime_error(R"("parse.url" and "parse.application_id" must be given together)");
  }
  return address;
}

AdAccount ReadAdAccount(const Section& ads) {
  const Section units = ads.Child("unit_ids");
  return {.sdkKey = ads.Text("sdk_key"),
          .rewardedUnitId = units.Text("rewarded"),
          .interstitialUnitId = units.Text("interstitial"),
          .appOpenUnitId = units.Text("app_open"),
          .bannerUnitId = units.Text("banner")};
}

Configuration Read(const Section& file) {
  Configuration configuration;
  configuration.connectivityUrl = file.Child("connectivity").Url("url");
  configuration.countryUrl = file.Child("country").Url("url");
  configuration.feedbackUrl = file.Child("feedback").Url("url");
  // An empty recipient counts as absent and leaves the default in place.
  if (std::string recipient = file.Child("support").Text("recipient"); !recipient.empty()) {
    configuration.supportRecipient = std::move(recipient);
  }
  configuration.parse = ReadParseAddress(file.Child("parse"));
  const Section attribution = file.Child("attribution");
  configuration.attribution = {attribution.Text("app_token"), attribution.Child("event_tokens").Texts()};
  configuration.ads = ReadAdAccount(file.Child("ads"));
  return configuration;
}

json ParseObject(const std::filesystem::path& path) {
  const auto text = ReadFile(path);
  if (!text) throw std::runtime_error("it cannot be read");
  try {
    json root = json::parse(*text);
    if (!root.is_object()) throw std::runtime_error("it must hold a JSON object");
    return root;
  } catch (const json::parse_error& error) {
    // Gives only the position, because the library's own message can quote the text of the file.
    throw std::runtime_error(fmt::format("it is not valid JSON at byte {}", error.byte));
  }
}

}  // namespace

Configuration Configuration::Load(const Options& options) {
  const bool isNamed = !options.configFile.empty();
  const std::string path = isNamed ? options.configFile : options.dataFolder + "/config.json";
  // Only the default file may be missing. A file named by the player goes on to `ParseObject`,
  // which complains if it cannot be read.
  if (!isNamed && !std::filesystem::exists(path)) return {};
  try {
    return Read(Section(ParseObject(path), ""));
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("bad configuration file {}: {}", path, error.what()));
  }
}

}  // namespace tandrel
