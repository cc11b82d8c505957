// The Criss Cross low weights, the house table written out.

#include "poker/players/HomeGameDecisions.h"

namespace poker::homegame {

// The weight of an own low topped by 5, 6, 7, 8, 9 under the opponent-low
// distributions A and B: 1 minus the shares of the lower tops.
const double kCrossLowWeightsA[5] = {1.0, 0.9980132151060097, 0.9890852576709899, 0.9653192864707257, 0.9169071229146323};
const double kCrossLowWeightsB[5] = {1.0, 0.9941560969367467, 0.9706006134041177, 0.9150892748759648, 0.8166384521502332};

}  // namespace poker::homegame
