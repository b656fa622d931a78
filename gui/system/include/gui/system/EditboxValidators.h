#pragma once
// Debian's CEGUI has no regex matcher of its own: every edit box gets our PCRE matcher
// as it is created (before a layout sets its "ValidationString") and loses it as it goes.
#include <map>
#include <memory>

namespace CEGUI {
class EventArgs;
class Window;
namespace Ext {
class RegexMatcher;
}

class EditboxValidators
{
public:
    // Needs a System; follows the window manager's creation and destruction events.
    EditboxValidators();
    ~EditboxValidators();
    EditboxValidators(const EditboxValidators&) = delete;
    EditboxValidators& operator=(const EditboxValidators&) = delete;

    std::size_t size() const { return matchers_.size(); }

private:
    bool onCreated(const EventArgs& args);
    bool onDestroyed(const EventArgs& args);

    std::map<Window*, std::unique_ptr<Ext::RegexMatcher>> matchers_;
    struct Connections;
    std::unique_ptr<Connections> connections_;
};

}  // namespace CEGUI
