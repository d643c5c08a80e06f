#pragma once
// The titles' busy flag as the parents area, the more-apps button and the
// swipe gate see it.
//
// Either title may be showing (the plain one or the Christmas one), or
// neither; a title that is not showing has a null accessor and is skipped.

// True when every title that is showing has its parents area down (also
// when none is showing): the parents area's links may act.
bool everyLiveTitleBusy();

// True when some title that is showing has its parents area down: the
// more-apps button must keep still.
bool anyLiveTitleBusy();

// The swipe question is up: set the flag on every title showing.
void setBusyOnLiveTitles();

// The parents area went back up: clear the flag on every title showing.
void clearBusyOnLiveTitles();
