#include "engine/ui/test_driver.h"

#include <stdexcept>

#include "engine/gfx/canvas.h"
#include "engine/scene/app.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

namespace engine {

TestDriver::TestDriver(App& app) : app_(app) { app_.system<UiSystem>(); }

Node* TestDriver::Find(std::string_view path) const { return app_.Find(path); }

Node& TestDriver::Get(std::string_view path) const
{
    if (Node* n = Find(path)) {
        return *n;
    }
    throw std::runtime_error("no node '" + std::string(path) + "' in scene '" + app_.sceneName() + "'");
}

Node* TestDriver::Clickable(std::string_view path)
{
    Node* n = Find(path);
    if (n == nullptr) {
        lastError_ = "no node '" + std::string(path) + "'";
        return nullptr;
    }
    if (!n->ActiveInHierarchy()) {
        lastError_ = "'" + std::string(path) + "' is hidden";
        return nullptr;
    }
    if (!engine::Interactable(*n)) {
        lastError_ = "'" + std::string(path) + "' is not interactable";
        return nullptr;
    }
    lastError_.clear();
    return n;
}

bool TestDriver::TryPress(std::string_view path)
{
    Node* n = Clickable(path);
    if (n == nullptr) {
        return false;
    }
    InputEvent e{InputEvent::Kind::PointerDown, CanvasRect(*n).Center(), {}, n};
    app_.QueueInput(e);
    pressed_ = n;
    app_.RunFrame();
    return true;
}

void TestDriver::Release()
{
    if (pressed_ == nullptr) {
        return;
    }
    // The pressed node may be gone (a handler destroyed it); the UI system
    // checks that before it uses the target.
    Node* target = pressed_;
    pressed_ = nullptr;
    InputEvent e{InputEvent::Kind::PointerUp, app_.pointer().position, {}, target};
    app_.QueueInput(e);
    app_.RunFrame();
}

bool TestDriver::TryClick(std::string_view path)
{
    Node* n = Clickable(path);
    if (n == nullptr) {
        return false;
    }
    const Point2 at = CanvasRect(*n).Center();
    app_.QueueInput({InputEvent::Kind::PointerDown, at, {}, n});
    app_.QueueInput({InputEvent::Kind::PointerUp, at, {}, n});
    app_.RunFrame();
    return true;
}

void TestDriver::Click(std::string_view path)
{
    if (!TryClick(path)) {
        throw std::runtime_error("click refused: " + lastError_);
    }
}

bool TestDriver::TryType(std::string_view path, std::string_view text, bool submit)
{
    Node* n = Clickable(path);
    if (n == nullptr) {
        return false;
    }
    auto* field = n->GetComponent<InputField>();
    if (field == nullptr) {
        lastError_ = "'" + std::string(path) + "' is not an input field";
        return false;
    }
    const Point2 at = CanvasRect(*n).Center();
    app_.QueueInput({InputEvent::Kind::PointerDown, at, {}, n});
    app_.QueueInput({InputEvent::Kind::PointerUp, at, {}, n});
    app_.QueueInput({InputEvent::Kind::Text, at, std::string(text), nullptr});
    if (submit) {
        app_.QueueInput({InputEvent::Kind::Submit, at, {}, nullptr});
    }
    app_.RunFrame();
    return true;
}

void TestDriver::PointerDown(Point2 p)
{
    app_.QueueInput({InputEvent::Kind::PointerDown, p, {}, nullptr});
    app_.RunFrame();
}

void TestDriver::PointerMove(Point2 p)
{
    app_.QueueInput({InputEvent::Kind::PointerMove, p, {}, nullptr});
    app_.RunFrame();
}

void TestDriver::PointerUp(Point2 p)
{
    app_.QueueInput({InputEvent::Kind::PointerUp, p, {}, nullptr});
    app_.RunFrame();
}

void TestDriver::Frames(int count) { app_.RunFrames(count); }

std::string TestDriver::ReadText(std::string_view path) const
{
    Node& n = Get(path);
    if (const auto* t = n.GetComponent<Text>()) {
        return t->text;
    }
    if (const auto* f = n.GetComponent<InputField>()) {
        return f->text();
    }
    throw std::runtime_error("'" + std::string(path) + "' has no text");
}

namespace {
const Image& ImageAt(const TestDriver& d, std::string_view path)
{
    const auto* img = d.Get(path).GetComponent<Image>();
    if (img == nullptr) {
        throw std::runtime_error("'" + std::string(path) + "' has no image");
    }
    return *img;
}
}  // namespace

float TestDriver::ReadFill(std::string_view path) const { return ImageAt(*this, path).fillAmount(); }

Color TestDriver::ReadColor(std::string_view path) const
{
    Node& n = Get(path);
    if (const auto* img = n.GetComponent<Image>()) {
        return img->color;
    }
    if (const auto* t = n.GetComponent<Text>()) {
        return t->color;
    }
    throw std::runtime_error("'" + std::string(path) + "' has no colour");
}

std::string TestDriver::ReadSprite(std::string_view path) const { return ImageAt(*this, path).spriteId(); }

bool TestDriver::Visible(std::string_view path) const
{
    Node* n = Find(path);
    return n != nullptr && n->ActiveInHierarchy();
}

bool TestDriver::Interactable(std::string_view path) const
{
    Node* n = Find(path);
    return n != nullptr && engine::Interactable(*n);
}

const std::string& TestDriver::SceneName() const { return app_.sceneName(); }

}  // namespace engine
