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
    if (name.size() < 2 || name[1] != '_' || name[0] < '1' || name[0] > '0' + kSaveSlotCount) {
        return std::nullopt;
    }
    return name[0] - '0';
}

std::string SlotLabel(std::string_view fileName)
{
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

std::array<SlotInfo, kSaveSlotCount> ListSaveSlots()
{
    std::array<SlotInfo, kSaveSlotCount> slots;
    for (int i = 0; i < kSaveSlotCount; ++i) {
        slots[static_cast<size_t>(i)].slot = i + 1;
    }
    const auto names = engine::ListFiles("*.txt");
    // Primaries first, so that a slot's backup counts only when it has no primary.
    for (const bool backups : {false, true}) {
        for (const std::string& name : names) {
            const auto slot = SlotOfFileName(name);
            if (!slot || IsBackupFileName(name) != backups) {
                continue;
            }
            SlotInfo& info = slots[static_cast<size_t>(*slot - 1)];
            if (backups && info.hasPrimary) {
                continue;
            }
            const std::string primary(PrimaryFileName(name));
            info.filled = true;
            info.fileName = primary;
            info.label = SlotLabel(primary);
            info.hasPrimary = !backups;
            info.hasBackup = engine::FileExists(BackupFileName(primary));
        }
    }
    return slots;
}

}  // namespace pennantry
