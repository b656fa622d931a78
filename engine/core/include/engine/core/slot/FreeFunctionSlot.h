#pragma once
#include "engine/core/slot/SlotFunctorBase.h"

namespace Ogre
{
// Calls one plain function.
class FreeFunctionSlot : public SlotFunctorBase
{
public:
    using Handler = bool (*)(DownloadMessage&);

    explicit FreeFunctionSlot(Handler handler) : mHandler(handler) {}

    bool operator()(DownloadMessage& message) override;

private:
    Handler mHandler;
};
} // namespace Ogre
