#pragma once
// The game's one application object: sets up the engine when launching has
// finished, writes the launch settings and runs the maker logo; stops and
// starts the game when the app goes to the background and comes back.
#include <string>

#include "engine/platform/application.h"

class StationApp : public engine::Application {
public:
    StationApp() = default;

    bool didFinishLaunching() override;
    void didEnterBackground() override;
    void willEnterForeground() override;
    void initGLContextAttrs() override;

    // The device's two-letter code as a number: "en" 0, "fr" 2 ... "ru" 7,
    // "ko" 8, "ja" 9 ... "pl" 14, "zh" 16; any other code 0.
    static int queryLanguage(const std::string& code);

private:
    void writeLanguageSettings();
    void writeSeasonalFlag();
    void writeFirstRunDefaults();
};
