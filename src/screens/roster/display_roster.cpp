#include "screens/roster/display_roster.h"

#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "league/core/pennantry.h"
#include "league/player/player.h"
#include "league/team/team.h"
#include "league/views/matchup_preview_view.h"
#include "screens/common/cards/card_layout.h"

namespace pennantry {

namespace {
// The players a roster view shows, in card order.
std::vector<Player*> Healthy(const Team& team)
{
    std::vector<Player*> shown;
    for (const PlayerPtr& p : team.players) {
        if (p != nullptr && !p->is_injured && shown.size() < DisplayRoster::kCards) {
            shown.push_back(p.get());
        }
    }
    return shown;
}
}  // namespace

void DisplayRoster::Awake()
{
    Instance.Publish(this);
    // The overall ratings are brought up to date where a screen shows the
    // ranks (a loaded league has none yet), then ranked.
    for (Team* team : pny->teams) {
        team->GetTeamOverallStats();
    }
    pny->sortTeamOverall();
    if (pny->userTeam != nullptr) {
        LoadPlayerFrames(*pny->userTeam);
    }
    viewInjured = false;
}

void DisplayRoster::LoadPlayerFrames(Team& team)
{
    const std::vector<Player*> shown = Healthy(team);
    // A card that stays shown is not hidden first: showing a node wakes what
    // waits under hidden panels, which a browse need not pay for.
    for (size_t k = 0; k < Cards.size(); ++k) {
        if (k < shown.size()) {
            LoadCard(*Cards[k], *shown[k], team);
        } else {
            Cards[k]->SetActive(false);
        }
    }
    LoadTeamOveralls(team);
}

void DisplayRoster::LoadCard(engine::Node& card, Player& p, Team& team) { FillCard(card, p, &team); }

void DisplayRoster::LoadTeamOveralls(Team& team)
{
    Off->text = "OFF: " + RankText(RankIndex(pny->teamsSortedByOffense, &team));
    Def->text = "DEF: " + RankText(RankIndex(pny->teamsSortedByDefense, &team));
    Pit->text = "PIT: " + RankText(RankIndex(pny->teamsSortedByPitching, &team));
}

void DisplayRoster::NextUniform(Team& team)
{
    team.IncrUniform();
    LoadPlayerFrames(team);
}

void DisplayRoster::LoadUserTeam()
{
    if (pny->userTeam != nullptr) {
        LoadPlayerFrames(*pny->userTeam);
    }
}

void DisplayRoster::LoadInjuredPlayers()
{
    Team* user = pny->userTeam;
    if (user == nullptr) {
        return;
    }
    if (viewInjured) {
        viewInjured = false;
        LoadPlayerFrames(*user);
        return;
    }
    viewInjured = true;
    for (size_t k = 0; k < Cards.size(); ++k) {
        if (k < user->injuredPlayers.size() && user->injuredPlayers[k] != nullptr) {
            LoadCard(*Cards[k], *user->injuredPlayers[k], *user);
        } else {
            Cards[k]->SetActive(false);
        }
    }
}

Player* DisplayRoster::PlayerOnCard(Team& team, int k) const
{
    if (k < 0 || k >= kCards) {
        return nullptr;
    }
    const auto index = static_cast<size_t>(k);
    if (viewInjured) {
        const Team* user = pny->userTeam;
        return user != nullptr && index < user->injuredPlayers.size() ? user->injuredPlayers[index].get() : nullptr;
    }
    const std::vector<Player*> shown = Healthy(team);
    return index < shown.size() ? shown[index] : nullptr;
}

}  // namespace pennantry
