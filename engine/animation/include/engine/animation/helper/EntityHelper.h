#pragma once
#include "engine/animation/helper/ColorBlending.h"
#include "engine/core/object/OgreObject.h"

#include <OgreBlendMode.h>
#include <OgreColourValue.h>
#include <OgreCommon.h>
#include <OgreMovableObject.h>
#include <OgreQuaternion.h>
#include <OgreVector.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Ogre
{
class AnimEntity;
class Entity;
class Pass;
class SubEntity;
class TagPoint;
class Technique;
class TextureUnitState;
namespace Ext
{
class SkeletonInstance;
}

// The per-entity companion that layers colour tints and a transparency over the
// entity's own copies of its materials, fades the entity in and out, binds its
// animation tree and offers the entity operations the game needs. OGRE's entity has no
// place for it: the helper is a side record owned per entity, made on first request and
// gone with the entity. It holds the entity's one movable-object listener: before the
// entity is queued in a frame it runs its own update and writes the animation tree onto
// the bones, and it passes both events on to its users.
class EntityHelper : public OgreObject, public MovableObject::Listener
{
    OGRE_DECLARE_CLASS(EntityHelper)
public:
    enum Channel
    {
        DIFFUSE = 0,
        EMISSIVE = 1,
        AMBIENT = 2,
        SPECULAR = 3,
        CHANNEL_COUNT = 4,
    };

    // The settings a cloned pass had when it was cloned.
    struct PassInfo
    {
        std::uint32_t sourceBlend = SBF_ONE;
        std::uint32_t destinationBlend = SBF_ZERO;
        bool depthWrite = true;
        ColourValue colours[CHANNEL_COUNT];
    };

    // Decides where the transparency applies; absent, it applies everywhere.
    class TransparencyFilter
    {
    public:
        virtual ~TransparencyFilter() = default;
        virtual bool includeEntity(const Entity* entity) const = 0;
        virtual bool includeSubEntity(const Entity* entity, const std::string& subMeshName) const = 0;
        virtual bool includePass(const Pass* pass) const = 0;
    };

    using BlendingMap = std::map<std::int32_t, ColorBlending*>;

    explicit EntityHelper(Entity* entity = nullptr);
    ~EntityHelper() override;
    EntityHelper(const EntityHelper&) = delete;
    EntityHelper& operator=(const EntityHelper&) = delete;

    // The entity's helper, made (and kept with the entity) when it has none.
    static EntityHelper* getEntityHelper(Entity* entity);
    // The entity's helper or null.
    static EntityHelper* findEntityHelper(const Entity* entity);

    Entity* getEntity() const { return mEntity; }
    // Takes the entity's listener slot (the entity's only listener is its helper).
    void listenToEntity();
    // Users hear the entity's rendering and destruction through the helper.
    void addListener(MovableObject::Listener* listener);
    void removeListener(MovableObject::Listener* listener);
    // The tree side of the entity's skeleton, applied before the entity is queued.
    void setTreeInstance(Ext::SkeletonInstance* instance) { mTreeInstance = instance; }
    Ext::SkeletonInstance* getTreeInstance() const { return mTreeInstance; }

    bool objectRendering(const MovableObject* object, const Camera* camera) override;
    void objectDestroyed(MovableObject* object) override;

    // Entities and meshes.
    // A free-standing entity of the mesh, made by OGRE's "Entity" factory; throws when
    // the mesh is missing or the entity cannot be built.
    static Entity* createEntity(const std::string& name, const std::string& meshName);
    // Deletes an entity made by createEntity and releases its mesh.
    static void destroyEntity(Entity* entity);
    // The mesh with every sub-mesh's material loaded.
    static MeshPtr loadMeshWithMaterials(const std::string& meshName);

    // Bones.
    TagPoint* attachObjectToBone(MovableObject* object, const std::string& boneName,
                                 const Quaternion& offsetOrientation = Quaternion::IDENTITY,
                                 const Vector3& offsetPosition = Vector3::ZERO);
    static TagPoint* attachObjectToBone(MovableObject* object, Entity* entity, const std::string& boneName,
                                        const Quaternion& offsetOrientation = Quaternion::IDENTITY,
                                        const Vector3& offsetPosition = Vector3::ZERO);
    bool detachObjectFromBone(MovableObject* object);
    void detachAllObjectsFromBones();
    bool hasSkeleton() const;
    bool hasBone(const std::string& name) const;
    // The entities on the bones that the helper's operations reach: of type "Entity" and
    // carrying no user object.
    std::vector<Entity*> attachedEntities() const;

    // Sub-entities.
    // By sub-mesh name; with the fallback, a missing "body_3" is looked up as "body_1".
    static SubEntity* findSubEntity(Entity* entity, const std::string& subMeshName, bool tryFallback);
    static std::string subMeshName(const SubEntity* subEntity);
    void setSubEntityVisible(const std::string& subMeshName, bool visible);
    bool getShowAllSubEntity() const;
    void setShowAllSubEntity(bool visible);
    std::size_t getNumSubEntities() const;

    // Private material copies, named after this entity and the sub-entity. Records each
    // copied pass's settings and each texture unit's colour blend.
    MaterialPtr getCloneMaterial(SubEntity* subEntity);
    bool setSubEntityTexture(SubEntity* subEntity, const std::string& textureName, bool alphaTest, int passIndex,
                             int unitIndex);
    bool setSubEntityTextureByIndex(std::size_t index, const std::string& textureName, bool alphaTest, int passIndex,
                                    int unitIndex);
    bool setSubEntityTextureByName(const std::string& subMeshName, const std::string& textureName, bool alphaTest,
                                   int passIndex, int unitIndex);
    // Pass index -1 is the technique's first pass after a depth pre-pass; false for an
    // index out of range.
    static bool setPassTexture(Technique* technique, int passIndex, int unitIndex, const std::string& textureName,
                               bool alphaTest);
    // Records a pass's settings (the clone step does this for every pass).
    void recordPass(Pass* pass);
    void clearMaterialRecords();

    // Colour change by an instance value (any identity); removing acts only for the value
    // that was applied last.
    void applyChangeColor(const void* value, const LayerBlendModeEx& mode);
    void removeChangeColor(const void* value);
    const void* getChangeColorValue() const { return mChangeColorValue; }

    // Colour layers and transparency.
    void setColorBlending(const ColourValue& colour, int channel, ColorBlending::BlendingType type, std::int32_t key);
    void removeColorBlending(std::int32_t key, int channel);
    const BlendingMap& getColorBlendings(int channel) const { return mBlendings[channel]; }
    // Clamped to [0, 1].
    void setTransparency(float value);
    float getTransparency() const { return mTransparency; }
    void fadeIn(float step);
    void fadeOut(float step);
    // One fade step a call, not scaled by time.
    void updateFade();
    void setTransparencyFilter(const TransparencyFilter* filter) { mFilter = filter; }
    // Push the layers or the transparency into the copies of the entity and its
    // level-of-detail entities.
    void applyColorBlending();
    void applyTransparency();
    // Whether the entity was last drawn see-through (OGRE's entity has no such flag).
    bool isEntityTransparent() const { return mEntityTransparent; }
    // Once a frame: the fade, then the transparency or the colours when they changed.
    void update();
    // The transparency and colour steps on one technique.
    void applyToTechnique(Technique* technique, bool applyTransparency);
    // The colours of every pass but the depth pre-pass.
    void applyColoursToTechnique(Technique* technique, bool apply);

    // The channel colour of a pass with the layers applied.
    ColourValue channelColour(const Pass* pass, int channel) const;
    bool isColourDirty() const { return mColourFlag; }
    bool isTransparencyDirty() const { return mTransparencyFlag; }

    // The outline technique of the material scheme "ImageSilhouette".
    void buildSilhouetteTechniques();
    void removeSilhouette();
    bool hasSilhouette() const;
    static void setupSilhouettePass(Pass* pass, const Pass* source, bool hardwareSkinning);

    // The animation tree.
    void setAnimTreeName(const TOgreName& name);
    const TOgreName& getAnimTreeName() const { return mAnimTreeName; }
    void rebindAnimTree();
    void setAnimationTree(const std::shared_ptr<AnimEntity>& tree);
    const std::shared_ptr<AnimEntity>& getAnimEntity() const { return mAnimEntity; }

    // OGRE's animation states.
    bool playAnimationExclusively(const std::string& stateName);
    bool stopAnimation(const std::string& stateName);
    void setAnimationAutoUpdate(bool on);
    bool isAnimationAutoUpdate() const;

    // What OGRE's entity has no place for, kept for the model loader.
    void setSkeletonDisabled(bool disabled) { mSkeletonDisabled = disabled; }
    bool isSkeletonDisabled() const { return mSkeletonDisabled; }
    void setNormaliseNormals(bool on) { mNormaliseNormals = on; }
    bool getNormaliseNormals() const { return mNormaliseNormals; }

    // The name of an entity's copy of a material for a sub-entity.
    static std::string cloneName(const std::string& entityName, const std::string& subEntityName);

    static void registerProperties();
    static void unregisterProperties();

    static const char* const DEPTH_PREPASS_NAME; // "DW"
    static const char* const SILHOUETTE_SCHEME;  // "ImageSilhouette"

private:
    struct Included
    {
        bool entity;
        bool subEntity;
    };
    template <class F> void forEachClone(F&& visit);
    void applyPassColours(Pass* pass, bool applyTransparency, bool allColours) const;
    ColourValue recordedOrCurrent(const Pass* pass, int channel) const;
    bool appliesTo(const Pass* pass, bool requested) const;
    void buildDepthPrePass(Pass* prePass, Pass* reference);
    static bool prePassDiffers(const Pass* prePass, const Pass* reference);
    void dropAnimTree();
    void notifyBlendingsChanged();
    void notifyTransparencyChanged() { mTransparencyFlag = true; }

    Entity* mEntity;
    float mTransparency = 1.0f;
    float mFadeStep = 0.0f;
    const TransparencyFilter* mFilter = nullptr;
    TOgreName mAnimTreeName;
    std::shared_ptr<AnimEntity> mAnimEntity;
    BlendingMap mBlendings[CHANNEL_COUNT];
    bool mColourFlag = false;
    bool mTransparencyFlag = false;
    std::map<std::string, MaterialPtr> mCloneCache;
    std::map<const Pass*, PassInfo> mPassInfos;
    std::map<const TextureUnitState*, LayerBlendModeEx> mUnitBlends;
    const void* mChangeColorValue = nullptr;

    Ext::SkeletonInstance* mTreeInstance = nullptr;
    std::unique_ptr<Ext::SkeletonInstance> mOwnTreeInstance;
    std::vector<MovableObject::Listener*> mListeners;
    unsigned long mLastUpdateFrame = ~0ul;
    bool mEntityTransparent = false;
    bool mSkeletonDisabled = false;
    bool mNormaliseNormals = false;
};
} // namespace Ogre
