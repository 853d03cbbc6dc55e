// pennantry-cli check-save FILE [--json]: reads a save file as a load would,
// without changing anything, and reports "ok" with a summary, or the first
// fault with its section, record and field (exit code 1). A file that is no
// regular file or longer than any save is refused before it is read.
#include <cstdio>
#include <stdexcept>
#include <string>

#include "engine/core/files.h"
#include "league/core/league_file.h"
#include "league/core/pennantry.h"
#include "league/save/league_text.h"
#include "league/save/save_error.h"
#include "league/save/save_format.h"
#include "tools/cli/cmd_save_summary.h"
#include "tools/cli/command.h"

namespace pennantry::cli {

namespace {

// The refusal: the fault's section, record and field when the text names
// them, else the file's own problem.
int Refuse(bool json, const std::string& message, const SavePlace& p, const std::string& problem)
{
    if (json) {
        const nlohmann::ordered_json out = {{"ok", false},        {"section", p.sectionIndex},
                                            {"sectionName", p.section}, {"record", p.record},
                                            {"field", p.field},       {"problem", problem}};
        std::printf("%s\n", out.dump(2).c_str());
    } else {
        std::printf("error: %s\n", message.c_str());
    }
    return 1;
}

int RunCheckSave(const Args& args)
{
    if (args.Raw().empty() || args.Raw().front().starts_with("--")) {
        throw UsageError("name the save file to check");
    }
    const std::string file = args.Raw().front();
    const bool json = args.Flag("--json");
    std::string text;
    try {
        // Only a regular file of a save's size is read at all.
        text = engine::ReadRegularFile(file, save::kMaxSaveBytes);
    } catch (const engine::FileError& e) {
        return Refuse(json, e.what(), SavePlace{}, e.what());
    }

    Pennantry pny;
    LoadLeagueFile(pny);
    try {
        auto image = save::ParseLeague(text, pny);
        save::ApplyLeague(image, pny);
    } catch (const SaveFormatError& e) {
        return Refuse(json, e.what(), e.place(), e.problem());
    }
    if (json) {
        nlohmann::ordered_json out = {{"ok", true}};
        out["league"] = SaveSummaryJson(pny);
        std::printf("%s\n", out.dump(2).c_str());
    } else {
        std::printf("ok\n%s", SaveSummaryText(pny).c_str());
    }
    return 0;
}

const Registrar kCheckSave(Command{"check-save", "check-save FILE [--json]", RunCheckSave});

}  // namespace

}  // namespace pennantry::cli
