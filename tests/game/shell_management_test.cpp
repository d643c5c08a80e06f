// The platform bridge: what each operation sends the host, in which order,
// with a host that lacks methods; the ad-free window and the entry ad.
#include "game_fixture.h"

#include <functional>

#include "shell/LocalDate.h"
#include "shell/Management.h"

namespace {

// Launches the game against a recorded host and compares the trace with the exact lines each
// bridge call should leave behind. A test sets its options before the launch, clears the trace
// once start-up is over, calls the shared Management object and reads back the filtered lines.
// Parameterised suites feed one test body from a table, for the host calls and for dates around
// the ad-free window. The ad count lives in the shared object, so the order of entry calls decides
// which ad is expected.
class ManagementTest : public GameFixture {
protected:
    void launchQuietly() {
        launch();
        clearTrace();
    }
    // Prefix matching decides what counts here: host also catches the host-skip lines, and the
    // dashes catch the date line that an entry ad logs without naming Management.
    std::vector<std::string> bridgeLines() const {
        return eventsStartingWith({"host", "log Management", "log -------------"});
    }
};

// The lines are the whole expected trace in order, so an extra line fails a case just as a missing
// one does.
struct HostCase {
    const char* name;
    std::function<void(Management*)> call;
    std::vector<std::string> lines;
};

class HostCallTest : public ManagementTest, public ::testing::WithParamInterface<HostCase> {};

TEST_P(HostCallTest, OperationSendsItsCodeThenLogsThenCallsTheHost) {
    launchQuietly();
    GetParam().call(Management::sharedManagement());
    EXPECT_EQ(bridgeLines(), GetParam().lines);
}

// Both cross promotion rows expect 20000 plus the argument as the code, so 101 is sent as 20101
// and 7 as 20007, while the host call gets the bare argument. The idle more-apps call sends 1000
// and passes its 3 on only to the host.
INSTANTIATE_TEST_SUITE_P(
    Operations, HostCallTest,
    ::testing::Values(
        HostCase{"Home", [](Management* m) { m->openCompanyHome(); },
                 {"host trackEvent (I)V 200", "log Management::openCompanyHome() android", "host openhome ()V"}},
        HostCase{"Review", [](Management* m) { m->openReview(); },
                 {"host trackEvent (I)V 201", "log Management::openReview() android", "host openreview ()V"}},
        HostCase{"Apps", [](Management* m) { m->openCompanyApp(); },
                 {"host trackEvent (I)V 202", "log Management::openCompanyApp() android",
                  "host openrecompanyapp ()V"}},
        HostCase{"Face", [](Management* m) { m->openCompanyFace(); },
                 {"host trackEvent (I)V 203", "host openfacebook ()V"}},
        HostCase{"MoreApps", [](Management* m) { m->openmoreAppsAndroid(); }, {"host openmoreApps ()V"}},
        HostCase{"Dabble", [](Management* m) { m->openDabble(); },
                 {"host trackEvent (I)V 888", "host opendabble ()V"}},
        HostCase{"CrossPromotionBanner", [](Management* m) { m->crosspromotion(101); },
                 {"host trackEvent (I)V 20101", "host crosspromotion (I)V 101"}},
        HostCase{"CrossPromotionIcon", [](Management* m) { m->crosspromotion(7); },
                 {"host trackEvent (I)V 20007", "host crosspromotion (I)V 7"}},
        HostCase{"MoreAppsIdle", [](Management* m) { m->moreApps(3); },
                 {"host trackEvent (I)V 1000", "host moreapps (I)V 3"}},
        HostCase{"Panel", [](Management* m) { m->showKidoz(); }, {"host addPanelToView ()V"}},
        HostCase{"HidePanel", [](Management* m) { m->hideKidoz(); }, {"host hidePanelToView ()V"}},
        HostCase{"Banner", [](Management* m) { m->showKidozBanner(); }, {"host addFlexiPointToView ()V"}},
        HostCase{"Start", [](Management* m) { m->sendAnalysisEventAndroidStart(); }, {"host trackView ()V"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ManagementTest, MissingHostMethodIsSkippedAfterItsCodeAndLogLine) {
    // Both names go in before the launch because start-up itself calls trackView, as the skip line
    // below shows.
    options.without = {"openhome", "trackView"};
    launch();
    EXPECT_TRUE(hasEvent("host-skip trackView ()V"));
    clearTrace();
    Management::sharedManagement()->openCompanyHome();
    EXPECT_EQ(bridgeLines(), (std::vector<std::string>{"host trackEvent (I)V 200",
                                                       "log Management::openCompanyHome() android",
                                                       "host-skip openhome ()V"}));
}

TEST_F(ManagementTest, FieldsStartAtTheirInitialValuesInEveryProcess) {
    launch();
    Management* m = Management::sharedManagement();
    m->isSirenOn = m->isPopupOpen = m->isModalOpen = true;
    m->isFirstTitle = false;
    m->catNo = 4;
    m->missionNo = 3;
    m->adCount = 9;
    endGame();
    launch();
    m = Management::sharedManagement();
    EXPECT_FALSE(m->isSirenOn);
    EXPECT_FALSE(m->isPopupOpen);
    EXPECT_FALSE(m->isModalOpen);
    EXPECT_TRUE(m->isFirstTitle);
    EXPECT_EQ(m->catNo, 0);
    EXPECT_EQ(m->missionNo, 1);
    EXPECT_EQ(m->adCount, 0);
}

struct DateCase {
    const char* time;
    const char* line;
    bool adFree;
};

class AdFreeWindowTest : public ManagementTest, public ::testing::WithParamInterface<DateCase> {};

TEST_P(AdFreeWindowTest, WindowIsTheFirstTwentyOneDaysOfDecember2016LocalTime) {
    options.time = GetParam().time;
    launchQuietly();
    LocalDate today;
    EXPECT_EQ(Management::isAdFreeDate(today.year(), today.month(), today.mday()), GetParam().adFree);

    // The counting entries: nothing inside the window, the count untouched.
    Management::makeEntryAd(Management::EntryAd::PanelOrBanner);
    Management::makeEntryAd(Management::EntryAd::Panel);
    std::vector<std::string> lines = bridgeLines();
    // Each entry call logs the date whether or not an ad follows. Outside the window a fresh count
    // makes PanelOrBanner choose the panel, so both calls give the same pair of lines, four in
    // all; inside it just the two date lines remain.
    std::vector<std::string> expected = {GetParam().line};
    if (!GetParam().adFree) expected.push_back("host addPanelToView ()V");
    expected.push_back(GetParam().line);
    if (!GetParam().adFree) expected.push_back("host addPanelToView ()V");
    EXPECT_EQ(lines, expected);
    // Two calls but a count of one outside the window: the Panel entry shows its panel without
    // counting.
    EXPECT_EQ(Management::sharedManagement()->adCount, GetParam().adFree ? 0 : 1);
}

// 21 December at 23:59 and 22 December at 00:00 pin the closing edge, and 10 December of 2015 and
// 2017 shows that the year counts too.
INSTANTIATE_TEST_SUITE_P(
    Dates, AdFreeWindowTest,
    ::testing::Values(DateCase{"2016-12-01 00:00:00", "log ------------- 2016 12 1", true},
                      DateCase{"2016-12-21 23:59:00", "log ------------- 2016 12 21", true},
                      DateCase{"2016-12-22 00:00:00", "log ------------- 2016 12 22", false},
                      DateCase{"2016-11-30 12:00:00", "log ------------- 2016 11 30", false},
                      DateCase{"2015-12-10 12:00:00", "log ------------- 2015 12 10", false},
                      DateCase{"2017-12-10 12:00:00", "log ------------- 2017 12 10", false}));

TEST_F(ManagementTest, EntryAdParityIsSharedAcrossTheCountingScenes) {
    launchQuietly();
    // Upper floor, mission 2's quiz, mission 3's search, in a fresh process.
    Management::makeEntryAd(Management::EntryAd::BannerOnEven);
    EXPECT_TRUE(eventsStartingWith({"host"}).empty());
    Management::makeEntryAd(Management::EntryAd::PanelOrBanner);
    Management::makeEntryAd(Management::EntryAd::PanelOrBanner);
    Management::makeEntryAd(Management::EntryAd::BannerOnEven);
    // The ad follows the count after each call: 1 is odd, so BannerOnEven shows nothing; 2 gives a
    // banner; 3 gives a panel; 4 is even, so BannerOnEven shows its banner. This holds only with
    // the launch date outside the ad-free window.
    EXPECT_EQ(eventsStartingWith({"host"}),
              (std::vector<std::string>{"host addFlexiPointToView ()V", "host addPanelToView ()V",
                                        "host addFlexiPointToView ()V"}));
    EXPECT_EQ(Management::sharedManagement()->adCount, 4);
}

TEST_F(ManagementTest, LocalDateIsAValueOfTheMomentItWasMade) {
    // Two seconds from here pass midnight and turn day, month and year at once, so a LocalDate
    // that read the clock again in its getters would show 2017 in before.
    options.time = "2016-12-31 23:59:59";
    launch();
    LocalDate before;
    wait(2.0);
    LocalDate after;
    EXPECT_EQ(before.year(), 2016);
    EXPECT_EQ(before.month(), 12);
    EXPECT_EQ(before.mday(), 31);
    EXPECT_EQ(after.year(), 2017);
    EXPECT_EQ(after.month(), 1);
    EXPECT_EQ(after.mday(), 1);
    LocalDate copy = before;
    EXPECT_EQ(copy.mday(), 31);
}

}  // namespace
