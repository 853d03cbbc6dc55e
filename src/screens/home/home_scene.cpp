/*
 * Builds the opening scene's node tree under one canvas and binds its buttons to a HomePageManager
 * component added to that canvas. The save system is fetched first, since without it there is
 * nothing to manage; the manager comes next, and the helpers then build the pages, store their
 * handles in it and bind lambdas that hold it by reference. The manager must therefore live as
 * long as the buttons do. Node names and nesting here have to agree with the paths in
 * home_scene.h.
 */
#include "screens/home/home_scene.h"

#include <exception>
#include <functional>

#include "art/ui_sprites.h"
#include "engine/scene/app.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widgets.h"
#include "flow/game_session.h"
#include "league/core/pennantry.h"
#include "league/save/save_system.h"
#include "screens/common/common_widgets.h"
#include "screens/common/panels.h"
#include "screens/common/screen_style.h"
#include "screens/home/home_page_manager.h"
#include "screens/home/home_texts.h"
#include "screens/home/outside_links.h"

namespace pennantry {
namespace {
namespace ui = engine::ui;

constexpr engine::Color kWhite{1, 1, 1, 1};

// A white button with dark ink.
engine::Button* Button(engine::Node& parent, std::string name, engine::Rect rect, std::string label,
                       std::function<void()> onClick)
{
    return ui::AddButton(parent, std::move(name), rect, std::move(label), std::move(onClick), art::ButtonSprite(),
                         style::kPanel);
}

// A button in an action colour, with white ink.
engine::Button* Button(engine::Node& parent, std::string name, engine::Rect rect, std::string label,
                       std::function<void()> onClick, engine::Color color)
{
    engine::Button* button =
        ui::AddButton(parent, std::move(name), rect, std::move(label), std::move(onClick), art::ButtonSprite(), color);
    // The colour passed to AddButton is the button's own, so the caption is recoloured once the
    // button exists.
    ButtonCaption(button)->color = kWhite;
    return button;
}

// The game's social pages, a column beside the home page's own.
void AddSocialPages(engine::Node& page)
{
    // The main column ends at x 840 and this one runs from 960 to 1256, which leaves 24 units to
    // the right edge of the 1280-wide page.
    const engine::Rect rect{960, 384, 296, 312};
    TitledPanel panel = AddTitledPanel(page, "Social", rect, "Follow the game");
    auto* social = panel.node->AddComponent<SocialMedia>();
    for (size_t i = 0; i < kSocialPages.size(); ++i) {
        // Rows are 50 apart and 42 tall. The fifth starts at the title height plus 206 and ends at
        // plus 248, so the five fit the 312-high panel only while the title takes 64 or less.
        const float y = kPanelTitleHeight + 6 + static_cast<float>(i) * 50;
        // The index is captured by value, as the loop variable is gone by the time of a click, and
        // it is the same kSocialPages index that OpenPage expects.
        engine::Button* button = Button(*panel.node, kSocialPages[i].name, {16, y, rect.w - 32, 42},
                                        kSocialPages[i].label, [social, i] { social->OpenPage(i); });
        ButtonCaption(button)->fontSize = style::kBodySize;
    }
}

// The title, the way in (Play opens the slots) and the side pages, one column.
void AddHomePage(engine::Node& canvas, HomePageManager& home, engine::Node& eula)
{
    engine::Node* page = ui::AddGroup(canvas, "homepageGO", {0, 0, 1280, 720});
    engine::Text* title = ui::AddText(*page, "Title", {0, 96, 1280, 100}, "Pennantry", 80, engine::TextAlign::Center);
    title->bold = true;
    ui::AddText(*page, "Tagline", {0, 200, 1280, 40}, home_texts::kTagline, style::kPanelTitleSize,
                engine::TextAlign::Center)
        ->color = style::kMutedInk;
    home.ContinueButton = Button(*page, "ContinueButton", {440, 272, 400, 88}, "Play", [&home] { home.ShowSaves(); },
                                 style::kGo);
    engine::Text* play = ButtonCaption(home.ContinueButton);
    play->fontSize = style::kPageTitleSize;
    play->bold = true;
    // Interactable once the home page has started; Enter presses it while the home page shows.
    home.ContinueButton->interactable = false;
    canvas.app().system<engine::UiSystem>().SetDefaultButton(home.ContinueButton);
    Button(*page, "Credits", {440, 384, 400, 60}, "Credits", [&home] { home.ShowCredits(); });
    Button(*page, "PrivacyPolicy", {440, 456, 400, 60}, "Privacy policy", [&home] { home.ShowPrivacyPolicy(); });
    // The manager has no handle for the licence page, so the button has to show it itself after
    // the manager has hidden its own panels.
    Button(*page, "Eula", {440, 528, 400, 60}, "Licence", [&home, &eula] {
        home.ShowEula();
        eula.SetActive(true);
    });
    Button(*page, "Quit", {440, 616, 400, 60}, "Quit", [&home] { home.ExitApp(); }, style::kStop);
    AddSocialPages(*page);
    home.homepageGO = page;
}

// A page of text with a way back to the home page.
engine::Node* AddTextPage(engine::Node& canvas, std::string name, std::string title, std::string body,
                          std::function<void()> back)
{
    // The body is 320 high (480 - 160) and starts 8 below the title, while the Back button starts
    // at y 400. They stay apart as long as the title height is at most 72.
    const engine::Rect rect{240, 120, 800, 480};
    TitledPanel panel = AddTitledPanel(canvas, std::move(name), rect, std::move(title));
    engine::Text* text = ui::AddText(*panel.node, "Body", {24, kPanelTitleHeight + 8, rect.w - 48, rect.h - 160},
                                     std::move(body), style::kBodySize);
    text->valign = engine::TextVAlign::Top;
    // `back` may be null: the licence page passes nullptr and adds its listener afterwards.
    engine::Button* backButton = Button(*panel.node, "Back", {24, rect.h - 80, 200, 56}, "Back", std::move(back));
    canvas.app().system<engine::UiSystem>().AddCancelButton(backButton);
    // Starts hidden, so that the home page is what the player sees first.
    panel.node->SetActive(false);
    return panel.node;
}

// Returns the licence's page, which is not one of the manager's panels: its
// buttons show and hide it.
engine::Node& AddSidePages(engine::Node& canvas, HomePageManager& home)
{
    home.creditsGO = AddTextPage(canvas, "creditsGO", "Credits", home_texts::kCredits, [&home] { home.ShowHomePage(); });
    home.ppGO =
        AddTextPage(canvas, "ppGO", "Privacy policy", home_texts::kPrivacyPolicy, [&home] { home.ShowHomePage(); });
    // The policy in full opens in the browser.
    auto* link = home.ppGO->AddComponent<ExternalLink>();
    // 800 and 480 repeat the panel size set in AddTextPage and must change with it. The button
    // then spans x 516 to 776, 24 short of the panel's right edge, level with Back at y 400.
    Button(*home.ppGO, "ReadOnline", {800 - 284, 480 - 80, 260, 56}, "Read it online", [link] { link->PrivacyPolicy(); },
           style::kAction);
    // No handler yet, because the one it needs must hide this very node, which exists only once
    // AddTextPage has returned.
    engine::Node* eula = AddTextPage(canvas, "eulaGO", "Licence", home_texts::kEula, nullptr);
    // `eula` is a local pointer, so it is captured by value; a reference to it would dangle after
    // this function returns. The licence hides itself here because the manager has no handle to do
    // so.
    eula->Require("Back").GetComponent<engine::Button>()->onClick.AddListener([&home, eula] {
        eula->SetActive(false);
        home.ShowHomePage();
    });
    return *eula;
}

// Five rows: the slot's button with its label, a word on its state, its
// load-backup and delete buttons.
void AddSaveSlots(engine::Node& canvas, HomePageManager& home)
{
    const engine::Rect rect{140, 24, 1000, 672};
    TitledPanel panel = AddTitledPanel(canvas, "savesGO", rect, "Save slots");
    for (int slot = 1; slot <= kSaveSlotCount; ++slot) {
        // Slot numbers start at 1 and the manager's arrays at 0: slot 3 has index 2, the name
        // suffix "3" and a row 180 below the first.
        const size_t i = static_cast<size_t>(slot - 1);
        const std::string n = std::to_string(slot);
        // Rows are 90 apart and 78 tall. The fifth ends at the title height plus 446, so it clears
        // the note at y 508 while the title height is at most 62. Across, the four columns have
        // gaps of 8 and end at 976, 24 inside the panel.
        const float y = kPanelTitleHeight + 8 + static_cast<float>(i) * 90;
        // The lambda keeps its own copy of `n`; the handler takes a string_view, which stays valid
        // for the call because that copy lives in the lambda.
        engine::Button* open =
            Button(*panel.node, "save" + n, {24, y, 560, 78}, std::string(kNewGameLabel), [&home, n] { home.SaveSelected(n); });
        // Kept so that the manager can replace the starting label once it has read the slots.
        home.save[i] = ButtonCaption(open);
        home.save[i]->fontSize = 28;
        home.save[i]->bold = true;
        home.slotState[i] = ui::AddText(*panel.node, "state" + n, {592, y, 128, 78}, "", style::kSmallSize,
                                        engine::TextAlign::Center);
        home.slotState[i]->color = style::kHighlight;
        home.bak[i] = Button(*panel.node, "bak" + n, {728, y, 120, 78}, "Backup", [&home, n] { home.BackupSelected(n); },
                             style::kAction);
        home.del[i] = Button(*panel.node, "del" + n, {856, y, 120, 78}, "Delete", [&home, n] { home.SetDeletionText(n); },
                             style::kStop);
    }
    // Runs from y 508 to 592, just above the Back button at 600, so a longer note needs the layout
    // changed.
    home.note = ui::AddText(*panel.node, "note", {24, 508, rect.w - 48, 84}, "", style::kSmallSize);
    home.note->color = style::kMutedInk;
    home.note->valign = engine::TextVAlign::Top;
    engine::Button* back =
        Button(*panel.node, "Back", {24, rect.h - 72, 200, 56}, "Back", [&home] { home.ShowHomePage(); });
    canvas.app().system<engine::UiSystem>().AddCancelButton(back);
    panel.node->SetActive(false);
    home.savesGO = panel.node;
}

// The delete confirmation and the notice after a load from a backup, over everything.
void AddPrompts(engine::Node& canvas, HomePageManager& home)
{
    // Both prompts are centred on the 1280 by 720 canvas: 340 + 600 + 340 across and 240 + 240 +
    // 240 down for this one.
    const engine::Rect ask{340, 240, 600, 240};
    Modal confirm = AddModal(canvas, "deleteGO", ask, "Delete a save", "");
    Button(*confirm.panel.node, "Yes", {24, ask.h - 80, 260, 56}, "Delete", [&home] { home.DeleteConfirmed(); },
           style::kStop);
    engine::Button* keep =
        Button(*confirm.panel.node, "No", {ask.w - 284, ask.h - 80, 260, 56}, "Keep", [&home] { home.ShowSaves(); });
    // Escape keeps the slot, as No does.
    canvas.app().system<engine::UiSystem>().AddCancelButton(keep);
    // The cover is the handle kept, not the inner panel, so showing or hiding it takes the whole
    // prompt along. The message starts empty and is filled through the second handle.
    home.deleteGO = confirm.cover;
    home.deletetext = confirm.message;

    const engine::Rect notice{240, 180, 800, 360};
    Modal loaded = AddModal(canvas, "backupLoadedGO", notice, "Loaded from the backup", "");
    // This is the one button bound here, and no cancel button is registered with it: the way on is
    // ContinueAfterBackup.
    Button(*loaded.panel.node, "Continue", {notice.w - 284, notice.h - 80, 260, 56}, "Continue",
           [&home] { home.ContinueAfterBackup(); }, style::kGo);
    home.backupLoadedGO = loaded.cover;
    home.backupLoadedText = loaded.message;
}

}  // namespace

void BuildHomeScene(engine::Scene& scene, GameSession& session)
{
    engine::Node& canvas = AddScreenCanvas(scene);
    SaveSystem* saves = nullptr;
    try {
        saves = &session.saves<SaveSystem>();
    } catch (const std::exception& e) {
        // The message is copied into a string while the exception still exists. Returning here
        // leaves a canvas with this text alone: no manager, pages or music.
        ui::AddText(canvas, "Error", {24, 24, 1232, 60}, std::string("No saves in this run: ") + e.what(),
                    style::kBodySize);
        return;
    }
    auto* home = canvas.AddComponent<HomePageManager>();
    home->pny = &session.league();
    home->saves = saves;
    // Comes before the home page, whose Licence button needs the node returned here.
    engine::Node& eula = AddSidePages(canvas, *home);
    AddHomePage(canvas, *home, eula);
    AddSaveSlots(canvas, *home);
    AddPrompts(canvas, *home);
    AddMenuMusic(scene, session.league().settings);
}

}  // namespace pennantry
