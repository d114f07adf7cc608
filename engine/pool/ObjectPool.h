#pragma once
// Pooled spawning. The one front door is eng::Pool below (Spawn, Return): the
// game's doors are built on it (RylObjectPool::GetObjectPoolGo, the bullets'
// RylBullet::Spawn, the hit effects), so each template has one
// pool whoever takes from it. Two look alike but are not pools, on purpose:
// InstantiateReused makes a new object each time in recycled storage (a split
// piece must die when it ends, its handles read empty, and a return destroys
// it), and the bullet registry (RylBulletManager) reuses only its own slots.
//
// One ObjectPool per template keeps the copies it made; a take
// hands out a free copy (or makes a new one) that starts from the template's
// state: name, tag, layer, transform, active children and every component's
// fields (copied into the existing components, so a take allocates nothing
// once the copies exist; a component type that can't be assigned is replaced
// by a fresh clone). Either way it wakes, is enabled and starts again as a new
// instance would. A return cancels the copy's routines and delayed calls and
// deactivates it.
//
// Handles: a handle to a returned object does NOT read empty. The object waits
// in the pool, inactive, and is the same object after its next take, so check
// activeInHierarchy() where a flight may have ended. Handles to its components
// read empty from its next take on (each take is a new life for them), or at
// once after a retire, the return of units that would otherwise be destroyed.
//
// Returning twice is harmless; returning an object no pool handed out destroys
// it quietly (split children end that way); a pooled object
// destroyed by mistake is dropped; a copy whose tree no longer matches its
// template (children or components added or removed) is destroyed at its next
// take and replaced by a new one.
#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace eng {

// A pool's entry for one of its copies; the copy points at it while the
// pool keeps it. Whether the copy is out is kept on the copy, so a return
// never reads its entry.
// measured: no gain: heavy frame 290.5 → 299.5 µs (311.5 → 320 in another 6) with no entries
// (a free list of the copies themselves, emptied in place where one ends waiting; medians of 6
// A/B runs), pool in-flight take and return 18.4 → 18.9 µs a batch of 64
struct PoolMember {
    GameObject* raw = nullptr;
    bool gone = false;  // the copy was destroyed (set by the world, through Forget)
    bool retired = false;  // its next take takes the place of a fresh copy
};

class ObjectPool {
public:
    explicit ObjectPool(const GameObject* tmpl);
    ~ObjectPool();
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    // nullptr (and a log line) when the template is gone.
    GameObject* Take(Vector3 position, float rotation, GameObject* parent = nullptr);
    // False when the object is not this pool's (nothing is done then).
    bool Return(GameObject* obj);
    // A return that ends the copy as a destruction would: what it gained in
    // play (children, components) is destroyed (a gained child some pool
    // handed out retires to that pool instead), handles to its components
    // read empty at once, it leaves its parent, and its components join the
    // frame's order at the end when next taken, where a fresh copy's would.
    // For units that otherwise die by destruction.
    bool Retire(GameObject* obj);
    bool Owns(const GameObject* obj) const;
    // Copies alive, and those of them waiting in the pool.
    size_t size() const;
    size_t available() const;
    const GameObject* templateObject() const { return tmpl_.Get(); }
    // Makes copies up to `count` ahead of use. They wait unwoken: each wakes,
    // joins the frame's order and starts at its first take as a fresh copy
    // would when made, so a prewarm changes nothing that play sees but the
    // allocations.
    void Prewarm(size_t count);

    // The world's word that a copy is being destroyed: its entry is marked
    // gone and the copy no longer points at it.
    static void Forget(GameObject* obj);

    // The pool that made a live object and keeps it; nullptr for any other.
    static ObjectPool* MakerOf(const GameObject* obj) {
        return obj && !obj->destroyed() ? obj->pool_ : nullptr;
    }

private:
    using Member = PoolMember;
    void Link(GameObject* g, Member* m);
    static void Unlink(GameObject* g);
    bool Matches(const GameObject* t, const GameObject* g) const;
    void Restore(const GameObject* t, GameObject* g, bool root);
    static void DestroyAdded(const GameObject* t, GameObject* g);
    // Room made in each node of a copy for the children copies have gained
    // there in play (a unit's flame, a shot warning under an effect node),
    // and `extra` more at its root; noted as copies come back.
    void MakeRoom(GameObject* g, size_t extra) const;
    void NoteRoom(GameObject* g);
    void RoomToReturn();
    void Drop(Member* m);
    void Sweep();

    Handle<GameObject> tmpl_;
    std::unordered_map<const GameObject*, std::unique_ptr<Member>> members_;
    std::vector<Member*> free_;
    std::vector<Component*> fresh_;  // scratch of a take
    // Scratch of a take: the template's objects and components -> the copy's,
    // made as it is restored (kept here, warm, rather than one per copy).
    CloneMap map_;
    size_t sweepAt_ = 64;  // members count at which dead ones are next swept
    std::vector<size_t> childRoom_;  // by node, the template's tree in preorder
};

// The pools of every template, made on first use: the door every pooled
// take and return goes through.
namespace Pool {
// nullptr (and a log line) for a missing template.
GameObject* Spawn(const GameObject* tmpl, Vector3 position, float rotation, GameObject* parent = nullptr);
// Back to its pool; an object no pool handed out is destroyed (a debug line).
void Return(GameObject* obj);
// Back to its pool as a destruction would end it (ObjectPool::Retire); false,
// with nothing done, for an object no pool handed out.
bool Retire(GameObject* obj);
// Copies of a template made ahead of use, up to `count` in its pool
// (ObjectPool::Prewarm).
void Prewarm(const GameObject* tmpl, size_t count);
// Every pool to `factor` times the copies it holds now: the high-water marks
// a longer run would reach, at once (for measuring a steady state).
void PrewarmAll(float factor);
// Whether a pool handed the object out (out now or waiting in it).
bool Owns(const GameObject* obj);
// The pool of a template (made when missing); nullptr for a missing template.
ObjectPool* Of(const GameObject* tmpl);
// Forgets every pool (the copies stay in the world as they are).
void Clear();
size_t PoolCount();
// Copies alive in every pool.
size_t CopyCount();
}  // namespace Pool

}  // namespace eng
