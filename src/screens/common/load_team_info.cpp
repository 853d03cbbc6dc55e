/*
 * Draws the user team's state as bar fills between empty and full. Start first recomputes the
 * stored meters and then calls ReloadTeamInfo, which other code can call again to redraw. A
 * missing league, user team or bar raises an error that names what is absent.
 */
#include "screens/common/load_team_info.h"

#include <stdexcept>
#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "league/economy/team_meters.h"
#include "league/franchise/franchise_manager.h"
#include "league/core/pennantry.h"
#include "league/team/team.h"
#include "league/views/view_text.h"

namespace pennantry {
namespace {
Team& UserTeam(Pennantry* pny)
{
    if (pny == nullptr || pny->userTeam == nullptr) {
        throw std::runtime_error("LoadTeamInfo needs the league and its user team");
    }
    return *pny->userTeam;
}

void SetFill(engine::Image* image, const char* field, float value)
{
    if (image == nullptr) {
        throw std::runtime_error(std::string("LoadTeamInfo has no ") + field);
    }
    image->SetFillAmount(value);
}
}  // namespace

void LoadTeamInfo::Awake() { Instance.Publish(this); }

void LoadTeamInfo::Start()
{
    // Done only on start; a later ReloadTeamInfo draws the payroll and morale values as they
    // stand.
    RecomputeTeamMeters(UserTeam(pny));
    ReloadTeamInfo();
}

void LoadTeamInfo::ReloadTeamInfo()
{
    Team& team = UserTeam(pny);
    if (!isPostgame) {
        if (userManager == nullptr) {
            throw std::runtime_error("LoadTeamInfo has no userManager");
        }
        // The component's own franchise manager comes first; the league's is used when none was
        // set.
        const int year = franchiseManager != nullptr ? franchiseManager->year : pny->franchiseManager.year;
        userManager->text = ManagerLine(pny->GM, year);
    }
    // Refreshes the totals before the three rating bars read them.
    team.GetTeamOverallStats();
    // Each rating is divided by its full-bar value: an offense of 90 fills 0.5, while pitching
    // needs 120 for the same.
    SetFill(offenseFill, "offenseFill", static_cast<float>(team.OverallOffense) / 180.0f);
    SetFill(defenseFill, "defenseFill", static_cast<float>(team.OverallDefense) / 180.0f);
    SetFill(pitchingFill, "pitchingFill", static_cast<float>(team.OverallPitching) / 240.0f);
    // Measured against the owner's payroll figure: 90 against 120 fills 0.75.
    SetFill(salaryFill, "salaryFill", static_cast<float>(team.payroll) / static_cast<float>(team.owner.payroll));
    SetFill(fanSupportFill, "fanSupportFill", static_cast<float>(team.fanbase.morale) / 100.0f);
    SetFill(teamMoraleFill, "teamMoraleFill", static_cast<float>(team.morale.morale) / 100.0f);
    SetFill(ownerSupportFill, "ownerSupportFill", static_cast<float>(team.owner.morale) / 100.0f);
}

}  // namespace pennantry
