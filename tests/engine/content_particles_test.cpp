// Particle bursts as the endings and Santa use them: read from a particle
// plist with its picture beside it or embedded, simulated every frame, gone
// by themselves once finished.
#include <zlib.h>

#include <cmath>
#include <cstring>
#include <random>

#include "engine/base/clock.h"
#include "engine/graphics/describe.h"
#include "engine/graphics/particles.h"
#include "engine/graphics/plist.h"
#include "content_fixture.h"

using namespace engine;
using content_test::ContentTest;

namespace {

// Star bursts are made from a fixture plist whose picture is packed by the helpers here, PNG to
// gzip to base64, and written in place of a marker. The tests load such files into particle
// systems, run them for a counted number of frames and look at the particles, the texture and the
// scene. The random source is fixed for the length of each test, so that bursts can be compared.
std::string gzip(const std::vector<uint8_t>& in) {
    z_stream zs;
    std::memset(&zs, 0, sizeof zs);
    // Adding 16 to the 15 window bits makes zlib write a gzip header and trailer instead of its
    // own.
    EXPECT_EQ(deflateInit2(&zs, 9, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY), Z_OK);
    // The 64 spare bytes leave room for the longer gzip wrapping, so that one deflate call can
    // finish the stream.
    std::string out(compressBound(static_cast<uLong>(in.size())) + 64, '\0');
    zs.next_in = const_cast<Bytef*>(in.data());
    zs.avail_in = static_cast<uInt>(in.size());
    zs.next_out = reinterpret_cast<Bytef*>(&out[0]);
    zs.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(deflate(&zs, Z_FINISH), Z_STREAM_END);
    out.resize(zs.total_out);
    deflateEnd(&zs);
    return out;
}

std::string base64(const std::string& in) {
    static const char* abc = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (size_t i = 0; i < in.size(); i += 3) {
        // The bytes go through uint8_t because a negative char would spread its sign over the
        // upper bits. A lone "M" (0x4D) gives the indices 19 and 16 and two pads: "TQ==".
        unsigned v = static_cast<uint8_t>(in[i]) << 16;
        if (i + 1 < in.size()) v |= static_cast<uint8_t>(in[i + 1]) << 8;
        if (i + 2 < in.size()) v |= static_cast<uint8_t>(in[i + 2]);
        out += abc[(v >> 18) & 63];
        out += abc[(v >> 12) & 63];
        out += i + 1 < in.size() ? abc[(v >> 6) & 63] : '=';
        out += i + 2 < in.size() ? abc[v & 63] : '=';
    }
    return out;
}

class ParticlesTest : public ContentTest {
protected:
    void SetUp() override {
        ContentTest::SetUp();
        setRandomDeviceSource([] { return 12345u; });
    }
    void TearDown() override {
        // The source is shared beyond this fixture, so the real device is put back before the base
        // class tears down.
        setRandomDeviceSource([] {
            static std::random_device device;
            return device();
        });
        ContentTest::TearDown();
    }
    // The fixture burst, its embedded picture a w x w PNG (or none).
    void writeBurst(const std::string& rel, int embeddedSide) {
        copyFixture("star.plist", rel);
        std::ifstream in(root_ + "/" + rel);
        std::stringstream buf;
        buf << in.rdbuf();
        std::string text = buf.str();
        std::string data;
        // Side 0 leaves the data empty; the marker is still cut out, so the plist holds no picture
        // rather than a bad one.
        if (embeddedSide > 0) {
            std::vector<uint8_t> png;
            std::string error;
            encodePng(solidImage(embeddedSide, embeddedSide, 255, 255, 255, 255), png, error);
            data = base64(gzip(png));
        }
        // The fixture must contain the 8-letter marker: without it find() returns npos and
        // replace() throws.
        text.replace(text.find("EMBEDDED"), 8, data);
        write(rel, text);
    }
};

TEST_F(ParticlesTest, EmbeddedPictureIsUsedWhenNoneLiesBesideTheFile) {
    writeBurst("particle/star_par.plist", 8);
    ParticleSystem* p = ParticleSystem::create("particle/star_par.plist");
    ASSERT_TRUE(p->isLoaded());
    ASSERT_NE(p->getTexture(), nullptr);
    EXPECT_EQ(p->getTexture()->width(), 8);
    EXPECT_EQ(p->getBlendFunc(), BlendFunc(BlendFactor::SrcAlpha, BlendFactor::One));
    EXPECT_EQ(logsWith("warning"), 0);

    // A picture file beside the plist wins.
    writeBurst("particle/star.plist", 8);
    // The two pictures differ in size, 16 against the embedded 8, so the width tells which one was
    // taken.
    writePng("particle/star.png", 16, 16);
    ParticleSystem* q = ParticleSystem::create("particle/star.plist");
    ASSERT_NE(q->getTexture(), nullptr);
    EXPECT_EQ(q->getTexture()->path(), "particle/star.png");
    EXPECT_EQ(q->getTexture()->width(), 16);
}

TEST_F(ParticlesTest, BurstSimulatesAndRemovesItselfWhenFinished) {
    writeBurst("particle/star.plist", 0);
    writePng("particle/star.png", 16, 16);
    ParticleSystem* p = ParticleSystem::create("particle/star.plist");
    p->setAutoRemoveOnFinish(true);
    p->setPosition(300, 600);
    p->setScale(1.8f);
    scene_->addChild(p, 1004);
    // Three frames are 0.05 s, still within the emitting time.
    frames(3);
    ASSERT_GT(p->getParticleCount(), 0u);
    // A copy, since the next frames change the particles in place.
    const Particle first = p->getParticles()[0];
    frames(3);
    EXPECT_NE(p->getParticles()[0].pos, first.pos) << "particles move";
    EXPECT_LT(p->getParticles()[0].size, first.size) << "and shrink towards 8";

    // 0.1 s of emitting, then at most 0.6 s of life.
    RefPtr<ParticleSystem> watch(p);
    frames(20);
    EXPECT_FALSE(p->isActive());
    EXPECT_EQ(p->getParent(), scene_) << "still showing its last particles";
    // That makes 56 frames in all, beyond the 42 that 0.7 s can take; the check before it came at
    // 26, after the emitting but within the particles' life.
    frames(30);
    EXPECT_TRUE(p->isFinished());
    EXPECT_EQ(p->getParent(), nullptr);
    EXPECT_EQ(scene_->getChildrenCount(), 0u);
}

TEST_F(ParticlesTest, SameRandomSourceGivesTheSameBurst) {
    writeBurst("particle/star.plist", 8);
    auto run = [this] {
        ParticleSystem* p = ParticleSystem::create("particle/star.plist");
        scene_->addChild(p);
        frames(5);
        std::vector<float> xs;
        for (const Particle& q : p->getParticles()) xs.push_back(q.pos.x);
        p->removeFromParent();
        return xs;
    };
    std::vector<float> a = run();
    // Two empty lists would be equal too, so the first must hold something for the comparison to
    // mean anything.
    EXPECT_FALSE(a.empty());
    EXPECT_EQ(a, run());
}

// A missing file still yields a usable object, so callers can set it up and add it as usual; one
// frame is then enough for it to remove itself.
TEST_F(ParticlesTest, MissingFileGivesAnEmptySystemThatFinishesAtOnce) {
    ParticleSystem* p = ParticleSystem::create("particle/bomb.plist");
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->isLoaded());
    EXPECT_EQ(logsWith("particle/bomb.plist"), 1);
    p->setAutoRemoveOnFinish(true);
    scene_->addChild(p, 20);
    frames(1);
    EXPECT_EQ(scene_->getChildrenCount(), 0u);
}

}  // namespace
