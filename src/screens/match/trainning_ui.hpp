#pragma once

#include "platform/core/component.hpp"

// The touch tutorial screen. Until the tutorial is built it only names its steps and keeps the
// step last started.
class Trainning_UI : public engine::Component {
public:
    enum class TranningStep {
        step1_ShowStopWords = 0,  // never started
        step2_StopWalking = 1,
        step3_Serve_ThrowTennis = 2,
        step4_Serve_HitTennis = 3,
        step5_MoveUp = 4,
        step6_MoveDown = 5,
        step7_Finish = 6,
        NULL_ = 7,  // waiting for the next step; NULL itself is a macro
    };

    static inline TranningStep currentState = TranningStep::step1_ShowStopWords;
};
