#pragma once

namespace pennantry {

class Pennantry;
class Player;

// Free agency's two rules on the user team: whether a free agent can be
// afforded, and the signing itself.

// His salary keeps the payroll within the owner's budget (equal is allowed)
// and the balance covers his signing price (equal is allowed). False without
// a user team.
bool CanAffordFreeAgent(const Pennantry& pny, const Player& p);

// Signs `p` from the pool to the user team: the price is spent; `cut`, when
// given, hands his position to `p`, leaves the roster and goes to the end of
// the pool; `p` joins the roster, whose lists and payroll are rebuilt, and
// leaves the pool. The pool keeps its order otherwise.
//
// Refused with std::invalid_argument, before anything changes, when `p` is
// not in the pool, when `cut` is not on the user team's roster or is of
// another category, when the category is full and no `cut` is given, or
// when the user team cannot afford him.
void SignFreeAgent(Pennantry& pny, Player& p, Player* cut);

}  // namespace pennantry
