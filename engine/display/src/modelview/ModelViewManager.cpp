#include "engine/display/modelview/ModelViewManager.h"

#include "engine/core/exception/EngineException.h"
#include "engine/display/modelview/ModelView.h"
#include "engine/display/modelview/ModelViewDistanceOrder.h"

#include <OgreCamera.h>
#include <OgreSceneNode.h>

#include <algorithm>
#include <vector>

namespace Ogre
{
namespace
{
std::string missingText(const TOgreName& name)
{
    return "不已经存在名称为 '" + name.toString() + "' 的模型实例";
}
} // namespace

ModelViewManager::~ModelViewManager()
{
    // The owner shuts down first; views still here are freed all the same.
    destroyAllModelViews();
}

bool ModelViewManager::initialise()
{
    mInitialised = true;
    return true;
}

void ModelViewManager::shutdown()
{
    if (!mInitialised)
        return;
    destroyAllModelViews();
    mInitialised = false;
}

ModelView* ModelViewManager::createModelView(const TOgreName& name)
{
    if (hasModelView(name))
        ENGINE_EXCEPT(ItemIdentityException, ENGINE_ERR_DUPLICATE_ITEM,
                      "已经存在名称为 '" + name.toString() + "' 的模型实例", "ModelViewManager::createModelView");
    ModelView* view = new ModelView(name);
    view->initialise(this);
    mModelViews[name] = view;
    return view;
}

void ModelViewManager::destroyModelView(ModelView* view)
{
    destroyModelView(view->getName());
}

void ModelViewManager::destroyModelView(const TOgreName& name)
{
    auto it = mModelViews.find(name);
    if (it == mModelViews.end())
        ENGINE_EXCEPT(ItemIdentityException, ENGINE_ERR_ITEM_NOT_FOUND, missingText(name),
                      "ModelViewManager::destroyModelView");
    ModelView* view = it->second;
    mModelViews.erase(it);
    if (view == mMainRole)
        mMainRole = nullptr;
    view->shutdown();
    delete view;
}

void ModelViewManager::destroyAllModelViews()
{
    ModelViewMap views;
    views.swap(mModelViews);
    mMainRole = nullptr;
    for (auto& entry : views)
        entry.second->shutdown();
    for (auto& entry : views)
        delete entry.second;
}

ModelView* ModelViewManager::getModelView(const TOgreName& name) const
{
    auto it = mModelViews.find(name);
    if (it == mModelViews.end())
        ENGINE_EXCEPT(ItemIdentityException, ENGINE_ERR_ITEM_NOT_FOUND, missingText(name),
                      "ModelViewManager::getModelView");
    return it->second;
}

bool ModelViewManager::isModelViewDisplayed(ModelView* view, int) const
{
    return view && view->isDisplayAllowed();
}

void ModelViewManager::update(float)
{
    if (!mEnabled)
        return;
    mShownCount = 0;
    if (!mCamera || mHideAll || !mMainManager)
    {
        for (auto& entry : mModelViews)
        {
            entry.second->setDisplayAllowed(!mHideAll);
            ++mShownCount;
        }
        return;
    }
    std::vector<ModelView*> candidates;
    candidates.reserve(mModelViews.size());
    for (auto& entry : mModelViews)
    {
        ModelView* view = entry.second;
        SceneNode* display = view->getDisplayNode();
        if (!view->isVisible() || !display)
            continue;
        const AxisAlignedBox& box = display->_getWorldAABB();
        if (box.isNull() || !mCamera->isVisible(box))
            continue;
        view->setDisplayAllowed(false);
        candidates.push_back(view);
    }
    const ModelView* mainRole = std::find(candidates.begin(), candidates.end(), mMainRole) != candidates.end()
                                    ? mMainRole
                                    : nullptr;
    ModelViewDistanceOrder<ModelView> order(mainRole, mCamera->getDerivedPosition(), [](const ModelView* view) {
        return view->getDisplayNode()->_getDerivedPosition();
    });
    std::stable_sort(candidates.begin(), candidates.end(), order);
    std::uint32_t counter = 0;
    for (ModelView* view : candidates)
    {
        ++counter;
        // The budget never hides the player's own character.
        if (counter < mMaxShown || view == mainRole)
        {
            view->setDisplayAllowed(true);
            ++mShownCount;
        }
    }
}

void ModelViewManager::updateModelViews(float timeSinceLastFrame)
{
    if (mHideAll)
        return;
    for (auto& entry : mModelViews)
        entry.second->update(timeSinceLastFrame);
}
} // namespace Ogre
