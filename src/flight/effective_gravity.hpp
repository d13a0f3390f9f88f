#pragma once

#include "match/tennis_script.hpp"

// The downward acceleration that a flight's spin gives the ball: 9.8 less the spin force's
// vertical part over the mass of the match ball. Each prediction says which spins may change it.
namespace effective_gravity {

// The match ball's mass; 1 while there is no ball.
float ballMass();
// Topspin pushes down, so its gravity is above 9.8; slice lifts, so its gravity is below.
float topspin();
float slice();
// The gravity of the current flight type, letting only the named spins change it.
float ofCurrentFlight(bool topspinCounts, bool sliceCounts);

}  // namespace effective_gravity
