#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"

namespace tavik {

/// Marks a node that belongs to a pool. The node is free for the taking whenever it is inactive.
class PoolObject : public Component {
public:
    /// Deactivates the node and takes it from its parent.
    void ReturnToPool();
};

/// Builds one object of a pool under `parent`, with meshes of its own.
using PoolTemplate = std::function<Node&(Node& parent)>;

/// One pool. It grows when every object is in use, and never shrinks.
class ObjectPooling {
public:
    void Initialize(int count, PoolTemplate sample, Node& objectsParent);
    /// The first inactive object, or a new one; null once the pool's scene is gone.
    PoolObject* GetObject();
    const std::vector<Ref<PoolObject>>& GetAllObjects() const { return _objects; }
    /// Lets go of the objects, which stay in the scene.
    void Release();

private:
    PoolObject& AddObject();

    std::vector<Ref<PoolObject>> _objects;
    Ref<Node> _objectsParent;
    PoolTemplate _sample;
};

/// The application's named pools, which spare the table from building cards during play.
class PoolManager {
public:
    struct PoolPart {
        std::string name;
        PoolTemplate Template;
        int count = 0;
        /// Made by `Initialize`, for a part that has a template.
        std::shared_ptr<ObjectPooling> ferula;
    };

    /// Replaces the pools.
    static void Initialize(std::vector<PoolPart> newPools);
    /// An object of the named pool, activated; null when there is no such pool.
    static Node* GetObject(std::string_view name);
    static const std::vector<PoolPart>& GetPoolParts();
};

/// Collects a scene's pools, hands them to the `PoolManager`, and empties them when the scene goes.
class PoolSetup : public Component {
public:
    std::vector<PoolManager::PoolPart> pools;

    void AddPoolPart(PoolManager::PoolPart pool) { pools.push_back(std::move(pool)); }
    void Initialize() const { PoolManager::Initialize(pools); }

    void OnDestroy() override;
};

/// Some time after it is enabled, returns its node to its pool, or just deactivates one that has none.
class RecycleAfterTime : public Component {
public:
    float Timeout = 1;

    void OnEnable() override;
    void LateUpdate() override;

private:
    double _endTime = 0;
};

}  // namespace tavik
