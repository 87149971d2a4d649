// Reading remote keys: whole numbers, split forms, and defaults before and after the arrival.

#include <gtest/gtest.h>

#include "engine/device/device.h"
#include "engine/scene/object.h"
#include "services/remote/remote_config.h"
#include "support/world_fixture.h"

namespace {

using Kelvane::ConfigId;
using Kelvane::RemoteConfig;

// A RemoteConfig component with three items stands in the scene. Reads go through its static
// methods, which find the component through Current() and fall back on an item's default value
// while the remote has nothing for its key.
class RemoteReading : public testing_support::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        auto& remote = scene->CreateRoot("RemoteConfig")->AddComponent<RemoteConfig>();
        remote.configs = {{RemoteConfig::Kind::Config, "ISTest", "1|180|10"},
                          {RemoteConfig::Kind::Config, "InterFromLvl", "3"},
                          {RemoteConfig::Kind::ABTest, "InterDebrief", "after"}};
        Frames(1);
    }
    // This changes the default of the item with that name; a key without an item changes nothing.
    void Set(const char* key, const char* value) {
        for (auto& item : RemoteConfig::Current()->configs)
            if (item.name == key) item.defaultValue = value;
    }
};

TEST_F(RemoteReading, WholeNumbersAndSplitForms) {
    struct Case {
        const char* value;
        int whole;
        std::vector<int> split;  // from the defaults 1, 90, 10
    };
    // A whole number must be readable to its end and fit an int, otherwise the result is -1. The
    // split form needs exactly three parts: "2|5" and "|||" leave the defaults alone, while
    // "2|x|5" has the right count and keeps only the unreadable middle default, giving 2, 90, 5.
    const Case cases[] = {{"12", 12, {1, 90, 10}},    {"12a", -1, {1, 90, 10}},
                          {"", -1, {1, 90, 10}},      {"2|x|5", -1, {2, 90, 5}},
                          {"2|5", -1, {1, 90, 10}},   {"|||", -1, {1, 90, 10}},
                          {"0|45|3", -1, {0, 45, 3}}, {"99999999999", -1, {1, 90, 10}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        Set("InterFromLvl", c.value);
        EXPECT_EQ(RemoteConfig::GetConfigAsInt(ConfigId::InterFromLvl), c.whole);
        // The call writes into this vector, which must hold the defaults beforehand, so it is
        // built anew for every case.
        std::vector<int> parts{1, 90, 10};
        RemoteConfig::GetConfigAsInt(ConfigId::InterFromLvl, '|', parts);
        EXPECT_EQ(parts, c.split);
    }
    EXPECT_EQ(RemoteConfig::GetConfigAsInt(ConfigId::DebugTest), -1) << "a key with no item";
}

TEST_F(RemoteReading, DefaultsBeforeTheArrivalAndForKeysTheRemoteLacks) {
    EXPECT_EQ(RemoteConfig::GetConfig(ConfigId::ISTest), "1|180|10");
    int arrivals = 0;
    RemoteConfig::Current()->EventConfigUpdate.Subscribe([&arrivals] { ++arrivals; });
    // This starts the remote fetch, which is done within the 0.6 seconds below and must raise the
    // update event once.
    engine::device::Device::Game().Initialize();
    Seconds(0.6);
    EXPECT_EQ(arrivals, 1);
    EXPECT_TRUE(engine::device::Device::Game().IsRemoteConfigReady());
    // The remote has arrived but holds no value for this key, so the item's default must still be
    // read and not an empty text.
    EXPECT_EQ(RemoteConfig::GetConfig(ConfigId::ISTest), "1|180|10");
    EXPECT_EQ(RemoteConfig::GetConfig(ConfigId::InterDebrief), "after")
        << "an A/B item still reads, with a warning";
}

}  // namespace
