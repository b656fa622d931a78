#pragma once
#include "engine/display/mainrole/IMainRoleWrapper.h"

#include <map>
#include <memory>

namespace Ogre
{
class ModelViewMainRoleController;

// The client's handle on the main role; the display layer makes and owns the one there is.
class MainRoleWrapper : public IMainRoleWrapper
{
public:
    MainRoleWrapper();
    ~MainRoleWrapper() override;
    static MainRoleWrapper* getSingletonPtr();

    void addListener(Listener* listener) override;
    void removeListener(Listener* listener) override;
    void removeAllListeners() override;
    // False with a line for a null wrapper.
    bool setMainRole(IModelViewWrapper* wrapper) override;
    IModelViewWrapper* getMainRole() override;
    bool findModelViewsInBox(float front, float back, float width, float height,
                             std::list<IModelViewWrapper*>& out) override;

    // The same over the given characters instead of the display layer's.
    bool findModelViewsInBox(float front, float back, float width, float height, std::list<IModelViewWrapper*>& out,
                             const std::map<TOgreName, IModelViewWrapper*>& characters);

    ModelViewMainRoleController* getController() const { return mController.get(); }

private:
    std::unique_ptr<ModelViewMainRoleController> mController;
};
} // namespace Ogre
