#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Geometry.h"
#include "engine/Component.h"

namespace tavik {

class Application;

/// A place in the scene tree. It owns its children and components, and is both a transform and a rectangle.
///
/// The rectangle hangs between two anchors, given as fractions of the parent's rectangle ((0, 0) is bottom left); its
/// size is the anchors' span plus `SizeDelta`, and its pivot, the origin of its own space, lies at `AnchoredPosition`
/// from them. A new node is a point at its parent's centre, so among plain transforms anchors never matter.
class Node final : public Object {
public:
    ~Node() override;

    const std::string& Name() const { return _name; }
    Node& SetName(std::string name);

    // The tree. Later children are drawn over earlier ones.

    Node& AddChild(std::string name = {});
    /// Null only for the application's root.
    Node* Parent() const { return _parent; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Node& Child(int index) const { return *_children.at(index); }
    /// A copy of the list, so the tree may be changed while walking it.
    std::vector<std::reference_wrapper<Node>> Children() const;
    /// The descendant at a path of child names ("Bot/Card"); the empty path is this node.
    Node* Find(std::string_view path);
    /// The names from the top of the tree down to this node.
    std::string Path() const;
    /// True for the node itself too.
    bool IsWithin(const Node& ancestor) const;

    enum class Keep { World, Local };
    void SetParent(Node& parent, Keep keep = Keep::World);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void BringToFront();

    /// Moves the node to the top of the tree, where scene changes leave it alone.
    void KeepAcrossScenes();
    bool IsKeptAcrossScenes() const { return _kept; }

    /// Everything that the subtree has pending is dropped now; the nodes go at the end of the frame.
    void Destroy();
    void DestroyChildren();

    bool IsActive() const { return _active; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    Node& SetActive(bool active);
    /// Sends `Awake` and `OnEnable` to a freshly built subtree now rather than later in the frame.
    void Wake();

    // Components.

    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        constexpr bool idle = requires { requires std::same_as<decltype(&T::Update), void (Component::*)()>; };
        constexpr bool lateIdle = requires { requires std::same_as<decltype(&T::LateUpdate), void (Component::*)()>; };
        T* component = new T(std::forward<Args>(args)...);
        Attach(component, !idle, !lateIdle);
        return *component;
    }
    /// The first component that is a `T`, which may be an interface.
    template <class T>
    T* Get() const {
        for (const auto& component : _components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }
    /// Looks in this node, then upwards.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !_parent ? found : _parent->GetInParents<T>();
    }
    /// Looks in this node, then depth first through its descendants, active or not.
    template <class T>
    T* GetInChildren() const {
        T* found = Get<T>();
        for (std::size_t i = 0; !found && i < _children.size(); ++i) found = _children[i]->GetInChildren<T>();
        return found;
    }
    template <class T>
    std::vector<T*> GetAllInChildren() const {
        std::vector<T*> all;
        ForEachComponent([&all](Component& component) {
            if (T* found = dynamic_cast<T*>(&component)) all.push_back(found);
        });
        return all;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    /// Visits the components that the subtree has now, parents first.
    void ForEachComponent(const std::function<void(Component&)>& visit) const;
    /// Calls `OnMessage` of each of this node's components, if the node is active.
    void SendMessage(std::string_view message);

    // The rectangle.

    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    Vec2 Pivot() const { return _pivot; }
    Vec2 SizeDelta() const { return _sizeDelta; }
    Vec2 AnchoredPosition() const { return _anchored.XY(); }
    Vec2 Size() const;
    /// The rectangle in the node's own space.
    Rect LocalRect() const;
    /// The upright box around the rectangle, in world units.
    Rect WorldRect() const;

    Node& SetAnchors(Vec2 min, Vec2 max);
    Node& SetPivot(Vec2 pivot);
    Node& SetSizeDelta(Vec2 delta);
    /// Sets the size itself, whatever the anchors span.
    Node& SetSize(Vec2 size);
    Node& SetAnchoredPosition(Vec2 position);
    Node& SetAnchoredX(float x) { return SetAnchoredPosition({x, _anchored.y}); }
    Node& SetAnchoredY(float y) { return SetAnchoredPosition({_anchored.x, y}); }
    /// Pins a point of the node to the same point of its parent: `Place(align::TopLeft, {16, -16}, {56, 56})`.
    Node& Place(Vec2 anchor, Vec2 offset, Vec2 size);
    /// Fills the parent, less a margin.
    Node& Stretch(float margin = 0) { return Stretch(margin, margin, margin, margin); }
    Node& Stretch(float left, float top, float right, float bottom);

    // The transform. "Local" is in the parent's space, the rest in the world's.

    Vec3 LocalPosition() const;
    Quat LocalRotation() const { return _rotation; }
    Vec3 LocalEulerAngles() const { return _rotation.ToEuler(); }
    Vec3 LocalScale() const { return _scale; }
    Vec3 Position() const { return ToWorld().origin; }
    Quat Rotation() const;
    Vec3 EulerAngles() const { return Rotation().ToEuler(); }
    Vec3 WorldScale() const;
    const Transform& ToWorld() const;
    Vec3 ToLocal(Vec3 worldPoint) const { return ToWorld().Inverse().Point(worldPoint); }

    Node& SetLocalPosition(Vec3 position);
    Node& SetLocalRotation(Quat rotation);
    Node& SetLocalEulerAngles(Vec3 degrees) { return SetLocalRotation(Quat::Euler(degrees)); }
    Node& SetLocalScale(Vec3 scale);
    Node& SetLocalScale(float scale) { return SetLocalScale({scale, scale, scale}); }
    Node& SetPosition(Vec3 position);
    Node& SetRotation(Quat rotation);
    Node& SetEulerAngles(Vec3 degrees) { return SetRotation(Quat::Euler(degrees)); }

private:
    friend class Application;
    friend class Component;
    friend class Scheduler;

    Node(Application& app, std::string name);

    void Attach(Component* component, bool updates, bool lateUpdates);
    void Remove(const Component& component);
    std::unique_ptr<Node> Detach();
    void RetireSubtree();
    void RefreshActivity();
    void CollectActivityChanges(std::vector<Component*>& affected);
    void CollectComponents(std::vector<Component*>& all) const;

    /// Where the anchors put the pivot, in the parent's space.
    Vec2 AnchorPoint() const;
    Node& Moved();
    Node& Resized();
    void ForgetPlacement();

    Application& _app;
    std::string _name;
    Node* _parent = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    bool _active = true;
    bool _activeInHierarchy = true;
    bool _kept = false;

    Vec2 _anchorMin{0.5f, 0.5f};
    Vec2 _anchorMax{0.5f, 0.5f};
    Vec2 _pivot{0.5f, 0.5f};
    Vec2 _sizeDelta;
    Vec3 _anchored;
    Quat _rotation;
    Vec3 _scale{1, 1, 1};

    mutable Transform _toWorld;
    mutable bool _placed = false;  // `_toWorld` is up to date, and so is every ancestor's
};

/// Points of a rectangle, for anchors and pivots.
namespace align {
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}  // namespace align

}  // namespace tavik
