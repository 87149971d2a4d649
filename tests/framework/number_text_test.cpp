#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "framework/utils/number_text.h"

using namespace Zelmora::Utils;

// The writer's text has no exponent and reads back as the same float, the smallest and largest too (a fixed
// count of places once wrote 1e-20 as 0).
TEST(NumberText, AWrittenFloatReadsBackTheSame) {
    for (const float value : {0.f, -0.f, 1.5f, -2.f, 1e-20f, 1.2345678e-7f, -2.5e-9f, 1e-45f, 3.4e38f,
                              16777216.f, 0.1f, 123456.79f}) {
        const std::string text = WriteFloat(value);
        SCOPED_TRACE(text);
        EXPECT_EQ(text.find_first_of("eE"), std::string::npos);
        const std::optional<float> back = TryReadFloat(text);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(std::bit_cast<uint32_t>(*back), std::bit_cast<uint32_t>(value));
    }
    EXPECT_EQ(WriteFloat(1e-5f), "0.00001");
    EXPECT_EQ(WriteFloat(-1.25e20f), "-125000000000000000000");
}
