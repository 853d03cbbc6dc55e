#pragma once

namespace engine {
class Scene;
}

namespace pennantry {

class GameSession;

// Which ballpark (1 to 13) the "Stadium" scene shows.
int& StadiumBallpark();

// The "Stadium" scene: one ballpark drawn from its data, filling the screen,
// with its name and a button that moves on to the next park. Reached only by
// navigation; it exists so that the parks can be looked at, and reads nothing
// of the session's league.
void BuildStadiumScene(engine::Scene& scene, GameSession& session);

}  // namespace pennantry
