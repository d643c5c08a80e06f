/*
 * Reads or writes the busy flag of both titles, asking each accessor afresh on every call and
 * keeping no state here.
 */
#include "parents/title_busy.h"

#include "shell/index_page.h"
#include "shell/index_xmas.h"

bool everyLiveTitleBusy() {
    if (index_page* page = index_page::sharedindex_page(); page && !page->isBusy) return false;
    if (index_xmas* xmas = index_xmas::sharedindex_xmas(); xmas && !xmas->isBusy) return false;
    // With no title live this answers true while anyLiveTitleBusy() answers false, so neither can
    // stand in for the other. They also differ when one live title is busy and the other is not.
    return true;
}

bool anyLiveTitleBusy() {
    if (index_page* page = index_page::sharedindex_page(); page && page->isBusy) return true;
    if (index_xmas* xmas = index_xmas::sharedindex_xmas(); xmas && xmas->isBusy) return true;
    return false;
}

void setBusyOnLiveTitles() {
    if (index_page* page = index_page::sharedindex_page()) page->isBusy = true;
    if (index_xmas* xmas = index_xmas::sharedindex_xmas()) xmas->isBusy = true;
}

void clearBusyOnLiveTitles() {
    if (index_page* page = index_page::sharedindex_page()) page->isBusy = false;
    if (index_xmas* xmas = index_xmas::sharedindex_xmas()) xmas->isBusy = false;
}
