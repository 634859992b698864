/*
 * Checks that a default rectangle leaves out even its own origin.
 */
#include "engine/core/Geometry.h"

#include <gtest/gtest.h>

TEST(Rect, AnEmptyOneContainsNothing) { EXPECT_FALSE(engine::Rect{}.contains({0, 0})); }
