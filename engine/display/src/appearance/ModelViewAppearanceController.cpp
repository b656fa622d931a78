#include "engine/display/appearance/ModelViewAppearanceController.h"

#include "engine/animation/helper/EntityHelper.h"
#include "engine/collision/ICollisionSystem.h"
#include "engine/core/log/EngineLog.h"
#include "engine/display/settings/DisplaySetting.h"

#include <OgreEntity.h>
#include <OgreSceneNode.h>
#include <OgreSkeletonInstance.h>
#include <OgreTagPoint.h>

#include <cmath>

namespace Ogre
{
namespace
{
const float kEpsilon = 1.1920929e-7f;
const char* const kShadowMaterial = "Shade_one";
const char* const kShadowBone = "bottom";
const float kDecalDepth = 2.0f;
const float kDecalSize = 1.5f;
const float kDecalParameter = 0.001f;

IDecalSystem* decalSystem()
{
    ICollisionSystem* collision = ICollisionSystem::getSingletonPtr();
    return collision ? collision->getDecalSystem() : nullptr;
}
} // namespace

ModelViewAppearanceController::ModelViewAppearanceController(IModelView* modelView) : mModelView(modelView) {}

ModelViewAppearanceController::~ModelViewAppearanceController()
{
    if (mInstanceController)
        mInstanceController->removeListener(this);
}

TOgreName ModelViewAppearanceController::getTypeName() const
{
    static const TOgreName name("ModelViewAppearanceController");
    return name;
}

bool ModelViewAppearanceController::activate()
{
    if (mActive)
        return true;
    mModelView->addListener(this, "ModelViewAppearanceController::activate");
    mActive = true;
    if (IModelViewController* instance = mModelView->getController(MVC_INSTANCE))
        onRegisterController(instance);
    return true;
}

bool ModelViewAppearanceController::deactivate()
{
    if (!mActive)
        return true;
    destroyDecal();
    mModelView->removeListener(this);
    if (mInstanceController)
        mInstanceController->removeListener(this);
    mInstanceController = nullptr;
    mActive = false;
    return true;
}

Entity* ModelViewAppearanceController::loadedEntity() const
{
    return mInstanceController && mInstanceController->isLoaded() ? mInstanceController->getEntity() : nullptr;
}

void ModelViewAppearanceController::update(float seconds)
{
    updateDecal();
    if (!mFading)
        return;
    float& factor = mAlphaFactors[ALPHA_FADE];
    factor += seconds * mFadeSpeed;
    const bool ended = (mFadeSpeed > 0.0f && factor >= mFadeTo) || (mFadeSpeed < 0.0f && factor <= mFadeTo);
    if (ended)
    {
        mFading = false;
        factor = mFadeTo;
        mFadeSpeed = 0.0f;
    }
    applyAlpha();
    if (ended)
        mModelView->forEachListener([](IModelView::Listener* l) { l->onFadeFinished(); });
}

void ModelViewAppearanceController::endFade()
{
    mFading = false;
    mAlphaFactors[ALPHA_FADE] = mFadeTo;
    mFadeSpeed = 0.0f;
    applyAlpha();
    mModelView->forEachListener([](IModelView::Listener* l) { l->onFadeFinished(); });
}

void ModelViewAppearanceController::setVisible(bool visible)
{
    if (mFading && !visible)
        endFade();
    if (mShadowDecal && (!visible || mShadowVisible))
        mShadowDecal->setVisible(visible);
}

void ModelViewAppearanceController::applyAlpha()
{
    Entity* entity = loadedEntity();
    if (!entity)
        return;
    float alpha = 1.0f;
    for (float factor : mAlphaFactors)
        alpha *= factor;
    entity->setVisible((alpha > 0.0f || mVisibilityHolder) && mModelView->isVisible());
    EntityHelper::getEntityHelper(entity)->setTransparency(alpha);
}

void ModelViewAppearanceController::setAlphaFactor(int index, float value)
{
    if (index < 0 || index >= ALPHA_FACTOR_COUNT)
        return;
    mAlphaFactors[index] = value;
    applyAlpha();
}

float ModelViewAppearanceController::getAlphaFactor(int index) const
{
    return index >= 0 && index < ALPHA_FACTOR_COUNT ? mAlphaFactors[index] : 0.0f;
}

void ModelViewAppearanceController::fade(float from, float to, float speed)
{
    mFadeFrom = from;
    mFadeTo = to;
    mFadeSpeed = speed;
    mAlphaFactors[ALPHA_FADE] = from;
    mFading = loadedEntity() && std::fabs(speed) > kEpsilon;
    if (!mModelView->isVisible() && speed < 0.0f)
        endFade();
}

void ModelViewAppearanceController::fadeByTime(float from, float to, float seconds)
{
    fade(from, to, (to - from) / seconds);
}

void ModelViewAppearanceController::setHighlighted(bool highlighted)
{
    mHighlighted = highlighted;
    Entity* entity = loadedEntity();
    if (!entity)
        return;
    EntityHelper* helper = EntityHelper::getEntityHelper(entity);
    if (highlighted)
        helper->setColorBlending(ColourValue(0.2f, 0.2f, 0.2f, 0.0f), EntityHelper::EMISSIVE, ColorBlending::BT_Add,
                                 HIGHLIGHT_KEY);
    else
        helper->removeColorBlending(HIGHLIGHT_KEY, EntityHelper::EMISSIVE);
}

void ModelViewAppearanceController::noVisualYet(const char* operation) const
{
    // Once per controller and operation: the client may set its head-up text every frame.
    if (!mToldNoVisual.insert(operation).second)
        return;
    engineLog(ENGINE_LOG_NORMAL, std::string("[3D] ModelViewAppearanceController::") + operation + "(" +
                                     mModelView->getName().toString() +
                                     "): kept; shown once the effects and the 3D text are in");
}

void ModelViewAppearanceController::setSelected(bool selected)
{
    mSelected = selected;
    if (selected)
        noVisualYet("setSelected");
}

void ModelViewAppearanceController::setSelectionStyle(int style)
{
    if (style == mSelectionStyle)
        return;
    mSelectionStyle = style;
    if (mSelected)
        noVisualYet("setSelectionStyle");
}

void ModelViewAppearanceController::setHeadUpTextVisible(bool visible)
{
    mHeadUpTextVisible = visible;
    if (visible && mModelView->isVisible())
        noVisualYet("setHeadUpTextVisible");
}

void ModelViewAppearanceController::setHeadUpText(const Tessel::WString& text, const TOgreName& boneName)
{
    if (mHeadUpTextVisible && mModelView->isVisible())
        noVisualYet("setHeadUpText");
    mTextBone = boneName;
    mHeadUpText = text;
}

void ModelViewAppearanceController::setHeadUpEffectVisible(bool visible)
{
    mHeadUpEffectVisible = visible;
    if (visible)
        noVisualYet("setHeadUpEffectVisible");
}

void ModelViewAppearanceController::setHeadUpEffect(const TOgreName& effectName)
{
    mHeadUpEffectName = effectName;
    if (mHeadUpEffectVisible)
        noVisualYet("setHeadUpEffect");
}

void ModelViewAppearanceController::setTint(const ColourValue& colour)
{
    mColour = colour;
    applyTint();
}

void ModelViewAppearanceController::applyTint()
{
    Entity* entity = loadedEntity();
    if (!entity)
        return;
    EntityHelper* helper = EntityHelper::getEntityHelper(entity);
    if (mColour != ColourValue(0, 0, 0, 0))
        helper->setColorBlending(mColour, EntityHelper::EMISSIVE, ColorBlending::BT_Replace, TINT_KEY);
    else
        helper->removeColorBlending(TINT_KEY, EntityHelper::EMISSIVE);
}

void ModelViewAppearanceController::setSilhouette(bool on)
{
    mSilhouette = on;
    Entity* entity = loadedEntity();
    if (!entity)
        return;
    if (on)
    {
        EntityHelper::getEntityHelper(entity)->buildSilhouetteTechniques();
        mSilhouetteApplied = true;
    }
    else if (mSilhouetteApplied)
    {
        EntityHelper::getEntityHelper(entity)->removeSilhouette();
        mSilhouetteApplied = false;
    }
}

void ModelViewAppearanceController::setShadow(bool visible, bool decal, bool realtime)
{
    if (visible == mShadowVisible && decal == mDecalShadow && realtime == mRealtimeShadow)
        return;
    mShadowVisible = visible;
    mDecalShadow = decal;
    mRealtimeShadow = realtime;
    Entity* entity = loadedEntity();
    if (realtime)
    {
        if (entity)
            entity->setCastShadows(visible);
        else
            mRealtimeShadow = false;
    }
    else if (entity)
        entity->setCastShadows(false);
    if (!decal)
    {
        destroyDecal();
        return;
    }
    if (visible && !mShadowDecal)
        createDecal();
    if (!mShadowDecal)
        mDecalShadow = false;
    else
        mShadowDecal->setVisible(visible && mModelView->isVisible());
}

void ModelViewAppearanceController::setDecalShadow(bool decal)
{
    setShadow(mShadowVisible, decal, mRealtimeShadow);
}

void ModelViewAppearanceController::applyShadowSettings(bool visible)
{
    // Real shadows come with the "ShadowLight" light; runtime shadow off means no shadow.
    DisplaySetting* settings = DisplaySetting::getSingletonPtr();
    const bool realtime = settings && settings->getEnabledRealShadow();
    const bool noShadow = settings && settings->getEnabledRuntimeShadow();
    setShadow(visible, !(realtime || noShadow), realtime);
}

void ModelViewAppearanceController::createDecal()
{
    IDecalSystem* decals = decalSystem();
    SceneNode* node = mModelView->getDisplayNode();
    if (mShadowDecal || !mShadowVisible || !mDecalShadow || !decals || !node)
        return;
    mShadowDecal = decals->createDecal(0, mModelView->getSceneName() + "_Shadow");
    if (!mShadowDecal)
        return;
    mShadowDecal->setMaterialName(kShadowMaterial);
    mShadowDecal->setProjectionHeight(mHeightOffset + kDecalDepth);
    mShadowDecal->setVisible(mShadowVisible && mModelView->isVisible());
    mShadowDecal->setParameter(kDecalParameter);
    mShadowDecal->setTarget(mShadowTarget);
    if (MovableObject* movable = mShadowDecal->getMovableObject())
        node->attachObject(movable);
    mDecalOnBone = false;
}

void ModelViewAppearanceController::destroyDecal()
{
    if (!mShadowDecal)
        return;
    if (MovableObject* movable = mShadowDecal->getMovableObject())
        if (movable->isAttached())
        {
            if (movable->isParentTagPoint())
            {
                if (Entity* entity = loadedEntity())
                    entity->detachObjectFromBone(movable);
            }
            else
                movable->detachFromParent();
        }
    if (IDecalSystem* decals = decalSystem())
        decals->destroyDecal(mShadowDecal);
    mShadowDecal = nullptr;
    mDecalOnBone = false;
}

void ModelViewAppearanceController::updateDecal()
{
    if (!mShadowVisible || !mShadowDecal)
        return;
    MovableObject* movable = mShadowDecal->getMovableObject();
    Entity* entity = loadedEntity();
    if (movable && !mDecalOnBone && movable->getParentNode() == mModelView->getDisplayNode() && entity &&
        entity->hasSkeleton() && entity->getSkeleton()->hasBone(kShadowBone))
    {
        movable->detachFromParent();
        EntityHelper::attachObjectToBone(movable, entity, kShadowBone);
        mDecalOnBone = true;
    }
    mShadowDecal->setSize(kDecalSize, kDecalSize);
    mShadowDecal->setProjectionHeight(kDecalDepth);
}

void ModelViewAppearanceController::setHeightOffset(float height)
{
    mHeightOffset = height;
    if (mShadowDecal)
        mShadowDecal->setProjectionHeight(height + kDecalDepth);
    SceneNode* node = mModelView->getDisplayNode();
    if (!node)
        return;
    const float scaleY = node->_getDerivedScale().y;
    const float y = height == 0.0f || scaleY == 0.0f ? 0.0f : height / scaleY;
    Vector3 position = node->getPosition();
    if (position.y != y)
    {
        position.y = y;
        node->setPosition(position);
    }
}

void ModelViewAppearanceController::setShadowTarget(std::uint32_t target)
{
    mShadowTarget = target;
    if (mShadowDecal)
        mShadowDecal->setTarget(target);
}

bool ModelViewAppearanceController::onRegisterController(IModelViewController* controller)
{
    if (!controller || controller->getType() != MVC_INSTANCE)
        return false;
    mInstanceController = dynamic_cast<IModelViewInstanceController*>(controller);
    if (!mInstanceController)
        return false;
    mInstanceController->addListener(this, "ModelViewAppearanceController::onRegisterController");
    if (mInstanceController->getInstance() && mInstanceController->isLoaded())
        onLoaded(mInstanceController);
    return true;
}

void ModelViewAppearanceController::onUnregisterController(IModelViewController* controller)
{
    if (!controller || controller->getType() != MVC_INSTANCE || !mInstanceController)
        return;
    onInstanceReleased(mInstanceController);
    mInstanceController->removeListener(this);
    mInstanceController = nullptr;
}

void ModelViewAppearanceController::onSceneNodeChanged(SceneNode* node, bool onBone)
{
    if (!node || !mShadowDecal || mDecalOnBone)
        return;
    MovableObject* movable = mShadowDecal->getMovableObject();
    if (!movable)
        return;
    if (movable->isAttached())
        movable->detachFromParent();
    TagPoint* tag = onBone ? dynamic_cast<TagPoint*>(static_cast<Node*>(node)) : nullptr;
    if (tag && tag->getParentEntity())
        EntityHelper::attachObjectToBone(movable, tag->getParentEntity(), tag->getParent()->getName());
    else
        node->attachObject(movable);
}

bool ModelViewAppearanceController::onLoaded(IModelViewInstanceController*)
{
    mFading = std::fabs(mFadeSpeed) > kEpsilon;
    applyAlpha();
    setSelected(mSelected);
    setHighlighted(mHighlighted);
    applyTint();
    setHeadUpTextVisible(mHeadUpTextVisible);
    setHeadUpText(mHeadUpText, mTextBone);
    setHeadUpEffectVisible(mHeadUpEffectVisible);
    applyShadowSettings(mShadowVisible);
    setSilhouette(mSilhouette);
    // The decal goes back under the display node until the bone "bottom" is found again.
    if (mShadowDecal)
        if (MovableObject* movable = mShadowDecal->getMovableObject())
            if (SceneNode* node = mModelView->getDisplayNode())
            {
                if (movable->isAttached())
                    movable->detachFromParent();
                node->attachObject(movable);
                mDecalOnBone = false;
            }
    return true;
}

void ModelViewAppearanceController::onReloaded(IModelViewInstanceController*)
{
    if (Entity* entity = loadedEntity())
        EntityHelper::getEntityHelper(entity)->setTransparency(1.0f);
    applyAlpha();
    setSilhouette(mSilhouette);
}

void ModelViewAppearanceController::onInstanceReleased(IModelViewInstanceController*)
{
    mVisibilityHolder.reset();
}
} // namespace Ogre
