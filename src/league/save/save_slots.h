#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The five save slots as the data folder shows them: a slot's save file is
// "N_CODE_YEAR.txt" (slot digit, the user team's code, the season year) and its
// backup the same name behind "BAK_". The home page lists the slots from the
// file names and turns a label back into a file name.
namespace pennantry {

inline constexpr int kSaveSlotCount = 5;
inline constexpr std::string_view kBackupPrefix = "BAK_";
// A damaged save file is kept under this prefix, never taken for a slot's file.
inline constexpr std::string_view kDamagedPrefix = "DAMAGED_";
inline constexpr std::string_view kNewGameLabel = "New Game";

// "2_KSR_2049.txt"
std::string SaveFileName(int slot, std::string_view code, int year);
// "BAK_" + the name.
std::string BackupFileName(std::string_view fileName);
// The name without a leading "BAK_".
std::string_view PrimaryFileName(std::string_view fileName);
bool IsBackupFileName(std::string_view fileName);
// The slot a save or backup file belongs to: its digit 1 to 5 followed by "_".
std::optional<int> SlotOfFileName(std::string_view fileName);
// The season year of a save or backup file, as a number: the digits between
// the last "_" and ".txt"; none when they are not plain digits.
std::optional<long> YearOfFileName(std::string_view fileName);
// A name to keep the damaged file `fileName` under: "DAMAGED_" + the name,
// or, when the data folder holds that already, "DAMAGED2_", "DAMAGED3_", ...
std::string DamagedFileName(std::string_view fileName);
// Every save and backup file of slot `slot` in the data folder, in name order.
std::vector<std::string> SlotFiles(int slot);
// The slot's current file among the primary names `names`: `recorded` (the
// one the save system wrote last) when it is among them, else the one of the
// latest year as a number (the last by name among equal years); none for none.
std::optional<std::string> CurrentFile(const std::vector<std::string>& names, std::string_view recorded);

// The label of a save file: "_" shown as " ", the last four characters (".txt")
// cut: "2 KSR 2049".
std::string SlotLabel(std::string_view fileName);
// Back from a label to the file name: " " as "_", ".txt" appended.
std::string LabelFileName(std::string_view label);

// What the home page shows for one slot.
struct SlotInfo {
    int slot = 0;
    // "New Game" for an empty slot.
    std::string label = std::string(kNewGameLabel);
    bool filled = false;
    // The primary file's name (which may be missing when only the backup is left).
    std::string fileName;
    bool hasPrimary = false;
    bool hasBackup = false;
};

// The five slots from the files of the data folder. A slot whose primary file
// is missing but whose backup is there is filled, labelled from the backup.
// When a slot has several files (a crash in the middle of a rename), its
// current file is chosen by CurrentFile with `recorded[slot - 1]`, primaries
// before backups.
std::array<SlotInfo, kSaveSlotCount> ListSaveSlots(const std::array<std::string, kSaveSlotCount>& recorded = {});

}  // namespace pennantry
