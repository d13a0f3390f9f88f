#pragma once

// The racket model's constants for the player's and the opponent's strokes: the racket's mass,
// the share of the ball's mirrored momentum that the face keeps, and the share of the racket's
// push that reaches the ball.
class RacketParameter {
public:
    static constexpr float racketMass = 1;
    static constexpr float racketAntimissileRemainRadio = 0.3f;
    static constexpr float racketHitRemainRadio = 1;
    static constexpr float AIracketMass = 1;
    static constexpr float AIracketAntimissileRemainRadio = 0.25f;
    static constexpr float AIracketHitRemainRadio = 1;
};
