/*
 * Puts providers behind a layer that delays, fails or stalls their requests as the weather
 * decides. Each wrapper keeps the real provider and sends its requests through `Ask`, which draws
 * one fate per request; calls that answer at once go straight through. Ads take their own path,
 * because they report through events and not through futures. All wrappers share one weather by
 * reference, so the order of requests decides which fate each gets.
 */
#include "soak/flaky_providers.h"

#include <memory>
#include <utility>

#include "platform/ads/house_ads.h"
#include "platform/answer.h"
#include "platform/connectivity/connectivity.h"
#include "platform/consent/consent.h"
#include "platform/country/country_lookup.h"
#include "platform/documents/document_database.h"
#include "platform/feedback/feedback_upload.h"
#include "platform/platform.h"
#include "platform/remote_config/remote_config_service.h"
#include "platform/store/purchase_store.h"
#include "scenes/providers/house_ad_layout.h"

namespace tandrel {
namespace {

using Fate = Weather::Fate;
using nlohmann::json;

// `ask` runs only after the delay, so the real provider hears of a late request late. Both
// parameters are taken by value, since the coroutine goes on after its caller has returned.
template <typename T>
Task<T> AnswerAfter(Seconds delay, std::function<Future<T>()> ask) {
  co_await Delay(delay);
  co_return co_await ask();
}

template <typename Interface>
class Flaky : public Interface, public Trackable {
 public:
  Flaky(std::unique_ptr<Interface> real, Weather& weather) : real(std::move(real)), weather(weather) {}

 protected:
  // The two packs are deduced apart, so a request that takes a `const std::string&` still gets its
  // argument here as a copy. A late request needs that, as the caller's string may be gone by
  // then.
  template <typename T, typename... Parameters, typename... Arguments>
  Future<T> Ask(Future<T> (Interface::*request)(Parameters...), Arguments... arguments) {
    const auto ask = [=, this] { return (*real.*request)(arguments...); };
    const auto fail = [] { return Future<T>::Rejected("Unavailable"); };
    // Failed and stalled requests never reach the real provider, so they change nothing there.
    // Late ones do reach it, and can still fail by its own answer.
    const Fate fate = weather.NextFate();
    if (fate == Fate::Late) return AnswerWith(*this, AnswerAfter<T>(weather.NextDelay(), ask));
    if (fate == Fate::Stalled) return AnswerWith(*this, AnswerAfter<T>(Weather::kStallTime, fail));
    return fate == Fate::Failed ? fail() : ask();
  }

  std::unique_ptr<Interface> real;
  Weather& weather;
};

struct FlakyConnectivity : Flaky<Connectivity> {
  using Flaky::Flaky;

  // A failed check means no connection, so callers get false and never a rejection from the
  // weather.
  Future<bool> Check() override { return AnswerWith(*this, FalseOnFailure(Ask(&Connectivity::Check))); }

  static Task<bool> FalseOnFailure(Future<bool> answer) {
    try {
      co_return co_await answer;
    } catch (const ServiceError&) {
      co_return false;
    }
  }
};

struct FlakyCountry : Flaky<CountryLookup> {
  using Flaky::Flaky;

  Future<std::string> FindCountryCode() override { return Ask(&CountryLookup::FindCountryCode); }
};

struct FlakyFeedback : Flaky<FeedbackUpload> {
  using Flaky::Flaky;

  Future<> Send(std::string text, std::vector<FeedbackFile> files) override {
    return Ask(&FeedbackUpload::Send, text, files);
  }
};

struct FlakyDocuments : Flaky<DocumentDatabase> {
  using Flaky::Flaky;

  Future<std::vector<Document>> Find(Collection collection, DocumentQuery query) override {
    return Ask(&DocumentDatabase::Find, collection, query);
  }
  Future<std::string> Add(Collection collection, json fields) override {
    return Ask(&DocumentDatabase::Add, collection, fields);
  }
  Future<> Set(Collection collection, std::string id, json fields) override {
    return Ask(&DocumentDatabase::Set, collection, id, fields);
  }
  Future<> Update(Collection collection, std::string id, json fields) override {
    return Ask(&DocumentDatabase::Update, collection, id, fields);
  }
};

struct FlakyRemoteConfig : Flaky<RemoteConfigService> {
  using Flaky::Flaky;

