#include "app/scene_table.h"

#include "engine/scene/app.h"
#include "field/park/ballpark_stadium.h"
#include "flow/scene_names.h"
#include "screens/common/test_scene.h"

namespace pennantry {

void RegisterScenes(engine::App& app)
{
    app.RegisterScene(scenes::kTest, BuildTestScene);
    app.RegisterScene(scenes::kStadium, BuildStadiumScene);
}

std::string FirstScene(const engine::App& app)
{
    return app.HasScene(scenes::kHome) ? scenes::kHome : scenes::kTest;
}

}  // namespace pennantry
