#pragma once

#include <vector>

#include "platform/core/component.hpp"
#include "screens/match/trainning_ui.hpp"

// The creator of the tutorial screen, through which the match core drives the tutorial's steps.
// Until the tutorial is built it records the steps it is asked for, in order.
class UI_Tranning_Creator : public engine::Component {
public:
    // Resets the tutorial to its background and text and stops its pending steps.
    void StopLastStep() { ++stopLastStepCount; }
    void StartCurrentStep(Trainning_UI::TranningStep currentStep) {
        Trainning_UI::currentState = currentStep;
        startedSteps.push_back(currentStep);
    }

    int stopLastStepCount = 0;
    std::vector<Trainning_UI::TranningStep> startedSteps;
};
