/*
 * Gives tests a component that appends a labelled line to a log the test supplies as its hooks
 * run. Recorders given the same log interleave their lines, so one comparison checks the call
 * order across several objects.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace enginetest {

// Writes "<label>.<hook>" into a shared log so tests can assert call order.
class Recorder : public engine::Component {
public:
    Recorder(std::vector<std::string>& log, std::string label) : log_(log), label_(std::move(label)) {}
    void Awake() override { log_.push_back(label_ + ".Awake"); }
    void Start() override { log_.push_back(label_ + ".Start"); }
    void Update() override { log_.push_back(label_ + ".Update"); }
    void FixedUpdate() override { log_.push_back(label_ + ".FixedUpdate"); }
    void OnDestroy() override { log_.push_back(label_ + ".OnDestroy"); }

private:
    std::vector<std::string>& log_;
    std::string label_;
};

}  // namespace enginetest
