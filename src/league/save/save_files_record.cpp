/*
 * Keeps the checksums expected of a slot's files. Expect notes a write, Accepts judges a file's
 * checksum against that note, and the write and read functions turn the record into its stored
 * text and back.
 */
#include "league/save/save_files_record.h"

#include "league/save/save_format.h"
#include "league/save/snapshot.h"

namespace pennantry::save {

namespace {

constexpr std::string_view kRecordSep = "|";

SaveFilesRecord::File* Find(std::vector<SaveFilesRecord::File>& files, std::string_view name)
{
    for (SaveFilesRecord::File& f : files) {
        if (f.name == name) {
            return &f;
        }
    }
    return nullptr;
}

}  // namespace

std::optional<bool> SaveFilesRecord::Accepts(std::string_view file, std::string_view checksum) const
{
    for (const File& f : files) {
        if (f.name == file) {
            // An empty previous means there is no earlier content to accept, so it must not match
            // an empty checksum.
            return checksum == f.current || (!f.previous.empty() && checksum == f.previous);
        }
    }
    return std::nullopt;
}

void SaveFilesRecord::Expect(std::string_view file, std::string_view checksum, std::string_view onDisk)
{
    File* f = Find(files, file);
    if (f == nullptr) {
        f = &files.emplace_back();
        f->name = std::string(file);
    }
    f->current = std::string(checksum);
    // Taken from onDisk and not from the old current: if an earlier write was noted but not made,
    // the file still holds something else.
    f->previous = std::string(onDisk);
}

std::string SaveFilesKey(int slot) { return SnapshotKey(slot, "saveFiles"); }

std::string WriteSaveFilesRecord(const SaveFilesRecord& record)
{
    std::string out = record.primary;
    for (const SaveFilesRecord::File& f : record.files) {
        out += std::string(kRecordSep) + f.name + "," + f.current + "," + f.previous;
    }
    return out;
}

std::optional<SaveFilesRecord> ReadSaveFilesRecord(std::string_view value)
{
    // Split gives at least one piece, so parts[0] exists even for an empty value, which reads as a
    // record with no files.
    const auto parts = Split(value, kRecordSep);
    SaveFilesRecord record;
    record.primary = std::string(parts[0]);
    for (size_t i = 1; i < parts.size(); ++i) {
        const auto fields = Split(parts[i], kFieldSep);
        // "FILE,CURRENT," still splits into three fields, so an empty previous is valid, while an
        // empty name or current is refused.
        if (fields.size() != 3 || fields[0].empty() || fields[1].empty()) {
            return std::nullopt;
        }
        record.files.push_back({std::string(fields[0]), std::string(fields[1]), std::string(fields[2])});
    }
    return record;
}

}  // namespace pennantry::save
