#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "league/generation/new_league.h"
#include "league/player/player.h"
#include "league/team/team.h"

namespace pennantry::roster_fixture {

// A player of `position` and grade `fv`, rolled like a generated one, with a
// line of a new franchise's year.
inline PlayerPtr MakePlayer(const std::string& position, int fv = 50, std::string lname = "Doe")
{
    auto p = std::make_shared<Player>();
    p->InitPlayer(fv, fv, "USA", "Test", std::move(lname), Gender::male, 2, 5, position, kNewFranchiseYear);
    return p;
}

// Every rating of `p` at 5, so that a scripted plate appearance or a
// progression step does not depend on the roll.
inline void GivePlainRatings(Player& p)
{
    if (p.IsPitcher()) {
        p.velo = p.control = p.movement = p.stamina = 5;
    } else {
        p.hit = p.power = p.speed = p.defense = 5;
    }
}

// A player set by hand, nothing rolled: named after his position and grade
// ("SS", "50"), his potential grade his grade, every rating 5.
inline PlayerPtr PlainPlayer(const std::string& position, int fv, int age = 25, int contract = 2)
{
    auto p = std::make_shared<Player>();
    p->fname = position;
    p->lname = std::to_string(fv);
    p->position = position;
    p->SetPosCat();
    p->fv = p->fv_potential = fv;
    p->age = age;
    p->contract_years = contract;
    GivePlainRatings(*p);
    return p;
}

// The first player of `list` at `position`, or null.
inline PlayerPtr FirstAt(const std::vector<PlayerPtr>& list, std::string_view position)
{
    for (const PlayerPtr& p : list) {
        if (p != nullptr && p->position == position) {
            return p;
        }
    }
    return nullptr;
}

// The fifteen positions of a complete roster.
inline const std::vector<std::string>& FullRosterPositions()
{
    static const std::vector<std::string> positions = {"C",  "1B", "2B", "3B", "SS", "LF", "CF", "RF",
                                                       "DH", "SP", "SP", "SP", "RP", "RP", "RP"};
    return positions;
}

// Fills `team` with a complete roster, grades falling from 80 so that the
// order by grade is known, each player named after his roster index.
inline void FillRoster(Team& team)
{
    const int grades[] = {80, 70, 60, 50, 40, 30, 20};
    int i = 0;
    for (const std::string& pos : FullRosterPositions()) {
        team.players.push_back(MakePlayer(pos, grades[i % 7], "P" + std::to_string(i)));
        ++i;
    }
}

}  // namespace pennantry::roster_fixture
