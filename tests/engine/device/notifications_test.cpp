// Local notifications: what is pending outlives the run in notifications.json, starting the service cancels
// it, and the notification that opened the app is handed out once.

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "engine/device/local_notifications.h"
#include "engine/device/local_store_review.h"

namespace {

namespace fs = std::filesystem;
using engine::device::LocalNotifications;

// Plays several runs of the app over one notifications.json: a new service on the same path stands
// for the next run, and a clock the test holds makes delivery times exact.
class Notifications : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/bedside-notifications-XXXXXX";
        folder = mkdtemp(pattern);
        file = folder / "notifications.json";
    }
    void TearDown() override { fs::remove_all(folder); }
    LocalNotifications Service(std::optional<std::string> opened = {}) {
        // The clock reads the fixture's now at the moment it is called, so a service must not
        // outlive the test that made it.
        return LocalNotifications(file, std::move(opened), [this] { return now; });
    }
    fs::path folder, file;
    double now = 1.8e9;
};

TEST_F(Notifications, PendingOnesOutliveTheRunUntilTheServiceStartsAgain) {
    {
        // The block ends the first run: its service is gone before the next one reads the file.
        LocalNotifications service = Service();
        service.Schedule("Your reward is ready", "Come back for it", 3600, "daily|");
        service.Schedule("Emergency!", "A VIP is on the way", -5, "emergency|");
    }
    LocalNotifications next = Service();
    ASSERT_EQ(next.Pending().size(), 2u);
    EXPECT_EQ(next.Pending()[0].title, "Your reward is ready");
    EXPECT_EQ(next.Pending()[0].data, "daily|");
    EXPECT_DOUBLE_EQ(next.Pending()[0].deliverAt, now + 3600);
    EXPECT_DOUBLE_EQ(next.Pending()[1].deliverAt, now) << "a delay below 0 is now";
    next.Initialize();
    EXPECT_TRUE(next.Pending().empty());
    // A third service reads the file afresh, which shows that Initialize saved the empty list and
    // did not just clear its own copy.
    EXPECT_TRUE(Service().Pending().empty()) << "the cancelling is kept too";
}

TEST_F(Notifications, TheOpeningOneIsHandedOutOnceAndADamagedFileHoldsNothing) {
    LocalNotifications service = Service("emergency|");
    EXPECT_EQ(service.OpenedWith(), "emergency|");
    EXPECT_EQ(service.OpenedWith(), std::nullopt);
    // A service made without an opening notification has none to hand out; the earlier one was not
    // kept in the file.
    EXPECT_EQ(Service().OpenedWith(), std::nullopt);

    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // service reads it. This one breaks off in the middle; the next is sound JSON, but a list
    // where an object belongs.
    std::ofstream(file) << "{\"pending\": [ {\"title\": 3, ";
    EXPECT_TRUE(Service().Pending().empty());
    std::ofstream(file) << "[1, 2, 3]";
    EXPECT_TRUE(Service().Pending().empty());
}

TEST_F(Notifications, AWriteThatFallsShortKeepsTheFileThatWasThere) {
    LocalNotifications service = Service();
    service.Schedule("Your reward is ready", "Come back for it", 3600, "daily|");
    const auto before = fs::file_size(file);
    // Files may grow no further than this while the next one is scheduled: a full disk.
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    // Passing the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets the
    // write fail with an error the service can handle.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // Room for 16 bytes more than the present file, while the next notification's body alone is
    // 4096. The hard limit stays as it was, so the old soft limit can be put back.
    small.rlim_cur = before + 16;
    setrlimit(RLIMIT_FSIZE, &small);
    service.Schedule("Emergency!", std::string(4096, 'x'), 60, "emergency|");
    // The limit holds for the whole process, so it is lifted before the checks, which may write
    // output of their own.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previousHandler);

    ASSERT_EQ(Service().Pending().size(), 1u) << "the last whole file is kept";
    EXPECT_EQ(Service().Pending()[0].data, "daily|");
    EXPECT_FALSE(fs::exists(file.string() + ".tmp"));
}

TEST(StoreReview, EachStepCompletesWithoutAnErrorAMomentAfterItIsAskedFor) {
    double now = 10;
    engine::device::LocalStoreReview review(nullptr, [&now] { return now; });
    auto request = review.RequestReviewFlow();
    // Time moves only when the test adds to now, so the request cannot finish by itself between
    // these lines.
    EXPECT_FALSE(request->IsDone());
    now += engine::device::LocalStoreReview::kStepSeconds;
    EXPECT_TRUE(request->IsDone());
    EXPECT_FALSE(request->Failed());
    auto launch = review.LaunchReviewFlow();
    // The launch counts its own wait from the moment it is asked for, not from the request's
    // start.
    EXPECT_FALSE(launch->IsDone());
}

}  // namespace
