#pragma once

#include <string>

namespace script {

struct CompileMessage {
    enum class Kind { Error, Warning, Hint };

    Kind kind = Kind::Error;
    int row = 0; // from 1
    int col = 0; // from 1, counted in characters
    std::string text;

    // "[Error] (12:5): Unknown identifier 'x'"
    std::string toString() const;
};

// Why a run stopped before its end.
struct RuntimeError {
    int row = 0;
    int col = 0;
    std::string text; // "divide by Zero", "Exception: <host message>", ...

    // "Runtime error (12:5): divide by Zero"
    std::string toString() const;
};

} // namespace script
