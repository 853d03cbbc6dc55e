#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Node;

// Keeps exactly one of a set of toggles pressed (tabs, a choice of options),
// for screens that would rather not press and release them by hand. Each
// member is a node with its own toggle; the group drives it through
// `show(pressed)`. A pointer press on a member selects it, after the member's
// own components have had the press, so a toggle that flips itself on a press
// ends up pressed all the same. The first member is selected until Select
// says otherwise; the group shows its choice when it starts, after the
// toggles have woken and shown themselves released.
class RadioGroup : public Component {
public:
    // Add members after their toggles, so the group hears a press last.
    void AddMember(Node& member, std::function<void(bool pressed)> show);
    // Presses member `index` and releases the others, without a report
    // (a screen showing its data); throws std::out_of_range.
    void Select(size_t index);
    size_t selected() const { return selected_; }
    size_t MemberCount() const { return members_.size(); }
    // A press on a member: its index, after the group showed it.
    UiEvent<size_t> onSelected;

    void Start() override;

private:
    friend class RadioMember;
    void Pressed(const Node& member);
    void Show();

    struct Member {
        Node* node;
        std::function<void(bool)> show;
        std::weak_ptr<int> alive;
    };
    std::vector<Member> members_;
    size_t selected_ = 0;
    bool started_ = false;
};

}  // namespace engine
