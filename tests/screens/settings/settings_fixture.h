#pragma once

#include <gtest/gtest.h>

#include <string>

#include "flow/scene_names.h"
#include "screens/common/button_pressed.h"
#include "screens/settings/settings_scene.h"
#include "support/screen_test.h"

namespace pennantry::settings_test {

// The settings screen of a new franchise, with a stand-in for the hub.
class Settings : public screen_test::ScreenTest {
protected:
    Settings()
    {
        Register(scenes::kSettings, BuildSettingsScene);
        RegisterStandIns({scenes::kFranchiseHome});
    }
    void Open() { ScreenTest::Open(scenes::kSettings); }

public:
    bool Pressed(const std::string& row, const std::string& button) const
    {
        return driver.Get(settings_screen::Choice(row, button)).GetComponent<buttonPressed>()->isPressed;
    }
};

}  // namespace pennantry::settings_test