  // The defaults bypass the weather, so they are in place even when each fetch fails.
  Future<> SetDefaults(RemoteValues values) override { return real->SetDefaults(values); }
  Future<RemoteValues> Fetch() override { return Ask(&RemoteConfigService::Fetch); }
  Future<> Activate(RemoteValues values) override { return Ask(&RemoteConfigService::Activate, values); }
  RemoteValues Values() const override { return real->Values(); }
};

struct FlakyConsent : Flaky<Consent> {
  using Flaky::Flaky;

  ConsentStatus Status() const override { return real->Status(); }
  Future<> UpdateInformation(bool isUnderAge) override {
    return Ask(&Consent::UpdateInformation, isUnderAge);
  }
  Future<> ShowFormIfRequired() override { return Ask(&Consent::ShowFormIfRequired); }
};

struct FlakyStore : Flaky<PurchaseStore> {
  using Flaky::Flaky;

  Future<StoreListing> Initialize(std::vector<ProductDefinition> catalogue) override {
    return Ask(&PurchaseStore::Initialize, catalogue);
  }
  Future<Purchase> InitiatePurchase(const std::string& id) override {
    // Comes before the draw, so a declined payment uses up no fate and never reaches the store.
    if (weather.declinesPayments) return Future<Purchase>::Rejected("PaymentDeclined");
    return Ask(&PurchaseStore::InitiatePurchase, id);
  }
  void CompletePurchase(const Purchase& purchase) override { real->CompletePurchase(purchase); }
};

// Derives from the house ads instead of wrapping a provider, because a failure has to be announced
// through their own events.
class FlakyAds : public HouseAds {
 public:
  explicit FlakyAds(Weather& weather) : HouseAds({}, HouseAdLooks()), weather(weather) {}

  void Load(AdUnit unit) override {
    Attempt([=, this] { HouseAds::Load(unit); }, [=, this] { Announce(loadFailed, unit); },
            Weather::kStallTime);
  }
  // A loaded ad needs no network, so it gives up sooner.
  void Show(AdUnit unit) override {
    Attempt([=, this] { HouseAds::Show(unit); }, [=, this] { Announce(displayFailed, unit); }, 3s);
  }

 private:
  using Step = std::function<void()>;

  // Exactly one of the two steps runs for a request, at once or later. A late request still
  // succeeds; a stalled one fails after `stallTime`.
  void Attempt(Step succeed, Step fail, Seconds stallTime) {
    const Fate fate = weather.NextFate();
    if (fate == Fate::Prompt) succeed();
    if (fate == Fate::Failed) fail();
    if (fate == Fate::Late) Spawn(*this, RunAfter(weather.NextDelay(), succeed));
    if (fate == Fate::Stalled) Spawn(*this, RunAfter(stallTime, fail));
  }

  // Holds its own copy of the step, which must outlast the call to `Attempt`.
  static Task<> RunAfter(Seconds delay, Step step) {
    co_await Delay(delay);
    step();
  }

  Weather& weather;
};

template <typename Wrapper, typename Interface>
void Wrap(std::unique_ptr<Interface>& slot, Weather& weather) {
  // The wrapper takes the old provider out of the slot before it is put there itself. Wrapping
  // twice would nest the wrappers and draw two fates per request.
  slot = std::make_unique<Wrapper>(std::move(slot), weather);
}

}  // namespace

// With a trouble of 20, about 80 requests in 100 are prompt, 10 late, 5 failed and 5 stalled, as
// late stands in the list twice. Only trouble takes a second draw.
Weather::Fate Weather::NextFate() {
  constexpr Fate kTroubles[]{Fate::Late, Fate::Late, Fate::Failed, Fate::Stalled};
  return random.Below(100) < trouble ? random.Pick(kTroubles) : Fate::Prompt;
}

// The slots must be filled beforehand, since the wrappers forward to what they held. The ads are
// the exception: whatever was there is replaced.
void MakeProvidersFlaky(Platform& platform, Weather& weather) {
  Wrap<FlakyConnectivity>(platform.connectivity, weather);
  Wrap<FlakyCountry>(platform.country, weather);
  Wrap<FlakyFeedback>(platform.feedback, weather);
  Wrap<FlakyDocuments>(platform.documents, weather);
  Wrap<FlakyRemoteConfig>(platform.remoteConfig, weather);
  Wrap<FlakyConsent>(platform.consent, weather);
  Wrap<FlakyStore>(platform.store, weather);
  platform.ads = std::make_unique<FlakyAds>(weather);
}

}  // namespace tandrel
