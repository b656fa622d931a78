#pragma once
#include "client/living/IEntityLifeState.h"
#include "engine/display/groupstate/CombineEffectGroupCallback.h"

#include <cstdint>
#include <string>

class EntityLifeState;
class IGlobalProvider;

// The dead state: plays the dead action and lays a player created dead down.
class EntityDeadState : public IEntityLifeState, public Ogre::CombineEffectGroupCallback
{
public:
    explicit EntityDeadState(IGlobalProvider& provider);
    ~EntityDeadState() override;
    EntityDeadState(const EntityDeadState&) = delete;
    EntityDeadState& operator=(const EntityDeadState&) = delete;

    void init(std::int32_t handle, bool startDead);
    void setLifeState(EntityLifeState* life) { m_life = life; }
    bool isDeadState() override { return true; }
    void enter() override {}
    // False while a dead action plays; true otherwise, also when the action is skipped.
    bool playDeadAction();
    void stopCurrentAction();
    void onGroupPlayEnd();
    void onCombineEffectGroupWillDestroy(Ogre::ICombineEffectGroupStateWrapper*) override { onGroupPlayEnd(); }
    bool isPlaying() const { return m_playing; }
    const std::string& getEffectName() const { return m_effectName; }

private:
    IGlobalProvider& m_provider;
    std::int32_t m_handle = 0;
    bool m_playing = false;
    std::string m_effectName;
    EntityLifeState* m_life = nullptr;
};
