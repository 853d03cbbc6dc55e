#include "league/views/view_text.h"

#include "league/player/player.h"
#include "league/team/team.h"

namespace pennantry {

std::string RecordText(int wins, int losses) { return std::to_string(wins) + "-" + std::to_string(losses); }

std::string FullName(const Player* p) { return p != nullptr ? p->fname + " " + p->lname : std::string(); }

std::string ShownCode(const Team* t) { return t != nullptr ? t->location_code : std::string(); }

}  // namespace pennantry
