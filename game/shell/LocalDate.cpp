/*
 * Splits the moment into calendar fields once, so the getters just read.
 */
#include "shell/LocalDate.h"

#include "engine/base/clock.h"

LocalDate::LocalDate() : LocalDate(engine::WallClock::now()) {}

LocalDate::LocalDate(std::time_t seconds) : seconds_(seconds), local_(engine::WallClock::local(seconds)) {}
