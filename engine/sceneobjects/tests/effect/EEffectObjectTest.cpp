// Effect objects over a fake effect library: their record, the define they share or copy
// and re-texture on the main thread, and the one effect they keep.
#include "EngineTestSupport.h"
#include "LoggedLines.h"
#include "PropertyTestSupport.h"

#include "engine/core/object/ChunkId.h"
#include "engine/core/object/TObjectFactory.h"
#include "engine/core/stream/Stream.h"
#include "engine/core/stream/StreamSerialiser.h"
#include "engine/effect/GeneralEffect.h"
#include "engine/effect/IEffectDefine.h"
#include "engine/effect/IEffectDefineManager.h"
#include "engine/effect/IEffectManager.h"
#include "engine/render/pick/SelectorBinding.h"
#include "engine/sceneobjects/EContainerObject.h"
#include "engine/sceneobjects/EEffectObject.h"
#include "engine/sceneobjects/EEntityObject.h"
#include "engine/sceneobjects/SelectorObjectSeter.h"

#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreResource.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreTechnique.h>
#include <OgreTextureManager.h>
#include <OgreTextureUnitState.h>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <thread>

using Ogre::EEffectLayer;
using Ogre::EEffectObject;
using Ogre::TOgreName;
using Ogre::Vector3;

namespace
{
std::thread::id s_copiedOn;
int s_recordsAlive = 0;

// The define's object record: one element "Glow" whose material it names. A record read
// back from a stream takes a material copy of its own.
class TestDefineRecord : public Ogre::OgreObject, public Ogre::IEffectDefine
{
    OGRE_DECLARE_CLASS(TestDefineRecord)

public:
    explicit TestDefineRecord(const TOgreName& name) : OgreObject(name) { ++s_recordsAlive; }
    ~TestDefineRecord() override { --s_recordsAlive; }

    bool save(Ogre::Stream& stream) override
    {
        OgreObject::save(stream);
        stream.getSerialiser().write(&material);
        return true;
    }
    bool load(Ogre::Stream& stream, Ogre::Linker* linker) override
    {
        OgreObject::load(stream, linker);
        std::string source;
        stream.getSerialiser().read(&source);
        static int copies = 0;
        material = source + "#copy" + std::to_string(++copies);
        Ogre::MaterialManager::getSingleton().getByName(source)->clone(material);
        s_copiedOn = std::this_thread::get_id();
        return true;
    }

    const TOgreName& getDefineName() const override { return mName; }
    Ogre::MaterialPtr getElementMaterial(const TOgreName& element) override
    {
        return element == TOgreName("Glow") ? Ogre::MaterialManager::getSingleton().getByName(material)
                                            : Ogre::MaterialPtr();
    }
    void collectRequestResources(std::vector<TOgreName>& names) override
    {
        names.push_back(TOgreName("glow.dds"));
    }
    void load() override { ++loads; }
    OgreObject* asObject() override { return this; }

    std::string material;
    int loads = 0;
};

// The manager's define: a resource around its record.
class TestDefine : public Ogre::Resource, public Ogre::IEffectDefine
{
public:
    TestDefine(const std::string& name, const std::string& material)
        : Resource(nullptr, name, 0, "General"), record(TOgreName(name))
    {
        record.material = material;
    }
    const TOgreName& getDefineName() const override { return record.getName(); }
    Ogre::MaterialPtr getElementMaterial(const TOgreName& element) override
    {
        return record.getElementMaterial(element);
    }
    void collectRequestResources(std::vector<TOgreName>& names) override
    {
        record.collectRequestResources(names);
    }
    void load() override {}
    Ogre::OgreObject* asObject() override { return &record; }

