#include "analysis/word_cloud_layout.h"

#include <gtest/gtest.h>

TEST(WordCloudLayout, Builds)
{
    EXPECT_EQ(HalfOf(7), 4);
}
