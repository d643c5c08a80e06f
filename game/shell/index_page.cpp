#include "shell/index_page.h"

#include <cstdlib>

#include "engine/action/actions.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/input/touch.h"
#include "engine/scene/director.h"
#include "engine/ui/video_player.h"
#include "parents/dabble_banner.h"
#include "parents/shop_icn.h"
#include "shell/LoadingScene.h"
#include "shell/Management.h"
#include "shell/image_button.h"
#include "shell/language.h"
#include "shell/scene_pattern.h"
#include "shell/title_parts.h"

namespace {
index_page* s_shared = nullptr;
}  // namespace

engine::Scene* index_page::createScene() { return sceneWith<index_page>(); }

index_page* index_page::create() { return engine::createAutoreleased<index_page>(); }

index_page* index_page::sharedindex_page() { return s_shared; }

// --- building ---------------------------------------------------------------------

bool index_page::init() {
    if (!engine::Layer::init()) return false;
    s_shared = this;

    endAlarmOnTitle();
    // Music the video paused does not play: the title after the video
    // starts the hub music afresh.
    engine::Audio& audio = engine::Audio::get();
    if (!audio.isBackgroundMusicPlaying()) {
        audio.playBackgroundMusic("snd/bgm/bgm_1.mp3", true);
        audio.setBackgroundMusicVolume(0.3f);
    }

    visibleSize = engine::Director::getInstance()->getVisibleSize();
    const float W = visibleSize.width, H = visibleSize.height;

    createBG();

    Management* m = Management::sharedManagement();
    if (m->isFirstTitle) {
        m->isFirstTitle = false;
        runTitleSteps(this, {{1.0f, [this] { saytxt2(); }}});
    }

    addTitleParentsButton(this, [this](engine::Ref* s) { callbackParents(s); });
    parentsLayer = addTitleParentsArea(this);
    addTitleMoreApps(this);

    if (auto* videoItem = addImageButton(this, "img/btn/every.png", engine::Vec2(W - 100, 90), 12,
                                         [this](engine::Ref* s) { callbackVideo(s); })) {
        videoItem->setScale(0.8f);
        videoItem->runAction(engine::RepeatForever::create(engine::Sequence::create({
            engine::MoveBy::create(1.0f, engine::Vec2(0, 40)),
            engine::MoveBy::create(1.0f, engine::Vec2(0, -40)),
        })));
    }

    videoPlayer = engine::VideoPlayer::create();
    if (videoPlayer) {
        videoPlayer->setPosition(W / 2, H / 2);
        videoPlayer->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        videoPlayer->setContentSize(engine::Size(W, H));
        addChild(videoPlayer, 0);
        videoPlayer->setFileName("mivo_final.mp4");
        videoPlayer->setVisible(false);
        videoPlayer->addEventListener([this](engine::Ref* player, int event) { videoEventCallback(player, event); });
    }

    if (Management::isAdFreeWindow()) return true;

    // One in three the promotion board's widget; of the rest, one in three
    // the promoted app's widget, else the host's advertising panel.
    if (std::rand() % 3 == 0)
        placePromotionWidget(this, shop_icn::create());
    else if (std::rand() % 3 == 1)
        placePromotionWidget(this, dabble_banner::create());
    else
        m->showKidoz();
    return true;
}

void index_page::createBG() {
    bgSprite = addTitleBackground(this, languageIndex() == 2 ? "img/index/fire_index_bg_2.png"
                                                             : "img/index/fire_index_bg.png");
    doorAnimation = makeTitleDoorAnimation("img/index/ani_index_door.plist", 1);
    doorSprite = addTitleDoor(this, "img/index/fire_index_door01.png", "img/index/fire_index_door00.png");
    characterMovie = addTitleCharacter(this);
}

// --- input ------------------------------------------------------------------------

