// The save reader against any text. A damaged text may only ever give a
// SaveFormatError; a text that reads cleanly must put a league in place whose
// own text reads back to that same text (the first read may normalise: a
// text field loses its control characters).
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "league/core/league_file.h"
#include "league/core/pennantry.h"
#include "league/save/league_text.h"
#include "league/save/save_error.h"

namespace {

const pennantry::LeagueFile& TheLeagueFile()
{
    static const pennantry::LeagueFile file = pennantry::ReadLeagueFile(pennantry::DefaultLeagueFilePath());
    return file;
}

std::unique_ptr<pennantry::Pennantry> FreshLeague()
{
    auto pny = std::make_unique<pennantry::Pennantry>();
    pennantry::BuildLeague(*pny, TheLeagueFile());
    return pny;
}

// Reads `text` into a fresh league and returns the league's own text.
std::string ReadAndWrite(std::string_view text)
{
    auto pny = FreshLeague();
    auto image = pennantry::save::ParseLeague(text, *pny);
    pennantry::save::ApplyLeague(image, *pny);
    return pny->GetSaveString();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    engine::SetLogQuiet(true);
    TheLeagueFile();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string once;
    try {
        once = ReadAndWrite(text);
    } catch (const pennantry::SaveFormatError&) {
        return 0;
    }
    std::string twice;
    try {
        twice = ReadAndWrite(once);
    } catch (const pennantry::SaveFormatError& e) {
        std::fprintf(stderr, "the league's own text does not read back: %s\n", e.what());
        std::abort();
    }
    if (twice != once) {
        std::fprintf(stderr, "the league's own text reads back to another text\n");
        std::abort();
    }
    return 0;
}
