#pragma once
// A GUI property of a widget class W whose text is read and written through two functions:
// the widgets' properties share one object each, added to every window of the class.
#include <CEGUI/Property.h>

#include <functional>
#include <string>

namespace CEGUI {

template <class W>
class WindowTextProperty : public Property
{
public:
    using Getter = std::function<std::string(const W&)>;
    using Setter = std::function<void(W&, const std::string&)>;

    WindowTextProperty(const String& name, const String& help, const String& defaultValue, Getter getter,
                       Setter setter, bool writesXML = true)
        : Property(name, help, defaultValue, writesXML, "String", "Korvellin")
        , d_getter(std::move(getter))
        , d_setter(std::move(setter))
    {
    }

    String get(const PropertyReceiver* receiver) const override
    {
        const W* window = dynamic_cast<const W*>(receiver);
        return window ? String(d_getter(*window)) : String();
    }

    void set(PropertyReceiver* receiver, const String& value) override
    {
        if (W* window = dynamic_cast<W*>(receiver))
            d_setter(*window, value.c_str());
    }

    Property* clone() const override { return new WindowTextProperty<W>(*this); }

private:
    Getter d_getter;
    Setter d_setter;
};
}  // namespace CEGUI
