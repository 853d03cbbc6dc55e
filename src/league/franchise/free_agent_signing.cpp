/*
 * Signs a free agent to the user team, optionally in exchange for a roster player of the same
 * category. SignFreeAgent makes its checks first and throws through Refuse, so spending and list
 * moves start only once they have all passed. Held turns the caller's raw pointers into the
 * PlayerPtr entries that those moves need.
 */
#include "league/franchise/free_agent_signing.h"

#include <stdexcept>
#include <string>

#include "league/core/pennantry.h"
#include "league/economy/roster_prices.h"
#include "league/player/player_list.h"
#include "league/team/roster_categories.h"

namespace pennantry {

namespace {

PlayerPtr Held(const std::vector<PlayerPtr>& list, const Player* p)
{
    for (const PlayerPtr& q : list) {
        if (q.get() == p) {
            return q;
        }
    }
    return nullptr;
}

// Never returns: the callers go on to use the pointers they have just tested, relying on the
// throw.
void Refuse(const Player& p, const std::string& why)
{
    throw std::invalid_argument("cannot sign " + p.fname + " " + p.lname + ": " + why);
}

}  // namespace

bool CanAffordFreeAgent(const Pennantry& pny, const Player& p)
{
    const Team* user = pny.userTeam;
    return user != nullptr && CanAffordRosterMove(pny.bytes.bytes, FreeAgents::GetBytesToSignPlayer(p), user->payroll,
                                                  p.salary, user->owner.payroll);
}

void SignFreeAgent(Pennantry& pny, Player& p, Player* cut)
{
    Team* user = pny.userTeam;
    if (user == nullptr) {
        Refuse(p, "there is no user team");
    }
    const PlayerPtr signing = Held(pny.freeAgents.players, &p);
    if (signing == nullptr) {
        Refuse(p, "he is not a free agent");
    }
    const PlayerPtr released = cut != nullptr ? Held(user->players, cut) : nullptr;
    // A null result from Held means the player to release is not on the roster, which must not
    // pass as a signing without a release.
    if (cut != nullptr && (released == nullptr || cut->posCat != p.posCat)) {
        Refuse(p, "the player to release is not on the roster in his category");
    }
    // Asked only without a release, since a swap within one category leaves its count unchanged.
    if (cut == nullptr && NeedToCutPlayer(*user, p.posCat)) {
        Refuse(p, "his category is full and nobody is released");
    }
    if (!CanAffordFreeAgent(pny, p)) {
        Refuse(p, "the team cannot afford him");
    }

    pny.bytes.SpendBytes(FreeAgents::GetBytesToSignPlayer(p));
    if (released != nullptr) {
        // An outfielder signed in place of the CF becomes the CF.
        p.position = released->position;
        pny.freeAgents.players.push_back(released);
        RemoveFirst(user->players, released.get());
    }
    user->players.push_back(signing);
    // Comes after both roster changes, so the rebuilt lists and payroll count the new player and
    // not the released one.
    user->ResetTeam();
    pny.freeAgents.RemoveFreeAgentFromPool(&p);
}

}  // namespace pennantry
