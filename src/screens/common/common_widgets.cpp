/*
 * Builds the shared widgets as node trees and attaches the component that drives each one. Every
 * builder creates its nodes first, then fills the component's pointers to the images and texts it
 * will change, so the component has no child lookups to do later. League, settings and
 * other-canvas arguments are kept as plain addresses and must outlive the widget. Most texts are
 * created empty and get their content when the component runs or the screen sets it.
 */
#include "screens/common/common_widgets.h"

#include "art/menu_music.h"
#include "art/ui_sprites.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "engine/ui/widgets.h"
#include "league/core/pennantry.h"
#include "screens/common/button_pressed.h"
#include "screens/common/load_bytes.h"
#include "screens/common/load_team_info.h"
#include "screens/common/menu_song_manager.h"
#include "screens/common/prompt_canvas_manager.h"

namespace pennantry {
namespace ui = engine::ui;

buttonPressed* AddTwoSpriteButton(engine::Node& parent, std::string name, engine::Rect rect, bool isToggle,
                                  std::function<void()> onClick, engine::SpriteRef pressed,
                                  engine::SpriteRef unpressed)
{
    // Each sprite falls back on its own, so a caller may pass just one and take the other from the
    // art set that matches `isToggle`.
    if (!pressed) {
        pressed = isToggle ? art::ToggleOnSprite() : art::ButtonPressedSprite();
    }
    if (!unpressed) {
        unpressed = isToggle ? art::ToggleOffSprite() : art::ButtonSprite();
    }
    // `unpressed` is copied here, not moved, because the component still needs it below. The
    // button therefore starts with its unpressed look.
    engine::Button* button = ui::AddButton(parent, std::move(name), rect, "", std::move(onClick), unpressed);
    auto* b = button->node().AddComponent<buttonPressed>();
    // The component works on the same Image that the button shows, so swapping the sprite there
    // changes the button itself.
    b->buttonImage = button->node().GetComponent<engine::Image>();
    b->pressed = std::move(pressed);
    b->unpressed = std::move(unpressed);
    b->isToggle = isToggle;
    return b;
}

LoadTeamInfo* AddTeamSummary(engine::Node& parent, std::string name, engine::Rect rect, Pennantry& pny,
                             bool isPostgame)
{
    engine::Image* panel = ui::AddImage(parent, std::move(name), rect, {1, 1, 1, 1}, art::PanelSprite());
    engine::Node& root = panel->node();
    auto* info = root.AddComponent<LoadTeamInfo>();
    info->pny = &pny;
    info->franchiseManager = &pny.franchiseManager;
    info->isPostgame = isPostgame;
    // Left empty here; ReloadTeamInfo writes the line, except when `isPostgame` is set.
    info->userManager = ui::AddText(root, "userManager", {20, 12, rect.w - 40, 40}, "", 26);
    info->userManager->bold = true;
    // Ties each bar's node name to the LoadTeamInfo field that receives its fill image. A new bar
    // needs an entry here, a field, a SetFill call in ReloadTeamInfo and a new row count in
    // `rowH`.
    struct Bar {
        const char* node;
        const char* label;
        engine::Image* LoadTeamInfo::*field;
        engine::Color color;
    };
    const Bar bars[] = {
        {"offenseFill", "Offense", &LoadTeamInfo::offenseFill, {0.85f, 0.33f, 0.25f, 1}},
        {"defenseFill", "Defense", &LoadTeamInfo::defenseFill, {0.25f, 0.55f, 0.85f, 1}},
        {"pitchingFill", "Pitching", &LoadTeamInfo::pitchingFill, {0.35f, 0.7f, 0.35f, 1}},
        {"salaryFill", "Payroll", &LoadTeamInfo::salaryFill, {0.9f, 0.7f, 0.2f, 1}},
        {"teamMoraleFill", "Team morale", &LoadTeamInfo::teamMoraleFill, {0.6f, 0.4f, 0.8f, 1}},
        {"fanSupportFill", "Fan support", &LoadTeamInfo::fanSupportFill, {0.9f, 0.45f, 0.6f, 1}},
        {"ownerSupportFill", "Owner support", &LoadTeamInfo::ownerSupportFill, {0.3f, 0.7f, 0.7f, 1}},
    };
    // Seven equal rows below the manager line. A height of 414 gives rows of 50, running from y 58
    // to 408.
    const float rowH = (rect.h - 64) / 7.0f;
    // The longest label, "Owner support", keeps a gap before its bar.
    constexpr float kLabelW = 150;
    // Bars start at x 184, after the label and its gap. In a panel 600 wide they are 396 long and
    // end 20 before the right edge.
    constexpr float kBarX = 20 + kLabelW + 14;
    float y = 58;
    for (const Bar& bar : bars) {
        ui::AddText(root, std::string(bar.node) + "Label", {20, y, kLabelW, rowH}, bar.label, 20);
        // The bar takes the middle half of its row: with rows of 50, the first runs from y 70.5 to
        // 95.5. The member pointer stores the returned image in the matching field.
        info->*bar.field = ui::AddFillBar(root, bar.node, {kBarX, y + rowH * 0.25f, rect.w - kBarX - 20, rowH * 0.5f},
                                          {0.82f, 0.83f, 0.86f, 1}, bar.color, 0);
        y += rowH;
    }
    return info;
}

LoadBytes* AddBytesCounter(engine::Node& parent, std::string name, engine::Rect rect, Pennantry& pny)
{
    engine::Node* root = ui::AddGroup(parent, std::move(name), rect);
    auto* counter = root->AddComponent<LoadBytes>();
    counter->pny = &pny;
    const float w = rect.w / LoadBytes::kSlots;
    // With a width of 320 each slot gets 40: bit0 stands at x 280 and bit7 at x 0, each drawn 36
    // wide to leave a gap of 2 on either side.
    for (int j = 0; j < LoadBytes::kSlots; ++j) {
        // Slot 7 (the highest digit) stands on the left.
        const float x = static_cast<float>(LoadBytes::kSlots - 1 - j) * w;
        engine::Image* slot =
            ui::AddImage(*root, "bit" + std::to_string(j), {x + 2, 0, w - 4, rect.h}, {1, 1, 1, 1}, art::DigitSlotSprite());
        slot->raycastTarget = false;
        engine::Text* digit = slot->node().AddComponent<engine::Text>();
        digit->fontSize = static_cast<int>(rect.h * 0.6f);
        digit->align = engine::TextAlign::Center;
        digit->color = {0.95f, 0.85f, 0.35f, 1};
        digit->bold = true;
        // The index must agree with LoadBytes::Digits, where 0 is the ones digit. All the slots
        // have to be set, since loadBytes throws on a null one.
        counter->bits[static_cast<size_t>(j)] = digit;
    }
    return counter;
}

promptCanvasManager* AddPrompt(engine::Node& parent, std::string name, engine::Rect rect, engine::Node& otherCanvas,
                               std::function<void()> onPositive, std::function<void()> onNegative)
{
    engine::Image* panel = ui::AddImage(parent, std::move(name), rect, {1, 1, 1, 1}, art::PanelSprite());
    engine::Node& root = panel->node();
    auto* prompt = root.AddComponent<promptCanvasManager>();
    // The panel is its own prompt canvas, so the component sits on the node it shows and hides.
    prompt->promptCanvas = &root;
    prompt->otherCanvas = &otherCanvas;
    // Two equal buttons with 20 at the left, between them and at the right. A width of 460 gives
    // 200 each: Yes from 20 to 220, No from 240 to 440.
    const float half = (rect.w - 60) / 2;
    prompt->contextText = ui::AddText(root, "contextText", {20, 14, rect.w - 40, rect.h * 0.3f}, "", 22);
    prompt->confirmationText =
        ui::AddText(root, "confirmationText", {20, 14 + rect.h * 0.3f, rect.w - 40, rect.h * 0.25f}, "", 22);
    prompt->confirmationText->bold = true;
    const float by = rect.h - 70;
    engine::Button* yes = ui::AddButton(root, "Positive", {20, by, half, 54}, "Yes", std::move(onPositive),
                                        art::ButtonSprite(), {0.3f, 0.65f, 0.4f, 1});
    engine::Button* no = ui::AddButton(root, "Negative", {40 + half, by, half, 54}, "No", std::move(onNegative),
                                       art::ButtonSprite(), {0.8f, 0.35f, 0.3f, 1});
    // Relies on AddButton naming its caption node "Text"; the result of Find is used without a
    // null check.
    prompt->positiveButtonText = yes->node().Find("Text")->GetComponent<engine::Text>();
    prompt->negativeButtonText = no->node().Find("Text")->GetComponent<engine::Text>();
    return prompt;
}

MenuSongManager* AddMenuMusic(engine::Scene& scene, PennantrySettings& settings)
{
    engine::Node* node = scene.Add("MenuMusic");
    auto* source = node->AddComponent<engine::AudioSource>();
    source->clip = art::MenuMusicClip();
    source->loop = true;
    source->volume = 0.5f;
    auto* music = node->AddComponent<MenuSongManager>();
    // Both pointers must be set before the node wakes, because MenuSongManager::Awake throws
    // without settings and starts or stops the source. The node survives scene loads, so
    // `settings` must outlive this scene.
    music->settings = &settings;
    music->audiosource = source;
    return music;
}

}  // namespace pennantry
