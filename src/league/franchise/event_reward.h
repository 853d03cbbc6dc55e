#pragma once

namespace pennantry {

class Pennantry;

// The between-games card that follows every post-game: a right answer to its
// question earns Bytes once per franchise day, however often the card is
// shown, and leaving it keeps a backup of the save the day step just wrote.

inline constexpr int kEventRewardBytes = 512;

// The post-game's day step has run and the card of that day is not answered yet.
bool EventRewardOpen(const Pennantry& pny);
// Opens the reward for the day just begun (the post-game does so after its day step).
void OpenEventReward(Pennantry& pny);
// The card's answer: a right one pays the reward while it is open. Either
// answer closes it. Returns the Bytes paid (0 or kEventRewardBytes).
int AnswerEventCard(Pennantry& pny, bool right);
// Leaving the card: the reward closes and the league's save file is copied
// over its backup.
void LeaveEventCard(Pennantry& pny);

}  // namespace pennantry
