#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pennantry {
class HeadlessGame;
}

namespace pennantry::cli {

// Saves frames of a headless played game as PNG while it is played: the
// first wait for a pitch (the hitting camera) and the first few balls in
// play a moment after contact (the field camera).
class GameShots {
public:
    GameShots(HeadlessGame& game, std::string folder, int park);

    // After each step of the game: saves the frame when it is one to keep.
    // Throws std::runtime_error when a file cannot be written.
    void Look();
    const std::vector<std::string>& saved() const { return saved_; }

private:
    void Save(const std::string& what);

    HeadlessGame& game_;
    std::string folder_;
    std::string prefix_;
    bool pitchSaved_ = false;
    int playsSaved_ = 0;
    int64_t inPlaySince_ = -1;  // the current ball in play's contact
    bool playSaved_ = false;
    std::vector<std::string> saved_;
};

}  // namespace pennantry::cli
