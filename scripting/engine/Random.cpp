#include "scripting/engine/Random.h"

#include <chrono>

namespace script {

namespace {

uint32_t nextWord(Value &seed)
{
    const uint32_t next = uint32_t(seed.i) * 134775813u + 1u;
    seed.i = int32_t(next); // RandSeed is a LongInt
    return next;
}

uint64_t nextBits(Value &seed)
{
    const uint64_t high = nextWord(seed);
    return (high << 32) | nextWord(seed);
}

} // namespace

double randomFraction(Value &seed)
{
    return double(nextBits(seed) >> 11) * 0x1p-53;
}

int64_t randomBelow(Value &seed, int64_t range)
{
    if (range <= 0)
        return 0;
    // The high half of a 64 by 64 bit product: every value of the range
    // about equally often, with no division.
    return int64_t((unsigned __int128)(nextBits(seed)) * uint64_t(range) >> 64);
}

void randomize(Value &seed)
{
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    seed.i = int32_t(uint32_t(uint64_t(ticks) ^ (uint64_t(ticks) >> 32)));
}

} // namespace script
