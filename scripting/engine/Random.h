#pragma once

#include "scripting/engine/Value.h"

#include <cstdint>

namespace script {

// RandSeed is the first global of every program, declared before the
// script's own, so Random and Randomize find it without a look-up.
constexpr int RandSeedSlot = 0;

// A linear congruential generator whose whole state is the 32-bit RandSeed,
// so a script that sets RandSeed gets the same numbers again. It is not Free
// Pascal's generator: the sequences differ.
double randomFraction(Value &seed);              // in [0, 1)
int64_t randomBelow(Value &seed, int64_t range); // in 0..range-1; 0 when range <= 0
void randomize(Value &seed);                     // a seed from the clock
} // namespace script
