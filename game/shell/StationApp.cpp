/*
 * Sets up the window, the director and the stored launch settings, then starts the logo scene.
 * didFinishLaunching() writes language, seasonal flag and first-run defaults before that scene is
 * built, so it can already read them. The two background handlers are a pair: what one pauses, the
 * other resumes.
 */
#include "shell/StationApp.h"

#include <cstdlib>

#include "engine/audio/audio.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/platform/host.h"
#include "engine/platform/settings.h"
#include "engine/scene/director.h"
#include "shell/LocalDate.h"
#include "shell/Management.h"
#include "shell/logo.h"

void StationApp::initGLContextAttrs() {
    engine::GLContextAttrs attrs;
    attrs.red = 8;
    attrs.green = 8;
    attrs.blue = 8;
    attrs.alpha = 8;
    attrs.depth = 24;
    attrs.stencil = 8;
    setGLContextAttrs(attrs);
}

bool StationApp::didFinishLaunching() {
    engine::Director* director = engine::Director::getInstance();
    // A view set earlier is kept; the one below is made when there is none. Being static, it
    // outlasts this call, as the director is handed its address.
    if (!director->getOpenGLView()) {
        // Lives as long as the process, like the window it stands for.
        static engine::View view("Mivos Hosehall", engine::Size(1024, 768));
        director->setOpenGLView(&view);
    }
    director->setProjection2D();
    director->setDesignResolutionSize(1024, 768, engine::ResolutionPolicy::FixedHeight);
    director->setDisplayStats(false);
    director->setAnimationInterval(1.0 / 60);
    // The seed is in whole seconds, so two launches at the same clock time draw the same
    // std::rand() sequence.
    std::srand(static_cast<unsigned>(engine::WallClock::now()));

    writeLanguageSettings();
    writeSeasonalFlag();
    engine::Settings::get().flush();
    writeFirstRunDefaults();
    engine::Settings::get().flush();

    // The first scene runs as it is: no loader, no fade.
    if (engine::Scene* first = logo::createScene()) director->runWithScene(first);
    return true;
}

void StationApp::didEnterBackground() {
    engine::Director::getInstance()->stopAnimation();
    engine::Audio::get().pauseBackgroundMusic();
}

void StationApp::willEnterForeground() {
    engine::Director::getInstance()->startAnimation();
    engine::Audio::get().resumeBackgroundMusic();
}

// --- launch settings -------------------------------------------------------------

int StationApp::queryLanguage(const std::string& code) {
    // Codes are compared whole and in lower case. One that is not listed gives 0, the same as
    // "en".
    static const struct {
        const char* code;
        int value;
    } kCodes[] = {
        {"en", 0},  {"fr", 2},  {"it", 3},  {"de", 4},  {"es", 5},  {"nl", 6},  {"ru", 7},  {"ko", 8},
        {"ja", 9},  {"hu", 10}, {"pt", 11}, {"ar", 12}, {"nb", 13}, {"pl", 14}, {"zh", 16},
    };
    for (const auto& entry : kCodes)
        if (code == entry.code) return entry.value;
    return 0;
}

void StationApp::writeLanguageSettings() {
    engine::Settings& settings = engine::Settings::get();
    // The table's value is not what gets stored: "ko" gives 8 and is saved as language 1, "zh"
    // gives 16 and is saved as 2, while "fr" gives 2 and falls to the default, saved as 0. This
    // runs at every launch, so a changed device language takes effect at the next one.
    switch (queryLanguage(engine::host()->deviceLanguage())) {
    case 0:
        settings.setInt("language", 0);
        settings.setBool("ChinaMarket", false);
        engine::log("ENGLISH");
        break;
    case 8:
        settings.setInt("language", 1);
        settings.setBool("ChinaMarket", false);
        engine::log("KOREAN");
        break;
    case 16:
        settings.setInt("language", 2);
        settings.setBool("ChinaMarket", true);
        // The other cases leave this key alone, so a value stored by an earlier launch in Chinese
        // stays.
        settings.setInt("Chinalanguage", 0);
        engine::log("CHINESE_SIMPLIFIED");
        break;
    default:
        // The listed European, Japanese and Arabic codes: English pictures
        // and speech, without a line of their own.
        settings.setInt("language", 0);
        settings.setBool("ChinaMarket", false);
        break;
    }
}

void StationApp::writeSeasonalFlag() {
    LocalDate today;
    engine::log("------------- %d %d %d", today.year(), today.month(), today.mday());
    // Never written false: from the first November or December launch on,
    // the seasonal screens stay.
    if (today.month() == 11 || today.month() == 12) engine::Settings::get().setBool("xmas", true);
}

void StationApp::writeFirstRunDefaults() {
    engine::Settings& settings = engine::Settings::get();
    // Once the flag is stored, later launches stop here. Without this guard the mission counters
    // would go back to 0 at every start.
    if (settings.getBool("firstSetting")) return;
    engine::log("firstsetting");
    // Clears mission_1 to mission_7.
    for (int i = 1; i <= 7; ++i) settings.setInt(engine::format("mission_%d", i), 0);
    Management::sharedManagement()->sendAnalysisEvent(100);
    // Stored along with the counters; the flush that follows in didFinishLaunching() covers both.
    settings.setBool("firstSetting", true);
}
