#pragma once
// A display layer whose models, group states and stages write down what is done to them,
// and a registry of real entity handles around mock entities.
#include "mocks/LineRecorder.h"
#include "mocks/MockedRegistry.h"
#include "client/core/entity/EntityHandleTable.h"
#include "client/entity/IModelCfg.h"
#include "client/living/CGameLiving.h"
#include "../../../engine/display/tests/DisplayLayerDouble.h"
#include "engine/display/groupstate/CombineEffectGroupCallback.h"
#include "engine/display/mainrole/IMainRoleWrapper.h"
#include "engine/display/wrapper/ICombineEffectGroupResourceManagerWrapper.h"
#include "engine/display/wrapper/ICombineEffectGroupStateWrapper.h"
#include "engine/display/wrapper/IModelViewManagerWrapper.h"
#include "engine/display/wrapper/IStageStateWrapper.h"
#include "engine/display/wrapper/ModelViewWrapper.h"

#include <gmock/gmock.h>

#include <algorithm>

#include <list>
#include <map>
#include <set>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

class FakeModel : public Ogre::ModelViewWrapper
{
public:
    explicit FakeModel(std::string name) : Ogre::ModelViewWrapper(nullptr, Ogre::TOgreName(name)), name(std::move(name)) {}

    void applyMoveMode() override {}
    const Ogre::TOgreName& getTypeName() const override
    {
        static const Ogre::TOgreName type("FakeModel");
        return type;
    }
    void setVisible(bool v) override { visible = v; }
    bool isVisible() const override { return visible; }
    void setMoveMode(int mode, float) override { moveMode = mode; }
    void setPosition(const Ogre::Vector3& p) override { position = p; }
    Ogre::Vector3 getPosition() const override { return position; }
    void setWorldYawPitch(const Ogre::Vector2& yp) override { yawPitch = yp; }
    void rotateWorldYawPitch(const Ogre::Vector2& yp) override { yawPitch += yp; }
    Ogre::Vector2 getWorldYawPitch() const override { return yawPitch; }
    void setYawPitch(const Ogre::Vector2& yp) override { tilt = yp; }
    void setScale(const Ogre::Vector3& s) override { scale = s; }
    Ogre::ICombineEffectGroupStateWrapper* play(const Ogre::TOgreName& group) override
    {
        calls.push_back("play " + group.toString());
        return playResult;
    }
    void stop(const Ogre::TOgreName& group) override { calls.push_back("stop " + group.toString()); }
    void fadeByTime(float from, float to, float seconds) override
    {
        fades.push_back({from, to, seconds});
    }
    bool moveAlongCurve(const Curve& curve, float speed, int flags, MoveCallback* callback) override
    {
        path = curve;
        moveSpeed = speed;
        moveFlags = flags;
        moveCallback = callback;
        return true;
    }
    bool moveTo(const Ogre::Vector3& point, float speed, int flags, MoveCallback* callback) override
    {
        path = {point};
        moveSpeed = speed;
        moveFlags = flags;
        moveCallback = callback;
        return true;
    }
    bool stopTrackMove() override
    {
        ++stops;
        return true;
    }
    struct UiAnimation
    {
        std::string name;
        std::string point;
        bool flag = false;
        Ogre::UIAnimationCallback* callback = nullptr;
        std::uint32_t id = 0;
    };
    std::uint32_t playUIAnimation(const Ogre::TOgreName& animation, Ogre::UIAnimationCallback* callback,
                                  const Ogre::TOgreName& bone, bool flag, const Ogre::Vector3&) override
    {
        if (refuseUi)
            return 0;
        uiAnimations.push_back({animation.toString(), bone.toString(), flag, callback, ++lastUi});
        return lastUi;
    }
    void stopUIAnimation(std::uint32_t handle) override { stoppedUi.push_back(handle); }
    // The callbacks of the animations running under a name.
    std::vector<Ogre::UIAnimationCallback*> running(const std::string& name) const
    {
        std::vector<Ogre::UIAnimationCallback*> found;
        for (const UiAnimation& a : uiAnimations)
            if (a.name == name && std::find(stoppedUi.begin(), stoppedUi.end(), a.id) == stoppedUi.end())
                found.push_back(a.callback);
        return found;
    }
    int count(const std::string& call) const
    {
        int n = 0;
        for (const std::string& c : calls)
            n += c == call;
        return n;
    }

