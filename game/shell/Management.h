#pragma once
// The platform bridge: the one way the game reaches the host activity
// (analytics, the maker's pages, cross-promotion, the advertising panel and
// banner), and the game-wide values that outlive a scene.
//
// One instance per process, made on first use and never released; it is a
// node only by descent and is never put on the stage.
#include "engine/scene/node.h"

class Management : public engine::Node {
public:
    static Management* sharedManagement();

    // --- host calls (a method the host lacks is skipped) ------------------
    void sendAnalysisEventAndroidStart();  // "trackView"
    void sendAnalysisEvent(int code);      // "trackEvent" (I)V
    void openCompanyHome();                // 200, "openhome"
    void openReview();                     // 201, "openreview"
    void openCompanyApp();                 // 202, "openrecompanyapp"
    void openCompanyFace();                // 203, "openfacebook"
    void openmoreAppsAndroid();            // "openmoreApps"; the caller sends 204
    void openDabble();                     // 888, "opendabble"
    void crosspromotion(int n);            // 20000 + n, "crosspromotion" (I)V
    void moreApps(int n);                  // 1000, "moreapps" (I)V
    void showKidoz();                      // "addPanelToView"
    void hideKidoz();                      // "hidePanelToView"
    void showKidozBanner();                // "addFlexiPointToView"

    // --- the ad-free window and the entry ad ------------------------------
    // 1 to 21 December 2016, local time.
    static bool isAdFreeDate(int year, int month, int mday);
    // What a scene applies at the end of its building: reads today's date,
    // logs "------------- Y M D" and answers whether it lies in the window.
    static bool isAdFreeWindow();

    // The advertising request a scene makes when it is built. Each applies
    // the ad-free window itself (date line included); call it once, last.
    enum class EntryAd {
        Panel,          // mission 1's hose game, the puzzle boards
        PanelOrBanner,  // missions 2 and 3's main games: count, odd panel, even banner
        BannerOnEven,   // the upper floor: count, even banner, odd nothing
    };
    static void makeEntryAd(EntryAd kind);

    // --- game-wide values (process lifetime, never stored) ----------------
    bool isSirenOn = false;    // the station's alarm is running
    bool isPopupOpen = false;  // the puzzle or trophy-detail popup is open
    int catNo = 0;             // mission 2's cat, 1..5
    int missionNo = 1;         // the chosen mission, 1..3
    bool isModalOpen = false;  // a modal screen is up
    bool isFirstTitle = true;  // the plain title still owes its title voice
    int adCount = 0;           // counted entries outside the ad-free window

    // Headless runs start several games in one process: forget the
    // instance so the next game begins from the initial values.
    static void purge();

private:
    Management() = default;
    ~Management() override = default;

    void callHost(const char* method, const char* signature);
    void callHost(const char* method, const char* signature, int argument);
};
