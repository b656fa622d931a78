// Writes the sample models of the client folder (data/media/models) from code:
//   default.mesh / default.eqs       a grey box, the stand-in for missing models;
//   SampleHumanoid.skeleton          bones Root, Spine, Head, Hand_R, "Face_camera",
//                                    "Body_camera"; clips "Stand" (2 s, the spine sways)
//                                    and "Run" (1 s, the body bobs and leans);
//   SampleHumanoid.animtree          the tree "SampleHumanoid": "Root" switches between
//                                    "Stand" and "Run" on the value "MoveState";
//   SampleHero / SampleNpc / SampleMonster (.mesh, .eqs, .dds)
//                                    skinned figures of three boxes (head, body, legs),
//                                    each on its own vertex data, one texture of three
//                                    flat colour stripes read by disjoint UV regions;
//                                    the hero's body object dresses "body" in
//                                    SampleHeroArmour.dds, its container holds the
//                                    sword on "Hand_R";
//   SampleSword (.mesh, .eqs, .dds)  a blade, hung on the NPC's "Hand_R";
//   SampleModels.material            unlit materials of the pictures.
// Output is byte-for-byte the same on every run.
//   korv_modelbuilder OUTPUT_FOLDER
#include "engine/animation/plugin/AnimNodeSystemPlugin.h"
#include "engine/animation/resource/AnimTreeResource.h"
#include "engine/animation/tree/AnimNode.h"
#include "engine/animation/tree/AnimNodeSkeleton.h"
#include "engine/animation/tree/AnimNodeSwitchBlendByIntValue.h"
#include "engine/animation/tree/IntInputInfo.h"
#include "engine/core/property/PropertySystem.h"
#include "engine/core/stream/DynamicMemoryDataStream.h"
#include "engine/core/stream/Stream.h"
#include "engine/sceneobjects/EBodyObject.h"
#include "engine/sceneobjects/EContainerObject.h"
#include "engine/sceneobjects/EEntityObject.h"

