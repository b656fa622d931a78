#pragma once
#include "client/entity/IMountObject.h"

#include <cstdint>
#include <string>

class CGameLiving;
class IGameLiving;
class IGlobalProvider;

// The mount a player rides: a second view for the mount model under the rider, the
// rider's ride pose and the ride group that ties the two models.
class MountObject : public IMountObject
{
public:
    explicit MountObject(IGlobalProvider& provider);
    ~MountObject() override;
    MountObject(const MountObject&) = delete;
    MountObject& operator=(const MountObject&) = delete;

    bool create(std::int32_t riderHandle, std::int32_t mountId, std::int32_t mountParam);
    bool bindWithActorModel();
    bool separateWithActorModel();
    void reBind();
    IGameLiving* getActorView();
    std::int32_t getMountId() override { return m_mountId; }
    std::int32_t getMountParam() override { return m_mountParam; }
    bool isBound() const { return m_bound; }

private:
    void playRideGroup(IGameLiving& riderView);

    IGlobalProvider& m_provider;
    std::int32_t m_riderHandle = 0;
    CGameLiving* m_view = nullptr;
    std::int32_t m_mountId = -1;
    std::int32_t m_mountParam = 0;
    std::string m_effectName;
    bool m_bound = false;
};
