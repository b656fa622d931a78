#pragma once
#include "engine/scene2d/instance/IObjectInstance.h"

#include <OgreQuaternion.h>
#include <OgreResource.h>
#include <OgreSharedPtr.h>
#include <OgreVector.h>

#include <cstdint>

namespace Ogre
{
class IStaticBlock;
class ILayer;
class ICanvas;
class ObjectResource;

// The base of the placed objects: a pixel position, the name of the object resource
// it shows, its layer and the game's user value. Kinds build the sprites.
class ObjectInstance : public IObjectInstance
{
    OGRE_DECLARE_CLASS(ObjectInstance)

public:
    static const std::uint16_t CHUNK_VERSION = 2;

    ObjectInstance(const TOgreName& name, const TOgreName& resourceName);
    ~ObjectInstance() override;

    virtual TOgreName getTypeName() const = 0;
    const TOgreName& getResourceName() const { return mResourceName; }
    virtual bool isInitialised() const = 0;
    virtual void refresh() {}
    virtual void reload() { refresh(); }

    // Loads the named resource through the object resource manager; empty without one.
    ResourcePtr loadResource();
    const ResourcePtr& getResource() const { return mResource; }

    void setScene(IScene2D* scene) override;
    IScene2D* getScene() const override { return mScene; }
    const TOgreName& getLayerName() const override { return mLayerName; }
    void setLayerName(const TOgreName& name) override { mLayerName = name; }

    void setWorldPosition(const Vector2& world);
    Vector2 getWorldPosition() const;
    // Rounds each coordinate to the nearest pixel, halves away from zero.
    virtual void setPixelPosition(const Vector2& position);
    Vector2 getPixelPosition() const { return Vector2(Real(mPixelX), Real(mPixelY)); }

    virtual void setScale(const Vector3& scale) = 0;
    virtual Vector3 getScale() const = 0;
    virtual void setOrientation(const Quaternion&) {}
    virtual Quaternion getOrientation() const { return Quaternion::IDENTITY; }

    virtual void setUserValue(std::uint32_t value) { mUserValue = value; }
    std::uint32_t getUserValue() const { return mUserValue; }
    // Kept for the sprites; the canvas draws no highlight yet.
    void setHighlight(bool highlight) { mHighlight = highlight; }
    bool isHighlight() const { return mHighlight; }

    virtual void createHitTestLines() = 0;
    virtual void destroyHitTestLines() = 0;
    virtual void setHitTestVisible(bool visible) = 0;
    virtual bool isHitTestVisible() const = 0;
    virtual AxisAlignedBox getBoundingBox() = 0;

    // Writes the footprint of the resource's dynamic block into a block grid.
    void stampDynamicBlock(IStaticBlock& block);

    // The first property of that name along the class chain; empty text / nothing set
    // for a name no class has.
    std::string getPropertyText(const std::string& name);
    void setPropertyText(const std::string& name, const std::string& value);

    bool load(Stream& stream, Linker* linker) override;
    bool save(Stream& stream) override;
    // Also lists the resource as a shared loader, once per resource, so a written scene
    // brings its resources in before its objects. The writer releases the loaders.
    bool addToStream(Stream& stream, std::uint8_t include) override;
    void onPropertyChanged(Property* property) override;

    // The property sets of every instance class.
    static void definePropertySets();
    static void undefinePropertySets();

    static std::int32_t nearestPixel(Real value);

protected:
    // Builds again what exists: the shown object when initialised, then the hit-test
    // lines when they were made.
    void rebuild();
    void remakeHitTestLines();

    bool mHitTestLinesCreated = false;
    // The layer named by the instance in its scene; null without either.
    ILayer* findLayer() const;
    ICanvas* findCanvas() const;
    // The common first steps of initialise: the resource, checked for its class.
    // Throws as the kinds' initialise does.
    ObjectResource* acquireResource(const char* kindName);
    // Gives the resource back and lets the manager unload it when nobody uses it.
    void releaseResource();
    // The pixel-position property writes this; the notifier rounds it into the pixels.
    void applyPixelProperty();

    Vector2 mPendingWorld{0, 0};
    std::int32_t mPixelX = 0;
    std::int32_t mPixelY = 0;
    Vector2 mPixelProperty{0, 0};
    ResourcePtr mResource;
    TOgreName mResourceName;
    IScene2D* mScene = nullptr;
    TOgreName mLayerName;
    std::uint32_t mUserValue = 0;
    bool mHighlight = false;

    friend class ObjectInstancePropertySets;
};
} // namespace Ogre