#include <OgreAnimation.h>
#include <OgreBone.h>
#include <OgreDefaultHardwareBufferManager.h>
#include <OgreException.h>
#include <OgreKeyFrame.h>
#include <OgreLogManager.h>
#include <OgreManualObject.h>
#include <OgreMaterialManager.h>
#include <OgreMesh.h>
#include <OgreMeshManager.h>
#include <OgreMeshSerializer.h>
#include <OgreRoot.h>
#include <OgreSkeleton.h>
#include <OgreSkeletonManager.h>
#include <OgreSkeletonSerializer.h>
#include <OgreSubMesh.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace
{
using Ogre::Vector3;

// Scene units a metre: the world's and the character pages' cameras stand hundreds of
// units away, so a figure is about 180 units tall.
const float UNIT = 90.0f;

const char* const SKELETON = "SampleHumanoid.skeleton";
const char* const ANIM_TREE = "SampleHumanoid";
const char* const HERO_ARMOUR = "SampleHeroArmour.dds";
// A steel grey the other figures do not wear.
const std::uint32_t HERO_ARMOUR_COLOUR = 0xff9aa4b4;

enum BoneHandle : unsigned short
{
    B_ROOT = 0,
    B_SPINE = 1,
    B_HEAD = 2,
    B_HAND_R = 3,
    B_FACE_CAMERA = 4,
    B_BODY_CAMERA = 5,
};

bool writeBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

// An uncompressed A8R8G8B8 DDS picture of vertical stripes, one colour each (0xAARRGGBB).
std::string stripePicture(const std::vector<std::uint32_t>& colours, std::uint32_t stripeWidth, std::uint32_t height)
{
    const std::uint32_t width = stripeWidth * static_cast<std::uint32_t>(colours.size());
    std::vector<std::uint32_t> header(32, 0);
    header[0] = 0x20534444; // "DDS "
    header[1] = 124;
    header[2] = 0x1 | 0x2 | 0x4 | 0x8 | 0x1000;
    header[3] = height;
    header[4] = width;
    header[5] = width * 4;
    header[19] = 32;
    header[20] = 0x41;
    header[22] = 32;
    header[23] = 0x00ff0000;
    header[24] = 0x0000ff00;
    header[25] = 0x000000ff;
    header[26] = 0xff000000;
    header[27] = 0x1000;
    std::vector<std::uint32_t> pixels;
    pixels.reserve(std::size_t(width) * height);
    for (std::uint32_t y = 0; y < height; ++y)
        for (std::uint32_t x = 0; x < width; ++x)
            pixels.push_back(colours[x / stripeWidth]);
    std::string bytes(reinterpret_cast<const char*>(header.data()), 128);
    bytes.append(reinterpret_cast<const char*>(pixels.data()), pixels.size() * 4);
    return bytes;
}

void addKey(Ogre::NodeAnimationTrack* track, float time, const Vector3& move, float degreesZ, float degreesX = 0)
{
    Ogre::TransformKeyFrame* key = track->createNodeKeyFrame(time);
    key->setTranslate(move * UNIT);
    key->setRotation(Ogre::Quaternion(Ogre::Degree(degreesZ), Vector3::UNIT_Z) *
                     Ogre::Quaternion(Ogre::Degree(degreesX), Vector3::UNIT_X));
}

Ogre::SkeletonPtr buildSkeleton()
{
    Ogre::SkeletonPtr skeleton = Ogre::SkeletonManager::getSingleton().create(SKELETON, "General", true);
    Ogre::Bone* root = skeleton->createBone("Root", B_ROOT);
    Ogre::Bone* spine = skeleton->createBone("Spine", B_SPINE);
    Ogre::Bone* head = skeleton->createBone("Head", B_HEAD);
    Ogre::Bone* hand = skeleton->createBone("Hand_R", B_HAND_R);
    Ogre::Bone* face = skeleton->createBone("Face_camera", B_FACE_CAMERA);
    Ogre::Bone* body = skeleton->createBone("Body_camera", B_BODY_CAMERA);
    root->addChild(spine);
    spine->setPosition(Vector3(0, 0.9f, 0) * UNIT);
    spine->addChild(head);
    head->setPosition(Vector3(0, 0.75f, 0) * UNIT);
    spine->addChild(hand);
    hand->setPosition(Vector3(-0.45f, 0.35f, 0.1f) * UNIT);
    head->addChild(face);
    face->setPosition(Vector3(0, 0.15f, 1.2f) * UNIT);
    spine->addChild(body);
    body->setPosition(Vector3(0, 0.3f, 3.0f) * UNIT);
    skeleton->setBindingPose();

    // "Stand": the spine sways side to side and the head nods a little.
    Ogre::Animation* stand = skeleton->createAnimation("Stand", 2.0f);
    Ogre::NodeAnimationTrack* standSpine = stand->createNodeTrack(B_SPINE, spine);
    const float sway[] = {0, 6, 0, -6, 0};
    for (int i = 0; i < 5; ++i)
        addKey(standSpine, 0.5f * float(i), Vector3::ZERO, sway[i]);
    Ogre::NodeAnimationTrack* standHead = stand->createNodeTrack(B_HEAD, head);
    for (int i = 0; i < 5; ++i)
        addKey(standHead, 0.5f * float(i), Vector3::ZERO, 0, i % 2 ? 5.0f : 0.0f);

    // "Run": the body bobs and leans forward.
    Ogre::Animation* run = skeleton->createAnimation("Run", 1.0f);
    Ogre::NodeAnimationTrack* runRoot = run->createNodeTrack(B_ROOT, root);
    for (int i = 0; i < 5; ++i)
        addKey(runRoot, 0.25f * float(i), Vector3(0, i % 2 ? 0.12f : 0.0f, 0), 0);
    Ogre::NodeAnimationTrack* runSpine = run->createNodeTrack(B_SPINE, spine);
    for (int i = 0; i < 5; ++i)
        addKey(runSpine, 0.25f * float(i), Vector3::ZERO, i % 2 ? 4.0f : -4.0f, 15.0f);
    return skeleton;
}

// A box from lo to hi whose faces all read the UV rectangle [u0, u1] x [0.1, 0.9].
void addBox(Ogre::ManualObject& builder, const Vector3& lo, const Vector3& hi, float u0, float u1)
{
    const Vector3 c[8] = {{lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, hi.y, lo.z}, {lo.x, hi.y, lo.z},
                          {lo.x, lo.y, hi.z}, {hi.x, lo.y, hi.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}};
    struct Face
    {
        int a, b, c, d;
        Vector3 normal;
    };
    const Face faces[6] = {{4, 5, 6, 7, Vector3::UNIT_Z},  {1, 0, 3, 2, Vector3::NEGATIVE_UNIT_Z},
                           {5, 1, 2, 6, Vector3::UNIT_X},  {0, 4, 7, 3, Vector3::NEGATIVE_UNIT_X},
                           {7, 6, 2, 3, Vector3::UNIT_Y},  {0, 1, 5, 4, Vector3::NEGATIVE_UNIT_Y}};
    for (const Face& f : faces)
    {
        const std::uint32_t base = builder.getCurrentVertexCount();
        const int corners[4] = {f.a, f.b, f.c, f.d};
        const float us[4] = {u0, u1, u1, u0};
        const float vs[4] = {0.9f, 0.9f, 0.1f, 0.1f};
        for (int k = 0; k < 4; ++k)
        {
            builder.position(c[corners[k]] * UNIT);
            builder.normal(f.normal);
            builder.textureCoord(us[k], vs[k]);
        }
        builder.quad(base, base + 1, base + 2, base + 3);
    }
}

struct Part
{
    const char* name;
    Vector3 lo, hi;
    float u0, u1;
    unsigned short bone;
};

// One sub-mesh a part (sizes in metres), each on its own vertex data, all on the skeleton when skinned.
Ogre::MeshPtr buildMesh(const std::string& name, const std::string& material, const std::vector<Part>& parts,
                        bool skinned)
{
    // The builder keeps a material name only when the material exists.
    if (!Ogre::MaterialManager::getSingleton().resourceExists(material, "General"))
        Ogre::MaterialManager::getSingleton().create(material, "General");
    Ogre::ManualObject builder(name);
    for (const Part& part : parts)
    {
        builder.begin(material, Ogre::RenderOperation::OT_TRIANGLE_LIST);
        addBox(builder, part.lo, part.hi, part.u0, part.u1);
        builder.end();
    }
    Ogre::MeshPtr mesh = builder.convertToMesh(name);
    for (std::size_t i = 0; i < parts.size(); ++i)
        mesh->nameSubMesh(parts[i].name, static_cast<unsigned short>(i));
    if (skinned)
    {
        mesh->setSkeletonName(SKELETON);
        for (std::size_t i = 0; i < parts.size(); ++i)
        {
            Ogre::SubMesh* sub = mesh->getSubMesh(static_cast<unsigned short>(i));
            // Positions and normals in a buffer of their own: software skinning rewrites
            // only that buffer and shares the texture coordinates.
            Ogre::VertexData* data = sub->vertexData;
            data->reorganiseBuffers(data->vertexDeclaration->getAutoOrganisedDeclaration(true, false, false));
            for (unsigned v = 0; v < sub->vertexData->vertexCount; ++v)
                sub->addBoneAssignment(Ogre::VertexBoneAssignment{v, parts[i].bone, 1.0f});
        }
        // Written uncompiled: the loader builds the blend buffer from the assignments.
    }
    return mesh;
}

// Head, body and legs; the stripes are 0-1/3, 1/3-2/3, 2/3-1 of the picture.
std::vector<Part> figure(float width, float height)
{
    const float w = width / 2, h = height;
    return {
        {"head", Vector3(-0.2f * w / 0.4f, 1.6f * h / 2, -0.2f), Vector3(0.2f * w / 0.4f, 2.0f * h / 2, 0.2f), 0.04f,
         0.29f, B_HEAD},
        {"body", Vector3(-w, 0.85f * h / 2, -0.22f), Vector3(w, 1.6f * h / 2, 0.22f), 0.37f, 0.62f, B_SPINE},
        {"legs", Vector3(-w * 0.8f, 0, -0.18f), Vector3(w * 0.8f, 0.85f * h / 2, 0.18f), 0.71f, 0.96f, B_ROOT},
    };
}

std::string material(const std::string& name, const std::string& texture)
{
    return "material " + name +
           "\n{\n    technique\n    {\n        pass\n        {\n            lighting off\n"
           "            texture_unit\n            {\n                texture " +
           texture + "\n                filtering none\n            }\n        }\n    }\n}\n\n";
}

std::string graphBytes(Ogre::OgreObject& object)
{
    Ogre::Ext::DataStreamPtr data(new Ogre::DynamicMemoryDataStream(1024));
    {
        Ogre::Stream stream(data);
        object.addToStream(stream, 1);
        if (!stream.save())
            throw std::runtime_error("object graph not saved");
    }
    auto* memory = static_cast<Ogre::DynamicMemoryDataStream*>(data.get());
    return std::string(reinterpret_cast<const char*>(memory->getMemoryPtr()), memory->size());
}

// A model file: one entity object (with its children) as the file's one top-level object.
bool writeModel(const std::string& path, Ogre::EEntityObject& root)
{
    return writeBytes(path, graphBytes(root));
}

Ogre::EEntityObject* entityObject(const char* name, const char* mesh, const char* tree)
{
    auto* object = new Ogre::EEntityObject(Ogre::TOgreName(name));
    object->setMeshName(Ogre::TOgreName(mesh));
    if (tree)
        object->setAnimTreeName(Ogre::TOgreName(tree));
    return object;
}

// "Root" switches on the value "MoveState": 0 (also when unset) plays "Stand", 1 "Run".
bool writeAnimTree(const std::string& path)
{
    Ogre::AnimTreeResource tree{Ogre::TOgreName(ANIM_TREE)};
    auto* root = Ogre::AnimNodeSwitchBlendByIntValue::castFrom(
        Ogre::OgreObject::createObject(Ogre::TOgreName("AnimNodeSwitchBlendByIntValue"), Ogre::TOgreName("Root")));
    root->setBindValueName(Ogre::TOgreName("MoveState"));
    tree.addNode(root);
    std::int32_t value = 0;
    for (const char* clip : {"Stand", "Run"})
    {
        auto* leaf = Ogre::AnimNodeSkeleton::castFrom(
            Ogre::OgreObject::createObject(Ogre::TOgreName("AnimNodeSkeleton"), Ogre::TOgreName(clip)));
        leaf->setAnimName(Ogre::TOgreName(clip));
        tree.addNode(leaf);
        root->addInput(leaf);
        Ogre::IntInputInfo info;
        info.bindValue = value++;
        root->getInputInfos().push_back(info);
    }
    root->updateInfoOwners();
    tree.setRoot(root);
    return writeBytes(path, graphBytes(tree));
}

bool writeMesh(const Ogre::MeshPtr& mesh, const std::string& path)
{
    Ogre::MeshSerializer().exportMesh(mesh.get(), path, Ogre::MESH_VERSION_1_4);
    return true;
}

bool build(const std::string& folder)
{
    bool ok = true;
    Ogre::SkeletonPtr skeleton = buildSkeleton();
    Ogre::SkeletonSerializer().exportSkeleton(skeleton.get(), folder + SKELETON);
    ok = writeAnimTree(folder + "SampleHumanoid.animtree") && ok;

    std::string materials;
    struct Figure
    {
        const char* name;
        std::vector<std::uint32_t> colours; // head, body, legs
        float width, height, scale;
    };
    const Figure figures[] = {
        {"SampleHero", {0xfff2c84b, 0xff2f6fd6, 0xff3a3a8c}, 0.8f, 2.0f, 1.0f},
        {"SampleNpc", {0xffe8b896, 0xff2e9e4a, 0xff7a4a24}, 0.8f, 2.0f, 1.0f},
        {"SampleMonster", {0xffd83a2a, 0xff8c2ab0, 0xff4a1a5c}, 1.3f, 1.6f, 1.4f},
    };
    for (const Figure& f : figures)
    {
        const std::string name = f.name;
        ok = writeBytes(folder + name + ".dds", stripePicture(f.colours, 16, 16)) && ok;
        materials += material(name + "/Skin", name + ".dds");
        Ogre::MeshPtr mesh = buildMesh(name + ".mesh", name + "/Skin", figure(f.width, f.height), true);
        ok = writeMesh(mesh, folder + name + ".mesh") && ok;
        std::unique_ptr<Ogre::EEntityObject> root(entityObject(f.name, (name + ".mesh").c_str(), ANIM_TREE));
        root->getOffset().scale = Vector3(f.scale, f.scale, f.scale);
        std::unique_ptr<Ogre::EEntityObject> sword;
        std::unique_ptr<Ogre::EContainerObject> weapon;
        std::unique_ptr<Ogre::EBodyObject> armour;
        if (name == "SampleNpc" || name == "SampleHero")
        {
            sword.reset(entityObject("Sword", "SampleSword.mesh", nullptr));
            sword->setAttachBoneName(Ogre::TOgreName("Hand_R"));
        }
        if (name == "SampleHero")
        {
            armour.reset(new Ogre::EBodyObject(Ogre::TOgreName("Armour")));
            auto* layer = new Ogre::EBodyLayer();
            layer->subEntityName = Ogre::TOgreName("body");
            layer->operation = Ogre::EBodyLayer::ETO_SetSubEntityTexture;
            layer->resourceName = Ogre::TOgreName(HERO_ARMOUR);
            layer->passIndex = 0;
            layer->textureUnitIndex = 0;
            armour->addLayer(layer);
            root->addChild(armour.get());
            weapon.reset(new Ogre::EContainerObject(Ogre::TOgreName("Weapon")));
            weapon->addChild(sword.get());
            root->addChild(weapon.get());
            ok = writeBytes(folder + HERO_ARMOUR, stripePicture({HERO_ARMOUR_COLOUR}, 16, 16)) && ok;
        }
        else if (sword)
            root->addChild(sword.get());
        ok = writeModel(folder + name + ".eqs", *root) && ok;
        if (weapon)
        {
            weapon->removeChild(sword.get());
            root->removeChild(weapon.get());
        }
        else if (sword)
            root->removeChild(sword.get());
        if (armour)
            root->removeChild(armour.get());
    }

    // The sword: blade, guard and grip along -Y from the hand.
    ok = writeBytes(folder + "SampleSword.dds", stripePicture({0xffd8e4f0, 0xffc8a020, 0xff5a3418}, 16, 16)) && ok;
    materials += material("SampleSword/Blade", "SampleSword.dds");
    const std::vector<Part> sword = {
        {"blade", Vector3(-0.04f, -1.1f, -0.015f), Vector3(0.04f, -0.15f, 0.015f), 0.04f, 0.29f, 0},
        {"guard", Vector3(-0.14f, -0.15f, -0.04f), Vector3(0.14f, -0.09f, 0.04f), 0.37f, 0.62f, 0},
        {"grip", Vector3(-0.03f, -0.09f, -0.03f), Vector3(0.03f, 0.12f, 0.03f), 0.71f, 0.96f, 0},
    };
    ok = writeMesh(buildMesh("SampleSword.mesh", "SampleSword/Blade", sword, false), folder + "SampleSword.mesh") && ok;
    std::unique_ptr<Ogre::EEntityObject> swordModel(entityObject("SampleSword", "SampleSword.mesh", nullptr));
    ok = writeModel(folder + "SampleSword.eqs", *swordModel) && ok;

    // The stand-in: a grey box.
    ok = writeBytes(folder + "default.dds", stripePicture({0xff808080}, 16, 16)) && ok;
    materials += material("SampleModels/Default", "default.dds");
    const std::vector<Part> box = {{"box", Vector3(-0.4f, 0, -0.4f), Vector3(0.4f, 1.6f, 0.4f), 0.1f, 0.9f, 0}};
    ok = writeMesh(buildMesh("default.mesh", "SampleModels/Default", box, false), folder + "default.mesh") && ok;
    std::unique_ptr<Ogre::EEntityObject> fallback(entityObject("default", "default.mesh", nullptr));
    ok = writeModel(folder + "default.eqs", *fallback) && ok;

    ok = writeBytes(folder + "SampleModels.material", materials) && ok;
    Ogre::MeshManager::getSingleton().removeAll();
    skeleton.reset();
    Ogre::SkeletonManager::getSingleton().removeAll();
    return ok;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: korv_modelbuilder OUTPUT_FOLDER\n");
        return 2;
    }
    const std::string folder = std::string(argv[1]) + "/";
    std::unique_ptr<Ogre::LogManager> logs(new Ogre::LogManager);
    logs->createLog("modelbuilder.log", true, false, true);
    int result = 0;
    {
        Ogre::Root root("", "", "");
        Ogre::DefaultHardwareBufferManager buffers;
        Ogre::PropertySystem properties;
        Ogre::AnimNodeSystemPlugin nodes;
        try
        {
            Ogre::MaterialManager::getSingleton().initialise();
            nodes.initialise();
            result = build(folder) ? 0 : 1;
        }
        catch (const std::exception& e)
        {
            std::fprintf(stderr, "korv_modelbuilder: %s\n", e.what());
            result = 1;
        }
        nodes.shutdown();
    }
    return result;
}
