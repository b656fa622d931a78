#pragma once
#include "engine/sceneobjects/ITransportObject.h"
#include "engine/sceneobjects/Transportor.h"

#include <memory>

namespace Ogre
{
// One transport: its description and the player that builds and plays its animation.
class TransportObject : public ITransportObject
{
public:
    explicit TransportObject(Transportor::Clock clock = Transportor::Clock()) : mClock(std::move(clock)) {}
    ~TransportObject() override = default;

    void create() override;
    void setId(std::int32_t id) override { mInfo.id = id; }
    void setInfo(const TransportInfo& info) override;
    void getInfo(TransportInfo& info) const override { info = mInfo; }
    bool build() override;
    bool destroyAnimation() override;
    bool start() override;
    void stop() override;
    void update(float seconds) override;
    Placement getPlacement() const override;

    Transportor* getTransportor() const { return mTransportor.get(); }

private:
    TransportInfo mInfo;
    std::unique_ptr<Transportor> mTransportor;
    Transportor::Clock mClock;
};
} // namespace Ogre
