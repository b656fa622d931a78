#include "gui/bridge/RegexMatcher.h"

#include <pcre.h>

#include <cstring>
#include <string>

#include "tessel/log/LogMacros.h"

namespace CEGUI {
namespace Ext {

RegexMatcher::RegexMatcher() = default;

RegexMatcher::~RegexMatcher()
{
    release();
}

void RegexMatcher::release()
{
    if (extra_)
        pcre_free_study(static_cast<pcre_extra*>(extra_));
    if (code_)
        pcre_free(code_);
    extra_ = nullptr;
    code_ = nullptr;
}

void RegexMatcher::setRegexString(const String& regex)
{
    release();
    regex_ = regex;
    const char* error = nullptr;
    int offset = 0;
    // Anchored at both ends, so any alternative that spans the whole string counts.
    const std::string whole = std::string("(?:") + regex.c_str() + ")\\z";
    pcre* code = pcre_compile(whole.c_str(), PCRE_UTF8, &error, &offset, nullptr);
    if (!code) {
        GLOBAL_LOG_E("RegexMatcher: pattern does not compile at %d: %s", offset, error ? error : "");
        return;
    }
    pcre_extra* extra = pcre_study(code, 0, &error);
    if (!extra) {
        extra = static_cast<pcre_extra*>(pcre_malloc(sizeof(pcre_extra)));
        if (!extra) {
            pcre_free(code);
            GLOBAL_LOG_E("RegexMatcher: out of memory");
            return;
        }
        std::memset(extra, 0, sizeof(pcre_extra));
    }
    extra->flags |= PCRE_EXTRA_MATCH_LIMIT | PCRE_EXTRA_MATCH_LIMIT_RECURSION;
    extra->match_limit = kMatchLimit;
    extra->match_limit_recursion = kRecursionLimit;
    code_ = code;
    extra_ = extra;
}

const String& RegexMatcher::getRegexString() const
{
    return regex_;
}

RegexMatcher::MatchState RegexMatcher::getMatchStateOfString(const String& str) const
{
    if (!code_)
        return MS_INVALID;
    const char* subject = str.c_str();
    const int length = static_cast<int>(std::strlen(subject));
    int ovector[3] = {};
    const int rc = pcre_exec(static_cast<const pcre*>(code_), static_cast<const pcre_extra*>(extra_), subject,
                             length, 0, PCRE_ANCHORED | PCRE_PARTIAL_SOFT, ovector, 3);
    if (rc >= 0)
        return MS_VALID;
    if (rc == PCRE_ERROR_PARTIAL)
        return MS_PARTIAL;
    if (rc != PCRE_ERROR_NOMATCH)
        GLOBAL_LOG_E("RegexMatcher: match failed with %d (limit reached?)", rc);
    return MS_INVALID;
}

}  // namespace Ext
}  // namespace CEGUI
