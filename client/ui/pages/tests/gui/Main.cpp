#include "../../../../../gui/bridge/tests/bridge/GuiFixture.h"

// Registered before gtest_main's RUN_ALL_TESTS runs.
static ::testing::Environment* const g_gui = ::testing::AddGlobalTestEnvironment(new GuiEnvironment);
