/*
 * Builds the large player card and fills it from a player and his career table. The roster and
 * offseason entries both end in Load, which remembers the player in `p`, writes the texts and
 * bars, and then has LoadPlayerStats and LoadAwards read `p` again. The portrait is drawn with
 * currentTeam, so the team has to be set before a player is loaded. Panel switching is kept apart
 * from filling: only the roster path swaps the other canvas for the card.
 */
#include "screens/common/cards/load_player_card.h"

#include "art/ui_sprites.h"
#include "engine/ui/widgets.h"
#include "league/core/pennantry.h"
#include "league/player/player.h"
#include "league/team/team.h"
#include "league/views/career_stats_view.h"
#include "league/views/view_text.h"
#include "screens/common/panels.h"
#include "screens/common/player_display.h"
#include "screens/common/screen_style.h"

namespace pennantry {
namespace {
namespace ui = engine::ui;
namespace pcn = player_card_nodes;

// Tolerates a null node, since otherCanvas and the card's own node pointers may be unset.
void Show(engine::Node* node, bool shown)
{
    if (node != nullptr) {
        node->SetActive(shown);
    }
}

// `child` must name one of the texts that AddStatRow made for the row.
engine::Text& Cell(engine::Node& row, const std::string& child) { return *row.Find(child)->GetComponent<engine::Text>(); }

void WriteRow(engine::Node& row, const StatRowText& text)
{
    Cell(row, "Year").text = text.year;
    Cell(row, "Age").text = text.age;
    Cell(row, "G").text = text.games;
    // Column texts are named from 1 while the array starts at 0, so columns[0] goes to "1". A row
    // has cells up to "14", so text.columns may not hold more than that.
    for (size_t c = 0; c < text.columns.size(); ++c) {
        Cell(row, std::to_string(c + 1)).text = text.columns[c];
    }
}

// The 17 columns of a row object: "Year", "Age", "G", "1" to "14".
constexpr float kYearW = 64;
constexpr float kAgeW = 48;
constexpr float kGamesW = 48;
constexpr float kRowH = 26;

engine::Node* AddStatRow(engine::Node& parent, std::string name, float y, float w, bool bold)
{
    engine::Node* row = ui::AddGroup(parent, std::move(name), {0, y, w, kRowH});
    // The numbered columns share what the three fixed ones leave. A row 860 wide leaves 700, so
    // each gets 50.
    const float colW = (w - kYearW - kAgeW - kGamesW) / 14;
    float x = 0;
    auto cell = [&](const std::string& child, float cw) {
        // The text is 4 narrower than its column, which keeps right-aligned numbers off the next
        // column; x still advances by the full width.
        engine::Text* t = ui::AddText(*row, child, {x, 0, cw - 4, kRowH}, "", 16, engine::TextAlign::Right);
        t->wrap = false;
        t->bold = bold;
        x += cw;
    };
    cell("Year", kYearW);
    cell("Age", kAgeW);
    cell("G", kGamesW);
    for (int c = 1; c <= 14; ++c) {
        cell(std::to_string(c), colW);
    }
    return row;
}

}  // namespace

// Publishes the card through the shared slot, so other code can reach it without holding a
// pointer.
void LoadPlayerCard::Awake() { Instance.Publish(this); }

void LoadPlayerCard::SetTeam(Team* t)
{
    currentTeam = t;
    const bool other = t != nullptr && pny != nullptr && t != pny->userTeam;
    // TradeOrCut compares this caption before it calls onTrade, so the two strings must stay the
    // same.
    if (other && tradeCutButtonText != nullptr) {
        tradeCutButtonText->text = "Trade";
    }
    Show(button4, other);
}

void LoadPlayerCard::TradeOrCut()
{
    if (tradeCutButtonText != nullptr && tradeCutButtonText->text == "Trade" && onTrade) {
        onTrade();
    }
}

void LoadPlayerCard::LoadPlayer(int pIndex)
{
    if (currentTeam == nullptr || pIndex < 0) {
        return;
    }
    // k counts only the players who pass the filter, so pIndex is a position among the healthy
    // ones and not in the team's list. With A, an injured B and C, index 1 loads C and index 2
    // loads nobody, leaving the card as it was.
    int k = 0;
    for (const PlayerPtr& candidate : currentTeam->players) {
        if (candidate == nullptr || candidate->is_injured) {
            continue;
        }
        if (k++ == pIndex) {
            LoadGivenPlayer(*candidate);
            return;
        }
    }
}

// Does not touch currentTeam: the portrait uses the team set earlier. The card is filled first and
// shown afterwards.
void LoadPlayerCard::LoadGivenPlayer(Player& player)
{
    Load(player, true);
    Show(otherCanvas, false);
    Show(playerCardCanvas, true);
}

void LoadPlayerCard::LoadOffseasonPlayer(Team* t, int pIndex, const std::vector<Player*>& players)
{
    // A bad index or an empty entry leaves the current card and team unchanged.
    if (pIndex < 0 || static_cast<size_t>(pIndex) >= players.size() || players[static_cast<size_t>(pIndex)] == nullptr) {
        return;
    }
    // Set before Load, which passes currentTeam to the portrait.
    currentTeam = t;
    Load(*players[static_cast<size_t>(pIndex)], false);
}

void LoadPlayerCard::Load(Player& player, bool withContract)
{
    // Stored first because LoadPlayerStats, LoadAwards and EditPlayer work from `p`, not from an
    // argument. The card does not own the player, who must outlive its use here.
    p = &player;
    // Only the roster path announces a selection; an offseason load stays silent and leaves the
    // contract, salary and handedness texts alone.
    if (withContract && onPlayerSelected) {
        onPlayerSelected(player);
    }
    name->text = FullName(&player);
    ovr->text = std::to_string(player.fv);
    if (withContract) {
        contract_years->text = "Contract (yrs): " + std::to_string(player.contract_years);
        salary->text = "Salary: " + std::to_string(player.salary);
        bat->text = player.handedness == Handedness::right ? "B/T: R/R" : "B/T: L/L";
    }
    // The card's own captions, without the training card's colons, and its
    // own row order for pitchers: stamina first.
    struct Row {
        const char* caption;
        // A pointer to a member lets one loop read different ratings for pitchers and hitters.
        int Player::*rating;
    };
    static constexpr Row kPitcher[] = {{"STM", &Player::stamina}, {"VEL", &Player::velo},
                                       {"CTL", &Player::control}, {"MVT", &Player::movement}};
    static constexpr Row kHitter[] = {{"HIT", &Player::hit}, {"PWR", &Player::power},
                                      {"SPD", &Player::speed}, {"DEF", &Player::defense}};
    // Both tables need one entry for each element of `attr`, since the loop below indexes them by
    // its size.
    const Row* rows = player.IsPitcher() ? kPitcher : kHitter;
    for (size_t i = 0; i < attr.size(); ++i) {
        attr[i]->text = rows[i].caption;
        // Scales a rating to the bar's fraction: a 7 fills it to 0.7, a 10 completely.
        attrFill[i]->SetFillAmount(static_cast<float>(player.*rows[i].rating) * 0.1f);
    }
    portrait->Init(currentTeam, &player);
    LoadPlayerStats();
    LoadAwards();
}

void LoadPlayerCard::LoadPlayerStats()
{
    // Hides the rows of the previous player first; otherwise one with fewer seasons would keep the
    // other's extra lines.
    for (engine::Node* row : statRows) {
        row->SetActive(false);
    }
    const int year = pny != nullptr ? pny->franchiseManager.year : 0;
    const CareerTable table = ReadCareerTable(*p, year);
    if (!table.hasLines) {
        return;
    }
    WriteRow(*statHeader, table.header);
    if (table.blank) {
        // A new player: the headers alone over empty rows.
        for (engine::Node* row : statRows) {
            WriteRow(*row, {});
        }
        WriteRow(*statTotals, {});
        return;
    }
    // Stops at the shorter of the two lists. Three seasons show Season0 to Season2 and the rest
    // stay hidden; seasons beyond the built rows are not drawn, while the totals are written from
    // the table's own row.
    for (size_t k = 0; k < table.rows.size() && k < statRows.size(); ++k) {
        WriteRow(*statRows[k], table.rows[k]);
        statRows[k]->SetActive(true);
    }
    WriteRow(*statTotals, table.totals);
}

void LoadPlayerCard::LoadAwards()
{
    const AwardCounts a = CountAwards(*p);
    ROY->text = "ROY: " + std::to_string(a.rookie);
    HOY->text = "HOY: " + std::to_string(a.hitter);
    POY->text = "POY: " + std::to_string(a.pitcher);
    MVP->text = "MVP: " + std::to_string(a.mostValuable);
}

// Switches to the edit canvas even when no player is loaded; the hook, however, runs only with
// one. ResetView undoes the switch.
void LoadPlayerCard::EditPlayer()
{
    Show(Card, false);
    Show(EditCanvas, true);
    if (p != nullptr && onEdit) {
        onEdit(*p);
    }
}

void LoadPlayerCard::ResetView()
{
    Show(Card, true);
    Show(EditCanvas, false);
}

// The reverse of the switch in LoadGivenPlayer. The loaded player stays in `p`.
void LoadPlayerCard::SwapBackCanvas()
{
    Show(otherCanvas, true);
    Show(playerCardCanvas, false);
}

LoadPlayerCard* AddPlayerCardPanel(engine::Node& parent, std::string name, engine::Rect rect, Pennantry& pny,
                                   engine::Node* otherCanvas)
{
    engine::Node* root = ui::AddGroup(parent, std::move(name), rect);
    auto* card = root->AddComponent<LoadPlayerCard>();
    card->pny = &pny;
    card->playerCardCanvas = root;
    card->otherCanvas = otherCanvas;
    TitledPanel panel = AddTitledPanel(*root, "Card", {0, 0, rect.w, rect.h}, "");
    engine::Node& c = *panel.node;
    card->Card = &c;
    card->name = panel.title;
    card->name->wrap = false;
    card->EditCanvas = ui::AddGroup(*root, "EditCanvas", {0, 0, rect.w, rect.h});
    card->EditCanvas->SetActive(false);

    const float top = kPanelTitleHeight + 8;
    card->portrait = AddPlayerDisplay(c, "PlayerDisplay", {20, top, 200, 200});
    const float infoX = 240;
    ui::AddText(c, "ovrCaption", {infoX, top, 60, 40}, "FV", style::kBodySize)->color = style::kMutedInk;
    card->ovr = ui::AddText(c, "ovr", {infoX + 48, top - 4, 100, 48}, "", 36);
    card->ovr->bold = true;
    card->ovr->color = style::kHighlight;
    card->bat = ui::AddText(c, "bat", {infoX, top + 50, 260, 30}, "", style::kBodySize);
    card->contract_years = ui::AddText(c, "contract_years", {infoX, top + 84, 260, 30}, "", style::kBodySize);
    card->salary = ui::AddText(c, "salary", {infoX, top + 118, 260, 30}, "", style::kBodySize);
    // Addresses of the card's fields, so the loop can both create each text and store it in its
    // field. The order must match awardNames.
    engine::Text** awards[] = {&card->ROY, &card->HOY, &card->POY, &card->MVP};
    const char* awardNames[] = {"ROY", "HOY", "POY", "MVP"};
    // Fills a grid of two columns: i % 2 picks the column and i / 2 the row, so ROY and HOY stand
    // above POY and MVP.
    for (int i = 0; i < 4; ++i) {
        *awards[i] = ui::AddText(c, awardNames[i], {infoX + static_cast<float>(i % 2) * 130, top + 158 + static_cast<float>(i / 2) * 28, 126, 26}, "",
                                 style::kSmallSize);
        (*awards[i])->color = style::kMutedInk;
    }
    const float ratingX = 540;
    for (size_t i = 0; i < 4; ++i) {
        const float y = top + 8 + static_cast<float>(i) * 48;
        const std::string n = std::to_string(i + 1);
        card->attr[i] = ui::AddText(c, "attr" + n, {ratingX, y, 64, 36}, "", style::kBodySize);
        card->attr[i]->bold = true;
        card->attrFill[i] = ui::AddFillBar(c, "attr" + n + "Fill", {ratingX + 70, y + 8, 260, 22},
                                           {0.85f, 0.86f, 0.89f, 1}, style::kAction, 0);
    }

    const float tableY = 318;
    const float tableW = rect.w - 40;
    engine::Node* stats = ui::AddGroup(c, "Stats", {20, tableY, tableW, rect.h - tableY - 16});
    card->statHeader = AddStatRow(*stats, "Header", 0, tableW, true);
    // Leaves room for the header, the totals and a gap of 8. With a panel height of 700 the group
    // is 366 high and the list 306; the totals start at 340 and end exactly at 366.
    const float listH = rect.h - tableY - 16 - 2 * kRowH - 8;
    // A backdrop only: it takes no raycasts, so input over the band is not caught by it.
    ui::AddImage(*stats, "Band", {0, kRowH, tableW, listH}, style::kBand)->raycastTarget = false;
    engine::Node* rows = ui::AddScrollList(*stats, "Rows", {0, kRowH, tableW, listH}, 0);
    for (int k = 0; k < pcn::kSeasonRows; ++k) {
        engine::Node* row = AddStatRow(*rows, "Season" + std::to_string(k), 0, tableW, false);
        row->SetActive(false);
        card->statRows.push_back(row);
    }
    card->statTotals = AddStatRow(*stats, "Totals", kRowH + listH + 8, tableW, true);

    // The trade button: shown for players of other teams only.
    card->tradeButton = ui::AddButton(c, "Trade", {rect.w - 292, top + 4 * 52, 272, 44}, "Trade",
                                      [card] { card->TradeOrCut(); }, art::ButtonSprite(), style::kAction);
    // SetTeam shows and hides the button through this node, and the caption pointer below is the
    // text it writes.
    card->button4 = &card->tradeButton->node();
    card->tradeCutButtonText = ButtonCaption(card->tradeButton);
    card->tradeCutButtonText->fontSize = style::kBodySize;
    card->button4->SetActive(false);
    // Starts hidden; LoadGivenPlayer shows it, whereas the offseason path leaves that to its
    // caller.
    root->SetActive(false);
    return card;
}

}  // namespace pennantry
