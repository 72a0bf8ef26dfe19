// Date and time text entry of the recorded-rainfall screens: what the user typed is brought to the
// stored forms yyyy.mm.dd and hh:mm, which the rainfall rows, the pattern files and the step labels
// read back by fixed character positions (year 1-4, month 6-7, day 9-10; hour 1-2, minute 4-5).
#pragma once

#include <string>

#include "core/seams/prompt.h"

namespace kelvo {

// The one message of date entry (shown with a beep, OK button only).
inline const std::string kDateErrorMessage = "年月日を正確に入力して下さい";

// Days of `month` (1..12) in `year` by the old calendar rule: February has 29 days in every year
// divisible by 4. A month outside 1..12 counts 31 days.
int DaysInMonth(int year, int month);

// Normalises a typed date to yyyy.mm.dd (or, for a typed month.day, to the typed text before its
// first "." followed by "." and mm.dd, as "3.5" gives "3.03.05").
//
// The text is upper-cased; up to 10 blanks are removed (each removal keeps at most 10 characters
// after the blank); then each of the positions 1..10 that holds a character other than "." and
// "0"-"9" loses that character (keeping at most 9 characters after it; the position is not examined
// again, so of two such characters in a row the second stays). With two dots the day (0 becomes
// 01, 1-9 typed with one digit get a "0", 10-31 stay), the month (0 becomes 01, 1-9 typed with one
// digit get a "0", 10-12 stay) and the year (1-99 typed with two digits get "00", 100-999 typed
// with three digits get "0", 1000-9999 stay) are checked and filled in that order; a year above
// 3000 fails. With one dot the day must be 1-31 and the month 1-12. Any other value, or a text
// without ".", fails: then DateError(showMessage) is called and the empty text is returned.
// The length of the month is not checked (31 February passes).
std::string DateParse(const std::string& text, int showMessage, Prompt& prompt);

// Reports a date that could not be read: with showMessage 1 a beep and kDateErrorMessage;
// otherwise nothing.
void DateError(int showMessage, Prompt& prompt);

// Normalises a typed time to hh:mm; never fails and checks no range.
//
// Up to 5 blanks are removed (keeping at most 10 characters after each) and, at positions 1..5,
// characters other than ":" and "0"-"9" as in DateParse. Without ":" the result is the first two
// characters followed by ":00" ("930" gives "93:00", "9" gives "9:00"). Otherwise the hour text
// (before the first ":") and the minute text (at most 10 characters after it) each become "00" when
// empty or a single blank, get a leading "0" when one character wide (the minute's width counted
// in CP932 bytes), and are cut to two characters otherwise: "9:5" gives "09:05", ":" gives "00:00".
std::string TimeParse(const std::string& text);

}  // namespace kelvo
