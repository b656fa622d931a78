#pragma once
// The data-binding values of GUI types: node classes "CEGUIStringData" to
// "CEGUIColourRectData", each with an "in" and an "out" property of the matching GUI kind
// on its value, so bindings can carry GUI values into window mirrors.
#include "engine/core/databind/TOgreBaseSimpleData.h"
#include "gui/widgets/property/CEGUIBoolProperty.h"
#include "gui/widgets/property/CEGUICompositeProperty.h"
#include "gui/widgets/property/CEGUIImageProperty.h"
#include "gui/widgets/property/CEGUIImageStructProperty.h"
#include "gui/widgets/property/CEGUIStringProperty.h"

namespace Ogre {
namespace DataBinding {

template <class T, class P>
struct GuiDataTraits
{
    using PropertyClass = P;
    static T defaultValue() { return T(); }
};

template <> struct OgreBaseDataTraits<CEGUI::String> : GuiDataTraits<CEGUI::String, CEGUIStringProperty> {};
template <> struct OgreBaseDataTraits<const CEGUI::Image*> : GuiDataTraits<const CEGUI::Image*, CEGUIImageProperty> {};
template <>
struct OgreBaseDataTraits<CEGUIImageStructProperty::Names>
    : GuiDataTraits<CEGUIImageStructProperty::Names, CEGUIImageStructProperty> {};
template <> struct OgreBaseDataTraits<CEGUI::UDim> : GuiDataTraits<CEGUI::UDim, CEGUIUDimProperty> {};
template <> struct OgreBaseDataTraits<CEGUI::UVector2> : GuiDataTraits<CEGUI::UVector2, CEGUIUVector2Property> {};
template <> struct OgreBaseDataTraits<CEGUI::URect> : GuiDataTraits<CEGUI::URect, CEGUIURectProperty> {};
template <> struct OgreBaseDataTraits<CEGUI::Vector2f> : GuiDataTraits<CEGUI::Vector2f, CEGUIVector2Property> {};
template <> struct OgreBaseDataTraits<CEGUI::Sizef> : GuiDataTraits<CEGUI::Sizef, CEGUISizeProperty> {};
template <> struct OgreBaseDataTraits<CEGUI::Vector3f> : GuiDataTraits<CEGUI::Vector3f, CEGUIVector3Property> {};
template <> struct OgreBaseDataTraits<CEGUI::Rectf> : GuiDataTraits<CEGUI::Rectf, CEGUIRectProperty> {};
template <> struct OgreBaseDataTraits<CEGUI::Colour> : GuiDataTraits<CEGUI::Colour, CEGUIColourProperty> {};
template <> struct OgreBaseDataTraits<CEGUI::UBox> : GuiDataTraits<CEGUI::UBox, CEGUIUBoxProperty> {};
template <> struct OgreBaseDataTraits<CEGUI::ColourRect> : GuiDataTraits<CEGUI::ColourRect, CEGUIColourRectProperty> {};

using CEGUIStringData = TOgreBaseSimpleData<CEGUI::String, 0>;
// N = 1 keeps the GUI bool apart from the engine's "BoolData" (its text form differs).
using CEGUIBoolData = TOgreBaseSimpleData<bool, 1>;
using CEGUIImageData = TOgreBaseSimpleData<const CEGUI::Image*, 0>;
using CEGUIImageStructData = TOgreBaseSimpleData<CEGUIImageStructProperty::Names, 0>;
using CEGUIUDimData = TOgreBaseSimpleData<CEGUI::UDim, 0>;
using CEGUIUVector2Data = TOgreBaseSimpleData<CEGUI::UVector2, 0>;
using CEGUIURectData = TOgreBaseSimpleData<CEGUI::URect, 0>;
using CEGUIVector2Data = TOgreBaseSimpleData<CEGUI::Vector2f, 0>;
using CEGUISizeData = TOgreBaseSimpleData<CEGUI::Sizef, 0>;
using CEGUIVector3Data = TOgreBaseSimpleData<CEGUI::Vector3f, 0>;
using CEGUIRectData = TOgreBaseSimpleData<CEGUI::Rectf, 0>;
using CEGUIColourData = TOgreBaseSimpleData<CEGUI::Colour, 0>;
using CEGUIUBoxData = TOgreBaseSimpleData<CEGUI::UBox, 0>;
using CEGUIColourRectData = TOgreBaseSimpleData<CEGUI::ColourRect, 0>;

template <> void TOgreBaseSimpleData<bool, 1>::registerProperties();

// The fourteen property sets, once the engine's registry exists; undone at GUI shut-down.
void registerGuiDataNodes();
void unregisterGuiDataNodes();
}  // namespace DataBinding

OGRE_DECLARE_TEMPLATE_CLASS_RECORD(DataBinding::CEGUIStringData);
OGRE_DECLARE_TEMPLATE_CLASS_RECORD(DataBinding::CEGUIBoolData);
OGRE_DECLARE_TEMPLATE_CLASS_RECORD(DataBinding::CEGUIImageData);
OGRE_DECLARE_TEMPLATE_CLASS_RECORD(DataBinding::CEGUIImageStructData);
OGRE_DECLARE_TEMPLATE_CLASS_RECORD(DataBinding::CEGUIUDimData);
OGRE_DECLARE_TEMPLATE_CLASS_RECORD(DataBinding::CEGUIUVector2Data);
OGRE_DECLARE_TEMPLATE_CLASS_RECORD(DataBinding::CEGUIURectData);
OGRE_DECLARE_TEMPLATE_CLASS_RECORD(DataBinding::CEGUIVector2Data);
OGRE_DECLARE_TEMPLATE_CLASS_RECORD(DataBinding::CEGUISizeData);
OGRE_DECLARE_TEMPLATE_CLASS_RECORD(DataBinding::CEGUIVector3Data);
OGRE_DECLARE_TEMPLATE_CLASS_RECORD(DataBinding::CEGUIRectData);
OGRE_DECLARE_TEMPLATE_CLASS_RECORD(DataBinding::CEGUIColourData);
OGRE_DECLARE_TEMPLATE_CLASS_RECORD(DataBinding::CEGUIUBoxData);
OGRE_DECLARE_TEMPLATE_CLASS_RECORD(DataBinding::CEGUIColourRectData);
}  // namespace Ogre
