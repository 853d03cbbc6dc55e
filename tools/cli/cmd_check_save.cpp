// pennantry-cli check-save FILE [--json]: reads a save file as a load would,
// without changing anything, and reports "ok" with a summary, or the first
// fault with its section, record and field (exit code 1).
#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "league/core/league_file.h"
#include "league/core/pennantry.h"
#include "league/save/league_text.h"
#include "league/save/save_error.h"
#include "tools/cli/cmd_save_summary.h"
#include "tools/cli/command.h"

namespace pennantry::cli {

namespace {

int RunCheckSave(const Args& args)
{
    if (args.Raw().empty() || args.Raw().front().starts_with("--")) {
        throw UsageError("name the save file to check");
    }
    const std::string file = args.Raw().front();
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw std::invalid_argument("cannot read '" + file + "'");
    }
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    const bool json = args.Flag("--json");

    Pennantry pny;
    LoadLeagueFile(pny);
    try {
        auto image = save::ParseLeague(text, pny);
        save::ApplyLeague(image, pny);
    } catch (const SaveFormatError& e) {
        if (json) {
            const SavePlace& p = e.place();
            const nlohmann::ordered_json out = {{"ok", false},        {"section", p.sectionIndex},
                                                {"sectionName", p.section}, {"record", p.record},
                                                {"field", p.field},       {"problem", e.problem()}};
            std::printf("%s\n", out.dump(2).c_str());
        } else {
            std::printf("error: %s\n", e.what());
        }
        return 1;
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
