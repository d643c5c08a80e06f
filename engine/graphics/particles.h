#pragma once
// Particle effects from particle plists: the fireworks, the stars and the
// Santa puff.
//
// The system simulates once a frame while it is on the stage. A system set
// to remove itself on finish leaves its parent once it has stopped emitting
// and its last particle has died. A file that cannot be read gives an empty
// system that is finished at once (one warning).
#include <random>
#include <string>
#include <vector>

#include "engine/graphics/blend.h"
#include "engine/graphics/texture.h"
#include "engine/scene/node.h"

namespace engine {

// What a particle file says. Times in seconds, angles in degrees, colours
// 0..1, sizes in points.
struct EmitterConfig {
    enum class Mode { Gravity, Radius };
    Mode mode = Mode::Gravity;
    float duration = -1;  // -1: emits until stopped
    int maxParticles = 0;
    float emissionRate = 0;  // per second; from the file or max / lifespan
    float life = 0, lifeVar = 0;
    float angle = 0, angleVar = 0;
    Vec2 sourcePositionVar;
    Color4F startColor{1, 1, 1, 1}, startColorVar{0, 0, 0, 0};
    Color4F endColor{1, 1, 1, 1}, endColorVar{0, 0, 0, 0};
    float startSize = 0, startSizeVar = 0;
    float endSize = -1, endSizeVar = 0;  // -1: keeps its start size
    float startSpin = 0, startSpinVar = 0, endSpin = 0, endSpinVar = 0;
    // Gravity mode.
    Vec2 gravity;
    float speed = 0, speedVar = 0;
    float radialAccel = 0, radialAccelVar = 0;
    float tangentialAccel = 0, tangentialAccelVar = 0;
    bool rotationIsDir = false;
    // Radius mode.
    float maxRadius = 0, maxRadiusVar = 0;
    float minRadius = 0, minRadiusVar = 0;  // -1: keeps its start radius
    float rotatePerSecond = 0, rotatePerSecondVar = 0;

    BlendFunc blend;
    std::string textureFile;  // as the file names it
};

// One live particle, in the system's own coordinates (its origin is the
// system's position; particles move with the system).
struct Particle {
    Vec2 pos;
    Color4F color;
    float size = 0;
    float rotation = 0;  // degrees, clockwise
    float timeToLive = 0;

    Color4F deltaColor{0, 0, 0, 0};
    float deltaSize = 0;
    float deltaRotation = 0;
    Vec2 dir;
    float radialAccel = 0, tangentialAccel = 0;
    float angle = 0, degreesPerSecond = 0, radius = 0, deltaRadius = 0;
};

class ParticleSystem : public Node {
public:
    static constexpr int kMaxParticles = 10000;

    static ParticleSystem* create(const std::string& plist);
    // Always succeeds: an unreadable file leaves an empty, finished system.
    virtual bool initWithFile(const std::string& plist);

    void setAutoRemoveOnFinish(bool remove) { autoRemove_ = remove; }
    bool isAutoRemoveOnFinish() const { return autoRemove_; }
    // Stops emitting; live particles play out.
    void stopSystem();
    // Starts emitting again from the beginning, with no particles.
    void resetSystem();
    bool isActive() const { return active_; }
    // Not emitting and no particle left.
    bool isFinished() const { return !active_ && particles_.empty(); }

    const std::string& getFile() const { return file_; }
    bool isLoaded() const { return loaded_; }
    const EmitterConfig& getConfig() const { return config_; }
    void setDuration(float seconds) { config_.duration = seconds; }
    float getDuration() const { return config_.duration; }
    int getTotalParticles() const { return config_.maxParticles; }

    const std::vector<Particle>& getParticles() const { return particles_; }
    size_t getParticleCount() const { return particles_.size(); }
    Texture* getTexture() const { return texture_.get(); }
    void setTexture(Texture* texture) { texture_ = texture; }
    const BlendFunc& getBlendFunc() const { return config_.blend; }
    void setBlendFunc(const BlendFunc& blend) { config_.blend = blend; }

    // One simulation step of dt seconds; update() runs it every frame.
    void simulate(float dt);
    void update(float dt) override;

    ParticleSystem() = default;

private:
    bool readConfig(const std::string& plist, std::string& error);
    void loadTexture(const std::string& plist, const std::string& embedded);
    void emitOne();
    float random11();

    std::string file_;
    bool loaded_ = false;
    EmitterConfig config_;
    std::vector<Particle> particles_;
    RefPtr<Texture> texture_;
    bool active_ = false;
    bool autoRemove_ = false;
    float elapsed_ = 0;
    float emitCounter_ = 0;
    std::mt19937 rng_;
};

}  // namespace engine
