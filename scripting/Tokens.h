#pragma once

#include <string_view>

// The token routines scripts use to take texts apart, such as a choice
// group's item list. The separator is one character, given as its code units:
// scripts may pass one outside the 16-bit range.

// The number of tokens of `aString` separated by `SepChar`; 0 for an empty text.
int NumToken(std::u16string_view aString, std::u16string_view SepChar);
// Token number `TokenNum` (counted from 1) as a part of `aString`; empty when
// there is no such token.
std::u16string_view GetToken(std::u16string_view aString, std::u16string_view SepChar, int TokenNum);
