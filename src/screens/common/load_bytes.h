#pragma once

#include <array>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/instance.h"

namespace engine {
class Text;
}

namespace pennantry {

class Pennantry;

// The eight-digit Bytes counter: bits[0] is the ones digit, bits[7] the
// ten-millions digit. Screens that change the balance call loadBytes.
class LoadBytes : public engine::Component {
public:
    static constexpr int kSlots = 8;
    static inline engine::InstanceSlot<LoadBytes> Instance;

    void Start() override;
    void loadBytes();

    // What each slot shows for a balance, slot 0 first. A balance too large
    // for eight digits shows 99999999; a negative one its minus sign in the
    // top slot before the last seven digits.
    static std::array<std::string, kSlots> Digits(long long balance);

    Pennantry* pny = nullptr;
    std::array<engine::Text*, kSlots> bits{};
};

}  // namespace pennantry