    TestDefineRecord record;

protected:
    void loadImpl() override {}
    void unloadImpl() override {}
};

class TestDefines : public Ogre::IEffectDefineManager
{
public:
    Ogre::ResourcePtr getByName(const TOgreName& name) override
    {
        auto it = defines.find(name.toString());
        return it == defines.end() ? Ogre::ResourcePtr() : it->second;
    }
    bool unloadIfUnreferenced(const TOgreName& name, bool) override
    {
        unloaded.push_back(name.toString());
        return true;
    }
    Ogre::ResourcePtr load(const TOgreName& name) override { return getByName(name); }

    std::map<std::string, Ogre::ResourcePtr> defines;
    std::vector<std::string> unloaded;
};

class TestEffect : public Ogre::GeneralEffect
{
public:
    using GeneralEffect::GeneralEffect;
    const Ogre::String& getMovableType() const override
    {
        static const Ogre::String type("TestEffect");
        return type;
    }
    const Ogre::AxisAlignedBox& getBoundingBox() const override { return Ogre::AxisAlignedBox::BOX_NULL; }
    Ogre::Real getBoundingRadius() const override { return 0; }
    void _updateRenderQueue(Ogre::RenderQueue*) override {}
    void visitRenderables(Ogre::Renderable::Visitor*, bool) override {}
    void setModelView(Ogre::ModelView*) override {}
    void start() override {}
    void stop() override {}
    void release(bool recycle) override;

    Ogre::IEffectDefine* define = nullptr;
};

class TestEffects : public Ogre::IEffectManager
{
public:
    Ogre::GeneralEffect* createEffect(const Ogre::String&, const Ogre::String&, int, int) override
    {
        return nullptr;
    }
    Ogre::GeneralEffect* createGeneralEffect(Ogre::IEffectDefine* define) override
    {
        auto* effect = new TestEffect("GeneralEffectUnique" + std::to_string(++created));
        effect->define = define;
        ++alive;
        return effect;
    }
    int created = 0;
    int alive = 0;
    int recycled = 0;
};

TestEffects* s_effects = nullptr;

void TestEffect::release(bool recycle)
{
    if (Ogre::SceneNode* node = getParentSceneNode())
        node->detachObject(this);
    s_effects->recycled += recycle;
    --s_effects->alive;
    delete this;
}

class EEffectObjectTest : public ::testing::Test
{
protected:
    EEffectObjectTest() : m_root(new Ogre::Root("", "", "")), m_textures(new Ogre::DefaultTextureManager())
    {
        Ogre::OgreObject::registerOgreFactory(TOgreName("TestDefineRecord"), &m_records);
        m_scene = m_root->createSceneManager();
        Ogre::MaterialManager& materials = Ogre::MaterialManager::getSingleton();
        materials.initialise();
        for (const char* name : {"GlowMaterial", "DefaultMaterial"})
        {
            Ogre::MaterialPtr material = materials.create(name, "General");
            Ogre::Technique* technique = material->getTechnique(0);
            for (int p = 0; p < 2; ++p)
            {
                Ogre::Pass* pass = p == 0 ? technique->getPass(0) : technique->createPass();
                pass->createTextureUnitState("a.dds");
                pass->createTextureUnitState("b.dds");
            }
        }
        m_defines.defines["Glow"] = Ogre::ResourcePtr(new TestDefine("Glow", "GlowMaterial"));
        m_defines.defines["DefaultEffect"] =
            Ogre::ResourcePtr(new TestDefine("DefaultEffect", "DefaultMaterial"));
        s_effects = &m_effects;
    }
    ~EEffectObjectTest() override
    {
        m_root->destroySceneManager(m_scene);
        m_defines.defines.clear();
        Ogre::MaterialManager::getSingleton().removeAll();
        m_textures.reset();
        Ogre::OgreObject::unregisterOgreFactory(TOgreName("TestDefineRecord"));
    }

    // The loading steps as the threaded manager runs them, the background one on a worker.
    static void load(EEffectObject& object)
    {
        const Ogre::Any request = object.createRequestData();
        Ogre::Any result;
        std::thread worker([&] { object.loadInBackground(request, result); });
        worker.join();
        object.finishLoad(request, result);
    }

