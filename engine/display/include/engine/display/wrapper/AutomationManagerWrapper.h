#pragma once
#include "engine/display/wrapper/IAutomationManagerWrapper.h"
#include "engine/sceneobjects/Transportor.h"

#include <map>
#include <memory>

namespace Ogre
{
class IModelViewController;
class ModelViewTransportorMovementController;

class AutomationManagerWrapper : public IAutomationManagerWrapper
{
public:
    struct AMContext
    {
        IModelViewWrapper* wrapper = nullptr;
        // The character's own movement (kind 1) as it was when the transport started.
        IModelViewController* movement = nullptr;
        // Registered with the view while the transport drives the character.
        std::unique_ptr<ModelViewTransportorMovementController> driving;
    };

    // The clock the transports play by (the root timer's when none is given).
    explicit AutomationManagerWrapper(Transportor::Clock clock = Transportor::Clock());
    ~AutomationManagerWrapper() override;

    bool startTransport(int* outId, const TransportStartInfo& info) override;
    bool stopTransport(int id) override;
    bool resumeTransport(int id) override;
    bool pauseTransport(int id) override;

private:
    // Gives the character its own movement back when the transport drives it.
    void handBack(AMContext& context);

    std::unique_ptr<ITransportController> mController;
    std::map<ITransportObject*, AMContext> mContexts;
    Transportor::Clock mClock;
};
} // namespace Ogre
