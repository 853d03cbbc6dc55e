/*
 * Holds the wording of the tours as constant arrays of title and body pairs. A page's position in
 * its array decides when it is shown, so moving an entry changes the tour. The hub array needs
 * exactly TutorialManager::kPanels entries, since AddHubWalkthrough throws on any other number.
 * Long bodies are split into adjacent string literals that the language joins without a separator,
 * so each piece but the last must end in its own space.
 */
#pragma once

#include "screens/common/tutorial_panels.h"

// What the first-run walkthrough and the help lists say: short, and about
// what the player sees beside the panel.
namespace pennantry::tutorial_texts {

// One page per step of the hub walkthrough, greeting to play.
inline constexpr TutorialPage kHub[] = {
    {"Welcome, manager",
     "This is your hub: every day of the franchise starts here. The tour shows one tip each time you come back "
     "to the hub, or press Next to read on now."},
    {"Your team",
     "On the left, Offense, Defense and Pitching rate your club against the rest of the league. Better players "
     "fill the bars."},
    {"Support and payroll",
     "Below them: your payroll against the owner's budget, then team morale, fan support and the owner's "
     "backing. Good facilities lift morale, fair prices bring the fans in and winning keeps the owner happy."},
    {"Bytes",
     "Bytes, counted at the right, are the club's money. Games and milestones earn them; free agents, training "
     "and the front office spend them."},
    {"Front office",
     "Front office runs the business: raise your facilities, set ticket and concession prices, and ask the "
     "owner for a bigger payroll budget."},
    {"Roster",
     "Roster shows every player of your club. Tap a card for the player's ratings, training and contract. "
     "Lineup, Rotation and Defense decide who plays where."},
    {"League summary",
     "League summary keeps your season's results, your career as manager and the milestones still to reach."},
    {"Settings",
     "Settings change innings, difficulty, sound, music and more while the franchise runs."},
    {"Play ball",
     "The big button at the bottom right goes to the next game: play it at the plate or let it be simulated. "
     "That is the tour; good luck this season!"},
};

// As a help list this may have any length from one page up: AddHelpList takes the step count and
// the place of the closing button from the array's size, so two pages read "1 of 2" and "2 of 2".
inline constexpr TutorialPage kLeagueSummary[] = {
    {"Your season",
     "Season shows your record, runs scored and allowed, and every result so far. The tabs above switch to your "
     "career as manager and to the milestones."},
    {"Milestones",
     "Achievements lists the franchise's milestones; a check marks each one you have reached. The Hub button "
     "takes you back."},
};

}  // namespace pennantry::tutorial_texts
