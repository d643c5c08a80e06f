#pragma once
// The busy overlay: a dim with a spinning indicator that holds back every
// touch until its owner closes it (nothing on the screen does). Made and
// shown in one step, closed by the owner when the wait is over:
//   loading_ = popup_loading::create();
//   if (loading_) loading_->show();
//   ...
//   loading_->dismiss();
#include "engine/scene/scene.h"

class ActivityIndicator;

class popup_loading : public engine::Layer {
public:
    // Holds its own reference until dismiss() or until its scene goes away.
    static popup_loading* create();

    void setIndex(int index) { index_ = index; }
    int getIndex() const { return index_; }

    void show();
    // Stops the spinner, closes and frees the popup; nothing may touch it
    // afterwards.
    void dismiss();

    ActivityIndicator* getSpinner() const { return spinner_; }

    popup_loading() = default;
    ~popup_loading() override;
    bool init() override;
    void onExit() override;

private:
    int index_ = 0;
    engine::Scene* scene_ = nullptr;         // remembered, not owned
    ActivityIndicator* spinner_ = nullptr;   // our child, made by show()
    bool closed_ = false;                    // its own reference is already dropped
};
