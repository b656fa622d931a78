#pragma once
// A loose quadtree over 2D objects: the layers of a 2D scene find the objects inside a
// rectangle through it. T must answer `const AxisAlignedBox2D& getBounds() const`.
#include "engine/core/exception/EngineException.h"
#include "engine/scene2d/quadtree/AxisAlignedBox2D.h"

#include <OgreException.h>

#include <algorithm>
#include <list>
#include <set>

namespace Ogre
{
namespace QT
{
template <class T> class TQuadTreeSceneManager;
template <class T> class TQuadTree;

template <class T> class TQuadTreeNode
{
public:
    TQuadTreeNode(T* object, TQuadTreeSceneManager<T>* creator) : object(object), creator(creator) {}
    ~TQuadTreeNode() noexcept(false) { creator->_cancelUpdate(this); }
    TQuadTreeNode(const TQuadTreeNode&) = delete;
    TQuadTreeNode& operator=(const TQuadTreeNode&) = delete;

    void requestUpdate() { creator->_requestUpdate(this); }

    TQuadTree<T>* quadrant = nullptr;
    T* object;
    TQuadTreeSceneManager<T>* creator;
    AxisAlignedBox2D box;
};

template <class T> class TQuadTree
{
public:
    using NodeList = std::list<TQuadTreeNode<T>*>;

    explicit TQuadTree(TQuadTree* parentCell) : parent(parentCell) {}
    virtual ~TQuadTree()
    {
        for (auto& column : children)
            for (TQuadTree* child : column)
                delete child;
    }
    TQuadTree(const TQuadTree&) = delete;
    TQuadTree& operator=(const TQuadTree&) = delete;

    void _addNode(TQuadTreeNode<T>* node)
    {
        nodes.push_back(node);
        node->quadrant = this;
        for (TQuadTree* cell = this; cell; cell = cell->parent)
            ++cell->numNodes;
    }

    void _removeNode(TQuadTreeNode<T>* node)
    {
        auto it = std::find(nodes.begin(), nodes.end(), node);
        if (it != nodes.end())
            nodes.erase(it);
        node->quadrant = nullptr;
        for (TQuadTree* cell = this; cell; cell = cell->parent)
            --cell->numNodes;
    }

    // A node belongs in a child when the child's half size still holds it on both axes.
    bool _isTwiceSize(const AxisAlignedBox2D& nodeBox) const
    {
        if (nodeBox.isInfinite())
            return false;
        const Vector2 size = nodeBox.getSize();
        return halfSize.x >= size.x && halfSize.y >= size.y;
    }

    // The cell's rectangle grown by half its size on every side.
    const AxisAlignedBox2D& _getCullBounds()
    {
        if (cullBoundsDirty)
        {
            cullBounds.setExtents(box.getMinimum().x - halfSize.x, box.getMinimum().y - halfSize.y,
                                  box.getMaximum().x + halfSize.x, box.getMaximum().y + halfSize.y);
            cullBoundsDirty = false;
        }
        return cullBounds;
    }

    TQuadTree* children[2][2] = {{nullptr, nullptr}, {nullptr, nullptr}};
    NodeList nodes;
    bool cullBoundsDirty = true;
    AxisAlignedBox2D cullBounds;
    Vector2 halfSize = Vector2::ZERO;
    AxisAlignedBox2D box;
    std::int32_t numNodes = 0;
    TQuadTree* parent;
};

template <class T> class TQuadTreeSceneManager
{
public:
    using Node = TQuadTreeNode<T>;
    using Cell = TQuadTree<T>;
    using NodeList = std::list<Node*>;

    enum Intersection
    {
        OUTSIDE = 0,
        INSIDE = 1,
        INTERSECT = 2,
    };

    TQuadTreeSceneManager() = default;
    virtual Cell* createTree(Cell* parent) { return new Cell(parent); }
    virtual ~TQuadTreeSceneManager() { delete mRoot; }
    TQuadTreeSceneManager(const TQuadTreeSceneManager&) = delete;
    TQuadTreeSceneManager& operator=(const TQuadTreeSceneManager&) = delete;

    // Every node must have been removed and destroyed before.
    void init(const AxisAlignedBox2D& box, std::int32_t depth)
    {
        delete mRoot;
        mRoot = createTree(nullptr);
        mMaxDepth = depth;
        mWorldBox = box;
        mRoot->box = box;
        mRoot->halfSize = Vector2((box.getMaximum().x - box.getMinimum().x) * 0.5f,
                                  (box.getMaximum().y - box.getMinimum().y) * 0.5f);
        mRoot->cullBoundsDirty = true;
    }

    void clearScene()
    {
        mPendingUpdates.clear();
        init(mWorldBox, mMaxDepth);
    }

    bool hasRoot() const { return mRoot != nullptr; }
    Cell* getRoot() const { return mRoot; }
    const AxisAlignedBox2D& getWorldBox() const { return mWorldBox; }
    std::int32_t getMaxDepth() const { return mMaxDepth; }

    Node* createSceneNode(T* object)
    {
        if (!object)
            ENGINE_EXCEPT(InvalidParametersException, ENGINE_ERR_INVALIDPARAMS, "MO指针不能为0",
                          "TQuadTreeSceneManager<T>::createSceneNode");
        // Refused before the node exists: a node's destructor would raise the same refusal.
        if (mUpdating)
            _requestUpdate(nullptr);
        Node* node = new Node(object, this);
        mPendingUpdates.insert(node);
        return node;
    }

    void destroySceneNode(Node* node)
    {
        if (!node)
            return;
        if (mRoot)
            _removeQuadTreeNode(node);
        delete node;
    }

    void _removeQuadTreeNode(Node* node)
    {
        if (node->quadrant)
            node->quadrant->_removeNode(node);
        node->quadrant = nullptr;
    }

    void _requestUpdate(Node* node)
    {
        if (mUpdating)
            ENGINE_EXCEPT(InternalErrorException, ENGINE_ERR_INTERNAL_ERROR, "场景图正在更新，不能调用_requestUpdate",
                          "TQuadTreeSceneManager::_requestUpdate");
        mPendingUpdates.insert(node);
    }

    void _cancelUpdate(Node* node)
    {
        if (mUpdating)
            ENGINE_EXCEPT(InternalErrorException, ENGINE_ERR_INTERNAL_ERROR, "场景图正在更新，不能调用_cancelUpdate",
                          "TQuadTreeSceneManager::_cancelUpdate");
        mPendingUpdates.erase(node);
    }

    void _updateSceneGraph()
    {
        if (mUpdating)
            ENGINE_EXCEPT(InternalErrorException, ENGINE_ERR_INTERNAL_ERROR, "场景图正在更新，不能递归调用",
                          "TQuadTreeSceneManager::_updateSceneGraph");
        struct Guard
        {
            bool& flag;
            ~Guard() { flag = false; }
        } guard{mUpdating};
        mUpdating = true;
        for (Node* node : mPendingUpdates)
        {
            node->box.setNull();
            if (node->object)
                node->box = node->object->getBounds();
            if (!node->box.isNull())
                _updateQuadTreeNode(node);
        }
        mPendingUpdates.clear();
    }

    bool isUpdating() const { return mUpdating; }
    bool isPending(Node* node) const { return mPendingUpdates.count(node) != 0; }

    void findNodes(const AxisAlignedBox2D& box, NodeList& list)
    {
        if (mRoot)
            _findNodes(box, list, nullptr, false, mRoot);
    }

    void _findNodes(const AxisAlignedBox2D& box, NodeList& list, Node* exclude, bool full, Cell* cell)
    {
        if (!full)
        {
            Intersection isect = intersect(box, cell->_getCullBounds());
            if (isect == OUTSIDE)
                return;
            full = isect == INSIDE;
        }
        for (Node* node : cell->nodes)
        {
            if (node == exclude)
                continue;
            if (full || intersect(box, node->box) != OUTSIDE)
                list.push_back(node);
        }
        for (int x = 0; x < 2; ++x)
            for (int y = 0; y < 2; ++y)
                if (Cell* child = cell->children[x][y])
                    _findNodes(box, list, exclude, full, child);
    }

    // How box two lies against box one.
    static Intersection intersect(const AxisAlignedBox2D& one, const AxisAlignedBox2D& two)
    {
        if (one.isNull() || two.isNull())
            return OUTSIDE;
        if (one.isInfinite())
            return INSIDE;
        if (two.isInfinite())
            return INTERSECT;
        const Vector2& oneMin = one.getMinimum();
        const Vector2& oneMax = one.getMaximum();
        const Vector2& twoMin = two.getMinimum();
        const Vector2& twoMax = two.getMaximum();
        if (oneMin.x > twoMax.x || oneMin.y > twoMax.y || oneMax.x < twoMin.x || oneMax.y < twoMin.y)
            return OUTSIDE;
        if (strictlyLess(oneMin, twoMin) && strictlyLess(twoMax, oneMax))
            return INSIDE;
        return INTERSECT;
    }

private:
    static bool _isIn(const Node* node, const AxisAlignedBox2D& box)
    {
        if (box.isNull())
            return false;
        if (box.isInfinite())
            return true;
        const Vector2 centre = node->box.getCenter();
        if (!(strictlyLess(centre, box.getMaximum()) && strictlyGreater(centre, box.getMinimum())))
            return false;
        return strictlyGreater(box.getSize(), node->box.getSize());
    }

    void _updateQuadTreeNode(Node* node)
    {
        if (node->box.isNull() || !mRoot)
            return;
        if (node->quadrant)
        {
            if (_isIn(node, node->quadrant->box))
                return;
            _removeQuadTreeNode(node);
        }
        if (_isIn(node, mRoot->box))
            _addQuadTreeNode(node, mRoot, 0);
        else
            mRoot->_addNode(node);
    }

    void _addQuadTreeNode(Node* node, Cell* cell, std::int32_t depth)
    {
        if (!mRoot)
            return;
        while (depth < mMaxDepth && cell->_isTwiceSize(node->box))
        {
            const Vector2 cellCentre = cell->box.getCenter();
            const Vector2 nodeCentre = node->box.getCenter();
            const int x = cellCentre.x < nodeCentre.x ? 1 : 0;
            const int y = cellCentre.y < nodeCentre.y ? 1 : 0;
            Cell*& child = cell->children[x][y];
            if (!child)
            {
                child = createTree(cell);
                const Vector2& min = cell->box.getMinimum();
                const Vector2& max = cell->box.getMaximum();
                child->box.setExtents(x == 0 ? min.x : cellCentre.x, y == 0 ? min.y : cellCentre.y,
                                      x == 0 ? cellCentre.x : max.x, y == 0 ? cellCentre.y : max.y);
                child->halfSize = child->box.getHalfSize();
                child->cullBoundsDirty = true;
            }
            cell = child;
            ++depth;
            if (!mRoot)
                return;
        }
        cell->_addNode(node);
    }

    Cell* mRoot = nullptr;
    std::int32_t mMaxDepth = 0;
    AxisAlignedBox2D mWorldBox;
    std::set<Node*> mPendingUpdates;
    bool mUpdating = false;
};
} // namespace QT
} // namespace Ogre