    static std::string texture(const Ogre::MaterialPtr& material, int pass, int unit)
    {
        return material->getTechnique(0)->getPass(pass)->getTextureUnitState(unit)->getTextureName();
    }

    std::size_t linesWith(const std::string& text) { return SceneObjectTest::linesWith(m_log, text); }

    EngineTest::CapturedEngineLog m_log;
    std::unique_ptr<Ogre::Root> m_root;
    // Texture names only: nothing is drawn.
    std::unique_ptr<Ogre::DefaultTextureManager> m_textures;
    Ogre::SceneManager* m_scene = nullptr;
    Ogre::TObjectFactory<TestDefineRecord> m_records;
    TestDefines m_defines;
    TestEffects m_effects;
};

EEffectLayer glowLayer(const char* textureName)
{
    EEffectLayer layer;
    layer.effectElementName = TOgreName("Glow");
    layer.textureName = TOgreName(textureName);
    return layer;
}
} // namespace

OGRE_IMPLEMENT_CLASS(TestDefineRecord, "TestDefineRecord", &Ogre::OgreObject::msClassInfo);

TEST_F(EEffectObjectTest, RecordOfEveryVersionReadsWhatItHolds)
{
    const float half = std::sqrt(0.5f);
    for (std::uint16_t version = 1; version <= 5; ++version)
    {
        SCOPED_TRACE(version);
        PropertyTest::MemorySerialiser memory;
        Ogre::Ext::StreamSerialiser& out = memory.writer();
        auto str = [&out](const std::string& text) { out.write(&text); };
        out.writeChunkBegin(Ogre::makeIdentifier("EEFO"), version);
        if (version >= 4)
        {
            str("Aura");
            const std::int32_t priority = 3;
            out.write(&priority);
        }
        if (version >= 2)
        {
            str("Glow");
            str("Hand_R");
            const Vector3 position(1, 2, 3), scale(2, 2, 2), rotation(10, 20, 30);
            out.write(&position);
            out.write(&scale);
            if (version >= 3)
                out.write(&rotation);
            else
            {
                const float q[4] = {half, 0, 0, half}; // 90 degrees about Z
                out.write(q, 4);
            }
        }
        if (version >= 5)
        {
            const std::uint32_t count = 1;
            out.write(&count);
            str("Glow");
            str("red.dds");
            const std::int16_t pass = 1, unit = 2;
            out.write(&pass);
            out.write(&unit);
        }
        out.writeChunkEnd(Ogre::makeIdentifier("EEFO"));

        EEffectObject object{TOgreName("e")};
        object.loadData(memory.reader());
        EXPECT_EQ(object.getExclusiveKey().toString(), version >= 4 ? "Aura" : "");
        EXPECT_EQ(object.getExclusivePriority(), version >= 4 ? 3 : 0);
        EXPECT_EQ(object.getEffectName().toString(), version >= 2 ? "Glow" : "");
        EXPECT_EQ(object.getAttachBoneName().toString(), version >= 2 ? "Hand_R" : "");
        EXPECT_EQ(object.getOffset().position, version >= 2 ? Vector3(1, 2, 3) : Vector3::ZERO);
        const Vector3 rotation = version >= 3   ? Vector3(10, 20, 30)
                                 : version == 2 ? Vector3(0, 0, 90)
                                                : Vector3::ZERO;
        EXPECT_TRUE(object.getOffset().rotation.positionEquals(rotation, 1e-3f))
            << object.getOffset().rotation;
        ASSERT_EQ(object.getLayers().size(), version >= 5 ? 1u : 0u);
        if (version >= 5)
        {
            EXPECT_EQ(object.getLayers()[0].textureName.toString(), "red.dds");
            EXPECT_EQ(object.getLayers()[0].passIndex, 1);
            EXPECT_EQ(object.getLayers()[0].textureUnitIndex, 2);
        }
    }
}

