#pragma once
// Today's local calendar date, read once when the value is made.
//
// A plain value: make a fresh one each time the date is needed. The time
// comes through the engine's wall clock, so a headless run's chosen start
// time is the date the game sees.
#include <ctime>

class LocalDate {
public:
    // Reads the wall clock now.
    LocalDate();
    // The date of a given moment (seconds since the epoch).
    explicit LocalDate(std::time_t seconds);

    int year() const { return local_.tm_year + 1900; }  // four digits
    int month() const { return local_.tm_mon + 1; }     // 1..12
    int mday() const { return local_.tm_mday; }         // 1..31
    std::time_t seconds() const { return seconds_; }

private:
    std::time_t seconds_ = 0;
    std::tm local_{};
};
