#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

// A curve on 0..1 made of straight segments: a runner's acceleration by its run
// progress, a throw's arc height by its flight fraction. Between two keys the
// value is interpolated linearly; before the first key it is the first
// value, after the last the last value.
class Curve {
public:
    struct Key {
        float time;
        float value;
    };

    // A constant 0.
    Curve();
    // Keys in strictly increasing time; throws std::invalid_argument otherwise
    // (or when there are none).
    explicit Curve(std::vector<Key> keys);
    Curve(std::initializer_list<Key> keys) : Curve(std::vector<Key>(keys)) {}

    static Curve Constant(float value) { return Curve({{0, value}}); }
    static Curve Linear(float from, float to) { return Curve({{0, from}, {1, to}}); }

    float Evaluate(float t) const;
    const std::vector<Key>& Keys() const { return keys_; }

private:
    std::vector<Key> keys_;
};

}  // namespace engine
