#include "shell/index_xmas.h"

#include <cstdlib>

#include "engine/action/actions.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/input/touch.h"
#include "engine/movie/movie.h"
#include "engine/scene/director.h"
#include "parents/dabble_banner.h"
#include "parents/shop_icn.h"
#include "shell/Management.h"
#include "shell/language.h"
#include "shell/scene_pattern.h"
#include "shell/snow.h"
#include "shell/title_parts.h"

namespace {
index_xmas* s_shared = nullptr;
}  // namespace

engine::Scene* index_xmas::createScene() { return sceneWith<index_xmas>(); }

index_xmas* index_xmas::create() { return engine::createAutoreleased<index_xmas>(); }

index_xmas* index_xmas::sharedindex_xmas() { return s_shared; }

// --- building ---------------------------------------------------------------------

bool index_xmas::init() {
    if (!engine::Layer::init()) return false;
    s_shared = this;

    engine::Audio& audio = engine::Audio::get();
    // The seasonal music starts from its beginning on every entry.
    audio.stopBackgroundMusic();
    endAlarmOnTitle();
    audio.playBackgroundMusic("snd/bgm/xmas.mp3", true);
    audio.setBackgroundMusicVolume(0.6f);

    visibleSize = engine::Director::getInstance()->getVisibleSize();

    createBG();

    // The title voice on every build, not once a process as on the plain title.
    runTitleSteps(this, {{1.0f, [this] { saytxt2(); }}});

    addTitleParentsButton(this, [this](engine::Ref* s) { callbackParents(s); });
    parentsLayer = addTitleParentsArea(this);
    schedule([this](float dt) { createSnow(dt); }, 1.0f, "createSnow");
    addTitleMoreApps(this);

    if (Management::isAdFreeWindow()) return true;

    // One widget always, never the advertising panel.
    if (std::rand() % 2 == 1)
        placePromotionWidget(this, dabble_banner::create());
    else
        placePromotionWidget(this, shop_icn::create());
    return true;
}

void index_xmas::createBG() {
    const float W = visibleSize.width, H = visibleSize.height;

    bgSprite = addTitleBackground(this, "img/xmas/fire_index_bg.png");

    // Three strings of lights, each sparking on and on by itself.
    const engine::Vec2 lights[] = {{W / 2 + 105, H - 220}, {W / 2 - 120, H - 220}, {W / 2 - 340, H - 220}};
    std::vector<engine::Movie*> strings;
    for (const engine::Vec2& at : lights) {
        engine::Movie* light = engine::Movie::create("lwf/barn_chistmas_light/barn_chistmas_light.lwf");
        if (!light) continue;
        light->setPosition(at);
        addChild(light, 1);
        light->gotoAndPlay("barn_light", "spark");
        strings.push_back(light);
    }
    for (engine::Movie* light : strings) light->setScale(0.95f);
    for (engine::Movie* light : strings)
        light->addEventHandler("spark_done", [](engine::Movie* movie) { movie->gotoAndPlay("barn_light", "spark"); });

    doorAnimation = makeTitleDoorAnimation("img/xmas/xmas_door.plist", 0);
    // The inside lies over the lights, which share its z.
    doorSprite = addTitleDoor(this, "img/xmas/fire_index_door00.png", "img/xmas/fire_index_in.png");
    characterMovie = addTitleCharacter(this);
}

// --- input ------------------------------------------------------------------------

void index_xmas::onEnter() {
    engine::Layer::onEnter();
    listenForTitleInput(
        this, [this](const std::vector<engine::Touch*>& touches) { onTouchesBegan(touches); },
        [this](int keyCode) { onKeyReleased(keyCode); });
}

// The door acts once, and not while the parents area is down.
void index_xmas::onTouchesBegan(const std::vector<engine::Touch*>& touches) {
    if (isBusy || !openTitleDoor(touches, isOpened, doorSprite, doorAnimation.get())) return;
    // Santa half a second after the tap; the music stops 3 s after it.
    runTitleSteps(this, {{0.5f, [this] { saytxt(); }}, {2.5f, [this] { gotoNext(); }}});
}

void index_xmas::onKeyReleased(int keyCode) {
    if (keyCode != engine::kKeyBack) return;
    askToQuit(this, languageIndex() == 1 ? "정말 종료 하시겠습니까?" : "Are you sure want to exit?");
}

void index_xmas::popup_message_onClickOk(popup_message* popup, int) { answerQuitQuestion(popup, true); }

void index_xmas::popup_message_onClickCancel(popup_message* popup, int) { answerQuitQuestion(popup, false); }

void index_xmas::callbackParents(engine::Ref*) {
    if (pressTitleParentsButton(isBusy)) showParents();
}

void index_xmas::showParents() { slideParentsDown(parentsLayer); }

// --- timed steps --------------------------------------------------------------------

// Big flakes one time in three, under the parents area; small ones over it.
void index_xmas::createSnow(float) { addFallingFlake(this, visibleSize.width, 90, 100); }

void index_xmas::saytxt2() { sayTitleVoice(); }

void index_xmas::saytxt() { playTitleEffect(engine::format("snd/sfx/santa_%d.mp3", std::rand() % 3 + 1)); }

void index_xmas::gotoNext() {
    engine::Audio::get().stopBackgroundMusic();
    goToGroundFloor();
}

// --- leaving the stage --------------------------------------------------------------

void index_xmas::onExit() {
    if (s_shared == this) s_shared = nullptr;
    doorAnimation.reset();
    // A quit question still up goes with the scene; it must not call back.
    popup_message::forgetDelegate(this);
    engine::Layer::onExit();
    leaveStageCleanup(this);
    bgSprite = nullptr;
    doorSprite = nullptr;
    characterMovie = nullptr;
    parentsLayer = nullptr;
}

index_xmas::~index_xmas() {
    if (s_shared == this) s_shared = nullptr;
    engine::log("index_xmas::~index_xmas()");
}
