#pragma once

namespace pennantry {

class FranchiseManager;

// Publishes the franchise state record to code that has no league root at hand:
// a new season line takes its year from here. Whoever owns the league sets
// `Instance` (the league root does so for itself when nothing else has).
class Franchise {
public:
    static inline FranchiseManager* Instance = nullptr;

    // The published franchise's year, or 0 while none is published.
    static int CurrentYear();
};

}  // namespace pennantry