void index_page::onEnter() {
    engine::Layer::onEnter();
    listenForTitleInput(
        this, [this](const std::vector<engine::Touch*>& touches) { onTouchesBegan(touches); },
        [this](int keyCode) { onKeyReleased(keyCode); });
}

// The door acts once, and not while the parents area is down.
void index_page::onTouchesBegan(const std::vector<engine::Touch*>& touches) {
    if (isBusy || !openTitleDoor(touches, isOpened, doorSprite, doorAnimation.get())) return;
    // The hub music plays on into the ground floor.
    runTitleSteps(this, {{1.0f, [this] { saytxt(); }}, {1.0f, [this] { gotoNext(); }}});
}

void index_page::onKeyReleased(int keyCode) {
    if (keyCode != engine::kKeyBack) return;
    const char* text = "Are you sure want to exit?";
    switch (languageIndex()) {
    case 1: text = "정말 종료 하시겠습니까?"; break;
    case 2: text = "要结束游戏程序吗?"; break;
    default: break;
    }
    askToQuit(this, text);
}

void index_page::popup_message_onClickOk(popup_message* popup, int) { answerQuitQuestion(popup, true); }

void index_page::popup_message_onClickCancel(popup_message* popup, int) { answerQuitQuestion(popup, false); }

void index_page::callbackParents(engine::Ref*) {
    if (pressTitleParentsButton(isBusy)) showParents();
}

void index_page::showParents() { slideParentsDown(parentsLayer); }

// --- the video ----------------------------------------------------------------------

// The parents area lies over the button while it is down but keeps no
// touches: the video must not start (and stop the music) behind it.
void index_page::callbackVideo(engine::Ref*) {
    if (isBusy) return;
    Management::sharedManagement()->sendAnalysisEvent(5);
    if (videoPlayer) {
        videoPlayer->setEnabled(true);
        videoPlayer->setVisible(true);
        videoPlayer->seekTo(0);
        videoPlayer->play();
        videoPlayer->setFullScreenEnabled(true);
        videoPlayer->setKeepAspectRatioEnabled(true);
    }
    engine::Audio::get().pauseBackgroundMusic();
}

void index_page::videoEventCallback(engine::Ref*, int event) {
    const char* name = nullptr;
    switch (event) {
    case 0: engine::log("PLAYING"); return;
    case 1: name = "PAUSED"; break;
    case 2: name = "STOPPED"; break;
    case 3: name = "COMPLETED"; break;
    default: return;
    }
    if (event != 3) engine::log("%s", name);
    // One fresh title per video, and none once this title has left.
    if (!videoEnded && s_shared == this) {
        videoEnded = true;
        if (engine::Scene* next = LoadingScene<index_page>::scene())
            engine::Director::getInstance()->replaceScene(next);
    }
    if (event == 3) engine::log("%s", name);
}

// --- timed steps --------------------------------------------------------------------

void index_page::saytxt2() { sayTitleVoice(); }

void index_page::saytxt() { playTitleEffect(engine::format("snd/voice/welcome_%d.mp3", languageBit())); }

void index_page::gotoNext() { goToGroundFloor(); }

// --- leaving the stage --------------------------------------------------------------

void index_page::onExit() {
    // Sent whatever the promotion draw gave, inside the ad-free window too.
    Management::sharedManagement()->hideKidoz();
    if (s_shared == this) s_shared = nullptr;
    doorAnimation.reset();
    // A quit question still up goes with the scene; it must not call back.
    popup_message::forgetDelegate(this);
    // A late event from the player must not reach a title that has gone.
    if (videoPlayer) videoPlayer->addEventListener(nullptr);
    engine::Layer::onExit();
    leaveStageCleanup(this);
    bgSprite = nullptr;
    doorSprite = nullptr;
    characterMovie = nullptr;
    parentsLayer = nullptr;
    videoPlayer = nullptr;
}

index_page::~index_page() {
    if (s_shared == this) s_shared = nullptr;
    engine::log("index_page::~index_page()");
}
