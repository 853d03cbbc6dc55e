#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "field/park/ballpark.h"

namespace pennantry {

// A ballpark file that cannot be read: the message names the park, the file
// and the line.
class BallparkError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The file of ballpark N under assets/ballparks/ ("park_01.txt" ...), and the
// shared file every park starts from (a park's own lines replace its entries).
std::string BallparkFileName(int number);
inline constexpr const char* kBallparkCommonFile = "common.txt";

// Reads all 13 ballparks from assets/ballparks/ (once; later calls return
// the same parks). Throws BallparkError on the first fault.
const std::vector<Ballpark>& Ballparks();
// Ballpark 1..13; throws std::out_of_range for another number.
const Ballpark& GetBallpark(int number);

// Reads one park from the lines of its file and of the common file.
Ballpark ParseBallpark(int number, std::string_view file, const std::vector<std::string>& parkLines,
                       const std::vector<std::string>& commonLines);

}  // namespace pennantry
