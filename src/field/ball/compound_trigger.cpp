/*
 * Keeps a count of overlapped shapes per outside object and reports only its changes between zero
 * and nonzero. Contacts come from CompoundPart into PartEntered and PartLeft; a drop to zero
 * usually just marks the contact, and FixedUpdate later erases the marked ones, reporting those
 * whose object still exists.
 */
#include "field/ball/compound_trigger.h"

#include "engine/physics/collider_2d.h"
#include "engine/scene/node.h"

namespace pennantry {

void CompoundTrigger::Join(const std::vector<engine::Node*>& parts)
{
    for (engine::Node* part : parts) {
        part->AddComponent<CompoundPart>(*this);
    }
}

void CompoundTrigger::PartEntered(engine::Node& other)
{
    Contact& c = contacts_[&other];
    // A node can be allocated at a dead one's address; the expired token tells them apart, so the
    // stale mark cannot swallow the newcomer's enter.
    if (c.exitPending && c.tracked && c.life.expired()) {
        c = Contact{};  // a new object where a destroyed one was
    }
    if (c.shapes == 0 && !c.exitPending) {
        if (const engine::Collider2D* collider = other.GetComponent<engine::Collider2D>()) {
            c.life = collider->LifeToken();
            c.tracked = true;
        }
    }
    c.shapes += 1;
    if (c.shapes != 1) {
        return;
    }
    // Going 1, 0, 1 before FixedUpdate runs reports neither an exit nor a second enter.
    if (c.exitPending) {
        c.exitPending = false;
        return;
    }
    OnCompoundEnter(other);
}

void CompoundTrigger::PartLeft(engine::Node& other)
{
    const auto it = contacts_.find(&other);
    // A leave with no counted enter is ignored, which keeps the count from going negative.
    if (it == contacts_.end() || it->second.shapes == 0) {
        return;
    }
    it->second.shapes -= 1;
    if (it->second.shapes != 0) {
        return;
    }
    if (other.destroyed()) {
        // Told now: by the next step the object is gone.
        contacts_.erase(it);
        OnCompoundExit(other);
        return;
    }
    it->second.exitPending = true;
}

void CompoundTrigger::FixedUpdate()
{
    for (auto it = contacts_.begin(); it != contacts_.end();) {
        if (it->second.exitPending) {
            engine::Node& other = *it->first;
            const bool gone = it->second.tracked && it->second.life.expired();
            it = contacts_.erase(it);
            if (!gone) {
                OnCompoundExit(other);
            }
        } else {
            ++it;
        }
    }
}

bool CompoundTrigger::Inside(const engine::Node& other) const
{
    const auto it = contacts_.find(const_cast<engine::Node*>(&other));
    return it != contacts_.end() && it->second.shapes > 0;
}

}  // namespace pennantry
