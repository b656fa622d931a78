#pragma once
// Engine property kinds that hold GUI values, so engine tools list, copy, print, parse and
// stream GUI windows and look elements like any engine object. Narrow texts are UTF-8.
#include "engine/core/proptype/TypedProperty.h"

#include <CEGUI/String.h>

namespace Ogre {

class CEGUIStringProperty : public TypedProperty<CEGUI::String, 8>
{
public:
    static constexpr std::uint32_t KIND = 0x100;

    CEGUIStringProperty(std::int32_t offset, std::size_t size, std::uint32_t flags, const TOgreName& name,
                        const std::string& description, const TOgreName& groupName,
                        IPropertyNotifier* notifier = nullptr);

    void fromString(const std::string& text, void* field) override;
    std::string toString(const void* field) const override;
    void copyValue(const void* source, void* target) const override;
    void* createValue() const override;
    void destroyValue(void* value) const override;
    void setValue(void* field, const void* value) const override;
    void getValue(const void* field, void* value) const override;
    void save(const void* field, Ext::StreamSerialiser& serialiser) const override;
    void load(void* field, Ext::StreamSerialiser& serialiser) const override;

    static CEGUI::String fromUtf8(const std::string& text);
    static std::string toUtf8(const CEGUI::String& text);
};
}  // namespace Ogre
