/*
 * Pins down the exact form in which analytics events are written. An event goes through
 * FirebaseManager::SendEvent, lands as one record in analytics.jsonl and is read back from there,
 * so names, parameter order and number types are checked as they reach the file. Player details
 * and inventory come from the settings at the moment of sending, which the later tests check
 * apart. The last test covers the file's rollover.
 */
#include "foundation/internet_manager.h"
#include "scenes/common_managers.h"
#include "services/analytics/app_events.h"
#include "services/analytics/level_events.h"
#include "services/analytics/menu_events.h"
#include "services/analytics/monetisation_events.h"
#include "services/firebase_manager.h"
#include "support/services_test.h"

namespace tandrel {
namespace {

// The stored player level. Events below use other numbers, such as 3, so the level in player_info
// shows whether it came from the event or from the settings.
constexpr int kStored = 42;

class AnalyticsEventsTest : public ServicesTest {
 protected:
  AnalyticsEventsTest() { settings.SetInt("PlayerLevel", kStored); }

  // Reads back the last record, which is the one just written. The ordered JSON type keeps the
  // parameters in file order, so Expect also notices when two change places.
  nlohmann::ordered_json Sent(const AnalyticsEvent& event) {
    FirebaseManager::SendEvent(event);
    return Records("analytics.jsonl").back();
  }

