#pragma once
#include "engine/canvas/sprite/Sprite.h"

#include <vector>

namespace Ogre
{
// Geometry its user adds section by section: each section is a first group and the
// groups of other operation types it grew.
class ManualSprite : public Sprite
{
    OGRE_DECLARE_CLASS(ManualSprite)

public:
    struct Section
    {
        SpriteVertexGroup* first = nullptr;
        std::vector<SpriteVertexGroup*> groups;
    };

    ManualSprite(const TOgreName& name, ICanvas* canvas);
    ~ManualSprite() override;

    // Answers the new section's index; it becomes current.
    std::size_t beginSection(std::int32_t operationType, const TexturePtr& texture);
    // An index past the sections raises std::out_of_range.
    void resetSection(std::size_t index);
    void clearCurrentSection();
    void endSection();
    void clearSections();
    // The current section's untextured group of that type, made when missing; null (with
    // a log line) without a current section.
    SpriteVertexGroup* getSectionGroup(std::int32_t operationType);
    void addVertex(SpriteVertexGroup& group, const Vector2& position, const Vector2& uv, const ColourValue& colour);
    void addSectionVertex(const Vector2& position, const Vector2& uv, const ColourValue& colour);
    void addLine(const Vector2& a, const Vector2& b, const ColourValue& colour);
    // A line strip sampled every step along a smooth curve through the points; needs the
    // animation system's curves.
    void addCurve(const std::vector<Vector2>& points, float step, const ColourValue& colour);

    std::size_t getSectionCount() const { return mSections.size(); }
    const Section* getCurrentSection() const { return mCurrent; }

    // The groups are the user's: nothing to build.
    void buildGeometry() override {}
    void updateBoundingBox() override;
    // Never drops the user's groups.
    void updateGeometry() override;

private:
    bool hasCurrent(const char* operation) const;
    void removeGroup(SpriteVertexGroup* group);

    std::vector<Section> mSections;
    Section* mCurrent = nullptr;
};
} // namespace Ogre
