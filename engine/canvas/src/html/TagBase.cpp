#include "engine/canvas/html/TagBase.h"

namespace Ogre
{
TagBase::~TagBase()
{
    // The parser bounds the nesting, so this recursion stays shallow.
    TagBase* child = mFirstChild;
    while (child)
    {
        TagBase* next = child->mNextSibling;
        child->mParent = nullptr;
        delete child;
        child = next;
    }
    mFirstChild = nullptr;
    mLastChild = nullptr;
}

void TagBase::readAttributes(const XMLAttributes&, HtmlBuildContext&) {}

void TagBase::setParent(TagBase* parent)
{
    if (mParent)
    {
        if (mPrevSibling)
            mPrevSibling->mNextSibling = mNextSibling;
        else
            mParent->mFirstChild = mNextSibling;
        if (mNextSibling)
            mNextSibling->mPrevSibling = mPrevSibling;
        else
            mParent->mLastChild = mPrevSibling;
    }
    else
    {
        if (mPrevSibling)
            mPrevSibling->mNextSibling = mNextSibling;
        if (mNextSibling)
            mNextSibling->mPrevSibling = mPrevSibling;
    }
    mNextSibling = nullptr;
    mParent = parent;
    if (parent)
    {
        mPrevSibling = parent->mLastChild;
        if (parent->mLastChild)
            parent->mLastChild->mNextSibling = this;
        else
            parent->mFirstChild = this;
        parent->mLastChild = this;
    }
    else
        mPrevSibling = nullptr;
}

int TagBase::getChildCount() const
{
    int count = 0;
    for (const TagBase* child = mFirstChild; child; child = child->mNextSibling)
        ++count;
    return count;
}

TagBase* TagBase::detachFirstChild()
{
    TagBase* child = mFirstChild;
    if (!child)
        return nullptr;
    mFirstChild = child->mNextSibling;
    if (mFirstChild)
        mFirstChild->mPrevSibling = nullptr;
    else
        mLastChild = nullptr;
    child->mNextSibling = nullptr;
    child->mPrevSibling = nullptr;
    child->mParent = nullptr;
    return child;
}

TagBase* TagBase::getNextInTree() const
{
    if (mFirstChild)
        return mFirstChild;
    for (const TagBase* tag = this; tag; tag = tag->mParent)
    {
        if (tag->mNextSibling)
            return tag->mNextSibling;
    }
    return nullptr;
}

TagBase* TagBase::getLastSibling()
{
    if (mParent)
        return mParent->mLastChild;
    TagBase* tag = this;
    while (tag->mNextSibling)
        tag = tag->mNextSibling;
    return tag;
}

TagBase* TagBase::getFirstSibling()
{
    if (mParent)
        return mParent->mFirstChild;
    TagBase* tag = this;
    while (tag->mPrevSibling)
        tag = tag->mPrevSibling;
    return tag;
}
} // namespace Ogre
