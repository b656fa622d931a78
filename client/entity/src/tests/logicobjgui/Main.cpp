#include "../../../../../gui/bridge/tests/bridge/GuiFixture.h"

// One GUI system on the NullRenderer for the whole program.
static ::testing::Environment* const g_gui = ::testing::AddGlobalTestEnvironment(new GuiEnvironment);
