#include "engine/core/proppath/PropertyPath.h"

#include "engine/core/log/EngineLog.h"
#include "engine/core/object/OgreObject.h"
#include "engine/core/propcontainer/BaseArrayProperty.h"
#include "engine/core/property/PropertySet.h"
#include "engine/core/proptype/ObjectProperty.h"
#include "engine/core/proptype/PropertyText.h"
#include "engine/core/proptype/PropertyType.h"

namespace Ogre
{
namespace
{
// The object a property's value refers to, for object references; else null.
OgreObject* referencedObject(const Property* property, const void* address)
{
    if (property->getType() != PT_Object)
        return nullptr;
    const ObjectProperty* reference = dynamic_cast<const ObjectProperty*>(property);
    return reference ? reference->getObject(address) : nullptr;
}

Property* findSubProperty(const Property* property, const std::string& name)
{
    for (Property* member : property->getSubProperties())
    {
        if (member->getName() == name)
            return member;
    }
    return nullptr;
}

// One indexed step: a container's element (a key text is a position in containers
// without keys), or a struct's member by position (a key text is read as the position).
bool resolveIndex(Property*& property, void*& address, const PropertyIndex& index)
{
    const std::int32_t type = property->getType();
    if (type == PT_Array)
    {
        BaseArrayProperty* container = dynamic_cast<BaseArrayProperty*>(property);
        if (!container)
            return false;
        void* element = nullptr;
        if (index.kind == PropertyIndex::NUMBER)
        {
            element = index.number < 0 ? nullptr
                                       : container->getElementPtr(address, static_cast<std::uint32_t>(index.number));
        }
        else if (Property* keyProperty = container->getKeyProperty())
        {
            void* key = keyProperty->createValue();
            keyProperty->fromString(index.key, key);
            element = container->getElementPtrByKey(address, key);
            keyProperty->destroyValue(key);
        }
        else
        {
            element = container->getElementPtr(address, BaseArrayProperty::keyTextToPosition(index.key));
        }
        if (!element)
            return false;
        address = element;
        property = container->getElementProperty();
        return true;
    }
    if (type >= PT_Vector2)
    {
        const std::int64_t position =
            index.kind == PropertyIndex::KEY ? PropertyText::parseInteger(index.key) : index.number;
        const Property::PropertyList& members = property->getSubProperties();
        if (position < 0 || static_cast<std::uint64_t>(position) >= members.size())
            return false;
        property = members[static_cast<std::size_t>(position)];
        address = property->getFieldAddress(address);
        return true;
    }
    return false;
}

std::string indexText(const PropertyIndex& index)
{
    return index.kind == PropertyIndex::NUMBER ? std::to_string(index.number) : index.key;
}
} // namespace

PropertyPath::PropertyPath(const std::string& text)
{
    setPath(text);
}

void PropertyPath::setPath(const std::string& text)
{
    clear();
    for (const std::string& piece : PropertyText::split(text, "."))
    {
        if (piece.empty())
        {
            engineLog(ENGINE_LOG_NORMAL, "路径不能为空");
            clear();
            return;
        }
        const std::size_t open = piece.rfind('[');
        if (piece.back() == ']' && open != std::string::npos)
            addElement(piece.substr(0, open), piece.substr(open + 1, piece.size() - open - 2));
        else
            addElement(piece);
    }
}

void PropertyPath::addElement(const std::string& name)
{
    mNames.push_back(name);
    mIndices.push_back(PropertyIndex());
}

void PropertyPath::addElement(const std::string& name, std::int32_t number)
{
    PropertyIndex index;
    index.kind = PropertyIndex::NUMBER;
    index.number = number;
    mNames.push_back(name);
    mIndices.push_back(index);
}

void PropertyPath::addElement(const std::string& name, const std::string& key)
{
    PropertyIndex index;
    index.kind = PropertyIndex::KEY;
    index.key = key;
    mNames.push_back(name);
    mIndices.push_back(index);
}

void PropertyPath::removeElement(std::size_t position)
{
    if (position >= mNames.size())
        return;
    mNames.erase(mNames.begin() + static_cast<std::ptrdiff_t>(position));
    mIndices.erase(mIndices.begin() + static_cast<std::ptrdiff_t>(position));
}

void PropertyPath::clear()
{
    mNames.clear();
    mIndices.clear();
}

void PropertyPath::setIndex(std::size_t position, const PropertyIndex& index)
{
    if (position < mIndices.size())
        mIndices[position] = index;
}

std::string PropertyPath::getElementString(std::size_t position) const
{
    if (position >= mNames.size())
        return std::string();
    const PropertyIndex& index = mIndices[position];
    if (index.kind == PropertyIndex::NONE)
        return mNames[position];
    return mNames[position] + "[" + indexText(index) + "]";
}

std::string PropertyPath::toString() const
{
    std::string text;
    for (std::size_t i = 0; i < mNames.size(); ++i)
    {
        if (!text.empty())
            text += '.';
        text += getElementString(i);
    }
    return text;
}

bool PropertyPath::parsePath(OgreObject* root, const PropertyPath& path, OgreObject*& owner, void*& address,
                             Property*& property)
{
    if (path.getElementCount() == 0)
    {
        engineLog(ENGINE_LOG_NORMAL, "parsePath时路径为空");
        return false;
    }
    OgreObject* object = root;
    void* current = root ? root->getPropertyBase() : nullptr;
    Property* found = nullptr;
    for (std::size_t i = 0; i < path.getElementCount(); ++i)
    {
        const std::string& name = path.getName(i);
        Property* next = nullptr;
        if (object)
        {
            owner = object;
            // Only looked up: a text the name pool does not know names no property.
            const TOgreName key(name.data(), name.size(), TOgreName::NO_NUMBER, FNAME_Find, true);
            const PropertySet* set = object->getPropertySet();
            next = (set && !key.isNone()) ? set->findProperty(key) : nullptr;
            if (next)
                current = static_cast<char*>(object->getPropertyBase()) + next->getOffset();
        }
        else if (found)
        {
            // A member of a struct property: its field lies in the struct's value.
            next = findSubProperty(found, name);
            if (next)
                current = next->getFieldAddress(current);
        }
        if (!next)
        {
            engineLog(ENGINE_LOG_CRITICAL, "解析属性路径“" + path.toString() + "”时找不到属性名:" + name);
            return false;
        }
        found = next;
        object = referencedObject(found, current);

        const PropertyIndex& index = path.getIndex(i);
        if (index.kind != PropertyIndex::NONE)
        {
            if (!resolveIndex(found, current, index))
            {
                engineLog(ENGINE_LOG_CRITICAL, "解析属性路径“" + path.toString() + "”时找不到属性索引:" + name + "[" +
                                                   indexText(index) + "]");
                return false;
            }
            object = referencedObject(found, current);
        }
    }
    address = current;
    property = found;
    return true;
}

Property* PropertyPath::findPropertyByPath(const PropertyPath& path, OgreObject* object)
{
    OgreObject* owner = nullptr;
    void* address = nullptr;
    Property* property = nullptr;
    return parsePath(object, path, owner, address, property) ? property : nullptr;
}

bool PropertyPath::getValueByPath(OgreObject* object, const std::string& path, std::string& out)
{
    OgreObject* owner = nullptr;
    void* address = nullptr;
    Property* property = nullptr;
    if (!parsePath(object, PropertyPath(path), owner, address, property))
        return false;
    out = property->toString(address);
    return true;
}

bool PropertyPath::setValueByPath(OgreObject* object, const std::string& path, const std::string& value)
{
    OgreObject* owner = nullptr;
    void* address = nullptr;
    Property* property = nullptr;
    if (!parsePath(object, PropertyPath(path), owner, address, property))
        return false;
    property->fromString(value, address);
    if (owner)
        property->notifyChanged(owner);
    return true;
}

std::string PropertyPath::fullName(const Property* property)
{
    const std::string own = property->getName().toString();
    return property->getParent() ? fullName(property->getParent()) + "." + own : own;
}
} // namespace Ogre
