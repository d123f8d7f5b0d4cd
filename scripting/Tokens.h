#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

// The token routines scripts use to take texts apart, such as a choice
// group's item list.

// The number of tokens of `aString` separated by `SepChar`; 0 for an empty text.
int NumToken(const QString &aString, QChar SepChar);
// Token number `TokenNum` (counted from 1), empty when there is no such token.
QString GetToken(const QString &aString, QChar SepChar, int TokenNum);
// The same for a separator character outside the 16-bit range, given as its
// code units: scripts may pass any character.
int NumToken(const QString &aString, QStringView SepChar);
QString GetToken(const QString &aString, QStringView SepChar, int TokenNum);
