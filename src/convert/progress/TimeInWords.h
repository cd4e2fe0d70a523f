#pragma once

#include "base/Translations.h"

#include <QString>

// Times as the window and the command line say them.

// A time that has passed, in whole units, counted down (10 min 50 s is "10 minutes", as it has not
// been 11): "1 second", "45 seconds", "1 minute", "10 minutes", "2 hours", "1 hour 5 minutes".
// A negative time counts as none. In the user's language, or in English for the texts scripts read.
QString DurationInWords(int seconds, TextLanguage language = TextLanguage::User);

// A time still to come, rounded to what is worth saying: "a few seconds left" under 5 s, tens of
// seconds under a minute ("about 40 seconds left"), whole minutes under an hour ("about 1 minute
// left", "about 12 minutes left"), then hours and minutes to the nearest 5 ("about 1 hour 20
// minutes left"), and whole hours from 10 hours on ("about 14 hours left").
QString TimeLeftInWords(double seconds);
