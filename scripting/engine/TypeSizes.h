#pragma once

#include "scripting/engine/Types.h"

#include <cstdint>

namespace script {

// The bytes a value of a type takes in compiled Free Pascal for 64-bit
// targets in Delphi mode, for SizeOf: strings and dynamic arrays are
// pointers, Char is a UTF-16 unit, record fields sit at their natural
// alignment. `bytes` is -1 where the size depends on packing rules we do
// not follow (sets, open arrays).
struct TypeSize {
    int64_t bytes;
    int64_t alignment;
};

TypeSize sizeOfType(const Type &type);

} // namespace script
