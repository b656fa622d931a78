#pragma once
// Edit-box validation through PCRE (Debian's CEGUI has no regex matcher built in).
#include <CEGUI/RegexMatcher.h>
#include <CEGUI/String.h>

namespace CEGUI {
namespace Ext {

class RegexMatcher : public CEGUI::RegexMatcher
{
public:
    // Bounds on PCRE's backtracking, so a pathological pattern fails instead of hanging.
    static constexpr unsigned long kMatchLimit = 100000;
    static constexpr unsigned long kRecursionLimit = 5000;

    RegexMatcher();
    ~RegexMatcher() override;
    RegexMatcher(const RegexMatcher&) = delete;
    RegexMatcher& operator=(const RegexMatcher&) = delete;

    // A pattern that does not compile is logged and leaves every string invalid.
    void setRegexString(const String& regex) override;
    const String& getRegexString() const override;
    // Valid when the pattern matches the whole string, partial when the string could
    // still grow into a match, invalid otherwise (also when a limit is hit).
    MatchState getMatchStateOfString(const String& str) const override;

private:
    void release();

    String regex_;
    void* code_ = nullptr;   // pcre*
    void* extra_ = nullptr;  // pcre_extra*
};

}  // namespace Ext
}  // namespace CEGUI
