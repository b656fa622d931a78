#pragma once
#include "engine/display/wrapper/ModelViewWrapper.h"

namespace Ogre
{
// The character wrapper the client receives: makes its model view with the controllers
// and loads the model.
class NormalModelViewWrapper : public ModelViewWrapper
{
public:
    NormalModelViewWrapper(IModelViewManagerWrapper* owner, const TOgreName& name);
    ~NormalModelViewWrapper() override;

    const TOgreName& getTypeName() const override;
    void destroyModelView() override;
    void applyMoveMode() override;
    // True, or InvalidParametersException when the model cannot be loaded; what was made
    // stays with the view until destroyModelView.
    virtual bool create(const TOgreName& resourceName, int loadFlags);

    IModelViewController* getUIAnimationController() const { return mUIAnimationController; }
    // Wrappers alive in the process.
    static int getLiveCount();

private:
    bool addController(IModelViewController* controller);

    IModelViewController* mUIAnimationController = nullptr;
};
} // namespace Ogre
