#pragma once
#include "engine/scene2d/camera/ICameraAreaManager.h"

#include <OgreDataStream.h>

#include <map>
#include <memory>
#include <mutex>

namespace Ogre
{
class IScene2D;

class CameraAreaManager : public ICameraAreaManager
{
public:
    // The scene gives the scene manager and coordinates of the debug outlines.
    explicit CameraAreaManager(IScene2D* scene = nullptr) : mScene(scene) {}
    ~CameraAreaManager() override;
    CameraAreaManager(const CameraAreaManager&) = delete;
    CameraAreaManager& operator=(const CameraAreaManager&) = delete;

    static const std::uint32_t CHUNK_ID; // "CARM"
    static const std::uint16_t CHUNK_VERSION = 1;

    std::size_t addArea(const CameraArea& area) override;
    // Each value truncated towards zero (and held inside the 32-bit range).
    std::size_t addArea(Real left, Real top, Real right, Real bottom) override;
    void removeArea(std::size_t index) override;
    const CameraArea* getArea(std::size_t index) const override;
    void findAreasAt(const Vector2& point, IndexList& out) const override;
    void findAreasTouching(const Vector2& centre, const Vector2& halfSize, IndexList& out) const override;
    void clampToAreas(const Vector2& point, const Vector2& viewSize, Vector2& out) const override;
    void write(Ext::StreamSerialiser& serialiser) const override;
    void read(Ext::StreamSerialiser& serialiser) override;
    // Yellow outlines of the areas in the scene.
    void showDebug(bool show) override;
    bool isDebugShown() const override { return mDebugShown; }
    ManualObject* getOutline(std::size_t index) const;
    void setFileName(const TOgreName& name) override { mFileName = name; }
    const TOgreName& getFileName() const override { return mFileName; }
    void forEachArea(Callback& callback) override;

    std::size_t getSlotCount() const { return mAreas.size(); }

private:
    void createOutline(const CameraArea* area);
    void destroyOutline(const CameraArea* area);

    std::vector<std::unique_ptr<CameraArea>> mAreas; // a removed area leaves a null slot
    std::map<const CameraArea*, ManualObject*> mOutlines;
    IScene2D* mScene;
    bool mDebugShown = false;
    TOgreName mFileName;
    std::mutex mLock;
};

// Reads and writes a camera-area file.
class CameraAreaSerializer
{
public:
    virtual ~CameraAreaSerializer() = default;
    // False and a log line for a damaged file; the manager is then empty.
    bool importCameraAreas(ICameraAreaManager& manager, const DataStreamPtr& stream);
    bool exportCameraAreas(const ICameraAreaManager& manager, const std::string& fileName);
};
} // namespace Ogre
