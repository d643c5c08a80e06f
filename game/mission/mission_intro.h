#pragma once
// What the three mission intros share: the build's analytics event and
// music, and the tap gate that lets one tap go on to the dialogue once the
// intro's own trigger (the vehicle's arrival, a voice) has opened it.
//
//   bool game_2_intro::init() {
//       if (!engine::Layer::init()) return false;
//       beginMissionIntro(2, "snd/bgm/bgm_1.mp3", 0.3f);  // the gate is shut by its initialiser
//       ...
//   }
//   // the arrival movie's "arive_done":  gate.open();
//   void game_2_intro::onTouchesBegan(const std::vector<engine::Touch*>&) {
//       if (gate.pass()) changeScene<game_2_talk>();
//   }

// 0 shut (taps do nothing), 1 open (the next tap goes on), 2 used (that tap
// was taken, so the scene changes once however many fingers follow).
struct TapGate {
    enum State { Shut = 0, Open = 1, Used = 2 };
    int state = Shut;

    // Opens a shut gate. An open or used gate stays as it is, so a trigger
    // that fires again and again (a run label ending every loop) never lets a
    // second tap through.
    void open() {
        if (state == Shut) state = Open;
    }
    // The tap: when open, the pop sound, the gate used, and true (the caller
    // moves on); otherwise nothing and false.
    bool pass();
};

// The intro's set-up at its building: analytics event `analyticsEvent`
// and the mission's music, looped at `volume`.
void beginMissionIntro(int analyticsEvent, const char* music, float volume);
