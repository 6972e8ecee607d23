/*
 * Keeps the tree of nodes and their components, and tells the components when their node's
 * activity changes. Parents own their children and nodes their components; `_parent` and `_owner`
 * only point back. Each node stores its own switch combined with its parent's activity, so a
 * change of switch or parent has to end in `RefreshActivity`. Destroying retires a whole subtree
 * at once but leaves the removal to the scheduler.
 */
#include "engine/Node.h"

#include <algorithm>

#include "base/Log.h"
#include "engine/Application.h"
#include "engine/Scheduler.h"

namespace tavik {

Node::Node(Application& app, std::string name) : _app(app), _name(std::move(name)) {}

Node::~Node() = default;

Node& Node::SetName(std::string name) {
    _name = std::move(name);
    return *this;
}

Node& Node::AddChild(std::string name) {
    Node& child = *_children.emplace_back(new Node(_app, std::move(name)));
    child._parent = this;
    child._activeInHierarchy = _activeInHierarchy;
    // A child added under a destroyed node is retired from the start, and `Attach` does the same
    // to its components, so `Awake` never reaches them.
    if (!IsLive()) child.Retire();
    return child.Resized();
}

std::vector<std::reference_wrapper<Node>> Node::Children() const {
    std::vector<std::reference_wrapper<Node>> children;
    children.reserve(_children.size());
    for (const auto& child : _children) children.emplace_back(*child);
    return children;
}

Node* Node::Find(std::string_view path) {
    if (path.empty()) return this;
    const std::string_view first = path.substr(0, path.find('/'));
    for (const auto& child : _children) {
        // For "a/b" this goes on in child "a" with "b". After the last name `min` keeps the start
        // within the path, and the empty rest ends the search. Only the first child of a given
        // name is looked into.
        if (child->_name == first) return child->Find(path.substr(std::min(path.size(), first.size() + 1)));
    }
    return nullptr;
}

std::string Node::Path() const {
    // Leaves out the topmost node, so a Button in a Menu under the root gives "Menu/Button", the
    // form that `Find` on the root takes.
    return _parent && _parent->_parent ? _parent->Path() + '/' + _name : _name;
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

void Node::SetParent(Node& parent, Keep keep) {
    if (&parent == _parent) return;
    // This refuses the node itself as well, since `IsWithin` counts a node as within itself. A
    // loop would make the walks up the tree endless.
    if (parent.IsWithin(*this)) log::Fatal(fmt::format("{} cannot be put under itself", Path()));

    // Read while the old parent still applies; `Keep::World` puts them back under the new one.
    const Vec3 position = Position(), scale = WorldScale();
    const Quat rotation = Rotation();
    const Vec2 size = Size();
    parent._children.push_back(Detach());
    _parent = &parent;
    _kept = false;
    Resized();

    if (keep == Keep::World) {
        const Vec3 inherited = parent.WorldScale();
        // A world scale of 3 under a parent of 1.5 becomes a local 2. Under a parent of scale 0 no
        // ratio exists, so the wanted scale is used as it is.
        const auto ratio = [](float wanted, float given) { return given == 0 ? wanted : wanted / given; };
        SetLocalScale({ratio(scale.x, inherited.x), ratio(scale.y, inherited.y), ratio(scale.z, inherited.z)});
        SetSize(size).SetRotation(rotation).SetPosition(position);
    }
    // Comes before `RefreshActivity`, so that nothing is woken under a destroyed parent.
    if (!parent.IsLive()) RetireSubtree();
    RefreshActivity();
}

int Node::SiblingIndex() const {
    if (!_parent) return 0;
    const auto& siblings = _parent->_children;
    const auto self = std::find_if(siblings.begin(), siblings.end(), [this](auto& node) { return node.get() == this; });
    return static_cast<int>(self - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!_parent) return;
    index = std::clamp(index, 0, _parent->ChildCount() - 1);
    if (index == SiblingIndex()) return;
    std::unique_ptr<Node> self = Detach();
    // The node is already out of the list, so `index` is its final place: moving A to 1 in A, B, C
    // gives B, A, C.
    _parent->_children.insert(_parent->_children.begin() + index, std::move(self));
}

void Node::BringToFront() {
    if (_parent) SetSiblingIndex(_parent->ChildCount() - 1);
}

std::unique_ptr<Node> Node::Detach() {
    const auto place = _parent->_children.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    _parent->_children.erase(place);
    if (_activeInHierarchy) _app.InvalidateLayout();
    return self;
}

void Node::KeepAcrossScenes() {
    SetParent(_app.Root());
    // Set after the move, because `SetParent` clears the mark whenever the parent changes.
    _kept = true;
}

void Node::Destroy() {
    if (!IsLive() || !_parent) return;
    RetireSubtree();
    _app.Schedule().DestroyLater(*this);
}

void Node::DestroyChildren() {
    for (const auto& child : _children) child->Destroy();
}

void Node::RetireSubtree() {
    Retire();
    for (const auto& component : _components) component->Retire();
    for (const auto& child : _children) child->RetireSubtree();
}

Node& Node::SetActive(bool active) {
    if (std::exchange(_active, active) != active) RefreshActivity();
    return *this;
}

void Node::Wake() {
    ForEachComponent([](Component& component) { component.Refresh(); });
}

// Every flag is settled before any component hears of it, so a handler sees the tree as it will stay.
void Node::RefreshActivity() {
    std::vector<Component*> affected;
    CollectActivityChanges(affected);
    for (Component* component : affected) component->Refresh();
}

void Node::CollectActivityChanges(std::vector<Component*>& affected) {
    const bool active = _active && (!_parent || _parent->_activeInHierarchy);
    // Ends the walk where nothing changes: a child that is switched off stays inactive whatever
    // its ancestors do, so its subtree needs no visit.
    if (std::exchange(_activeInHierarchy, active) == active) return;
    _app.InvalidateLayout();
    for (const auto& component : _components) {
        if (!active) component->StopAllRoutines();
        affected.push_back(component.get());
    }
    for (const auto& child : _children) child->CollectActivityChanges(affected);
}

void Node::Attach(Component* component, bool updates, bool lateUpdates) {
    _components.emplace_back(component);
    component->_owner = this;
    if (!IsLive()) component->Retire();
    _app.Schedule().AddComponent(*component, updates, lateUpdates);
    if (_activeInHierarchy) _app.InvalidateLayout();
    // Comes last, so the handler finds the owner set and the component known to the scheduler.
    component->OnAdded();
}

void Node::Remove(const Component& component) {
    const auto place =
        std::find_if(_components.begin(), _components.end(), [&](auto& owned) { return owned.get() == &component; });
    // Held until the function returns, so the component's destructor runs when the list is whole
    // again.
    const std::unique_ptr<Component> removed = std::move(*place);
    _components.erase(place);
    if (_activeInHierarchy) _app.InvalidateLayout();
}

void Node::ForEachComponent(const std::function<void(Component&)>& visit) const {
    // Gathered first, so a visit may add components or move nodes without upsetting the walk; what
    // it adds is not visited.
    std::vector<Component*> all;
    CollectComponents(all);
    for (Component* component : all) visit(*component);
}

void Node::CollectComponents(std::vector<Component*>& all) const {
    for (const auto& component : _components) all.push_back(component.get());
    for (const auto& child : _children) child->CollectComponents(all);
}

void Node::SendMessage(std::string_view message) {
    if (!_activeInHierarchy) return;
    // The count is fixed beforehand, so components added by a handler miss this message. An index
    // stays good when the list grows, where an iterator might not.
    for (std::size_t i = 0, count = _components.size(); i < count; ++i) {
        if (_components[i]->IsLive()) _components[i]->OnMessage(message);
    }
}

}  // namespace tavik
