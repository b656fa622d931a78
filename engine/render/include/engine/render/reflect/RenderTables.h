#pragma once
#include "engine/render/reflect/TableIntProperty.h"

namespace Ogre
{
namespace Ext
{
// Enumeration tables shared by several reflected classes (each property gets its own
// copy of the entries).
class RenderTables
{
public:
    static const char* const BLEND_DESCRIPTION;

    static const TableIntProperty::Table& blendFactors();
    static const TableIntProperty::Table& compareFunctions();
    static const TableIntProperty::Table& cullModes();
    static const TableIntProperty::Table& manualCullModes();
    static const TableIntProperty::Table& lightTypes();
    static const TableIntProperty::Table& shadingModes();
    static const TableIntProperty::Table& polygonModes();
    static const TableIntProperty::Table& fogModes();
};
} // namespace Ext
} // namespace Ogre
