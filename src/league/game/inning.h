#pragma once

namespace pennantry {

// One side's hits, runs and errors in one inning of a line score.
struct Inning {
    int hits = 0;
    int runs = 0;
    int errors = 0;
};

}  // namespace pennantry
