#include "gui/system/EditboxValidators.h"

#include "gui/bridge/RegexMatcher.h"

#include <CEGUI/CEGUI.h>

namespace CEGUI {

struct EditboxValidators::Connections
{
    Event::Connection created;
    Event::Connection destroyed;
};

EditboxValidators::EditboxValidators() : connections_(std::make_unique<Connections>())
{
    WindowManager& windows = WindowManager::getSingleton();
    connections_->created = windows.subscribeEvent(WindowManager::EventWindowCreated,
                                                   Event::Subscriber(&EditboxValidators::onCreated, this));
    connections_->destroyed = windows.subscribeEvent(WindowManager::EventWindowDestroyed,
                                                     Event::Subscriber(&EditboxValidators::onDestroyed, this));
}

EditboxValidators::~EditboxValidators()
{
    connections_->created->disconnect();
    connections_->destroyed->disconnect();
    // Edit boxes still alive must not keep a matcher that is about to go.
    for (auto& entry : matchers_)
        if (Editbox* edit = dynamic_cast<Editbox*>(entry.first))
            edit->setValidator(nullptr);
}

bool EditboxValidators::onCreated(const EventArgs& args)
{
    Window* window = static_cast<const WindowEventArgs&>(args).window;
    Editbox* edit = dynamic_cast<Editbox*>(window);
    if (!edit)
        return false;
    auto matcher = std::make_unique<Ext::RegexMatcher>();
    // The box's own string (".*" unless a layout set another): a matcher without a
    // pattern would refuse every character typed.
    matcher->setRegexString(edit->getValidationString());
    edit->setValidator(matcher.get());
    matchers_[window] = std::move(matcher);
    return true;
}

bool EditboxValidators::onDestroyed(const EventArgs& args)
{
    Window* window = static_cast<const WindowEventArgs&>(args).window;
    auto found = matchers_.find(window);
    if (found == matchers_.end())
        return false;
    if (Editbox* edit = dynamic_cast<Editbox*>(window))
        edit->setValidator(nullptr);
    matchers_.erase(found);
    return true;
}

}  // namespace CEGUI
