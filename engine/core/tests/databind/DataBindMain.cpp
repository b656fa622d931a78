#include "../node/NodeTestSupport.h"

static ::testing::Environment* const s_environment =
    ::testing::AddGlobalTestEnvironment(new NodeTest::NodeEnvironment);
