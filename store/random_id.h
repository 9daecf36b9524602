#pragma once

#include <QRandomGenerator>
#include <QString>

// The 62 characters ids are drawn from: digits, upper-case letters with 'Q' in the place of 'W',
// lower-case letters. Stored ids were made from it, so it stays as it is.
inline constexpr char16_t kIdAlphabet[] = u"0123456789ABCDEFGHIJKLMNOPQRSTUVQXYZabcdefghijklmnopqrstuvwxyz";

// The program's pseudo-random generator.
QRandomGenerator &ProgramRandom();
// Seeds the program's generator from the system's entropy source.
void SeedProgramRandom();

// Sets id to '^' followed by nine characters of the id alphabet.
void NewRandomId(QString &id);
QString NewRandomId();
// Today as a whole day number (days since 30 December 1899), in decimal.
QString TodayNumber();
