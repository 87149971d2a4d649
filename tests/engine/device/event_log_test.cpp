// The events file: a line per event, set aside when it would pass its limit, from several threads at once.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/device/event_log.h"

namespace {

namespace fs = std::filesystem;

// Gives each test a fresh folder, so a log and its .1 file start from nothing.
class EventLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the real name over the X's, so the pattern must be a writable array.
        char pattern[] = "/tmp/bedside-events-XXXXXX";
        folder = mkdtemp(pattern);
    }
    void TearDown() override { fs::remove_all(folder); }
    static int LineCount(const fs::path& file) {
        std::ifstream in(file);
        int n = 0;
        for (std::string line; std::getline(in, line);) n += 1;
        return n;
    }
    fs::path folder;
};

TEST_F(EventLogTest, SetsTheFileAsideBeforeItPassesItsLimitAndKeepsWholeLines) {
    engine::device::EventLog log(folder, 1000);
    const std::string line = R"({"name":")" + std::string(88, 'x') + R"(","service":"test"})";  // 100 bytes
    // Cut to 99 bytes, a line and its newline take 100, so ten fill the 1000-byte limit exactly.
    // Of 25 lines the first ten are set aside, the next ten take their place under .1, and five
    // stay in the current file.
    for (int i = 0; i < 25; ++i) log.Write(line.substr(0, 99));
    EXPECT_LE(fs::file_size(log.File()), 1000u);
    EXPECT_EQ(LineCount(log.File()), 5);
    fs::path old = log.File();
    old += ".1";
    EXPECT_EQ(LineCount(old), 10);
}

TEST_F(EventLogTest, LinesFromSeveralThreadsStayWhole) {
    engine::device::EventLog log(folder);
    std::vector<std::thread> writers;
    writers.reserve(4);
    for (int t = 0; t < 4; ++t)
        writers.emplace_back([&log, t] {
            for (int i = 0; i < 200; ++i) log.Write(fmt::format(R"({{"name":"e{}","service":"t{}"}})", i, t));
        });
    // Reading has to wait for the writers, or the count could miss lines.
    for (auto& w : writers) w.join();
    std::ifstream in(log.File());
    int lines = 0;
    for (std::string line; std::getline(in, line); ++lines)
        EXPECT_TRUE(line.front() == '{' && line.back() == '}');
    // 4 threads times 200 lines, about 24 KB: they must fit under the default limit, or some would
    // be in the .1 file.
    EXPECT_EQ(lines, 800);
}

}  // namespace
