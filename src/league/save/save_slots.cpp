/*
 * Derives what a save slot holds from file names alone, without opening a file. Names are built as
 * slot, code and year, and the slot and year are read back from them after a backup prefix is
 * removed. ListSaveSlots groups the folder's names by slot and CurrentFile picks the one that
 * stands for each, so a change to the name form must be made in the builders and the readers
 * together.
 */
#include "league/save/save_slots.h"

#include <algorithm>

#include "engine/core/files.h"

namespace pennantry {

std::string SaveFileName(int slot, std::string_view code, int year)
{
    return std::to_string(slot) + "_" + std::string(code) + "_" + std::to_string(year) + ".txt";
}

std::string BackupFileName(std::string_view fileName) { return std::string(kBackupPrefix) + std::string(fileName); }

bool IsBackupFileName(std::string_view fileName) { return fileName.starts_with(kBackupPrefix); }

std::string_view PrimaryFileName(std::string_view fileName)
{
    return IsBackupFileName(fileName) ? fileName.substr(kBackupPrefix.size()) : fileName;
}

std::optional<int> SlotOfFileName(std::string_view fileName)
{
    const std::string_view name = PrimaryFileName(fileName);
    // The size test comes first because name[1] is read next. The slot is a single digit, so
    // "2_KSR_2031.txt" can give 2 but "12_KSR_2031.txt" gives none; kSaveSlotCount must stay below
    // 10.
    if (name.size() < 2 || name[1] != '_' || name[0] < '1' || name[0] > '0' + kSaveSlotCount) {
        return std::nullopt;
    }
    return name[0] - '0';
}

std::string SlotLabel(std::string_view fileName)
{
    // The last four characters are taken for the extension: "2_KSR_2031.txt" becomes "2 KSR 2031",
    // which LabelFileName turns back. A name under four characters gives an empty label.
    std::string label(fileName.substr(0, fileName.size() >= 4 ? fileName.size() - 4 : 0));
    std::replace(label.begin(), label.end(), '_', ' ');
    return label;
}

std::string LabelFileName(std::string_view label)
{
    std::string name(label);
    std::replace(name.begin(), name.end(), ' ', '_');
    return name + ".txt";
}

std::optional<long> YearOfFileName(std::string_view fileName)
{
    std::string_view name = PrimaryFileName(fileName);
    if (!name.ends_with(".txt")) {
        return std::nullopt;
    }
    name.remove_suffix(4);
    const size_t sep = name.rfind('_');
    const std::string_view digits = sep == std::string_view::npos ? std::string_view() : name.substr(sep + 1);
    // At most nine digits, so stol cannot overflow even where long has 32 bits.
    if (digits.empty() || digits.size() > 9 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    return std::stol(std::string(digits));
}

std::string DamagedFileName(std::string_view fileName)
{
    std::string name = std::string(kDamagedPrefix) + std::string(fileName);
    // Tries DAMAGED2_, DAMAGED3_ and so on until no such file exists, so the name returned is not
    // that of an earlier damaged file.
    for (int n = 2; engine::FileExists(name); ++n) {
        name = "DAMAGED" + std::to_string(n) + "_" + std::string(fileName);
    }
    return name;
}

std::vector<std::string> SlotFiles(int slot)
{
    std::vector<std::string> names;
    for (std::string& name : engine::ListFiles("*.txt")) {
        if (SlotOfFileName(name) == slot) {
            names.push_back(std::move(name));
        }
    }
    return names;
}

std::optional<std::string> CurrentFile(const std::vector<std::string>& names, std::string_view recorded)
{
    if (std::find(names.begin(), names.end(), recorded) != names.end()) {
        return std::string(recorded);
    }
    // Compares by year, then by name, so that equal years give the same answer whatever the
    // listing order; a name without a year counts as -1 and loses to one with a year. max_element
    // returns end only for an empty list, so none means there were no names.
    const auto latest = std::max_element(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return std::pair(YearOfFileName(a).value_or(-1), std::string_view(a)) <
               std::pair(YearOfFileName(b).value_or(-1), std::string_view(b));
    });
    return latest == names.end() ? std::nullopt : std::optional<std::string>(*latest);
}

std::array<SlotInfo, kSaveSlotCount> ListSaveSlots(const std::array<std::string, kSaveSlotCount>& recorded)
{
    std::array<SlotInfo, kSaveSlotCount> slots;
    const auto names = engine::ListFiles("*.txt");
    for (int i = 0; i < kSaveSlotCount; ++i) {
        SlotInfo& info = slots[static_cast<size_t>(i)];
        info.slot = i + 1;
        std::vector<std::string> primaries;
        std::vector<std::string> backups;  // by their primary's name
        for (const std::string& name : names) {
            if (SlotOfFileName(name) == info.slot) {
                (IsBackupFileName(name) ? backups : primaries).emplace_back(PrimaryFileName(name));
            }
        }
        auto current = CurrentFile(primaries, recorded[static_cast<size_t>(i)]);
        // Backups count only when the slot has no primary. Their prefix was removed above, so they
        // can be matched with the same recorded name.
        if (!current) {
            current = CurrentFile(backups, recorded[static_cast<size_t>(i)]);
        }
        if (!current) {
            continue;
        }
        info.filled = true;
        info.fileName = *current;
        info.label = SlotLabel(*current);
        info.hasPrimary = std::find(primaries.begin(), primaries.end(), *current) != primaries.end();
        info.hasBackup = std::find(backups.begin(), backups.end(), *current) != backups.end();
    }
    return slots;
}

}  // namespace pennantry
