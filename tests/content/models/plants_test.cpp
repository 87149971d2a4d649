#include <gtest/gtest.h>

#include "content/models/plants.h"

using namespace content::models;

// Pots stand in every room's corners: closed, they are drawn with their back faces culled.
TEST(Plants, APotIsClosedUnderItsSoil) {
    EXPECT_TRUE(PottedPlant().Closed());
}
