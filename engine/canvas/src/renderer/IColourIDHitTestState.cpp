#include "engine/canvas/renderer/IColourIDHitTestState.h"

#include "engine/render/hittest/ColourIDHitTest.h"

namespace Ogre
{
namespace
{
// The render core's hit test as the canvas renderers see it; canvas pick ids index its
// object list.
class RenderCoreHitTestState : public IColourIDHitTestState
{
public:
    bool isRendering() const override { return hitTest() && hitTest()->isRendering(); }
    const Matrix4& getCropMatrix() const override
    {
        return hitTest() ? hitTest()->getCropMatrix() : Matrix4::IDENTITY;
    }
    std::uint32_t getHitTestColourID(std::int32_t pickId) override
    {
        return hitTest() ? hitTest()->getHitTestColourIDForPick(pickId) : 0xFFFFFFFFu;
    }

private:
    static ColourIDHitTest* hitTest() { return ColourIDHitTest::getSingletonPtr(); }
};
} // namespace

IColourIDHitTestState* IColourIDHitTestState::getSingletonPtr()
{
    static RenderCoreHitTestState renderCore;
    if (msInstance)
        return msInstance;
    return ColourIDHitTest::getSingletonPtr() ? &renderCore : nullptr;
}
} // namespace Ogre