TEST_F(EEffectObjectTest, SavedObjectReadsBackEqualAndLayersHaveNoRecordOfTheirOwn)
{
    EEffectObject saved{TOgreName("saved")};
    saved.setExclusiveKey(TOgreName("Aura"));
    saved.setExclusivePriority(-1);
    saved.setEffectName(TOgreName("Glow"));
    saved.setAttachBoneName(TOgreName("Head"));
    saved.getOffset().position = Vector3(1, 0, 0);
    saved.getOffset().scale = Vector3(3, 3, 3);
    saved.getOffset().rotation = Vector3(0, 45, 0);
    saved.getLayers() = {glowLayer("red.dds"), glowLayer("blue.dds")};
    PropertyTest::MemorySerialiser memory;
    saved.saveData(memory.writer());
    EEffectObject copy{TOgreName("copy")};
    copy.loadData(memory.reader());
    EXPECT_EQ(copy.getEffectName(), saved.getEffectName());
    EXPECT_EQ(copy.getAttachBoneName(), saved.getAttachBoneName());
    EXPECT_TRUE(copy.getOffset() == saved.getOffset());
    EXPECT_EQ(copy.getLayers(), saved.getLayers());
    EXPECT_EQ(copy.getExclusiveKey(), saved.getExclusiveKey());
    EXPECT_EQ(copy.getExclusivePriority(), -1);

    Ogre::EEffectLayerFactory layers;
    Ogre::Ext::DataStreamPtr data(new Ogre::DynamicMemoryDataStream(16));
    Ogre::Stream stream(data);
    try
    {
        layers.createAndLoad(stream);
        ADD_FAILURE() << "a layer was made from a stream";
    }
    catch (const Ogre::Exception& e)
    {
        EXPECT_NE(e.getDescription().find("can't create EEffectLayer from stream"), std::string::npos);
    }
}

TEST_F(EEffectObjectTest, WithoutLayersTheManagersDefineIsShared)
{
    EEffectObject a{TOgreName("a")}, b{TOgreName("b")};
    a.setEffectName(TOgreName("Glow"));
    b.setEffectName(TOgreName("Glow"));
    load(a);
    load(b);
    auto* shared = dynamic_cast<Ogre::IEffectDefine*>(m_defines.defines["Glow"].get());
    EXPECT_EQ(a.getLoadedData().define.get(), shared);
    EXPECT_EQ(b.getLoadedData().define.get(), shared);
    ASSERT_NE(a.getEffect(), nullptr);
    EXPECT_EQ(static_cast<TestEffect*>(a.getEffect())->define, shared);
}

TEST_F(EEffectObjectTest, ALayerRetexturesPassZeroUnitZeroOfAPrivateCopyOnTheMainThread)
{
    EEffectObject object{TOgreName("e")};
    object.setEffectName(TOgreName("Glow"));
    object.getLayers() = {glowLayer("red.dds")};
    s_copiedOn = std::thread::id();
    load(object);
    EXPECT_EQ(s_copiedOn, std::this_thread::get_id());
    auto* copy = dynamic_cast<TestDefineRecord*>(object.getLoadedData().define.get());
    ASSERT_NE(copy, nullptr) << "the object holds a copy, not the manager's define";
    EXPECT_EQ(copy->loads, 1);
    const Ogre::MaterialPtr mine = Ogre::MaterialManager::getSingleton().getByName(copy->material);
    EXPECT_EQ(texture(mine, 0, 0), "red.dds");
    EXPECT_EQ(texture(mine, 0, 1), "b.dds");
    EXPECT_EQ(texture(mine, 1, 0), "a.dds");
    const Ogre::MaterialPtr theirs = Ogre::MaterialManager::getSingleton().getByName("GlowMaterial");
    EXPECT_EQ(texture(theirs, 0, 0), "a.dds");

    // The copy goes with the object's data.
    const int records = s_recordsAlive;
    object.unload();
    EXPECT_EQ(s_recordsAlive, records - 1);
    EXPECT_EQ(object.getEffect(), nullptr);
    EXPECT_EQ(m_effects.recycled, 1);
}

