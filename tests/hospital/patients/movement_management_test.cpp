/*
 * Checks how MovementManagement hands out the points of a named group. With the busy system on, a
 * point that was taken is withheld until it is released, and a caller gets null when none is free;
 * with it off, reservations play no part. Every test builds its groups through Points and asks for
 * them by key.
 */
#include <gtest/gtest.h>

#include <set>

#include "hospital/patients/movement_management.h"
#include "support/world_fixture.h"

using engine::Object;
using engine::Ref;

namespace {

class MovementPoints : public testing_support::WorldTest {
protected:
    // Every call adds a new root with its own component, so groups from an earlier call do not
    // share reservations with it.
    MovementManagement& Points(bool busy, int seats = 3) {
        Object* root = scene->CreateRoot("Points");
        auto& points = root->AddComponent<MovementManagement>();
        points.useBusySystem = busy;
        MovementPointData row{.key = "Seats"};
        for (int i = 0; i < seats; ++i) row.points.emplace_back(root->CreateChild("Seat"));
        points.movementPoints.push_back(row);
        // A known key without points, as opposed to a key that no row has.
        points.movementPoints.push_back({.key = "Empty"});
        return points;
    }
};

TEST_F(MovementPoints, ThreeSeatsGoToThreeTakersAndAReleasedSeatToTheNext) {
    for (bool random : {false, true}) {
        MovementManagement& points = Points(true);
        points.useRandomForGetPoints = random;
        std::set<Object*> taken;
        // A set drops duplicates, so a seat given twice would leave fewer than three entries. Null
        // would count as an entry, which is why it is ruled out separately.
        for (int i = 0; i < 3; ++i) taken.insert(points.GetPoint("Seats", true).Get());
        EXPECT_EQ(taken.size(), 3u) << "random " << random;
        EXPECT_FALSE(taken.count(nullptr));
        EXPECT_EQ(points.GetPoint("Seats", true), nullptr) << "every seat is taken";

        Ref<Object> released = points.movementPoints[0].points[1];
        points.UnblockPoint(released);
        // Just one seat is free now, so the random pick has to return it as well.
        EXPECT_EQ(points.GetPoint("Seats", true), released);
        EXPECT_EQ(points.GetPoint("Seats", true), nullptr);
    }
}

TEST_F(MovementPoints, APointReservedTwiceNeedsTwoReleases) {
    MovementManagement& points = Points(true, 1);
    Ref<Object> seat = points.movementPoints[0].points[0];
    points.BlockPoint(seat);
    points.BlockPoint(seat);
    // Reservations are counted, not flagged: two blocks less one release leave one, and the seat
    // stays withheld until the second release.
    points.UnblockPoint(seat);
    EXPECT_EQ(points.GetFirstPoint("Seats", false), nullptr);
    points.UnblockPoint(seat);
    EXPECT_EQ(points.GetFirstPoint("Seats", false), seat);
}

TEST_F(MovementPoints, AnUnknownOrEmptyGroupGivesNone) {
    MovementManagement& points = Points(true);
    EXPECT_EQ(points.GetPoint("Exit", false), nullptr);
    EXPECT_EQ(points.GetRandomPoint("Empty", false), nullptr);
}

TEST_F(MovementPoints, WithoutTheBusySystemEveryoneGetsTheFirstPoint) {
    MovementManagement& points = Points(false);
    // Four requests for three seats: with reservations in force the fourth would get null and the
    // second another seat.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(points.GetFirstPoint("Seats", true), points.movementPoints[0].points[0]);
}

}  // namespace
