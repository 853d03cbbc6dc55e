/*
 * Turns input events into calls on widget components. A pointer position is resolved to a receiver
 * through the UI tree, and the press that starts there is remembered, so later moves go to the
 * node pressed and not to the one now under the pointer. Enter, Escape and bound keys ask
 * PressRefusal first, so they press only what a pointer could. Widgets are kept as raw pointers
 * beside weak life tokens, because handlers may destroy them: test the token before using the
 * pointer. SceneUnloading forgets the press, the focus and the bound buttons.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <functional>

#include "engine/scene/app.h"
#include "engine/ui/button.h"
#include "engine/gfx/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tree.h"

namespace engine {
namespace {
// In canvas pixels from where the press began. The test is strict, so a move of exactly 10 does
// not yet start a scroll.
constexpr float kDragThreshold = 10;

// The node or one above it is to be destroyed at the end of this frame.
bool BeingDestroyed(const Node& node)
{
    for (const Node* n = &node; n != nullptr; n = n->parent()) {
        if (n->destroyed()) {
            return true;
        }
    }
    return false;
}

// A blocker need not handle anything: a plain image that is a raycast target stops a press meant
// for a button below it. A disabled image or text blocks nothing.
bool BlocksPointer(const Node& node)
{
    if (TakesPointer(node)) {
        return true;
    }
    if (const auto* img = node.GetComponent<Image>(); img != nullptr && img->enabled && img->raycastTarget) {
        return true;
    }
    const auto* text = node.GetComponent<Text>();
    return text != nullptr && text->enabled && text->raycastTarget;
}

// A pressed node is tracked through its first component not yet destroyed. When that token expires
// the press counts as over, even if the node itself remains. With no such component the token is
// empty, which reads as expired.
std::weak_ptr<int> TokenOf(const Node& node)
{
    for (const auto& c : node.components()) {
        if (!c->destroyed()) {
            return c->LifeToken();
        }
    }
    return {};
}

template <typename F>
void Send(App& app, Node& node, F call)
{
    // The size and the element are read anew each turn, because a handler may add components and
    // move the vector's storage. Each component is asked just before its call, so a handler that
    // hides the node keeps the remaining ones from hearing the event.
    for (size_t i = 0; i < node.components().size(); ++i) {
        Component* c = node.components()[i].get();
        if (c->ActiveAndEnabled()) {
            app.Guard("pointer", &node, [&] { call(*c); });
        }
    }
}

// The node drawn on top at `p` among those that take or block the pointer.
Node* TopmostBlocker(const App& app, Point2 p)
{
    Node* hit = nullptr;
    // The walk goes in drawing order, so a later match overwrites an earlier one and the last is
    // on top. The clip test keeps a row scrolled out of its list from being hit.
    ForEachUiNode(app, [&](Node& node, const Rect& clip) {
        if (BlocksPointer(node) && CanvasRect(node).Contains(p) && clip.Contains(p)) {
            hit = &node;
        }
    });
    return hit;
}

// The end of a press on a node. A button hidden meanwhile hears no pointer
// event, yet must not come back looking held.
void LetGo(App& app, Node& node, const PointerEvent& pe)
{
    Send(app, node, [&](Component& c) { c.OnPointerUp(pe); });
    // Send passes over inactive components, so a hidden button is told directly.
    if (auto* b = node.GetComponent<Button>(); b != nullptr && !b->destroyed() && !node.ActiveInHierarchy()) {
        b->OnPointerUp(pe);
    }
}

// The pointer's whole gesture on a node at once (Enter on the default button).
void PressWhole(App& app, Node& node, Point2 p)
{
    const PointerEvent pe{p, {0, 0}};
    Send(app, node, [&](Component& c) { c.OnPointerDown(pe); });
    Send(app, node, [&](Component& c) { c.OnPointerUp(pe); });
    // The down or up handlers may have switched the node off; then no click follows.
    if (Interactable(node)) {
        Send(app, node, [&](Component& c) { c.OnPointerClick(pe); });
    }
}
}  // namespace

// Looks at the component's own enabled flag, not at whether the node is shown; callers that need
// that must ask it separately.
bool TakesPointer(const Node& node)
{
    for (const auto& c : node.components()) {
        if (!c->destroyed() && c->enabled && c->HandlesPointer()) {
            return true;
        }
    }
    return false;
}

// Does not ask whether anything here handles the pointer: a shown node with neither a button nor
// an input passes. A node with both needs both interactable.
bool Interactable(const Node& node)
{
    if (!node.ActiveInHierarchy() || BeingDestroyed(node)) {
        return false;
    }
    if (const auto* b = node.GetComponent<Button>(); b != nullptr && !b->interactable) {
        return false;
    }
    const auto* field = node.GetComponent<InputField>();
    return field == nullptr || field->interactable;
}

Node* UiSystem::ReceiverAt(const App& app, Point2 p) const
{
    // Climbs from the topmost blocker, so a press on an icon inside a button reaches the button.
    // Nodes lying behind the blocker are not tried: a panel with no handling ancestor gives null
    // even with a button below it.
    for (Node* n = TopmostBlocker(app, p); n != nullptr; n = n->parent()) {
        if (TakesPointer(*n)) {
            return n;
        }
    }
    return nullptr;
}

std::string UiSystem::PressRefusal(const App& app, const Node& node) const
{
    if (BeingDestroyed(node)) {
        return "is being destroyed";
    }
    if (!node.ActiveInHierarchy()) {
        return "is hidden";
    }
    if (!TakesPointer(node)) {
        return "takes no pointer events";
    }
    if (!Interactable(node)) {
        return "is not interactable";
    }
    const Point2 centre = CanvasRect(node).Center();
    const Node* receiver = ReceiverAt(app, centre);
    if (receiver == &node) {
        return {};
    }
    // A plain blocking image yields no receiver, so the blocker itself is named. When nothing at
    // all is hit there, the node is taken to be clipped away.
    const Node* cover = receiver != nullptr ? receiver : TopmostBlocker(app, centre);
    if (cover == nullptr) {
        return "is masked or scrolled out of view at its centre";
    }
    return "is covered at its centre by '" + cover->Path() + "'";
}

// press_ keeps its old contents after a release, so the flag and the token are both needed.
bool UiSystem::PressAlive() const { return pressing_ && !press_.alive.expired(); }

void UiSystem::HandleInput(const InputEvent& e)
{
    App& app = App::current();
    switch (e.kind) {
    case InputEvent::Kind::PointerDown: {
        PointerDown(app, ReceiverAt(app, e.position), e.position);
    } break;
    case InputEvent::Kind::PointerMove: {
        PointerMove(app, e.position);
    } break;
    case InputEvent::Kind::PointerUp: {
        PointerUp(app, ReceiverAt(app, e.position), e.position);
    } break;
    case InputEvent::Kind::Scroll: {
        // For the wheel, the event's position carries the distance to scroll, so the place comes
        // from the app's pointer.
        if (auto* s = ScrollViewAround(ReceiverAt(app, app.pointer().position))) {
            s->ScrollBy(e.position.y);
        }
    } break;
    case InputEvent::Kind::Text: {
        if (InputField* f = focused()) {
            f->Type(e.text);
        }
    } break;
    case InputEvent::Kind::Backspace: {
        if (InputField* f = focused()) {
            f->Backspace();
        }
    } break;
    case InputEvent::Kind::Submit: {
        Submit(app);
    } break;
    case InputEvent::Kind::Cancel: {
        Cancel(app);
    } break;
    case InputEvent::Kind::FocusNext: {
        FocusNext(app);
    } break;
    case InputEvent::Kind::KeyDown: {
        KeyDown(app, e.key);
    } break;
    case InputEvent::Kind::KeyUp: {
        KeyUp(app, e.key);
    } break;
    }
}

void UiSystem::FocusNext(const App& app)
{
    std::vector<InputField*> fields;
    ForEachUiNode(app, [&](Node& node, const Rect&) {
        if (auto* f = node.GetComponent<InputField>(); f != nullptr && f->ActiveAndEnabled() && Interactable(node)) {
            fields.push_back(f);
        }
    });
    if (fields.empty()) {
        return;
    }
    // With inputs A, B and C, focus goes from A to B and from C back to A. With no focus, or with
    // the focused input no longer listed because it was hidden, find returns the end and A is
    // taken.
    const auto at = std::find(fields.begin(), fields.end(), focused());
    SetFocus(at == fields.end() || at + 1 == fields.end() ? fields.front() : *(at + 1));
}

void UiSystem::Cancel(App& app)
{
    if (InputField* f = focused()) {
        // The old text goes back before the focus is dropped, so the end-edit listeners receive
        // the restored text.
        f->SetText(f->textAtFocus_);
        SetFocus(nullptr);
        return;
    }
    // Copied: the press may add or clear cancel buttons (a prompt closing, a scene loading).
    const std::vector<CancelButton> buttons = cancelButtons_;
    // Runs from the latest added to the oldest, passing over buttons that cannot be pressed now.
    // The first one pressed ends the search, so one Escape does not close both a prompt and the
    // screen behind it.
    for (auto it = buttons.rbegin(); it != buttons.rend(); ++it) {
        if (it->alive.expired()) {
            continue;
        }
        Node& node = it->button->node();
        if (PressRefusal(app, node).empty()) {
            PressWhole(app, node, CanvasRect(node).Center());
            return;
        }
    }
}

void UiSystem::Submit(App& app)
{
    // Ending the edit runs its listeners, which may change or destroy the default button, so the
    // token is read only after this.
    SetFocus(nullptr);
    if (defaultButtonAlive_.expired()) {
        return;
    }
    Node& node = defaultButton_->node();
    if (PressRefusal(app, node).empty()) {
        PressWhole(app, node, CanvasRect(node).Center());
    }
}

void UiSystem::SetDefaultButton(Button* button)
{
    defaultButton_ = button;
    defaultButtonAlive_ = button != nullptr ? button->LifeToken() : std::weak_ptr<int>{};
}

void UiSystem::AddCancelButton(Button* button)
{
    if (button != nullptr) {
        cancelButtons_.push_back({button, button->LifeToken()});
    }
}

void UiSystem::AddKeyShortcut(ControlKey key, Button* button)
{
    if (button != nullptr) {
        keyShortcuts_.push_back({key, button, button->LifeToken()});
    }
}

void UiSystem::KeyDown(App& app, ControlKey key)
{
    const auto sameKey = [key](const KeyShortcut& k) { return k.key == key; };
    // Typing belongs to the input; a key already down is not pressed again.
    if (focused() != nullptr || std::any_of(heldKeys_.begin(), heldKeys_.end(), sameKey)) {
        return;
    }
    // Copied: the press may bind or drop shortcuts (a scene loading).
    const std::vector<KeyShortcut> shortcuts = keyShortcuts_;
    for (const KeyShortcut& s : shortcuts) {
        if (s.key != key || s.alive.expired()) {
            continue;
        }
        Node& node = s.button->node();
        // A button that cannot be pressed leaves the key to the next one bound to it.
        if (!PressRefusal(app, node).empty()) {
            continue;
        }
        // Two keys on one button make one press: the second key is recorded but sends nothing.
        // Releasing the first then finds the second still holding, and only releasing the second
        // sends the up.
        const bool heldAlready = std::any_of(heldKeys_.begin(), heldKeys_.end(), [&](const KeyShortcut& h) {
            return h.button == s.button && !h.alive.expired();
        });
        heldKeys_.push_back(s);
        if (heldAlready) {
            return;
        }
        const PointerEvent pe{CanvasRect(node).Center(), {0, 0}};
        Send(app, node, [&](Component& c) { c.OnPointerDown(pe); });
        // The down handlers may have destroyed the button or switched it off, which drops the
        // click. The held entry stays, so a button merely switched off still gets its up when the
        // key is released.
        if (!s.alive.expired() && Interactable(node)) {
            Send(app, node, [&](Component& c) { c.OnPointerClick(pe); });
        }
        return;
    }
}

void UiSystem::KeyUp(App& app, ControlKey key)
{
    const auto at = std::find_if(heldKeys_.begin(), heldKeys_.end(), [key](const KeyShortcut& h) { return h.key == key; });
    // A key that pressed no button was not recorded, so its release does nothing.
    if (at == heldKeys_.end()) {
        return;
    }
    // Copied because the erase invalidates the iterator. The entry must go before the search
    // below, or the key would find itself and the button would stay held.
    const KeyShortcut released = *at;
    heldKeys_.erase(at);
    const bool stillHeld = std::any_of(heldKeys_.begin(), heldKeys_.end(),
                                       [&](const KeyShortcut& h) { return h.button == released.button; });
    // As the pointer's up: it reaches a button switched off meanwhile, so
    // that it stops looking held.
    if (!stillHeld && !released.alive.expired()) {
        Node& node = released.button->node();
        LetGo(app, node, {CanvasRect(node).Center(), {0, 0}});
    }
}

void UiSystem::PointerDown(App& app, Node* receiver, Point2 p)
{
    // A press anywhere but on the focused input ends its edit. The end-edit listeners run before
    // the receiver is checked, so a button they switch on or off is judged by its new state.
    if (InputField* f = focused(); f != nullptr && (receiver == nullptr || &f->node() != receiver)) {
        SetFocus(nullptr);
    }
    // If the press is refused below, this stays false, and the moves and release that follow reach
    // no widget.
    pressing_ = false;
    if (receiver == nullptr || !Interactable(*receiver)) {
        return;
    }
    press_ = Press{receiver, TokenOf(*receiver), p, p, false, nullptr, {}};
    pressing_ = true;
    const PointerEvent pe{p, {0, 0}};
    Send(app, *receiver, [&](Component& c) { c.OnPointerDown(pe); });
}

void UiSystem::PointerMove(App& app, Point2 p)
{
    if (!PressAlive()) {
        return;
    }
    const Point2 delta = p - press_.last;
    press_.last = p;
    Node& node = *press_.node;
    if (!press_.scrolling) {
        // A component that handles drags keeps the gesture, so its node does not give the press up
        // to the list around it.
        bool ownsDrag = false;
        for (const auto& c : node.components()) {
            ownsDrag = ownsDrag || (!c->destroyed() && c->HandlesDrag());
        }
        ScrollView* scroll = ownsDrag ? nullptr : ScrollViewAround(&node);
        // The distance is taken from the start of the press, so small moves add up: four steps of
        // 3 in one direction make 12 and start the scroll. Until then they reach the widget as
        // drags. A press on the list's own node is not converted and goes on as drags.
        if (scroll != nullptr && scroll->node().GetComponent<ScrollView>() != nullptr &&
            (p - press_.start).Length() > kDragThreshold && &scroll->node() != &node) {
            // The press turns into a scroll: the widget is released without a click.
            press_.scrolling = true;
            press_.scroll = scroll;
            press_.scrollAlive = scroll->LifeToken();
            const PointerEvent up{p, {0, 0}};
            Send(app, node, [&](Component& c) { c.OnPointerUp(up); });
            // The list catches up with the whole distance so far. If the press has moved 12 down,
            // it scrolls 12 here, and a next move to 15 adds only 3.
            scroll->ScrollBy((p - press_.start).y);
            return;
        }
    }
    const PointerEvent pe{p, delta};
    if (press_.scrolling) {
        if (!press_.scrollAlive.expired()) {
            press_.scroll->ScrollBy(delta.y);
        }
        return;
    }
    Send(app, node, [&](Component& c) { c.OnDrag(pe); });
}

void UiSystem::PointerUp(App& app, Node* receiver, Point2 p)
{
    if (!PressAlive()) {
        pressing_ = false;
        return;
    }
    pressing_ = false;
    // The widget already got its up when the scroll began, and a scroll ends without a click.
    if (press_.scrolling) {
        return;
    }
    Node& node = *press_.node;
    const PointerEvent pe{p, {0, 0}};
    LetGo(app, node, pe);
    // A click needs the release on the node where the press began. The token and the state are
    // tested after LetGo, since its handlers may have destroyed the node or switched it off.
    if (receiver == &node && !press_.alive.expired() && Interactable(node)) {
        Send(app, node, [&](Component& c) { c.OnPointerClick(pe); });
    }
}

InputField* UiSystem::focused() const { return focusedAlive_.expired() ? nullptr : focused_; }

void UiSystem::SetFocus(InputField* field)
{
    InputField* old = focused();
    // Focusing the same input again must not go further, or textAtFocus_ would be overwritten in
    // mid-edit and Escape would restore the wrong text.
    if (old == field) {
        return;
    }
    // The new focus is stored before the old input's listeners run, so focused() already gives
    // them the new one.
    focused_ = field;
    focusedAlive_ = field != nullptr ? field->LifeToken() : std::weak_ptr<int>{};
    if (old != nullptr) {
        old->focused_ = false;
        old->onEndEdit.Invoke(old->text());
    }
    if (field != nullptr) {
        field->focused_ = true;
        field->textAtFocus_ = field->text();
    }
}

namespace {
// Children first, so that a list that fits its rows is measured before the
// list that holds it.
void LayOut(Node& node)
{
    for (const auto& child : node.children()) {
        if (child->activeSelf()) {
            LayOut(*child);
        }
    }
    // Looking a component up by its type costs far more than asking each one.
    const auto& components = node.components();
    if (std::none_of(components.begin(), components.end(), [](const auto& c) { return c->LaysOut(); })) {
        return;
    }
    if (auto* group = node.GetComponent<LayoutGroup>()) {
        group->Apply();
    }
    // The children are laid out by now, so the clamp runs after the rows have been placed in this
    // pass.
    if (auto* scroll = node.GetComponent<ScrollView>()) {
        scroll->Clamp();
    }
}
}  // namespace

void UiSystem::Layout()
{
    App& app = App::current();
    // Widgets live under canvases; a scene's other objects (a played game's
    // field of triggers and figures) have nothing to lay out.
    for (const auto& top : app.scene().root().children()) {
        if (top->activeSelf() && top->GetComponent<Canvas>() != nullptr) {
            LayOut(*top);
        }
    }
    // The app-level tree is walked whole, without the canvas test.
    LayOut(app.appRoot());
}

void UiSystem::SceneLoaded(Scene&) { Layout(); }

void UiSystem::SceneUnloading(Scene&)
{
    pressing_ = false;
    // Dropped without SetFocus, so no end-edit listener runs for a scene that is going away.
    focused_ = nullptr;
    focusedAlive_.reset();
    SetDefaultButton(nullptr);
    cancelButtons_.clear();
    keyShortcuts_.clear();
    heldKeys_.clear();
}

}  // namespace engine
