// Fixed-function materials converted for the shader renderer (OGRE's shader system making
// GLSL programs) and drawn: convertMaterial on a new material (cold: programs made or
// found, techniques added) and on one converted before (restored, then converted again);
// 200 lit entities a frame in "shader_pipe_line" (generated programs) beside
// "fixed_pipe_line" (GL's own pipeline), same scene, same window. Runs under a display
// (xvfb-run); milliseconds per frame, the ratio is the two rows side by side.
#include "engine/core/property/PropertySystem.h"
#include "engine/render/fixedfunc/FixedFuncEmuShaderManager.h"

#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreLogManager.h>
#include <OgreManualObject.h>
#include <OgreMaterialManager.h>
#include <OgreMesh.h>
#include <OgrePass.h>
#include <OgreRenderWindow.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSubMesh.h>
#include <OgreTechnique.h>
#include <OgreViewport.h>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace
{
struct GLSetup
{
    std::unique_ptr<Ogre::LogManager> logs;
    std::unique_ptr<Ogre::Root> root;
    Ogre::PropertySystem properties;
    std::unique_ptr<Ogre::FixedFuncEmuShaderManager> emulation;
    Ogre::RenderWindow* window = nullptr;
    Ogre::SceneManager* scene = nullptr;
    Ogre::Viewport* viewport = nullptr;
    Ogre::FixedFuncEmuConfig config;
    Ogre::VertexBufferDeclaration declaration;
    const float plane[4] = {0, 1, 0, 0};
    const float light[4] = {0.3f, -1, 0.2f, 0};

    GLSetup()
    {
        logs.reset(new Ogre::LogManager());
        logs->createLog("bench.log", true, false, true);
        root.reset(new Ogre::Root("", "", ""));
        root->loadPlugin(KORV_OGRE_PLUGIN_DIR "/RenderSystem_GL");
        root->setRenderSystem(root->getRenderSystemByName("OpenGL Rendering Subsystem"));
        root->initialise(false);
        Ogre::NameValuePairList options{{"vsync", "false"}};
        window = root->createRenderWindow("bench", 640, 480, false, &options);
        emulation.reset(new Ogre::FixedFuncEmuShaderManager);
        scene = root->createSceneManager();
        scene->setAmbientLight(Ogre::ColourValue(0.3f, 0.3f, 0.3f));
        Ogre::Light* sun = scene->createLight("sun");
        sun->setType(Ogre::Light::LT_DIRECTIONAL);
        Ogre::SceneNode* sunNode = scene->getRootSceneNode()->createChildSceneNode();
        sunNode->attachObject(sun);
        sunNode->setDirection(Ogre::Vector3(0.3f, -1, -0.5f).normalisedCopy(), Ogre::Node::TS_WORLD);
        Ogre::Camera* camera = scene->createCamera("camera");
        camera->setNearClipDistance(0.5f);
        Ogre::SceneNode* eye = scene->getRootSceneNode()->createChildSceneNode();
        eye->attachObject(camera);
        eye->setPosition(0, 0, 40);
        viewport = window->addViewport(camera);
        config.baseState.generalState.addLight(Ogre::FixedFuncGeneralState::DIRECTIONAL);

        Ogre::MaterialPtr lit = litMaterial("bench_lit");
        Ogre::ManualObject builder("box");
        builder.begin("bench_lit");
        for (int i = 0; i < 4; ++i)
        {
            const float x = i % 2 ? 0.5f : -0.5f;
            const float y = i / 2 ? 0.5f : -0.5f;
            builder.position(x, y, 0);
            builder.normal(0, 0, 1);
        }
        builder.quad(0, 1, 3, 2);
        builder.end();
        Ogre::MeshPtr mesh = builder.convertToMesh("bench_quad.mesh");
        declaration.setElements(*mesh->getSubMesh(0)->vertexData->vertexDeclaration);
        emulation->convertMaterial(config, lit, declaration, true, plane, light);
        for (int i = 0; i < 200; ++i)
        {
            Ogre::Entity* entity = scene->createEntity("bench_quad.mesh");
            Ogre::SceneNode* node = scene->getRootSceneNode()->createChildSceneNode();
            node->setPosition(float(i % 20) - 10.0f, float(i / 20) - 5.0f, 0);
            node->attachObject(entity);
        }
    }

    static Ogre::MaterialPtr litMaterial(const std::string& name)
    {
        Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().create(name, Ogre::RGN_DEFAULT);
        Ogre::Pass* pass = material->getTechnique(0)->getPass(0);
        pass->setDiffuse(0.9f, 0.5f, 0.2f, 1.0f);
        pass->setCullingMode(Ogre::CULL_NONE);
        material->load();
        return material;
    }
};

GLSetup& setup()
{
    static GLSetup instance;
    return instance;
}

void ConvertMaterialCold(benchmark::State& state)
{
    GLSetup& gl = setup();
    int serial = 0;
    for (auto _ : state)
    {
        Ogre::MaterialPtr material = GLSetup::litMaterial("bench_cold_" + std::to_string(serial++));
        gl.emulation->convertMaterial(gl.config, material, gl.declaration, true, gl.plane, gl.light);
        state.PauseTiming();
        Ogre::MaterialManager::getSingleton().remove(material);
        state.ResumeTiming();
    }
}
BENCHMARK(ConvertMaterialCold)->Unit(benchmark::kMicrosecond);

void ConvertMaterialAgain(benchmark::State& state)
{
    GLSetup& gl = setup();
    Ogre::MaterialPtr material = GLSetup::litMaterial("bench_again");
    gl.emulation->convertMaterial(gl.config, material, gl.declaration, true, gl.plane, gl.light);
    for (auto _ : state)
        gl.emulation->convertMaterial(gl.config, material, gl.declaration, true, gl.plane, gl.light);
    Ogre::MaterialManager::getSingleton().remove(material);
}
BENCHMARK(ConvertMaterialAgain)->Unit(benchmark::kMicrosecond);

void Frame(benchmark::State& state, const char* scheme)
{
    GLSetup& gl = setup();
    gl.viewport->setMaterialScheme(scheme);
    for (auto _ : state)
    {
        gl.window->update(false);
        gl.window->swapBuffers();
    }
    state.counters["entities"] = 200;
}
BENCHMARK_CAPTURE(Frame, shader_pipe_line, "shader_pipe_line")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Frame, fixed_pipe_line, "fixed_pipe_line")->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
