#pragma once

#include <gtest/gtest.h>

#include "flow/scene_names.h"
#include "screens/frontoffice/front_office_scene.h"
#include "support/screen_test.h"

namespace pennantry::front_office_test {

// The front office of a new franchise (saves counted), with a stand-in for the hub.
class FrontOffice : public screen_test::ScreenTest {
protected:
    FrontOffice()
    {
        Register(scenes::kFrontOffice, BuildFrontOfficeScene);
        RegisterStandIns({scenes::kFranchiseHome});
    }
    // Opens the screen; Saves() counts from here.
    void Open()
    {
        ScreenTest::Open(scenes::kFrontOffice);
        league.saves.Clear();
    }
    int Saves() const { return league.saves.Count("SaveGame"); }
    // How many of a row's ten marks show.
    template <class MarkPath>
    int MarksShown(MarkPath path, int row) const
    {
        int shown = 0;
        for (int i = 0; i < 10; ++i) {
            shown += driver.Visible(path(row, i)) ? 1 : 0;
        }
        return shown;
    }
};

}  // namespace pennantry::front_office_test
