#pragma once

#include <QString>
#include <QStringView>

// The token routines scripts use to take texts apart, such as a choice
// group's item list. The separator is one character, given as its code units:
// scripts may pass one outside the 16-bit range.

// The number of tokens of `aString` separated by `SepChar`; 0 for an empty text.
int NumToken(const QString &aString, QStringView SepChar);
// Token number `TokenNum` (counted from 1), empty when there is no such token.
QString GetToken(const QString &aString, QStringView SepChar, int TokenNum);
