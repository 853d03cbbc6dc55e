#pragma once

namespace pennantry {

class Pennantry;
class SaveSystem;

// What the app does with the league when it loses or regains focus. The
// screens attach one to their scenes through a small component and set
// `isMenu` on the menu screens.
//
// Focus lost: the snapshot of every object is written; on a menu screen the
// whole league is saved (text and snapshot), so that the text read again when
// focus returns holds every change. Focus regained: the objects are restored
// from the snapshot written at the loss, then on a menu screen the text save
// is read again in place. Nothing is written or read while no league is in
// play, or while the home page has chosen another slot than the league's.
// Failures go to the debug log; they never change the league.
class AppPaused {
public:
    AppPaused(Pennantry& pny, SaveSystem& saves) : pny_(pny), saves_(saves) {}

    void OnApplicationFocus(bool hasFocus);
    // Pausing and resuming are only recorded.
    void OnApplicationPause(bool paused) { isPaused = paused; }

    // Recorded on every focus or pause change; nothing reads it.
    bool isPaused = false;
    bool isMenu = false;

private:
    bool LeagueInPlay() const;
    void FocusLost();
    void FocusRegained();

    Pennantry& pny_;
    SaveSystem& saves_;
    // Set when the loss wrote the snapshot that the regain may read.
    bool wroteSnapshot_ = false;
};

}  // namespace pennantry
