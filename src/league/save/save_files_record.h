#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the save system keeps about a slot's files in the key-value store,
// beside the snapshot: which file is the slot's primary, and the checksum of
// what was last written to each file (and the one before, so that a crash
// between recording a write and making it never makes a sound file look
// damaged). The text format has no room for a checksum; this record holds it.
//
// Stored under "N_saveFiles" as "PRIMARY|FILE,CURRENT,PREVIOUS|FILE,...".
namespace pennantry::save {

struct SaveFilesRecord {
    struct File {
        std::string name;
        std::string current;   // checksum text of the last write
        std::string previous;  // of the write before, or empty
    };

    std::string primary;
    std::vector<File> files;

    // Whether `checksum` is what was written to the file; none when the
    // record knows nothing of the file (a save written before checksums).
    std::optional<bool> Accepts(std::string_view file, std::string_view checksum) const;
    // Records that `checksum` is about to be written to the file, which holds
    // `onDisk` until the write is done (the checksum of a sound content, or
    // empty when the file is missing or damaged).
    void Expect(std::string_view file, std::string_view checksum, std::string_view onDisk);
    // Drops the files for which `keep` is false.
    template <typename Keep>
    void KeepOnly(Keep keep)
    {
        std::erase_if(files, [&](const File& f) { return !keep(f.name); });
    }
};

// "2_saveFiles".
std::string SaveFilesKey(int slot);
std::string WriteSaveFilesRecord(const SaveFilesRecord& record);
// None for a value that is not such a record.
std::optional<SaveFilesRecord> ReadSaveFilesRecord(std::string_view value);

}  // namespace pennantry::save
