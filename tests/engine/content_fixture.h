/*
 * Gives each test a running scene over its own temporary asset folder and collects the engine's
 * log lines in memory. SetUp points the engine at the folder before it starts the scene and plays
 * one frame, so tests begin with the scene under way. Time moves only when a test calls frames(),
 * and files come in through the write and copy helpers. TearDown drops the director and the caches
 * first, then detaches the log sink, which points into the fixture, and last removes the folder.
 */
#pragma once
// A running scene on the virtual clock over a scratch asset folder, with the
// engine log captured: what the content-node tests stand on.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/asset_root.h"
#include "engine/base/log.h"
#include "engine/graphics/image.h"
#include "engine/graphics/sprite_frame_cache.h"
#include "engine/graphics/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"

namespace content_test {

class ContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X's, so this must be a writable array and not a
        // pointer to a literal.
        char tmpl[] = "/tmp/hh-content-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        root_ = tmpl;
        engine::setAssetRoot(root_);
        engine::setLogSink([this](const std::string&, const std::string& line) { logs_.push_back(line); });
        scene_ = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene_);
        frames(1);
    }

    void TearDown() override {
        engine::Director::purge();
        engine::SpriteFrameCache::purge();
        engine::TextureCache::purge();
        engine::setLogSink({});
        engine::setAssetRoot("");
        std::string cmd = "rm -rf '" + root_ + "'";
        (void)std::system(cmd.c_str());
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) engine::Director::getInstance()->frame();
    }

    // Writes an asset file, making its folders.
    void write(const std::string& rel, const std::string& content) {
        std::string path = root_ + "/" + rel;
        // Makes each folder in turn, starting behind the root: "lwf/a/b.lwf" creates lwf, then
        // lwf/a. A folder that is already there makes mkdir fail, which is ignored.
        for (size_t slash = path.find('/', root_.size() + 1); slash != std::string::npos;
             slash = path.find('/', slash + 1)) {
            std::string dir = path.substr(0, slash);
            (void)mkdir(dir.c_str(), 0755);
        }
        std::ofstream(path, std::ios::binary) << content;
    }

    void writePng(const std::string& rel, int w, int h, uint8_t r = 200, uint8_t g = 40, uint8_t b = 40) {
        // The empty write is there to make the folders; savePngFile then replaces the file.
        write(rel, "");
        std::string error;
        ASSERT_TRUE(engine::savePngFile(engine::solidImage(w, h, r, g, b, 255), root_ + "/" + rel, error)) << error;
    }

    // A file of tests/fixtures copied into the asset folder.
    void copyFixture(const std::string& name, const std::string& rel) {
        std::ifstream in(std::string(HH_SOURCE_DIR) + "/tests/fixtures/" + name, std::ios::binary);
        // A failed ASSERT leaves only this helper; the calling test is marked as failed but runs
        // on.
        ASSERT_TRUE(in.good()) << "missing fixture " << name;
        std::stringstream buf;
        buf << in.rdbuf();
        write(rel, buf.str());
    }

    // Log lines containing `text`.
    int logsWith(const std::string& text) const {
        int n = 0;
        for (const std::string& l : logs_)
            if (l.find(text) != std::string::npos) ++n;
        return n;
    }

    std::string root_;
    std::vector<std::string> logs_;
    engine::Scene* scene_ = nullptr;
};

}  // namespace content_test