  // `wire` is the name, then the event's own parameters as they are written: texts quoted, reals with a
  // point.
  void Expect(const AnalyticsEvent& event, int level, const std::string& wire) {
    const auto record = Sent(event);
    std::string actual = record.at("name");
    // Dumping each value keeps its type visible: an integer gives 2, a real gives 2.0 and a text
    // keeps its quotes.
    for (const auto& [name, value] : record.at("params").items()) {
      if (name != "player_info" && name != "inventory") actual += fmt::format(" {}={}", name, value.dump());
    }
    // Single quotes spare the expected texts below from escapes.
    std::ranges::replace(actual, '"', '\'');
    EXPECT_EQ(actual, wire);
    // player_info has to be the first parameter. Its value is a text that itself holds JSON, so it
    // is parsed a second time to reach the level.
    EXPECT_EQ(nlohmann::json::parse(record["params"].begin()->get<std::string>())["lvl"], level) << wire;
  }
};

TEST_F(AnalyticsEventsTest, WireForm) {
  const DateTime date(2027, 3, 5);
  const AdInfo ad{"unit", "REWARDED", "net", "place", "art", 0.25};
  // What the impression events for a given ad format have in common. The ad's unit and place texts
  // appear in none of the expected lines.
  const std::string adFields = "creative_identifier='art' revenue=0.25 network_name='net'";
  // clang-format off
  Expect(ABTestEnterAnalyticsEvent("t", ABTestGroup::B), kStored, "ab_test_enter ab_name='t' ab_group='B'");
  // This event has parameter names of its own: the revenue goes out as value, with a currency
  // beside it.
  Expect(AdImpressionAnalyticsEvent(ad), kStored, "ad_impression ad_format='REWARDED' value=0.25 currency='USD'");
  Expect(AppOpenImpressionAnalyticsEvent(AppOpenTrigger::app_open, ad), kStored,
         "app_open_impression " + adFields + " trigger='app_open'");
  // Booleans are written as 1 and 0, and the whole number 2 goes out as the real 2.0.
  Expect(AppopenPermissionAnalyticsEvent(1, 2, true, false), kStored,
         "app_open_permission ads_free_time=1 focus_out_time=2.0 app_open_ready=1 app_open_allowed=0");
  Expect(BackToHomeAnalyticsEvent(-3, "n", BackToHomeTrigger::level_end), kStored,
         "back_home level_name='n' level_no=-3 trigger='level_end'");
  Expect(BackendLoginAnalyticsEvent(), kStored, "backend_login");
  Expect(BannerImpressionAnalyticsEvent(ad), kStored, "banner_impression " + adFields);
  // An event about a numbered level puts that level in player_info, here 3 instead of the stored
  // 42.
  Expect(BoosterNotAvailableAnalyticsEvent(3, "n", BoosterFailedState::no_hint, BoosterType::hint), 3,
         "booster_not_available level_name='n' level_no=3 state='no_hint' booster='hint'");
  Expect(BoosterShopOpenAnalyticsEvent(BoosterType::shuffle), kStored, "booster_shop_open booster='shuffle'");
  // Here level 3 appears in level_no alone; player_info keeps the stored level.
  Expect(CoinSpendAnalyticsEvent(3, "ego_heart", 900, 4), kStored,
         "coin_spend level_no=3 item_name='ego_heart' spent_coin_amount=900 purchase_count=4");
  Expect(DailyChallengesAnalyticsEvent(), kStored, "daily_challenge_scene");
  // Daily levels have negative numbers, which never stand in for the player's level. The date is
  // written as year, month and day, padded to eight digits.
  Expect(DailyLevelEndAnalyticsEvent(-3, "n", date, 4, 5, 6, LevelStatus::quit, "g"), kStored,
         "daily_level_end level_name='n' level_no=-3 level_date='20270305' remaining_time=4 ego_time=5 "
         "timetobeat=6 status='quit' goal='g'");
  // The trigger is the second argument but is written after the date.
  Expect(DailyLevelStartAnalyticsEvent(-3, LevelStartTrigger::daily_scene, "n", date, 90, "g"), kStored,
         "daily_level_start level_name='n' level_no=-3 level_date='20270305' trigger='daily_scene' time=90 goal='g'");
  Expect(DailyQuestCompleted(2, 101), kStored, "daily_quest_completed stage=2 iq=101");
  Expect(DailyQuestTaskCompleted(2, "t"), kStored, "daily_quest_task_completed task_type='t' stage=2");
  Expect(EgoPurchaseAnalyticsEvent(Ego::coin), kStored, "ego_purchase type='coin'");
  Expect(FeedbackActionAnalyticsEvent(FeedbackAction::submit), kStored, "feedback_action action='submit'");
  Expect(FPSAnalyticsEvent(3, 59.5, 60, 9, 2), 3, "fps avg=59.5 median=60.0 under_45=9 under_30=2");
  // Level 0 gives way to the stored level here, whereas the tutorial start further down sends its
  // 0 unchanged.
  Expect(HintUsedAnalyticsEvent(0, "n", 2, true), kStored,
         "hint_used level_name='n' level_no=0 remaining_count=2 isFree=1");
  Expect(InterstitialImpressionAnalyticsEvent(InterstitialTrigger::level_win, ad), kStored,
         "interstitial_impression " + adFields + " trigger='level_win'");
  Expect(InterstitialPermissionAnalyticsEvent(3, 4, 5, false, true), 3,
         "interstitial_permission ads_free_time=4 game_count=5 interstitial_ready=0 interstitial_allowed=1");
  Expect(LeaderboardAnalyticsEvent(7, "global"), kStored, "leaderboard_scene rank=7 tab='global'");
  Expect(LevelEndAnalyticsEvent(3, "n", "f", "g", 1, LevelStatus::win, 55), 3,
         "level_end level_name='n' level_no=3 failed_link='f' goal='g' ego_heart=1 status='win' timetobeat=55");
  Expect(LevelStartAnalyticsEvent(3, LevelStartTrigger::main, "n", "g"), 3,
         "level_start level_name='n' level_no=3 trigger='main' goal='g'");
  Expect(LoadingTimeAnalyticsEvent(1, 2, 3, 4), kStored,
         "loading_time loading=1.0 init_fire=2.0 init_adj=3.0 init_max=4.0");
  Expect(NoAdsTappedAnalyticsEvent("s"), kStored, "no_ads_tapped scene='s'");
  Expect(NotificationEnterAnalyticsEvent("t"), kStored, "notification_enter trigger='t'");
  Expect(ProgressGiftClaimedAnalyticsEvent(3, "n", "r"), 3,
         "progress_gift_claim level_no=3 level_name='n' reward_content='r'");
  Expect(InAppPurchaseFailedAnalyticsEvent("i", "n", "r"), kStored,
         "purchase_fail product_id='i' product_name='n' fail_reason='r'");
  Expect(InAppPurchaseSuccessAnalyticsEvent("i", "n", "t"), kStored,
         "purchase_success product_id='i' product_name='n' trigger='t'");
  Expect(RateUsAnalyticsEvent(RateUsAction::star_5, 2), kStored, "rate_us action='star_5' view_count=2");
  Expect(RewardedImpressionAnalyticsEvent(RewardedTrigger::starHunt, ad), kStored,
         "rewarded_impression " + adFields + " trigger='starHunt'");
  Expect(RewardedRequestedAnalyticsEvent(3, 4, RewardedTrigger::time, true), 3,
         "rewarded_requested ads_free_time=4 trigger='time' rewarded_ready=1");
  // The trigger comes before the ad's fields here, unlike in the impression events.
  Expect(RewardedRewardGrantedAnalyticsEvent(RewardedTrigger::heart, ad), kStored,
         "rewarded_reward_granted trigger='heart' " + adFields);
  Expect(SetNameAnalyticsEvent("n", 2), kStored, "set_name name='n' view_count=2");
  // The arguments start with sound, but haptic is written first. A status without a name, such as
  // 7, is written as its number in quotes.
  Expect(SettingsActionAnalyticsEvent(/*sound=*/ToogleStatus::off, ToogleStatus::on, ToogleStatus{7}), kStored,
         "settings_action haptic='on' sound='off' notifications='7'");
  Expect(ShopOpenAnalyticsEvent(OpenShopButtonTrigger::more_time_button), kStored,
         "shop_open trigger='more_time_button'");
  Expect(ShuffleUsedAnalyticsEvent(3, "n", 2, false), 3,
         "shuffle_used level_name='n' level_no=3 remaining_count=2 isFree=0");
  Expect(StarHuntInfoClickedAnalyticsEvent(), kStored, "star_hunt_info_clicked");
  Expect(StarHuntRewardClaimedAnalyticsEvent("coin", 50, 2), kStored,
         "star_hunt_reward_claim reward_type='coin' amount=50 step=2");
  // levelCount is not an argument: it is the stored level, 42.
  Expect(StarCollectedAnalyticsEvent(12, 3), kStored, "stars_collected levelCount=42 star_count=12 multiplier=3");
  Expect(SupportButtonClickAnalyticsEvent(), kStored, "support_button");
  Expect(SupportMessageSubmitAnalyticsEvent(), kStored, "support_submit");
  // The first argument becomes the event's name, and all seven numbers are written as reals.
  Expect(MarketingScoreAnalyticsEvent("Top15Score300", 1, 2, 3, 4, 5, 6, 7), kStored,
         "Top15Score300 score=1.0 tst=2.0 rewarded_impression=3.0 interstitial_impression=4.0 "
         "banner_impression=5.0 level_start=6.0 iap=7.0");
  // Level -1 falls back to the stored 42, while the 0 of the next event is kept.
  Expect(TutorialEndAnalyticsEvent(-1, 2, "l", "t"), kStored,
         "tutorial_end step=2 tutorial_level='l' tutorial_type='t'");
  Expect(TutorialStartAnalyticsEvent(0, 2, "l", "t"), 0,
         "tutorial_start step=2 tutorial_level='l' tutorial_type='t'");
  // player_info carries level 0 here although 42 is stored.
  Expect(GDPRConsentObtainedAnalyticsEvent("fail"), 0, "ump_consent result='fail'");
  // The sign of the level number decides what is reported: level 3 gives the remaining life and an
  // empty time, level -3 below gives the time and an empty life. Both are written as texts.
  Expect(WrongLinkAnalyticsEvent(3, "n", "f", "g", 2, 80), 3,
         "wrong_link level_name='n' level_no=3 failed_link='f' goal='g' remaining_life='2' remaining_time=''");
  Expect(WrongLinkAnalyticsEvent(-3, "n", "f", "g", 2, 80), kStored,
         "wrong_link level_name='n' level_no=-3 failed_link='f' goal='g' remaining_life='' remaining_time='80'");
  // clang-format on
}

TEST_F(AnalyticsEventsTest, ThePlayerAndTheInventoryAreReadWhenTheEventIsSent) {
  settings.SetString("backend_id", "ABC123");
  // The same event object is sent before and after the settings change, so any difference in the
  // records comes from the moment of sending.
  const BackendLoginAnalyticsEvent event;
  EXPECT_EQ(Sent(event)["params"],
            nlohmann::ordered_json({
                {"player_info", R"({"onl":0,"lvl":42,"bcknd_id":"ABC123","nickname":"","trpy":0,"pyr":0})"},
                {"inventory", R"({"coin":2000,"hint":1,"shuffle":3})"},
            }));

  // Without this manager the player counts as offline, so onl was 0 above; with it, onl becomes 1.
  AddManager<InternetManager>(Root());
  RunFrames(3);
  // The name holds a letter outside ASCII, a quote and a byte that is not valid UTF-8. The letter
  // survives, the quote is escaped, and the bad byte becomes U+FFFD instead of making the JSON
  // unwritable.
  settings.SetString("leaderboard_name_key", "Ç\"\xff");
  settings.SetInt("DailyChallengesTrophyCount", 2);
  // pyr becomes 1 for a bundle level of 3, so it is not the stored number itself.
  settings.SetInt("PlayerBundleLevel", 3);
  EXPECT_EQ(
      Sent(event)["params"]["player_info"],
      "{\"onl\":1,\"lvl\":42,\"bcknd_id\":\"ABC123\",\"nickname\":\"Ç\\\"\uFFFD\",\"trpy\":2,\"pyr\":1}");
  // Not all events carry the inventory; this one leaves it out.
  EXPECT_FALSE(Sent(StarCollectedAnalyticsEvent(1, 1))["params"].contains("inventory"));
}

TEST_F(AnalyticsEventsTest, AFullFileMakesWayForANewOne) {
  // A digit and its newline take 2 bytes, so a limit of 6 holds three records. 7 therefore opens a
  // new file, 4 to 6 move to lines.1, and 1 to 3 are in neither.
  JsonLinesFile file(dataFolder / "lines", 6);
  for (int i = 1; i <= 8; ++i) file.Append(i);
  EXPECT_THAT(Records("lines.1"), testing::ElementsAre(4, 5, 6));
  EXPECT_THAT(Records("lines"), testing::ElementsAre(7, 8));
}

}  // namespace
}  // namespace tandrel
