// The post-game's results: experience and season lines of the user team's
// players, and the level-up cards.
#include <algorithm>
#include <stdexcept>
#include <string>

#include "league/core/league_limits.h"
#include "league/core/pennantry.h"
#include "league/franchise/post_game.h"
#include "league/player/player_list.h"
#include "league/views/view_text.h"

namespace pennantry {

namespace {

constexpr size_t kLineupRows = 9;

bool Holds(const std::vector<const Player*>& list, const Player* p)
{
    return std::find(list.begin(), list.end(), p) != list.end();
}

}  // namespace

const std::vector<PostGameResultRow>& PostGame::LoadPostGameResults()
{
    if (resultsLoaded_ || !recording_) {
        return rows_;
    }
    // Set before any row is built: each row adds experience to its player, so a second pass would
    // pay him twice.
    resultsLoaded_ = true;
    const Team& user = *pny_.userTeam;
    const PlayerGameStatsMap& lines = pny_.matchup.PlayerStats;
    for (size_t i = 0; i < user.lineup.size() && i < kLineupRows; ++i) {
        const PlayerPtr& p = user.lineup[i];
        // A lineup player without a line in the game record gets no row and no experience.
        if (const PlayerGameStats* line = p != nullptr ? lines.Find(p.get()) : nullptr) {
            rows_.push_back(ResultRow(p, *line));
        }
    }
    // Every pitcher who pitched gets his row, his experience and his season line.
    for (const auto* staff : {&user.rotation, &user.bullpen}) {
        for (const PlayerPtr& p : *staff) {
            const PlayerGameStats* line = p != nullptr ? lines.Find(p.get()) : nullptr;
            // A pitcher may already have a row from the lineup or the other staff list. A second
            // one would add his experience again.
            const bool listed = std::any_of(rows_.begin(), rows_.end(),
                                            [&p](const PostGameResultRow& row) { return row.player == p; });
            if (line != nullptr && !listed) {
                rows_.push_back(ResultRow(p, *line));
            }
        }
    }
    return rows_;
}

// Builds the row and also changes the player, so it must run once for each. The experience from
// before the game is kept aside because the bar is measured from it: 90 before, 20 gained and a
// threshold of 100 store 110, list him for a level-up and fill the bar.
PostGameResultRow PostGame::ResultRow(const PlayerPtr& p, const PlayerGameStats& line)
{
    const bool batter = !p->IsPitcher();
    const double gained = line.SumGameXP();
    const int before = p->current_xp;
    const double cap = limits::kMaxCareerCount;
    // Limited while still a double, so the conversion to int cannot overflow. The fraction is
    // dropped: 10 plus a gain of 2.7 stores 12, while the row keeps 2.7.
    p->current_xp = static_cast<int>(std::clamp(gained + static_cast<double>(before), -cap, cap));
    // A simulated game's season lines were saved by the simulator, for both teams.
    if (!pny_.matchup.cpuGame) {
        AddGameToSeasonLine(*p, line, pny_.franchiseManager.year);
    }
    if (p->current_xp >= p->level_up_xp) {
        playersToLevelUp_.push_back(p);
    }
    return {.player = p,
            .position = p->position,
            .name = ShortName(p.get()),
            .stats = batter ? BatterResultText(line) : PitcherResultText(line),
            .gainedXp = gained,
            .xpBar = ExperienceBar(gained, before, p->level_up_xp, batter)};
}

LevelUpCard PostGame::FillPlayerInfoCard(const Player& p) const
{
    LevelUpCard card{.view = ReadPlayerCard(p), .ratingUsable = {}, .continueUsable = false, .pointSpent = false};
    card.pointSpent = Holds(leveledUp_, &p);
    for (size_t i = 0; i < card.ratingUsable.size(); ++i) {
        card.ratingUsable[i] = !card.pointSpent && card.view.ratings[i].canRise;
    }
    // A player with every rating at its potential has nowhere to put the point, so he may continue
    // without spending it.
    card.continueUsable = card.pointSpent || card.view.AllAtPotential();
    return card;
}

bool PostGame::PointSpent(Player& p, int attr)
{
    if (attr < 1 || attr > 4) {
        throw std::out_of_range("PointSpent: rating " + std::to_string(attr) + " (1 to 4 allowed)");
    }
    // Button 1 is index 0; the range check above keeps the index within the four ratings.
    const CardRating& rating = CardRatings(p)[static_cast<size_t>(attr - 1)];
    if (!Contains(playersToLevelUp_, &p) || Holds(leveledUp_, &p) || p.*rating.rating >= p.*rating.potential) {
        return false;
    }
    p.*rating.rating += 1;
    p.RecalculateFV();
    p.LevelUp();
    // He stays on the level-up list, so this entry is what refuses a second point, even if his
    // experience would cover another level.
    leveledUp_.push_back(&p);
    return true;
}

}  // namespace pennantry