    std::string name;
    bool visible = true;
    int moveMode = -1;
    int stops = 0;
    Ogre::Vector3 position = Ogre::Vector3::ZERO;
    Ogre::Vector3 scale = Ogre::Vector3::UNIT_SCALE;
    Ogre::Vector2 yawPitch = Ogre::Vector2::ZERO;
    Ogre::Vector2 tilt = Ogre::Vector2::ZERO;
    std::vector<std::string> calls;
    std::vector<std::vector<float>> fades;
    Curve path;
    float moveSpeed = 0.0f;
    int moveFlags = 0;
    MoveCallback* moveCallback = nullptr;
    Ogre::ICombineEffectGroupStateWrapper* playResult = nullptr;
    bool refuseUi = false;
    std::uint32_t lastUi = 0;
    std::vector<UiAnimation> uiAnimations;
    std::vector<std::uint32_t> stoppedUi;
};

class FakeModelManager : public Ogre::IModelViewManagerWrapper
{
public:
    Ogre::IModelViewWrapper* createCharacter(const Ogre::TOgreName& name, const Ogre::TOgreName& resource,
                                             int) override
    {
        ++attempts;
        if (resource.toString() == failingModel)
            throw std::runtime_error("model cannot be loaded");
        if (getByName(name))
            return nullptr;
        made.push_back(std::make_unique<FakeModel>(name.toString()));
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
    void setMaxShownModelViews(int) override {}
    int getMaxShownModelViews() const override { return 0; }
    Ogre::SceneManager* getSceneManager() const override { return nullptr; }
    FakeModel* named(const std::string& name) { return static_cast<FakeModel*>(getByName(Ogre::TOgreName(name))); }

    std::string failingModel;
    int attempts = 0;
    std::vector<std::unique_ptr<FakeModel>> made;
    std::vector<FakeModel*> live;
    std::vector<std::string> destroyed;
};

class FakeStage : public Ogre::IStageStateWrapper, public Ogre::INecessaryParamterOperator
{
public:
    void start() override { ++starts; }
    Ogre::INecessaryParamterOperator* getParameterOperator() override { return this; }
    void setParameter(const Ogre::NecessaryParameter& p) override { parameters.push_back(p); }
    int starts = 0;
    std::vector<Ogre::NecessaryParameter> parameters;
};

class FakeGroupState : public Ogre::ICombineEffectGroupStateWrapper
{
public:
    FakeGroupState(const std::string& n, std::uint16_t stageCount) : stateName(n), stages(stageCount) {}
    const Ogre::TOgreName& getName() const override { return stateName; }
    void reset() override {}
    std::uint16_t getStageCount() const override { return static_cast<std::uint16_t>(stages.size()); }
    Ogre::IStageStateWrapper* getStage(std::uint16_t i) override { return i < stages.size() ? &stages[i] : nullptr; }
    Ogre::TOgreName stateName;
    std::vector<FakeStage> stages;
};

// Group states by name; a state asked to go at the end of its play ends with finish().
class FakeGroups : public Ogre::ICombineEffectGroupResourceManagerWrapper
{
public:
    Ogre::ICombineEffectGroupStateWrapper* createGroupState(const Ogre::TOgreName& stateName,
                                                            const Ogre::TOgreName& groupName) override
    {
        created.push_back(stateName.toString() + "<-" + groupName.toString());
        if (states.count(stateName.toString()) || missing.count(groupName.toString()))
            return nullptr;
        auto& state = states[stateName.toString()];
        state = std::make_unique<FakeGroupState>(stateName.toString(), stageCount);
        return state.get();
    }
    Ogre::ICombineEffectGroupStateWrapper* getGroupState(const Ogre::TOgreName& stateName) override
    {
        auto it = states.find(stateName.toString());
        return it != states.end() ? it->second.get() : nullptr;
    }
    void destoryGroupState(Ogre::ICombineEffectGroupStateWrapper* state) override
    {
        if (state)
            destoryGroupState(state->getName());
    }
    void destoryGroupState(const Ogre::TOgreName& stateName) override
    {
        const std::string name = stateName.toString(); // the state may own the name
        destroyed.push_back(name);
        callbacks.erase(name);
        states.erase(name);
    }
    void requestDestroyWhenPlayEnd(const Ogre::TOgreName& stateName) override { callbacks[stateName.toString()] = nullptr; }
    void destroyAllGroupState() override { states.clear(); }
    void requestDestroyWhenPlayEnd(Ogre::ICombineEffectGroupStateWrapper* state, Ogre::CombineEffectGroupCallback* callback,
                                   const Ogre::TOgreName&) override
    {
        callbacks[state->getName().toString()] = callback;
    }
    // The state has played to its end.
    void finish(const std::string& stateName)
    {
        auto it = callbacks.find(stateName);
        if (it == callbacks.end())
            return;
        Ogre::CombineEffectGroupCallback* callback = it->second;
        callbacks.erase(it);
        if (callback)
            callback->onCombineEffectGroupWillDestroy(getGroupState(Ogre::TOgreName(stateName)));
        states.erase(stateName);
    }
    FakeGroupState* state(const std::string& name) { return states.count(name) ? states[name].get() : nullptr; }

