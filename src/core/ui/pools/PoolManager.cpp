/*
 * Keeps named pools of prebuilt nodes in the application's state and hands them out by name.
 * `PoolManager::Initialize` has to run before `GetObject` can find a pool. There is no list of
 * free nodes: being inactive is the whole mark of one, so whatever deactivates a pooled node also
 * gives it back.
 */
#include "core/ui/pools/PoolManager.h"

#include <algorithm>

#include "base/Log.h"
#include "engine/Application.h"
#include "engine/Node.h"

namespace tavik {
namespace {

struct Pools {
    std::vector<PoolManager::PoolPart> parts;
};

}  // namespace

void PoolObject::ReturnToPool() {
    Owner().SetActive(false).SetParent(App().Root());
}

void ObjectPooling::Initialize(int count, PoolTemplate sample, Node& objectsParent) {
    _sample = std::move(sample);
    _objectsParent = objectsParent;
    for (int i = 0; i < count; ++i) AddObject();
}

PoolObject* ObjectPooling::GetObject() {
    // References to destroyed objects stay in the list and are passed over.
    for (const Ref<PoolObject>& object : _objects) {
        if (object && object->IsLive() && !object->Owner().IsActive()) return object.Get();
    }
    if (!_objectsParent) return nullptr;
    log::Info("pool add object");
    return &AddObject();
}

void ObjectPooling::Release() {
    for (const Ref<PoolObject>& object : std::exchange(_objects, {})) {
        if (object) object->Destroy();
    }
    // Without a parent, `GetObject` returns null from here on instead of building new objects.
    _objectsParent = nullptr;
}

PoolObject& ObjectPooling::AddObject() {
    // The node is deactivated before it is listed, so it counts as free until
    // `PoolManager::GetObject` activates it.
    return *_objects.emplace_back(_sample(*_objectsParent).SetActive(false).GetOrAdd<PoolObject>());
}

void PoolManager::Initialize(std::vector<PoolPart> newPools) {
    Node& objectsParent = App().Root().AddChild("Pool");
    for (PoolPart& part : newPools) {
        // A part without a template is stored all the same, but no pool is made for it here.
        if (!part.Template) continue;
        part.ferula = std::make_shared<ObjectPooling>();
        part.ferula->Initialize(part.count, part.Template, objectsParent);
    }
    App().State<Pools>().parts = std::move(newPools);
}

Node* PoolManager::GetObject(std::string_view name) {
    const auto& parts = GetPoolParts();
    const auto part = std::ranges::find(parts, name, &PoolPart::name);
    PoolObject* object = part != parts.end() && part->ferula ? part->ferula->GetObject() : nullptr;
    return object ? &object->Owner().SetActive(true) : nullptr;
}

const std::vector<PoolManager::PoolPart>& PoolManager::GetPoolParts() {
    return App().State<Pools>().parts;
}

void PoolSetup::OnDestroy() {
    for (const PoolManager::PoolPart& part : PoolManager::GetPoolParts()) {
        if (part.ferula) part.ferula->Release();
    }
}

void RecycleAfterTime::OnEnable() {
    _endTime = App().Time().Time() + Timeout;
}

void RecycleAfterTime::LateUpdate() {
    // Enabled at 10 with a `Timeout` of 1, a call at 10.4 asks to be woken within 0.6 seconds.
    if (!App().Time().HasReached(_endTime)) return App().WakeWithin(_endTime - App().Time().Time());
    if (auto* pooled = Owner().Get<PoolObject>()) {
        pooled->ReturnToPool();
    } else {
        SetActive(false);
    }
}

}  // namespace tavik
