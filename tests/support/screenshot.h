#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/backend/software_canvas.h"
#include "engine/gfx/rect.h"

namespace pennantry::screen_test {

// A screen drawn headless and saved as a PNG in the test's temporary folder
// (TEST_TMPDIR), for a person to look at; the test checks that something is
// drawn where the screen puts its pictures and tables.
class Screenshot {
public:
    // Draws the app's frame and saves it as `name`.
    void Shoot(engine::App& app, const std::string& name)
    {
        canvas_.Render(app);
        std::string error;
        EXPECT_TRUE(canvas_.SavePng(::testing::TempDir() + name, error)) << error;
    }
    // The pixels in `area` of the last frame (one in 16) that differ from its
    // top-left one.
    int Drawn(engine::Rect area) const
    {
        const engine::Rgba ground = canvas_.PixelAt(static_cast<int>(area.x), static_cast<int>(area.y));
        int drawn = 0;
        for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.h); y += 4) {
            for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.w); x += 4) {
                drawn += canvas_.PixelAt(x, y) != ground ? 1 : 0;
            }
        }
        return drawn;
    }

private:
    engine::SoftwareCanvas canvas_;
};

}  // namespace pennantry::screen_test
