#include "../AnimationTestSupport.h"

// Registered before any test of this program runs.
static ::testing::Environment* const s_environment =
    ::testing::AddGlobalTestEnvironment(new AnimTest::AnimationEnvironment);