TEST_F(EEffectObjectTest, AnUnknownDefineStandsInAsTheDefaultEffectWithOneLine)
{
    EEffectObject object{TOgreName("e")};
    object.setEffectName(TOgreName("x"));
    load(object);
    EXPECT_EQ(linesWith("找不到光效资源[x]，现使用DefaultEffect.effbin代替。"), 1u);
    ASSERT_NE(object.getLoadedData().define, nullptr);
    EXPECT_EQ(object.getLoadedData().define->getDefineName().toString(), "DefaultEffect");
    EXPECT_NE(object.getEffect(), nullptr);
}

TEST_F(EEffectObjectTest, AnAttachedEffectIsMadeOnceAndAChangedOneReplacesIt)
{
    EEffectObject object{TOgreName("e")};
    object.setEffectName(TOgreName("Glow"));
    const Ogre::Any request = object.createRequestData();
    Ogre::Any result;
    object.loadInBackground(request, result);
    object.finishLoad(request, result);
    ASSERT_NE(object.getEffect(), nullptr);
    // Where a bone would take it.
    m_scene->getRootSceneNode()->attachObject(object.getEffect());
    object.finishLoad(request, result);
    EXPECT_EQ(m_effects.created, 1);

    object.getLayers() = {glowLayer("red.dds")};
    const Ogre::Any changed = object.createRequestData();
    object.loadInBackground(changed, result);
    object.finishLoad(changed, result);
    EXPECT_EQ(m_effects.created, 2);
    EXPECT_EQ(m_effects.alive, 1) << "the old effect went first";
    object.unload();
    EXPECT_EQ(m_effects.alive, 0);
}

TEST_F(EEffectObjectTest, DiscardedResponsesDropTheirCopyAndAskForTheDefinesRelease)
{
    EEffectObject::ResponseData response;
    response.effectName = TOgreName("Glow");
    response.layers = {glowLayer("red.dds")};
    response.define = EEffectObject::resolveDefine(response.effectName, response.layers);
    ASSERT_NE(response.define, nullptr);
    const int records = s_recordsAlive;
    Ogre::Any result(response);
    response.define.reset();
    EEffectObject::discardEffectResponse(&result);
    EXPECT_EQ(s_recordsAlive, records - 1);
    EXPECT_EQ(m_defines.unloaded, (std::vector<std::string>{"Glow"}));
}

TEST_F(EEffectObjectTest, SelectorsReachTheEffectsOfATree)
{
    Ogre::EEntityObject root{TOgreName("root")};
    Ogre::EContainerObject container{TOgreName("c")};
    EEffectObject effect{TOgreName("fx")};
    effect.setEffectName(TOgreName("Glow"));
    root.addChild(&container);
    container.addChild(&effect);
    load(effect);
    ASSERT_NE(effect.getEffect(), nullptr);
    int marker = 0;
    Ogre::SelectorObjectSeter seter(&marker);
    root.accept(&seter);
    EXPECT_EQ(Ogre::Ext::getSelectorObject(*effect.getEffect()), &marker);
    effect.unload();
    container.removeChild(&effect);
    root.removeChild(&container);
}

TEST(EEffectObjectWithoutLibrary, LoadsToOneLineAndNoEffect)
{
    EngineTest::CapturedEngineLog log;
    EEffectObject object{TOgreName("e")};
    object.setEffectName(TOgreName("Glow"));
    const Ogre::Any request = object.createRequestData();
    Ogre::Any result;
    object.loadInBackground(request, result);
    object.finishLoad(request, result);
    EXPECT_EQ(object.getEffect(), nullptr);
    EXPECT_EQ(SceneObjectTest::linesWith(log, "no effect library"), 1u);
}
