#include "screens/free_agent/free_agent_scene.h"

#include <string>

#include "engine/scene/scene.h"
#include "engine/ui/widgets.h"
#include "flow/game_session.h"
#include "flow/load_scene.h"
#include "flow/scene_names.h"
#include "league/core/pennantry.h"
#include "screens/common/cards/card_layout.h"
#include "screens/common/cards/load_fa_card.h"
#include "screens/common/common_widgets.h"
#include "screens/common/focus_save.h"
#include "screens/common/load_bytes.h"
#include "screens/common/panels.h"
#include "screens/common/screen_style.h"
#include "screens/common/team_badge.h"
#include "screens/free_agent/free_agent_scene_manager.h"
#include "screens/free_agent/free_agent_views.h"

namespace pennantry {
namespace {
namespace ui = engine::ui;

// The list under the header: the page row, then a 5 x 3 card grid.
constexpr engine::Rect kGrid{24, 156, 1232, 548};
constexpr int kColumns = 5;
constexpr int kRows = 3;
constexpr float kCardGap = 12;

void AddHeader(engine::Node& canvas, Pennantry& pny, FreeAgentSceneManager& m)
{
    AddPageHeader(canvas, "Free agents", "", [] { LoadSceneIfRegistered(scenes::kFranchiseHome); });
    m.payrollText = canvas.Find("Subtitle")->GetComponent<engine::Text>();
    AddTeamBadge(canvas, "TeamBadge", {580, 20, 88, 52}, 26)->Show(pny.userTeam);
    ui::AddText(canvas, "bytesCaption", {676, 28, 80, 36}, "Bytes", style::kBodySize, engine::TextAlign::Right)
        ->color = style::kMutedInk;
    m.bytesCounter = AddBytesCounter(canvas, "Bytes", {764, 22, 316, 48}, pny);
}

void AddList(engine::Node& canvas, Pennantry& pny, FreeAgentSceneManager& m)
{
    engine::Node* list = ui::AddGroup(canvas, "freeAgentsGO", {0, 0, 1280, 720});
    m.freeAgentsGO = list;
    m.prevPage = AddActionButton(*list, "prevPage", {24, 100, 140, 44}, "Previous", [&m] { m.LoadPreviousPage(); },
                                 style::kAction);
    m.pageText = ui::AddText(*list, "page", {176, 100, 200, 44}, "", style::kBodySize, engine::TextAlign::Center);
    m.pageText->bold = true;
    m.pageText->wrap = false;
    m.nextPage = AddActionButton(*list, "nextPage", {388, 100, 140, 44}, "Next", [&m] { m.LoadNextPage(); },
                                 style::kAction);

    engine::Node* cards = ui::AddGroup(*list, "Cards", kGrid);
    const float w = (kGrid.w - (kColumns - 1) * kCardGap) / kColumns;
    const float h = (kGrid.h - (kRows - 1) * kCardGap) / kRows;
    for (int k = 0; k < FreeAgentSceneManager::kCardsPerPage; ++k) {
        const engine::Rect r{static_cast<float>(k % kColumns) * (w + kCardGap),
                             static_cast<float>(k / kColumns) * (h + kCardGap), w, h};
        const size_t slot = static_cast<size_t>(k);
        engine::Node* card = AddPlayerCard(*cards, "Card" + std::to_string(k), r, {.price = true},
                                           [&m, slot] { m.Cards[slot]->freeAgentClicked(); });
        // Shown from the start so that it wakes with the scene; the page hides what it does not fill.
        card->SetActive(true);
        auto* fa = card->AddComponent<loadFACard>();
        fa->pny = &pny;
        fa->faCardPanel = list;
        fa->onFreeAgentSelected = [&m](Player* p) { m.freeAgentSelected(p); };
        fa->onBackToAllFreeAgents = [&m] { m.backToAllFreeAgents(); };
        m.Cards.push_back(fa);
    }
}

}  // namespace

void BuildFreeAgentScene(engine::Scene& scene, GameSession& session)
{
    engine::Node& canvas = AddScreenCanvas(scene);
    Pennantry& pny = session.league();
    auto* m = canvas.AddComponent<FreeAgentSceneManager>();
    m->pny = &pny;
    m->freeAgents = &pny.freeAgents;
    m->bytes = &pny.bytes;
    AddHeader(canvas, pny, *m);
    AddList(canvas, pny, *m);
    AddFreeAgentCard(canvas, *m);
    AddCutChooser(canvas, pny, *m);
    AddCheque(canvas, pny, *m);
    m->note = ui::AddText(canvas, "note", {548, 100, 708, 44}, "", style::kSmallSize, engine::TextAlign::Right);
    m->note->color = style::kStop;
    AddMenuMusic(scene, pny.settings);
    AddFocusSave(scene, session, true);
    // The list shows first; the other panels wait.
    PutPanelsAwayOnWake(scene, {m->SelectedFreeAgentCard, m->Roster, m->CheckPanel});
}

}  // namespace pennantry
