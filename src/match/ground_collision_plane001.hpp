#pragma once

// The ground-contact judge.
class GroundCollisionPlane001 {
public:
    // The touch tutorial's bounce counter; cleared whenever the tutorial is marked as not done.
    static inline int tranningNum = 0;
};
