/*
 * Holds the wording of the home page's tagline and of its credits, privacy and licence pages, as
 * constants that the scene builder passes to text widgets.
 */
#pragma once

// The home page's own texts: short, plain, and about this game alone.
namespace pennantry::home_texts {

inline constexpr const char* kTagline = "Run a baseball club, one season at a time.";

// Adjacent literals join into one string, so a piece that runs on into the next must end with a
// space, and "\n\n" leaves a blank line between paragraphs.
inline constexpr const char* kCredits =
    "Pennantry is made by a small team of baseball fans.\n\n"
    "Design, code, art and sound: the Pennantry team.\n"
    "Type: DejaVu Sans. Window and sound: SDL2.\n\n"
    "Every club, player, owner and town in the game is made up. "
    "Thanks to everyone who played the early seasons and told us what broke.";

// Tells players what is stored and where, so a change to either needs this text changed too.
inline constexpr const char* kPrivacyPolicy =
    "Pennantry keeps your leagues, your settings and its log in its own data folder on this device, and "
    "nowhere else.\n\n"
    "It has no account, no tracking and no adverts, and it sends nothing over the network.\n\n"
    "Deleting a save slot removes that league's files. Removing the data folder removes everything the game "
    "has kept.";

inline constexpr const char* kEula =
    "You may play Pennantry and keep copies of it for your own use.\n\n"
    "It comes as it is, with no promise that it suits any purpose. We are not liable for lost time, lost "
    "leagues or lost sleep over a pennant race.\n\n"
    "Names of clubs, players and places are invented; any likeness to real ones is chance.";

}  // namespace pennantry::home_texts
