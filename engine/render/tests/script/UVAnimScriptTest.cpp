#include "engine/render/effect/TextureUVAnimationEffect.h"
#include "engine/render/material/MaterialManagerSettings.h"
#include "engine/render/material/TextureUnitStateAdapter.h"
#include "engine/render/material/TextureUnitStateFactory.h"
#include "engine/render/script/UVAnimTranslatorManager.h"

#include "../ReflectionTestSupport.h"

#include <OgreDataStream.h>
#include <OgreLog.h>
#include <OgrePass.h>
#include <OgreScriptCompiler.h>
#include <OgreTextureUnitState.h>

#include <string>
#include <vector>

using namespace Ogre;

namespace
{
class UVAnimScript : public RenderTest::RenderFixture, public LogListener
{
protected:
    UVAnimScript()
    {
        translators.install();
        LogManager::getSingleton().getDefaultLog()->addListener(this);
    }
    ~UVAnimScript() override
    {
        LogManager::getSingleton().getDefaultLog()->removeListener(this);
        translators.uninstall();
    }

    void messageLogged(const String& message, LogMessageLevel, bool, const String&, bool&) override
    {
        lines.push_back(message);
    }

    void compile(const std::string& script)
    {
        DataStreamPtr data(new Ogre::MemoryDataStream(const_cast<char*>(script.data()), script.size(), false, true));
        ScriptCompilerManager::getSingleton().parseScript(data, RGN_DEFAULT);
    }

    bool logged(const std::string& text) const
    {
        for (const std::string& line : lines)
        {
            if (line.find(text) != std::string::npos)
                return true;
        }
        return false;
    }

    Ext::UVAnimTranslatorManager translators;
    std::vector<std::string> lines;
};

TEST_F(UVAnimScript, ThreeValuesInstallTheGridAnimation)
{
    compile("material anim { technique { pass { texture_unit { uv_anim 4 2 10 } texture_unit { } } } }");
    MaterialPtr material = MaterialManager::getSingleton().getByName("anim", RGN_DEFAULT);
    ASSERT_TRUE(material);
    Pass* pass = material->getTechnique(0)->getPass(0);
    ASSERT_EQ(pass->getNumTextureUnitStates(), 2u);
    auto* adapter = Ext::TextureUnitStateAdapter::of(pass->getTextureUnitState(0));
    ASSERT_EQ(adapter->getEffects().size(), 1u);
    auto* effect = TextureUVAnimationEffect::castFrom(adapter->getEffects()[0]);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->mGridCols, 4);
    EXPECT_EQ(effect->mGridRows, 2);
    EXPECT_EQ(effect->mPlaySpeed, 10.0f);
    EXPECT_EQ(effect->mGridStart, 0);
    EXPECT_EQ(effect->mGridCount, -1);
    EXPECT_TRUE(Ext::TextureUnitStateAdapter::of(pass->getTextureUnitState(1))->getEffects().empty());
}

TEST_F(UVAnimScript, OtherCountsAreReported)
{
    compile("material bad { technique { pass { texture_unit { uv_anim 4 2 } } } }");
    EXPECT_TRUE(logged("Bad uv_anim attribute, wrong number of parameters (expected 3)"));
    MaterialPtr material = MaterialManager::getSingleton().getByName("bad", RGN_DEFAULT);
    ASSERT_TRUE(material);
    Pass* pass = material->getTechnique(0)->getPass(0);
    EXPECT_TRUE(Ext::TextureUnitStateAdapter::of(pass->getTextureUnitState(0))->getEffects().empty());
}
} // namespace

namespace
{
// Every new unit takes the material manager's default bias unless its script gives one.
TEST_F(UVAnimScript, UnitsTakeTheDefaultMipmapBiasUnlessTheScriptGivesOne)
{
    ASSERT_EQ(Ext::MaterialManagerSettings::getDefaultMipmapBias(), -0.5f);
    compile("material biased { technique { pass { texture_unit { } texture_unit { mipmap_bias 1.5 } "
            "texture_unit { mipmap_bias 0 } } } }");
    MaterialPtr material = MaterialManager::getSingleton().getByName("biased", RGN_DEFAULT);
    ASSERT_TRUE(material);
    Pass* pass = material->getTechnique(0)->getPass(0);
    ASSERT_EQ(pass->getNumTextureUnitStates(), 3u);
    const float expected[] = {-0.5f, 1.5f, 0.0f};
    for (unsigned i = 0; i < 3; ++i)
        EXPECT_EQ(pass->getTextureUnitState(i)->getTextureMipmapBias(), expected[i]) << "unit " << i;

    Ext::TextureUnitStateAdapter* made = Ext::TextureUnitStateAdapter::create(TOgreName("byName"));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->getUnit().getTextureMipmapBias(), -0.5f);
    Ext::TextureUnitStateFactory().destroyInstance(made);

    // Units the engine's code adds to a pass take the bias in force when they are made.
    Ext::MaterialManagerSettings::setDefaultMipmapBias(-1.0f);
    const TextureUnitState* plain = Ext::MaterialManagerSettings::createTextureUnit(*pass);
    const TextureUnitState* named = Ext::MaterialManagerSettings::createTextureUnit(*pass, "named.png");
    Ext::MaterialManagerSettings::setDefaultMipmapBias(-0.5f);
    EXPECT_EQ(plain->getTextureMipmapBias(), -1.0f);
    EXPECT_EQ(named->getTextureMipmapBias(), -1.0f);
    EXPECT_EQ(named->getTextureName(), "named.png");
    EXPECT_EQ(pass->getNumTextureUnitStates(), 5u);
}
} // namespace
