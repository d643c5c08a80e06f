/*
 * Reads a particle plist into an EmitterConfig, finds its picture, and then moves the particles by
 * one step a frame. Loading runs from initWithFile through readConfig to loadTexture; after that
 * update calls simulate, which emits through emitOne and then ages, moves or removes each live
 * particle. active_ says whether new particles may appear, and the system is finished once that is
 * false and the list is empty. A failed load ends in the same finished state, so callers need no
 * separate path for it.
 */
#include "engine/graphics/particles.h"

#include <zlib.h>

#include <cmath>
#include <cstring>
#include <sys/stat.h>

#include "engine/base/asset_root.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/shortfall.h"
#include "engine/graphics/image.h"
#include "engine/graphics/plist.h"
#include "engine/graphics/texture_cache.h"
#include "engine/scene/scheduler.h"

namespace engine {

namespace {
constexpr float kPi = 3.14159265358979f;
float radians(float degrees) { return degrees * kPi / 180.0f; }
float clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

// Embedded pictures larger than this once inflated are refused.
constexpr size_t kMaxInflated = 64u << 20;

// Inflates in pieces of 16 KB and succeeds only when the stream's end is reached, so a cut-off
// input gives false. On failure `out` may hold a partial result, which the caller must discard.
bool inflateBytes(const std::string& in, std::string& out) {
    out.clear();
    z_stream zs;
    std::memset(&zs, 0, sizeof zs);
    // 15 + 32: accept both gzip and zlib headers.
    if (inflateInit2(&zs, 15 + 32) != Z_OK) return false;
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    zs.avail_in = static_cast<uInt>(in.size());
    char buf[16384];
    int rc;
    do {
        zs.next_out = reinterpret_cast<Bytef*>(buf);
        zs.avail_out = sizeof buf;
        rc = inflate(&zs, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) break;
        out.append(buf, sizeof buf - zs.avail_out);
        if (out.size() > kMaxInflated) {
            // Any code but Z_STREAM_END would do: it makes the result false even when the piece
            // that passed the limit was also the last.
            rc = Z_MEM_ERROR;
            break;
        }
    } while (rc != Z_STREAM_END);
    inflateEnd(&zs);
    return rc == Z_STREAM_END;
}

bool fileExists(const std::string& path) {
    struct stat st;
    return stat(assetPath(path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

float num(const PlistValue& d, const char* key, float fallback = 0) {
    return static_cast<float>(d[key].asNumber(fallback));
}

// Builds the four keys from the prefix: "startColor" reads "startColorRed", "startColorGreen" and
// so on, each with its own fallback.
Color4F color(const PlistValue& d, const std::string& prefix, const Color4F& fallback) {
    return {num(d, (prefix + "Red").c_str(), fallback.r), num(d, (prefix + "Green").c_str(), fallback.g),
            num(d, (prefix + "Blue").c_str(), fallback.b), num(d, (prefix + "Alpha").c_str(), fallback.a)};
}
}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& plist) {
    auto* p = new ParticleSystem();
    p->initWithFile(plist);
    p->autorelease();
    return p;
}

bool ParticleSystem::initWithFile(const std::string& plist) {
    Node::init();
    setAnchorPoint({0.5f, 0.5f});
    file_ = plist;
    rng_.seed(randomDevice());
    std::string error;
    loaded_ = readConfig(plist, error);
    if (!loaded_) {
        log("warning: cannot load particle file \"%s\": %s", plist.c_str(), error.c_str());
        static Shortfall effects{"particle file", "particle files", "are left out"};
        effects.add(plist, assetMissing(plist));
        // readConfig fails before it writes to config_, so values from an earlier load would stay
        // without this reset.
        config_ = EmitterConfig();
        active_ = false;
    } else {
        active_ = true;
    }
    // Scheduled after a failed load too: update is what takes a finished system off its parent
    // when it is set to remove itself.
    scheduleUpdate();
    return true;
}

bool ParticleSystem::readConfig(const std::string& plist, std::string& error) {
    PlistValue d;
    if (!loadPlistFile(plist, d, error)) return false;
    if (!d.isDict()) {
        error = "not a dictionary";
        return false;
    }
    EmitterConfig& c = config_;
    c.mode = d["emitterType"].asInt(0) == 1 ? EmitterConfig::Mode::Radius : EmitterConfig::Mode::Gravity;
    c.duration = num(d, "duration", -1);
    // The lower bound matters as well as the upper: simulate casts this to size_t, where a
    // negative count would become a huge one.
    c.maxParticles = std::max(0, std::min(kMaxParticles, d["maxParticles"].asInt(0)));
    c.life = num(d, "particleLifespan");
    c.lifeVar = num(d, "particleLifespanVariance");
    c.angle = num(d, "angle");
    c.angleVar = num(d, "angleVariance");
    c.sourcePositionVar = {num(d, "sourcePositionVariancex"), num(d, "sourcePositionVariancey")};
    c.startColor = color(d, "startColor", {1, 1, 1, 1});
    c.startColorVar = color(d, "startColorVariance", {0, 0, 0, 0});
    c.endColor = color(d, "finishColor", {1, 1, 1, 1});
    c.endColorVar = color(d, "finishColorVariance", {0, 0, 0, 0});
    c.startSize = num(d, "startParticleSize");
    c.startSizeVar = num(d, "startParticleSizeVariance");
    c.endSize = num(d, "finishParticleSize", -1);
    c.endSizeVar = num(d, "finishParticleSizeVariance");
    c.startSpin = num(d, "rotationStart");
    c.startSpinVar = num(d, "rotationStartVariance");
    c.endSpin = num(d, "rotationEnd");
    c.endSpinVar = num(d, "rotationEndVariance");
    c.gravity = {num(d, "gravityx"), num(d, "gravityy")};
    c.speed = num(d, "speed");
    c.speedVar = num(d, "speedVariance");
    c.radialAccel = num(d, "radialAcceleration");
    c.radialAccelVar = num(d, "radialAccelVariance");
    c.tangentialAccel = num(d, "tangentialAcceleration");
    c.tangentialAccelVar = num(d, "tangentialAccelVariance");
    c.rotationIsDir = d["rotationIsDir"].asBool(false);
    c.maxRadius = num(d, "maxRadius");
    c.maxRadiusVar = num(d, "maxRadiusVariance");
    c.minRadius = num(d, "minRadius");
    c.minRadiusVar = num(d, "minRadiusVariance");
    c.rotatePerSecond = num(d, "rotatePerSecond");
    c.rotatePerSecondVar = num(d, "rotatePerSecondVariance");
    c.blend = {blendFactorFromGL(static_cast<uint32_t>(d["blendFuncSource"].asInt(0x0302)), BlendFactor::SrcAlpha),
               blendFactorFromGL(static_cast<uint32_t>(d["blendFuncDestination"].asInt(0x0303)),
                                 BlendFactor::OneMinusSrcAlpha)};
    float rate = num(d, "emissionRate", 0);
    // Without a rate in the file, the full count is spread over one lifespan: 100 particles living
    // 2 seconds give 50 a second. With no lifespan to divide by, it is 60 times the count. The
    // rate ends up 0 only when maxParticles is 0, and simulate then stops the system.
    c.emissionRate = rate > 0 ? rate : (c.life > 0 ? c.maxParticles / c.life : float(c.maxParticles) * 60);
    c.textureFile = d["textureFileName"].asString();

    // The file's own position: the game usually places the system itself.
    setPosition(num(d, "sourcePositionx"), num(d, "sourcePositiony"));

    // The picture may come as raw plist data or as base64 text. If the text does not decode, it is
    // dropped with a warning and loading goes on, since a picture file may still be found.
    const PlistValue& data = d["textureImageData"];
    std::string embedded;
    if (data.type() == PlistValue::Type::Data) {
        embedded = data.bytes();
    } else if (!data.asString().empty() && !base64Decode(data.asString(), embedded)) {
        embedded.clear();
        log("warning: particle file \"%s\": bad embedded picture", plist.c_str());
    }
    // The result does not count towards loading: a system without a picture still loads and
    // simulates, with texture_ left as it was.
    loadTexture(plist, embedded);
    return true;
}

void ParticleSystem::loadTexture(const std::string& plist, const std::string& embedded) {
    const std::string& name = config_.textureFile;
    TextureCache* cache = TextureCache::getInstance();
    // A picture file beside the particle file wins over embedded data.
    if (!name.empty()) {
        // Only the last part of the name is looked for beside the particle file: "img/star.png" is
        // tried as "star.png" in that folder, then as the full name.
        size_t slash = name.find_last_of('/');
        std::string beside = assetFolder(plist) + (slash == std::string::npos ? name : name.substr(slash + 1));
        for (const std::string& candidate : {beside, name}) {
            if (Texture* t = cache->getTextureForKey(candidate)) {
                texture_ = t;
                return;
            }
            if (fileExists(candidate)) {
                texture_ = cache->addImage(candidate);
                // A file that exists but gives no texture falls through to the next candidate, and
                // then to the embedded data.
                if (texture_) return;
            }
        }
    }
    if (!embedded.empty()) {
        // The particle file is part of the key because two files may embed different pictures
        // under one name. Further systems from the same file reuse the cached texture and skip
        // decoding.
        std::string key = plist + "#" + name;
        if (Texture* t = cache->getTextureForKey(key)) {
            texture_ = t;
            return;
        }
        // Normally a gzip-compressed PNG; a bare PNG is accepted as well.
        std::string png;
        // Stands as the reason when unpacking fails, since decodePng, which would give its own, is
        // then not called.
        std::string error = "not compressed PNG data";
        if (embedded.size() > 8 && std::memcmp(embedded.data(), "\x89PNG", 4) == 0)
            png = embedded;
        else if (!inflateBytes(embedded, png))
            png.clear();
        Image image;
        if (!png.empty() &&
            decodePng(reinterpret_cast<const uint8_t*>(png.data()), png.size(), image, error)) {
            texture_ = cache->addImage(std::move(image), key);
            return;
        }
        log("warning: particle file \"%s\": embedded picture unreadable: %s", plist.c_str(), error.c_str());
        return;
    }
    // Reached only without embedded data. A file that names no picture either gets no warning.
    if (!name.empty())
        log("warning: cannot load picture \"%s\" for particle file \"%s\"", name.c_str(), plist.c_str());
}

// Scales a variance to both sides of its base value: a life of 2 with variance 0.5 gives 1.5 to
// 2.5 seconds.
float ParticleSystem::random11() { return std::uniform_real_distribution<float>(-1.0f, 1.0f)(rng_); }

void ParticleSystem::stopSystem() {
    active_ = false;
    elapsed_ = config_.duration;
    emitCounter_ = 0;
}

void ParticleSystem::resetSystem() {
    // A system whose file failed to load stays inactive, so a reset cannot make it emit from an
    // empty config.
    active_ = loaded_;
    elapsed_ = 0;
    emitCounter_ = 0;
    particles_.clear();
}

void ParticleSystem::emitOne() {
    const EmitterConfig& c = config_;
    Particle p;
    p.timeToLive = std::max(0.0f, c.life + c.lifeVar * random11());
    p.pos = {c.sourcePositionVar.x * random11(), c.sourcePositionVar.y * random11()};

    // A braced list draws its random numbers left to right: r, g, b, a.
    auto vary = [this](const Color4F& base, const Color4F& var) {
        return Color4F{clamp01(base.r + var.r * random11()), clamp01(base.g + var.g * random11()),
                       clamp01(base.b + var.b * random11()), clamp01(base.a + var.a * random11())};
    };
    Color4F start = vary(c.startColor, c.startColorVar);
    Color4F end = vary(c.endColor, c.endColorVar);
    p.color = start;
    // Stands in for a zero lifetime so that the divisions below stay finite. Such a particle is
    // removed by the same simulate call that emitted it.
    float ttl = p.timeToLive > 0 ? p.timeToLive : 1;
    p.deltaColor = {(end.r - start.r) / ttl, (end.g - start.g) / ttl, (end.b - start.b) / ttl,
                    (end.a - start.a) / ttl};

    float startSize = std::max(0.0f, c.startSize + c.startSizeVar * random11());
    p.size = startSize;
    if (c.endSize == -1) {
        p.deltaSize = 0;
    } else {
        float endSize = std::max(0.0f, c.endSize + c.endSizeVar * random11());
        // The deltas are changes per second that reach the end value as the lifetime runs out:
        // from size 10 to 30 over 4 seconds is 5 a second.
        p.deltaSize = (endSize - startSize) / ttl;
    }

    float startSpin = c.startSpin + c.startSpinVar * random11();
    float endSpin = c.endSpin + c.endSpinVar * random11();
    p.rotation = startSpin;
    p.deltaRotation = (endSpin - startSpin) / ttl;

    float a = radians(c.angle + c.angleVar * random11());
    if (c.mode == EmitterConfig::Mode::Gravity) {
        float s = c.speed + c.speedVar * random11();
        p.dir = Vec2(std::cos(a), std::sin(a)) * s;
        p.radialAccel = c.radialAccel + c.radialAccelVar * random11();
        p.tangentialAccel = c.tangentialAccel + c.tangentialAccelVar * random11();
        // Negated because atan2 grows counter-clockwise and rotation clockwise: a particle heading
        // straight up gets -90. This replaces the start spin, but deltaRotation still turns the
        // particle afterwards.
        if (c.rotationIsDir) p.rotation = -std::atan2(p.dir.y, p.dir.x) * 180.0f / kPi;
    } else {
        float startRadius = c.maxRadius + c.maxRadiusVar * random11();
        float endRadius = c.minRadius + c.minRadiusVar * random11();
        p.radius = startRadius;
        // The test is on the configured radius, not the varied one, so a variance cannot hide the
        // -1.
        p.deltaRadius = c.minRadius == -1 ? 0 : (endRadius - startRadius) / ttl;
        p.angle = a;
        // Holds radians per second despite the field's name, because simulate adds it directly to
        // the angle, which is in radians.
        p.degreesPerSecond = radians(c.rotatePerSecond + c.rotatePerSecondVar * random11());
    }
    particles_.push_back(p);
}

void ParticleSystem::simulate(float dt) {
    const EmitterConfig& c = config_;
    if (active_ && c.emissionRate > 0) {
        float rateInv = 1.0f / c.emissionRate;
        // Time passes for emission only while there is room; otherwise a full system would save it
        // up and release a burst when particles die.
        if (particles_.size() < size_t(c.maxParticles)) emitCounter_ += dt;
        // At 50 a second the interval is 0.02, so a step of 0.05 emits two particles and carries
        // 0.01 over to the next step.
        while (particles_.size() < size_t(c.maxParticles) && emitCounter_ > rateInv) {
            emitOne();
            emitCounter_ -= rateInv;
        }
        elapsed_ += dt;
        if (c.duration != -1 && c.duration < elapsed_) stopSystem();
    } else if (active_) {
        // Nothing to emit: a system that can never show a particle is done.
        stopSystem();
    }

    // Runs after emission, so new particles take their first step in this same call.
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.timeToLive -= dt;
        if (p.timeToLive <= 0) {
            // The last particle fills the gap, which makes removal cheap but does not keep the
            // order. The index stays put so that the moved particle is stepped too, and `p` must
            // not be used past this point.
            particles_[i] = particles_.back();
            particles_.pop_back();
            continue;
        }
        if (c.mode == EmitterConfig::Mode::Gravity) {
            Vec2 radial;
            float len = p.pos.length();
            // A particle exactly at the origin has no outward direction; radial stays zero there,
            // which avoids dividing by zero and leaves only gravity acting on it.
            if (len > 0) radial = p.pos * (1.0f / len);
            Vec2 tangential(-radial.y, radial.x);
            Vec2 accel = radial * p.radialAccel + tangential * p.tangentialAccel + c.gravity;
            // Velocity is updated before position, so the new speed already counts in this step.
            p.dir += accel * dt;
            p.pos += p.dir * dt;
        } else {
            p.angle += p.degreesPerSecond * dt;
            p.radius += p.deltaRadius * dt;
            // The position is rebuilt from angle and radius, so the source position variance has
            // no lasting effect in this mode. The signs put the particle opposite its angle: angle
            // 0 and radius 50 give (-50, 0).
            p.pos = {-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius};
        }
        p.color.r = clamp01(p.color.r + p.deltaColor.r * dt);
        p.color.g = clamp01(p.color.g + p.deltaColor.g * dt);
        p.color.b = clamp01(p.color.b + p.deltaColor.b * dt);
        p.color.a = clamp01(p.color.a + p.deltaColor.a * dt);
        p.size = std::max(0.0f, p.size + p.deltaSize * dt);
        p.rotation += p.deltaRotation * dt;
        ++i;
    }
}

void ParticleSystem::update(float dt) {
    // A step of zero or less is replaced by one frame's time, so the effect moves on at every
    // update.
    simulate(dt > 0 ? dt : kFrameSeconds);
    if (autoRemove_ && isFinished() && getParent()) {
        unscheduleUpdate();
        // Must stay last: leaving the parent can drop the last reference to this system, so no
        // member may be touched after it.
        removeFromParentAndCleanup(true);
    }
}

}  // namespace engine
