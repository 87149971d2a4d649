/*
 * Turns one settings table into checked values, then builds a scene's service objects from them.
 * ReadServiceSettings comes first: it reads the advert values and the remote defaults, and reports
 * a bad entry through the table's Fail under that entry's own path. BuildServices then puts each
 * service on a root object of its own and hands the remote defaults to the RemoteConfig component.
 * It takes nothing else from the settings; the advert values stay in the returned struct for its
 * holder.
 */
#include "content/scenes/services.h"

#include <algorithm>
#include <cctype>
#include <regex>

#include "content/tables/table_file.h"
#include "engine/scene/scene.h"
#include "services/ads/ad_wrapper.h"
#include "services/analytics/attribution_analytics_manager.h"
#include "services/analytics/resource_events_manager.h"
#include "services/analytics/stats_wrapper.h"
#include "services/haptics/vibro_manager.h"
#include "services/review/in_app_review.h"
#include "ui/overlays/house_adverts.h"

namespace content {

namespace {
constexpr size_t kSdkKeyLength = 86;
constexpr int kReviewAtOpenedRooms = 3;

/// The keys read strictly at run time, and the forms their defaults must have, so that a slip in the table
/// stops the game at start and not in play. Multipliers are above 0.
struct StrictForm {
    // Without the "remote." prefix, which ReadServiceSettings adds to make the table path.
    const char* key;
    const char* pattern;
    // The text given to Fail when the key is absent or its value doesn't match.
    const char* expected;
};
// The part 0*[1-9]\d* means a whole number above 0 that may have leading zeros: "60|45|015" passes
// for BonusRS, "60|45|0" doesn't. Where (\|.*)? ends a pattern, further fields may follow after
// another bar.
constexpr StrictForm kStrictForms[] = {
    {"BonusRS", R"(^\d+\|\d+\|0*[1-9]\d*(\|.*)?$)",
     "three whole numbers a|b|c with c above 0, such as \"60|45|15\""},
    {"BonusVipDay", R"(^\d{4}(0[1-9]|[1-9]\d){3}$)",
     "ten digits, the last three pairs above 00, such as \"9060150515\""},
    {"Balance", R"(^0*[1-9]\d*\|\d+\|0*[1-9]\d*\|0*[1-9]\d*(\|.*)?$)",
     "four whole numbers a|b|c|d with a, c and d above 0, such as \"10|0|20|40\""},
    {"DailyRewards", R"(^\d{3}.*$)", "three digits, such as \"112\""},
};
}  // namespace

ServiceSettings ReadServiceSettings(const TableFile& table) {
    ServiceSettings settings;
    auto adverts = std::make_shared<Kelvane::AdSettings>();
    adverts->sdkKey = table.String("adverts.sdk_key");
    // The length is compared first, so an empty key fails here too. The lambda takes an unsigned
    // char because isalnum is undefined for negative values, which a plain char can hold.
    if (adverts->sdkKey.size() != kSdkKeyLength ||
        !std::all_of(adverts->sdkKey.begin(), adverts->sdkKey.end(),
                     [](unsigned char c) { return std::isalnum(c); }))
        table.Fail("adverts.sdk_key", "the advert service's key: 86 letters and digits");
    adverts->debugModeAdSdk = table.Bool("adverts.debug_mode");
    adverts->trackStats = table.Bool("adverts.track_stats");
    // Filled by position: rewarded, interstitial, banner. The order must stay that of the struct's
    // fields.
    adverts->android = {table.String("adverts.rewarded_unit"), table.String("adverts.interstitial_unit"),
                        table.String("adverts.banner_unit")};
    adverts->isUseDelayBetweenInterstitials = table.Bool("adverts.use_delay_between_interstitials");
    adverts->delayBetweenInterstitials =
        static_cast<float>(table.Number("adverts.delay_between_interstitials", 0, 86400));
    settings.adverts = adverts;

    // This pass goes over what the table holds, so it catches a key that ConfigId doesn't know.
    for (const std::string& key : table.Keys("remote")) {
        if (!engine::EnumParse<Kelvane::ConfigId>(key))
            table.Fail("remote." + key,
                       "a remote key: InterDebrief, InterSetup, InterFromLvl, ISTest, AssisSeePP, "
                       "BonusRS, BonusVipDay, Balance or DailyRewards");
        settings.remoteDefaults.push_back(
            {Kelvane::RemoteConfig::Kind::Config, key, table.String("remote." + key), {}, {}});
    }
    // This pass goes over the forms instead, so it also catches a strict key that is absent. Has
    // is asked first, so String is called just for a path that exists.
    for (const StrictForm& form : kStrictForms) {
        const std::string path = std::string("remote.") + form.key;
        if (!table.Has(path) || !std::regex_match(table.String(path), std::regex(form.pattern)))
            table.Fail(path, form.expected);
    }
    return settings;
}

void BuildServices(engine::Scene& shell, const ServiceSettings& settings) {
    engine::Object* remote = shell.CreateRoot("RemoteConfig");
    // A copy, since the settings are const here: later changes to the component's list don't reach
    // the caller's struct.
    remote->AddComponent<Kelvane::RemoteConfig>().configs = settings.remoteDefaults;

    shell.CreateRoot("Stats")->AddComponent<Kelvane::StatsWrapper>();

    engine::Object* adverts = shell.CreateRoot("Adverts");
    adverts->AddComponent<Kelvane::AdWrapper>();
    adverts->AddComponent<HouseAdvertPresenter>();

    engine::Object* reporters = shell.CreateRoot("Reporters");
    reporters->AddComponent<ResourceEventsManager>();
    reporters->AddComponent<AttributionAnalyticsManager>();

    engine::Object* haptics = shell.CreateRoot("Haptics");
    haptics->AddComponent<Fenwyn::VibroManager>();
    haptics->AddComponent<Fenwyn::DateTimeCalendarFixer>();

    engine::Object* review = shell.CreateRoot("Review");
    review->AddComponent<InAppReview>();
    // Asked once, when the third room opens.
    review->AddComponent<InAppReviewTrigger>().offerAtOpenedRooms = kReviewAtOpenedRooms;
}

}  // namespace content
