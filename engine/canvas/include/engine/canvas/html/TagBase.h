#pragma once
#include "engine/core/object/OgreObject.h"

namespace Ogre
{
class XMLAttributes;
struct HtmlBuildContext;

// A tag of an HTML document: what one element of the markup says. A tag owns its
// children; the class record keys the handler registry.
class TagBase : public OgreObject
{
    OGRE_DECLARE_CLASS(TagBase)
public:
    TagBase() = default;
    ~TagBase() override;
    TagBase(const TagBase&) = delete;
    TagBase& operator=(const TagBase&) = delete;

    // Reads the tag's attributes right after the parser linked it under its parent.
    virtual void readAttributes(const XMLAttributes& attributes, HtmlBuildContext& context);

    // Unlinks the tag from its parent and appends it to the new one (none: stays alone).
    void setParent(TagBase* parent);
    int getChildCount() const;
    // Unlinks the first child without deleting it; null when there is none.
    TagBase* detachFirstChild();
    // The next tag in pre-order, or null.
    TagBase* getNextInTree() const;
    TagBase* getLastSibling();
    TagBase* getFirstSibling();

    TagBase* getNextSibling() const { return mNextSibling; }
    TagBase* getPrevSibling() const { return mPrevSibling; }
    TagBase* getFirstChild() const { return mFirstChild; }
    TagBase* getLastChild() const { return mLastChild; }
    TagBase* getParent() const { return mParent; }

private:
    TagBase* mNextSibling = nullptr;
    TagBase* mPrevSibling = nullptr;
    TagBase* mFirstChild = nullptr;
    TagBase* mLastChild = nullptr;
    TagBase* mParent = nullptr;
};
} // namespace Ogre
