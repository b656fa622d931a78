#include "engine/display/groupstate/CombineEffectGroupStateKeyWrapper.h"

#include <gtest/gtest.h>

#include <map>

using Ogre::CombineEffectGroupStateKeyWrapper;
using Ogre::ICombineEffectGroupStateWrapper;
using Ogre::TOgreName;

// A state waits once, for the stage of its first request; a later request with another
// stage only replaces what the key maps to.
TEST(CombineEffectGroupStateKey, KeysOfOneStateAreOneKeyWhateverTheirStage)
{
    auto* first = reinterpret_cast<ICombineEffectGroupStateWrapper*>(0x1000);
    auto* second = reinterpret_cast<ICombineEffectGroupStateWrapper*>(0x2000);
    std::map<CombineEffectGroupStateKeyWrapper, int> waiting;

    EXPECT_TRUE(waiting.emplace(CombineEffectGroupStateKeyWrapper{first, TOgreName("hit")}, 1).second);
    auto again = waiting.emplace(CombineEffectGroupStateKeyWrapper{first, TOgreName("fly")}, 2);
    EXPECT_FALSE(again.second);
    EXPECT_EQ(again.first->first.stageName, TOgreName("hit"));
    EXPECT_EQ(again.first->second, 1);
    waiting[CombineEffectGroupStateKeyWrapper{first, TOgreName("fly")}] = 3;
    EXPECT_EQ(waiting.size(), 1u);
    EXPECT_EQ(waiting.begin()->first.stageName, TOgreName("hit"));
    EXPECT_EQ(waiting.begin()->second, 3);

    EXPECT_TRUE(waiting.emplace(CombineEffectGroupStateKeyWrapper{second, TOgreName("hit")}, 4).second);
    EXPECT_EQ(waiting.size(), 2u);
}
