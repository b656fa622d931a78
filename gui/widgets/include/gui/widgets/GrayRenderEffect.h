#pragma once
// Draws a window's geometry in grey through the fragment program "CEGUI/Gray_hlsl". Without
// that program, or on a render system that cannot run it, the geometry is drawn unchanged.
#include <CEGUI/RenderEffect.h>
#include <CEGUI/String.h>

#include <memory>

namespace CEGUI {
class Window;

class GrayRenderEffect : public RenderEffect
{
public:
    static const String TypeName;
    static const char* const ProgramName;

    explicit GrayRenderEffect(Window* window);
    ~GrayRenderEffect() override;

    int getPassCount() const override { return 1; }
    void performPreRenderFunctions(const int pass) override;
    void performPostRenderFunctions() override;
    bool realiseGeometry(RenderingWindow& window, GeometryBuffer& geometry) override;
    bool update(const float elapsed, RenderingWindow& window) override;

    bool hasProgram() const;

private:
    struct Program;
    std::unique_ptr<Program> d_program;
    bool d_bound = false;
};
}  // namespace CEGUI