    std::uint16_t stageCount = 2;
    std::set<std::string> missing;
    std::map<std::string, std::unique_ptr<FakeGroupState>> states;
    std::map<std::string, Ogre::CombineEffectGroupCallback*> callbacks;
    std::vector<std::string> created;
    std::vector<std::string> destroyed;
};

class FakeMainRole : public Ogre::IMainRoleWrapper
{
public:
    void addListener(Listener*) override {}
    void removeListener(Listener*) override {}
    void removeAllListeners() override {}
    bool setMainRole(Ogre::IModelViewWrapper* wrapper) override
    {
        role = wrapper;
        return true;
    }
    Ogre::IModelViewWrapper* getMainRole() override { return role; }
    bool findModelViewsInBox(float, float, float, float, std::list<Ogre::IModelViewWrapper*>&) override { return false; }
    Ogre::IModelViewWrapper* role = nullptr;
};

class FakeDisplayLayer : public DisplayLayerDouble
{
public:
    FakeDisplayLayer()
    {
        modelViews = &models;
        mainRoleWrapper = &mainRole;
    }
    Ogre::ICombineEffectGroupResourceManagerWrapper* getCombineEffectGroupResourceManagerWrapper() override
    {
        return withGroups ? &groups : nullptr;
    }

    FakeModelManager models;
    FakeGroups groups;
    FakeMainRole mainRole;
    bool withGroups = true;
};

class FakeModelCfg : public IModelCfg
{
public:
    ModelCfgRecord query(std::int32_t id) override
    {
        auto it = rows.find(id);
        if (it != rows.end())
            return it->second;
        ModelCfgRecord row;
        row.id = id;
        return row;
    }
    std::map<std::int32_t, ModelCfgRecord> rows;
};

// The registry of the core's mocks with a display layer of fakes, a model table and
// entities made by hand under real handles.
struct LivingWorld
{
    LivingWorld()
    {
        using ::testing::_;
        using ::testing::Return;
        ON_CALL(registry.world, getDisplayLayer()).WillByDefault(Return(&display));
        registry.provider.services().modelCfg = &models;
        ON_CALL(registry.timeAxis, setTimer(_, _, _, _, _)).WillByDefault(Return(true));
        CGameLiving::setSecondsClock([this] { return seconds; });
        CGameLiving::setTickClock([this] { return tick; });
        CGameLiving::setRandom([this] { return nextDraw; });
        ModelCfgRecord player;
        player.id = 1;
        player.texts[0] = "Player.model";
        player.texts[1] = "NPC_Walk";
        player.texts[2] = "PC_Walk";
        player.texts[3] = "PC_Run";
        player.texts[10] = "PC_Idle";
        player.lateTexts[0] = "PC_Death";
        models.rows[1] = player;
    }
    ~LivingWorld()
    {
        // Entity views still registered go with the fakes they use.
        for (std::uint32_t h = 0x00100065; h < nextHandle; ++h)
            if (CGameLiving* view = CGameLiving::findView(static_cast<std::int32_t>(h)))
                view->release();
        registry.provider.setMainPlayer(nullptr);
        CGameLiving::setSecondsClock(nullptr);
        CGameLiving::setTickClock(nullptr);
        CGameLiving::setRandom(nullptr);
    }

    // An entity of the kind registered under a fresh handle.
    MockEntity& entity(std::int32_t kind, std::int32_t modelId = 1)
    {
        MockEntity& e = *registry.announce(static_cast<std::uint8_t>(kind), nextHandle++);
        e.props[17] = modelId;
        e.props[11] = 100;
        return e;
    }
    MockEntity& mainPlayer()
    {
        MockEntity& e = entity(1);
        registry.provider.setMainPlayer(&e);
        return e;
    }
    // A created entity view of the entity, kept as its view.
    CGameLiving* viewOf(MockEntity& e, bool mainRole = false)
    {
        auto* view = new CGameLiving(registry.provider);
        view->create(e.props[0], "Player.model", mainRole, 1, 0);
        e.view = view;
        return view;
    }
    FakeModel* modelOf(CGameLiving* view) { return static_cast<FakeModel*>(view->getModelView()); }

    MockedRegistry registry;
    FakeDisplayLayer display;
    FakeModelCfg models;
    std::int64_t seconds = 1000;
    std::uint32_t tick = 5000;
    std::uint32_t nextDraw = 1;
    std::uint32_t nextHandle = 0x00100065; // generation 1, index 101
};
