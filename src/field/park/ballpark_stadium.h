#pragma once

namespace engine {
class Scene;
}

namespace pennantry {

// Which ballpark (1 to 13) the "Stadium" scene shows.
int& StadiumBallpark();

// The "Stadium" scene: one ballpark drawn from its data, filling the screen,
// with its name and a button that moves on to the next park. Reached only by
// navigation; it exists so that the parks can be looked at.
void BuildStadiumScene(engine::Scene& scene);

}  // namespace pennantry
