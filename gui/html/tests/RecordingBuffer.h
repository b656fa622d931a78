#pragma once
// A geometry buffer that keeps what is appended, with the texture active for each vertex.
#include <CEGUI/GeometryBuffer.h>
#include <CEGUI/Vertex.h>

#include <vector>

namespace HtmlGuiTest {

class RecordingBuffer : public CEGUI::GeometryBuffer
{
public:
    struct Entry
    {
        CEGUI::Vertex vertex;
        CEGUI::Texture* texture;
    };
    void draw() const override {}
    void setTranslation(const CEGUI::Vector3f&) override {}
    void setRotation(const CEGUI::Quaternion&) override {}
    void setPivot(const CEGUI::Vector3f&) override {}
    void setClippingRegion(const CEGUI::Rectf&) override {}
    void appendVertex(const CEGUI::Vertex& vertex) override { entries.push_back({vertex, texture}); }
    void appendGeometry(const CEGUI::Vertex* const vertices, CEGUI::uint count) override
    {
        for (CEGUI::uint i = 0; i < count; ++i)
            appendVertex(vertices[i]);
    }
    void setActiveTexture(CEGUI::Texture* active) override { texture = active; }
    void reset() override { entries.clear(); }
    CEGUI::Texture* getActiveTexture() const override { return texture; }
    CEGUI::uint getVertexCount() const override { return static_cast<CEGUI::uint>(entries.size()); }
    CEGUI::uint getBatchCount() const override { return 1; }
    void setRenderEffect(CEGUI::RenderEffect*) override {}
    CEGUI::RenderEffect* getRenderEffect() override { return nullptr; }
    void setClippingActive(const bool) override {}
    bool isClippingActive() const override { return false; }

    // Bounding box of the recorded vertices.
    CEGUI::Rectf bounds() const
    {
        CEGUI::Rectf box(1e9f, 1e9f, -1e9f, -1e9f);
        for (const Entry& e : entries) {
            box.d_min.d_x = std::min(box.d_min.d_x, e.vertex.position.d_x);
            box.d_min.d_y = std::min(box.d_min.d_y, e.vertex.position.d_y);
            box.d_max.d_x = std::max(box.d_max.d_x, e.vertex.position.d_x);
            box.d_max.d_y = std::max(box.d_max.d_y, e.vertex.position.d_y);
        }
        return box;
    }

    std::vector<Entry> entries;
    CEGUI::Texture* texture = nullptr;
};
}  // namespace HtmlGuiTest
