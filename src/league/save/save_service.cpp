/*
 * Holds the one pointer to the installed save service, which Install swaps and Current and
 * Installed read. The pointer does not own the service, so whoever installs it must keep it alive.
 */
#include "league/save/save_service.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace pennantry {

namespace {

SaveService*& InstalledService()
{
    static SaveService* service = nullptr;
    return service;
}

}  // namespace

bool SaveService::RestoreDraftClass(Pennantry&) { return false; }

SaveService& SaveService::Current()
{
    SaveService* service = InstalledService();
    if (service == nullptr) {
        throw std::logic_error("no save service is installed: the league cannot be saved");
    }
    return *service;
}

bool SaveService::Installed() { return InstalledService() != nullptr; }

// Returning the old pointer lets Scoped nest and restore in reverse order.
SaveService* SaveService::Install(SaveService* service) { return std::exchange(InstalledService(), service); }

int CountingSaveService::Count(std::string_view call) const
{
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

}  // namespace pennantry
