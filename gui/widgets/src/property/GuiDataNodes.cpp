#include "gui/widgets/property/GuiDataNodes.h"

#include "engine/core/object/ClassInfo.h"

namespace Ogre {
OGRE_DEFINE_TEMPLATE_CLASS_RECORD(DataBinding::CEGUIStringData);
OGRE_DEFINE_TEMPLATE_CLASS_RECORD(DataBinding::CEGUIBoolData);
OGRE_DEFINE_TEMPLATE_CLASS_RECORD(DataBinding::CEGUIImageData);
OGRE_DEFINE_TEMPLATE_CLASS_RECORD(DataBinding::CEGUIImageStructData);
OGRE_DEFINE_TEMPLATE_CLASS_RECORD(DataBinding::CEGUIUDimData);
OGRE_DEFINE_TEMPLATE_CLASS_RECORD(DataBinding::CEGUIUVector2Data);
OGRE_DEFINE_TEMPLATE_CLASS_RECORD(DataBinding::CEGUIURectData);
OGRE_DEFINE_TEMPLATE_CLASS_RECORD(DataBinding::CEGUIVector2Data);
OGRE_DEFINE_TEMPLATE_CLASS_RECORD(DataBinding::CEGUISizeData);
OGRE_DEFINE_TEMPLATE_CLASS_RECORD(DataBinding::CEGUIVector3Data);
OGRE_DEFINE_TEMPLATE_CLASS_RECORD(DataBinding::CEGUIRectData);
OGRE_DEFINE_TEMPLATE_CLASS_RECORD(DataBinding::CEGUIColourData);
OGRE_DEFINE_TEMPLATE_CLASS_RECORD(DataBinding::CEGUIUBoxData);
OGRE_DEFINE_TEMPLATE_CLASS_RECORD(DataBinding::CEGUIColourRectData);

namespace DataBinding {
template <>
void TOgreBaseSimpleData<bool, 1>::registerProperties()
{
    NodePropertySetBuilder builder(&msClassInfo, SimpleDataBase::getStaticClassInfo()->getName());
    Property* in = builder.add<CEGUIBoolProperty>(&TOgreBaseSimpleData::mValue, "in", "");
    Property* out = builder.add<CEGUIBoolProperty>(&TOgreBaseSimpleData::mValue, "out", "", Property::PF_OUTPUT);
    builder.registerSet();
    msInProperty = in;
    msOutProperty = out;
}

namespace {
const ClassRegistration s_guiDataClasses[] = {
    {&CEGUIStringData::msClassInfo, "CEGUIStringData", &SimpleDataBase::msClassInfo},
    {&CEGUIBoolData::msClassInfo, "CEGUIBoolData", &SimpleDataBase::msClassInfo},
    {&CEGUIImageData::msClassInfo, "CEGUIImageData", &SimpleDataBase::msClassInfo},
    {&CEGUIImageStructData::msClassInfo, "CEGUIImageStructData", &SimpleDataBase::msClassInfo},
    {&CEGUIUDimData::msClassInfo, "CEGUIUDimData", &SimpleDataBase::msClassInfo},
    {&CEGUIUVector2Data::msClassInfo, "CEGUIUVector2Data", &SimpleDataBase::msClassInfo},
    {&CEGUIURectData::msClassInfo, "CEGUIURectData", &SimpleDataBase::msClassInfo},
    {&CEGUIVector2Data::msClassInfo, "CEGUIVector2Data", &SimpleDataBase::msClassInfo},
    {&CEGUISizeData::msClassInfo, "CEGUISizeData", &SimpleDataBase::msClassInfo},
    {&CEGUIVector3Data::msClassInfo, "CEGUIVector3Data", &SimpleDataBase::msClassInfo},
    {&CEGUIRectData::msClassInfo, "CEGUIRectData", &SimpleDataBase::msClassInfo},
    {&CEGUIColourData::msClassInfo, "CEGUIColourData", &SimpleDataBase::msClassInfo},
    {&CEGUIUBoxData::msClassInfo, "CEGUIUBoxData", &SimpleDataBase::msClassInfo},
    {&CEGUIColourRectData::msClassInfo, "CEGUIColourRectData", &SimpleDataBase::msClassInfo},
};
const bool s_registered = (ClassInfo::registerClasses(s_guiDataClasses), true);

template <class... N>
void registerAll()
{
    (N::registerProperties(), ...);
}
template <class... N>
void unregisterAll()
{
    (N::unregisterProperties(), ...);
}
}  // namespace

void registerGuiDataNodes()
{
    (void)s_registered;
    if (!PropertySystem::getSingletonPtr() || CEGUIStringData::getStaticPropertySet())
        return;
    registerAll<CEGUIStringData, CEGUIBoolData, CEGUIImageData, CEGUIImageStructData, CEGUIUDimData,
                CEGUIUVector2Data, CEGUIURectData, CEGUIVector2Data, CEGUISizeData, CEGUIVector3Data, CEGUIRectData,
                CEGUIColourData, CEGUIUBoxData, CEGUIColourRectData>();
}

void unregisterGuiDataNodes()
{
    unregisterAll<CEGUIStringData, CEGUIBoolData, CEGUIImageData, CEGUIImageStructData, CEGUIUDimData,
                  CEGUIUVector2Data, CEGUIURectData, CEGUIVector2Data, CEGUISizeData, CEGUIVector3Data, CEGUIRectData,
                  CEGUIColourData, CEGUIUBoxData, CEGUIColourRectData>();
}
}  // namespace DataBinding
}  // namespace Ogre
