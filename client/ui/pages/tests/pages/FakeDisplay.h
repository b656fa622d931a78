#pragma once
// A display layer whose model-view manager makes models that write down what is done to them.
#include "../../../../../engine/display/tests/DisplayLayerDouble.h"
#include "engine/display/wrapper/IModelViewManagerWrapper.h"
#include "engine/display/wrapper/IModelViewWrapper.h"
#include "engine/display/wrapper/ModelViewWrapper.h"
#include "engine/display/modelview/ModelViewRecords.h"

#include <OgreVector.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

// Without a model view the wrapper's other operations give their neutral answers.
class FakeModel : public Ogre::ModelViewWrapper
{
public:
    FakeModel(std::string name, std::string model)
        : Ogre::ModelViewWrapper(nullptr, Ogre::TOgreName(name)), name(std::move(name)), model(std::move(model))
    {
    }

    void applyMoveMode() override {}
    const Ogre::TOgreName& getTypeName() const override
    {
        static const Ogre::TOgreName type("FakeModel");
        return type;
    }
    bool loadEquip(const Ogre::EquipInfo& equip) override
    {
        calls.push_back("equip " + equip.name + " " + equip.resourceName);
        return true;
    }
    void setMoveMode(int mode, float value) override
    {
        calls.push_back("mode " + std::to_string(mode) + " " + std::to_string(value));
    }
    void setPosition(const Ogre::Vector3& p) override { position = p; }
    void setWorldYawPitch(const Ogre::Vector2& yp) override { yawPitch = yp; }
    void setScale(const Ogre::Vector3& s) override { scale = s; }
    Ogre::ICombineEffectGroupStateWrapper* play(const Ogre::TOgreName& group) override
    {
        calls.push_back("play " + group.toString());
        playing[group.toString()] = true;
        return nullptr;
    }
    void stop(const Ogre::TOgreName& group) override
    {
        calls.push_back("stop " + group.toString());
        playing[group.toString()] = false;
    }
    void setShadowVisible(bool visible) override { calls.push_back(visible ? "shadow on" : "shadow off"); }
    void fadeByTime(float from, float to, float seconds) override
    {
        calls.push_back("fade " + std::to_string(from) + " " + std::to_string(to) + " " + std::to_string(seconds));
    }
    bool highlighted() const
    {
        auto it = playing.find("Sky_shami_miaofalianhua_buff");
        return it != playing.end() && it->second;
    }
    bool did(const std::string& call) const
    {
        for (const std::string& c : calls)
            if (c == call)
                return true;
        return false;
    }

    std::string name, model;
    Ogre::Vector3 position = Ogre::Vector3::ZERO;
    Ogre::Vector3 scale = Ogre::Vector3::UNIT_SCALE;
    Ogre::Vector2 yawPitch = Ogre::Vector2::ZERO;
    std::vector<std::string> calls;
    std::map<std::string, bool> playing;
};

class FakeModelManager : public Ogre::IModelViewManagerWrapper
{
public:
    Ogre::IModelViewWrapper* createCharacter(const Ogre::TOgreName& name, const Ogre::TOgreName& resource,
                                             int) override
    {
        if (resource.toString() == failingModel)
            throw std::runtime_error("资源[" + failingModel + "]载入失败");
        made.push_back(std::make_unique<FakeModel>(name.toString(), resource.toString()));
        live.push_back(made.back().get());
        return made.back().get();
    }
    void destroyModelView(Ogre::IModelViewWrapper* wrapper) override
    {
        for (auto it = live.begin(); it != live.end(); ++it)
            if (*it == wrapper)
            {
                destroyed.push_back((*it)->name);
                live.erase(it);
                return;
            }
    }
    void destroyModelView(const Ogre::TOgreName& name) override { destroyModelView(getByName(name)); }
    Ogre::IModelViewWrapper* getByName(const Ogre::TOgreName& name) const override
    {
        for (FakeModel* m : live)
            if (m->name == name.toString())
                return m;
        return nullptr;
    }
    bool hasModelView(const Ogre::TOgreName& name) const override { return getByName(name) != nullptr; }
    int getModelViewCount() const override { return static_cast<int>(live.size()); }
    void setMaxShownModelViews(int count) override { maxShown = count; }
    int getMaxShownModelViews() const override { return maxShown; }
    Ogre::SceneManager* getSceneManager() const override { return nullptr; }
    FakeModel* liveModel(std::size_t i) { return i < live.size() ? live[i] : nullptr; }

    std::string failingModel;
    int maxShown = 0;
    std::vector<std::unique_ptr<FakeModel>> made;
    std::vector<FakeModel*> live;
    std::vector<std::string> destroyed;
};

class FakeDisplayLayer : public DisplayLayerDouble
{
public:
    FakeDisplayLayer() { modelViews = &models; }

    FakeModelManager models;
};
