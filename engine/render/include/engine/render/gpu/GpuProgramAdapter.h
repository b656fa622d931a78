#pragma once
#include "engine/render/reflect/RenderObjectAdapter.h"

#include <memory>
#include <string>

namespace Ogre
{
class GpuProgram;

namespace Ext
{
// The reflected form of an OGRE GPU program ("GpuProgram"). It also keeps the
// program's fixed-function shader definition, which OGRE has no place for, and gives
// OGRE's parameter dictionary the text parameter "fixed_func_shader_definition".
class GpuProgramAdapter : public RenderObjectAdapter
{
    OGRE_DECLARE_CLASS(GpuProgramAdapter)

public:
    explicit GpuProgramAdapter(GpuProgram* program);
    ~GpuProgramAdapter() override;

    static GpuProgramAdapter* of(GpuProgram* program);
    static void forget(GpuProgram* program);
    static void createPropertySet();

    GpuProgram& getProgram() const { return *static_cast<GpuProgram*>(mTarget); }
    bool isAlive() const;

    // Hexadecimal text of an object graph (two digits a byte, high half first). Odd
    // length, bad digits or a graph whose first object is not a fixed-function shader
    // definition clear it.
    void setFixedFuncShaderDefinition(const std::string& hex);
    std::string getFixedFuncShaderDefinition() const;
    OgreObject* getFixedFuncDefinition() const { return mDefinition; }
    // Takes the definition over (destroying the one held); null clears it.
    void setFixedFuncDefinition(OgreObject* definition);

    // The class a definition must be (or derive from); until it is registered every
    // text clears the definition.
    static const char* const DEFINITION_CLASS;

private:
    std::weak_ptr<GpuProgram> mWeak;
    OgreObject* mDefinition = nullptr;
};
} // namespace Ext
} // namespace Ogre
