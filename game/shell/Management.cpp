/*
 * Turns requests into calls by name on the host's static methods, and picks the advert a scene
 * asks for as it is built. sharedManagement() makes the instance that carries the flags and
 * counters; makeEntryAd() checks the date first, then works on that instance's adCount, which its
 * two counting kinds share.
 */
#include "shell/Management.h"

#include "engine/base/log.h"
#include "engine/platform/host.h"
#include "shell/LocalDate.h"

namespace {
Management* g_shared = nullptr;
}  // namespace

Management* Management::sharedManagement() {
    if (!g_shared) {
        g_shared = new Management();
        g_shared->init();
    }
    return g_shared;
}

void Management::purge() {
    // Gives up the reference held since new. A pointer fetched before this call must not be used
    // after it.
    if (g_shared) g_shared->release();
    g_shared = nullptr;
}

// --- host calls --------------------------------------------------------------
// Looked up by name and signature at every call; a method the host lacks is
// skipped and nothing is retried. An analytics code goes first, then the log
// line, then the lookup.

void Management::callHost(const char* method, const char* signature) {
    engine::callHostStaticVoid(method, signature);
}

void Management::callHost(const char* method, const char* signature, int argument) {
    // The signatures are in JNI form: (I)V takes one int and returns nothing, ()V takes no
    // argument.
    engine::callHostStaticVoid(method, signature, {argument});
}

void Management::sendAnalysisEventAndroidStart() { callHost("trackView", "()V"); }

void Management::sendAnalysisEvent(int code) { callHost("trackEvent", "(I)V", code); }

void Management::openCompanyHome() {
    sendAnalysisEvent(200);
    engine::log("Management::openCompanyHome() android");
    callHost("openhome", "()V");
}

void Management::openReview() {
    sendAnalysisEvent(201);
    engine::log("Management::openReview() android");
    callHost("openreview", "()V");
}

void Management::openCompanyApp() {
    sendAnalysisEvent(202);
    engine::log("Management::openCompanyApp() android");
    callHost("openrecompanyapp", "()V");
}

void Management::openCompanyFace() {
    sendAnalysisEvent(203);
    callHost("openfacebook", "()V");
}

void Management::openmoreAppsAndroid() { callHost("openmoreApps", "()V"); }

void Management::openDabble() {
    sendAnalysisEvent(888);
    callHost("opendabble", "()V");
}

void Management::crosspromotion(int n) {
    // The number is folded into the analytics code: for n = 3 the code is 20003, while the host
    // method gets plain 3.
    sendAnalysisEvent(20000 + n);
    callHost("crosspromotion", "(I)V", n);
}

void Management::moreApps(int n) {
    sendAnalysisEvent(1000);
    callHost("moreapps", "(I)V", n);
}

void Management::showKidoz() { callHost("addPanelToView", "()V"); }

void Management::hideKidoz() { callHost("hidePanelToView", "()V"); }

void Management::showKidozBanner() { callHost("addFlexiPointToView", "()V"); }

// --- the ad-free window and the entry ad ---------------------------------------

bool Management::isAdFreeDate(int year, int month, int mday) {
    // The month and year are tested for equality, so just the last day needs a bound: 21 December
    // 2016 is inside, 22 December is not.
    return year == 2016 && month == 12 && mday <= 21;
}

bool Management::isAdFreeWindow() {
    LocalDate today;
    engine::log("------------- %d %d %d", today.year(), today.month(), today.mday());
    return isAdFreeDate(today.year(), today.month(), today.mday());
}

void Management::makeEntryAd(EntryAd kind) {
    // Leaving before the switch keeps adCount as it was, so entries inside the window do not shift
    // the odd and even turns.
    if (isAdFreeWindow()) return;
    Management* m = sharedManagement();
    switch (kind) {
    case EntryAd::Panel:
        m->showKidoz();
        break;
    case EntryAd::PanelOrBanner:
        // Raised before the test: from 0, the first entry makes 1 and opens the panel, the second
        // makes 2 and shows the banner.
        ++m->adCount;
        if (m->adCount % 2 == 1)
            m->showKidoz();
        else
            m->showKidozBanner();
        break;
    case EntryAd::BannerOnEven:
        // Same counter as the case above: after a single PanelOrBanner entry it goes from 1 to 2
        // here, and the banner shows.
        ++m->adCount;
        if (m->adCount % 2 == 0) m->showKidozBanner();
        break;
    }
}
