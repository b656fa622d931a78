#pragma once
#include "client/living/IEntityLifeState.h"
#include "engine/display/groupstate/CombineEffectGroupCallback.h"

#include <cstdint>
#include <string>

class EntityDeadState;
class IGlobalProvider;

// The alive state: entering it plays the relive action.
class EntityLifeState : public IEntityLifeState, public Ogre::CombineEffectGroupCallback
{
public:
    explicit EntityLifeState(IGlobalProvider& provider);
    ~EntityLifeState() override;
    EntityLifeState(const EntityLifeState&) = delete;
    EntityLifeState& operator=(const EntityLifeState&) = delete;

    void setEntityHandle(std::int32_t handle) { m_handle = handle; }
    void setDeadState(EntityDeadState* dead) { m_dead = dead; }
    bool isDeadState() override { return false; }
    // The relive action.
    void enter() override;
    void stopCurrentAction();
    // The relive action has played to its end.
    void onGroupPlayEnd();
    void onCombineEffectGroupWillDestroy(Ogre::ICombineEffectGroupStateWrapper*) override { onGroupPlayEnd(); }
    bool isPlaying() const { return m_playing; }
    const std::string& getEffectName() const { return m_effectName; }

private:
    IGlobalProvider& m_provider;
    std::int32_t m_handle = 0;
    bool m_playing = false;
    std::string m_effectName;
    EntityDeadState* m_dead = nullptr;
};
