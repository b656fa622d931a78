#pragma once
// The character page's 3D models: made through the 3D world's model-view manager,
// of the model the model table names for a race, placed from the camera table.
#include <cstdint>
#include <string>

namespace Ogre
{
class IDisplayLayer;
class IModelViewManagerWrapper;
class IModelViewWrapper;
} // namespace Ogre
class PageContext;
struct LandCameraRecord;
struct TableVector3;

class CharacterModels
{
public:
    // The group played on the selected character.
    static const char* const HighlightGroup;

    struct Facing
    {
        float yaw = 0.0f;
        float pitch = 0.0f;
    };

    explicit CharacterModels(const PageContext& context) : m_context(context) {}

    // The 3D world's display layer; null (logged) before the 3D world hands one out.
    Ogre::IDisplayLayer* layer() const;
    // The display layer's model-view manager; null (logged) without one.
    Ogre::IModelViewManagerWrapper* manager() const;
    // The camera scheme of the system settings, or null.
    const LandCameraRecord* cameraRecord() const;
    // A character model of the race named name; null (logged) when none can be made.
    Ogre::IModelViewWrapper* create(Ogre::IModelViewManagerWrapper& manager, const std::string& name,
                                    std::int32_t raceId) const;
    static void destroy(Ogre::IModelViewManagerWrapper& manager, Ogre::IModelViewWrapper* model);
    static void place(Ogre::IModelViewWrapper& model, const TableVector3& position, const TableVector3& scale,
                      const TableVector3& direction);
    // A direction as yaw and pitch: yaw = -atan2(z, x), pitch = acos(-y / length) - pi/2;
    // both 0 for a vector no longer than the float epsilon.
    static Facing facing(float x, float y, float z);
    static void play(Ogre::IModelViewWrapper* model, const std::string& group);
    static void stop(Ogre::IModelViewWrapper* model, const std::string& group);
    // Attaches an equipment model at a bind point.
    static void loadEquip(Ogre::IModelViewWrapper& model, const std::string& bindName, const std::string& modelName);

private:
    const PageContext& m_context;
};
