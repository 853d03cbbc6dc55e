#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class KvStore;
}

namespace pennantry {
class Pennantry;
}

// The key-value snapshot: every state object of the league under the slot
// digit, "_" and a fixed name ("1_settings", "1_KSR" for a team by its fixed
// code), written whole in one transaction with every save and when the app
// loses focus, and read back when it regains it.
//
// Values are text: the save file's own section forms where the object has one
// (a team adds its picks and the offseason lists the file rebuilds), and small
// records of the same kind for the root, the game record and the two leagues.
namespace pennantry::save {

// "2_settings".
std::string SnapshotKey(int slot, std::string_view name);
// Every name, in the order the snapshot writes them: the root, the 32 teams,
// then settings, GM, bytes, franchiseManager, schedule, achievements,
// freeAgents, draftFreeAgents, morale, fanbase, owner, playoffs, matchup, evr, wvr.
std::vector<std::string> SnapshotNames(const Pennantry& pny);
// The value of one name now; none for a name the league has no object for.
std::optional<std::string> SnapshotValue(const Pennantry& pny, std::string_view name);

// The whole snapshot of `slot`, in one transaction.
void WriteSnapshot(const Pennantry& pny, int slot, engine::KvStore& store);
// One key; std::invalid_argument for an unknown name.
void WriteSnapshotKey(const Pennantry& pny, int slot, std::string_view name, engine::KvStore& store);

// Restores every object of `slot` whose key the store holds, in the order of
// the focus handler (teams, root, game record, settings, ...). Every value is
// read first; if one cannot be read nothing is changed and the error is
// returned. An object whose stored value equals its current one is left as it
// is, so the players and entries the screens hold stay the league's own.
std::optional<std::string> RestoreSnapshot(Pennantry& pny, int slot, const engine::KvStore& store);

// The draft class alone from `slot`'s key: false, with the class unchanged,
// when there is no key; SaveFormatError, with nothing changed, when its value
// cannot be read.
bool RestoreDraftClass(Pennantry& pny, int slot, const engine::KvStore& store);

}  // namespace pennantry::save
