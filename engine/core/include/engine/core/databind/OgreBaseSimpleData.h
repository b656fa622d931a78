#pragma once
#include "engine/core/databind/TOgreBaseSimpleData.h"

#include <string>

namespace Ogre
{
namespace DataBinding
{
// The engine's data value classes, registered as node classes "IntData" to
// "QuaternionData".
using IntData = TOgreBaseSimpleData<int, 0>;
using BoolData = TOgreBaseSimpleData<bool, 0>;
using CharData = TOgreBaseSimpleData<char, 0>;
using ShortData = TOgreBaseSimpleData<short, 0>;
using RealData = TOgreBaseSimpleData<float, 0>;
using StringData = TOgreBaseSimpleData<std::string, 0>;
using Vector2Data = TOgreBaseSimpleData<Vector2, 0>;
using Vector3Data = TOgreBaseSimpleData<Vector3, 0>;
using Vector4Data = TOgreBaseSimpleData<Vector4, 0>;
using ColourValueData = TOgreBaseSimpleData<ColourValue, 0>;
using QuaternionData = TOgreBaseSimpleData<Quaternion, 0>;
} // namespace DataBinding

// Each class's record is defined once, with the engine's class table.
OGRE_DECLARE_TEMPLATE_CLASS_RECORD(DataBinding::TOgreBaseSimpleData<int, 0>);
OGRE_DECLARE_TEMPLATE_CLASS_RECORD(DataBinding::TOgreBaseSimpleData<bool, 0>);
OGRE_DECLARE_TEMPLATE_CLASS_RECORD(DataBinding::TOgreBaseSimpleData<char, 0>);
OGRE_DECLARE_TEMPLATE_CLASS_RECORD(DataBinding::TOgreBaseSimpleData<short, 0>);
OGRE_DECLARE_TEMPLATE_CLASS_RECORD(DataBinding::TOgreBaseSimpleData<float, 0>);
OGRE_DECLARE_TEMPLATE_CLASS_RECORD(DataBinding::TOgreBaseSimpleData<std::string, 0>);
OGRE_DECLARE_TEMPLATE_CLASS_RECORD(DataBinding::TOgreBaseSimpleData<Vector2, 0>);
OGRE_DECLARE_TEMPLATE_CLASS_RECORD(DataBinding::TOgreBaseSimpleData<Vector3, 0>);
OGRE_DECLARE_TEMPLATE_CLASS_RECORD(DataBinding::TOgreBaseSimpleData<Vector4, 0>);
OGRE_DECLARE_TEMPLATE_CLASS_RECORD(DataBinding::TOgreBaseSimpleData<ColourValue, 0>);
OGRE_DECLARE_TEMPLATE_CLASS_RECORD(DataBinding::TOgreBaseSimpleData<Quaternion, 0>);
} // namespace Ogre
