#include "engine/ui/radio_group.h"

#include <stdexcept>
#include <string>

#include "engine/scene/node.h"

namespace engine {

// Tells the group about presses on its member's node; it handles no pointer
// itself, so the node is a receiver only through its own toggle.
class RadioMember : public Component {
public:
    explicit RadioMember(RadioGroup& group) : group_(&group), alive_(group.LifeToken()) {}
    void OnPointerDown(const PointerEvent&) override
    {
        if (!alive_.expired()) {
            group_->Pressed(node());
        }
    }

private:
    RadioGroup* group_;
    std::weak_ptr<int> alive_;
};

void RadioGroup::AddMember(Node& member, std::function<void(bool pressed)> show)
{
    auto* tell = member.AddComponent<RadioMember>(*this);
    members_.push_back({&member, std::move(show), tell->LifeToken()});
    if (started_) {
        Show();
    }
}

void RadioGroup::Select(size_t index)
{
    if (index >= members_.size()) {
        throw std::out_of_range("radio group '" + node().Path() + "' has no member " + std::to_string(index));
    }
    selected_ = index;
    if (started_) {
        Show();
    }
}

void RadioGroup::Start()
{
    started_ = true;
    Show();
}

void RadioGroup::Pressed(const Node& member)
{
    for (size_t i = 0; i < members_.size(); ++i) {
        if (members_[i].node == &member) {
            selected_ = i;
            Show();
            onSelected.Invoke(i);
            return;
        }
    }
}

void RadioGroup::Show()
{
    for (size_t i = 0; i < members_.size(); ++i) {
        // A member destroyed with its row is left alone.
        if (!members_[i].alive.expired()) {
            members_[i].show(i == selected_);
        }
    }
}

}  // namespace engine
