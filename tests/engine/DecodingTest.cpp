#include "EngineTest.h"
#include "engine/core/Workers.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Transition.h"

#include <SDL_mixer.h>
#include <png.h>

#include <filesystem>
#include <latch>

namespace {

// A PNG of any layout that libpng writes.
struct PngKind {
    const char* name;
    int colourType, bitDepth, interlace = PNG_INTERLACE_NONE;
    std::vector<png_color> palette = {};
    std::vector<png_byte> paletteAlpha = {};
};

void append(png_structp writer, png_bytep data, size_t size) {
    static_cast<std::string*>(png_get_io_ptr(writer))->append(reinterpret_cast<const char*>(data), size);
}

std::string written(const PngKind& kind, const std::vector<std::vector<png_byte>>& rows, png_uint_32 width = 3) {
    std::string png;
    png_structp writer = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(writer);
    png_set_write_fn(writer, &png, append, nullptr);
    png_set_IHDR(writer, info, width, png_uint_32(rows.size()), kind.bitDepth, kind.colourType, kind.interlace,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (!kind.palette.empty()) png_set_PLTE(writer, info, kind.palette.data(), int(kind.palette.size()));
    if (!kind.paletteAlpha.empty())
        png_set_tRNS(writer, info, kind.paletteAlpha.data(), int(kind.paletteAlpha.size()), nullptr);
    png_write_info(writer, info);
    for (int pass = png_set_interlace_handling(writer); pass > 0; --pass)
        for (const auto& row : rows) png_write_row(writer, row.data());
    png_write_end(writer, info);
    png_destroy_write_struct(&writer, &info);
    return png;
}

// Three colours on two rows of three pixels: a faint one, an opaque one and a clear one, then the same backwards.
constexpr Color faint{200, 100, 50, 40}, solid{10, 20, 30}, clear{90, 80, 70, 0};
const std::vector<Color> shades{faint, solid, clear, clear, solid, faint};

// Each row's bytes, as the layout has them.
std::vector<std::vector<png_byte>> rowsOf(const std::function<std::vector<png_byte>(Color)>& bytes) {
    std::vector<std::vector<png_byte>> rows(2);
    for (size_t i = 0; i < shades.size(); ++i) std::ranges::copy(bytes(shades[i]), back_inserter(rows[i / 3]));
    return rows;
}

Color grey(Color color) { return {color.r, color.r, color.r, color.a}; }

std::vector<Color> premultiplied(const std::function<Color(Color)>& seen) {
    std::vector<Color> pixels;
    for (Color color : shades) pixels.push_back(seen(color).premultiplied());
    return pixels;
}

using DecodingAhead = EngineTest;

}  // namespace

// Whatever layout the baker or a paint program chose, the same picture gives the same premultiplied pixels, whether
// its chunks are checked again or not.
TEST(Decoding, EveryKindOfPngGivesTheSamePremultipliedPixels) {
    const auto same = [](Color color) { return color; };
    const auto opaque = [](Color color) { return color.withAlpha(255); };
    const auto greyed = [](Color color) { return grey(color); };
    const auto wide = [](int value) { return std::vector<png_byte>{png_byte(value), png_byte(value)}; };
    const auto join = [](std::initializer_list<std::vector<png_byte>> parts) {
        std::vector<png_byte> bytes;
        for (const auto& part : parts) bytes.insert(bytes.end(), part.begin(), part.end());
        return bytes;
    };
    const std::vector<png_color> palette{{200, 100, 50}, {10, 20, 30}, {90, 80, 70}};
    const auto index = [](Color color) {
        return std::vector<png_byte>{png_byte(color == faint ? 0 : color == solid ? 1 : 2)};
    };

    const std::tuple<PngKind, std::function<std::vector<png_byte>(Color)>, std::function<Color(Color)>> kinds[] = {
        {{"rgba", PNG_COLOR_TYPE_RGBA, 8},
         [](Color c) {
             return std::vector<png_byte>{c.r, c.g, c.b, c.a};
         },
         same},
        {{"rgb", PNG_COLOR_TYPE_RGB, 8},
         [](Color c) {
             return std::vector<png_byte>{c.r, c.g, c.b};
         },
         opaque},
        {{"grey with alpha", PNG_COLOR_TYPE_GRAY_ALPHA, 8},
         [](Color c) {
             return std::vector<png_byte>{c.r, c.a};
         },
         greyed},
        {{"grey", PNG_COLOR_TYPE_GRAY, 8},
         [](Color c) { return std::vector<png_byte>{c.r}; },
         [](Color c) { return grey(c).withAlpha(255); }},
        {{"16-bit", PNG_COLOR_TYPE_RGBA, 16},
         [&](Color c) {
             return join({wide(c.r), wide(c.g), wide(c.b), wide(c.a)});
         },
         same},
        {{"palette with transparency", PNG_COLOR_TYPE_PALETTE, 8, PNG_INTERLACE_NONE, palette, {40, 255, 0}},
         index,
         same},
        {{"palette", PNG_COLOR_TYPE_PALETTE, 8, PNG_INTERLACE_NONE, palette}, index, opaque},
        {{"interlaced", PNG_COLOR_TYPE_RGBA, 8, PNG_INTERLACE_ADAM7},
         [](Color c) {
             return std::vector<png_byte>{c.r, c.g, c.b, c.a};
         },
         same},
    };
    for (const auto& [kind, bytes, seen] : kinds) {
        const std::string png = written(kind, rowsOf(bytes));
        for (const Checksums checksums : {Checksums::check, Checksums::skip}) {
            const Image image = Image::decode(png, checksums);
            EXPECT_EQ(image.width, 3) << kind.name;
            EXPECT_EQ(image.pixels, premultiplied(seen)) << kind.name;
        }
    }
}

TEST(Decoding, AGarbledOrCutOffPngGivesNothingAndSaysWhy) {
    const std::string png = written({"rgba", PNG_COLOR_TYPE_RGBA, 8}, rowsOf([](Color c) {
                                        return std::vector<png_byte>{c.r, c.g, c.b, c.a};
                                    }));
    std::string garbled = png;
    garbled[garbled.size() - 20] ^= 1;  // in the pixels' data

    const std::tuple<const char*, std::string, std::vector<Checksums>, const char*> flaws[] = {
        {"garbled", garbled, {Checksums::check}, "garbled"},
        {"cut in the pixels", png.substr(0, png.size() - 20), {Checksums::check, Checksums::skip}, "cut off"},
        {"without its end", png.substr(0, png.size() - 12), {Checksums::check, Checksums::skip}, "cut off"},
        {"not a PNG", "GIF89a, or anything but a PNG", {Checksums::check, Checksums::skip}, "garbled"},
        {"empty", "", {Checksums::check, Checksums::skip}, ""},
    };
    for (const auto& [name, contents, checks, reason] : flaws)
        for (const Checksums checksums : checks) {
            std::string said;
            EXPECT_TRUE(Image::decode(contents, checksums, &said).isEmpty()) << name;
            EXPECT_THAT(said, HasSubstr(reason)) << name;
        }
}

// One worker that is kept busy: what is taken before its turn is worked out there and then by whoever takes it, and
// what a worker has begun is waited for. What is still queued when the workers go is still there to take.
TEST(Decoding, AValueWorkedOutAheadIsTheSameWhoeverWorksItOut) {
    const auto here = std::this_thread::get_id();
    const auto where = [] { return std::this_thread::get_id(); };
    std::latch busy(1), started(1);
    Workers one(1);
    Ahead<std::thread::id> begun(
        [&] {
            started.count_down();
            busy.wait();
            return std::this_thread::get_id();
        },
        &one);
    Ahead<std::thread::id> early(where, &one);

    started.wait();
    EXPECT_EQ(early.take(), here);
    busy.count_down();
    EXPECT_NE(begun.take(), here);

    std::optional<Workers> none(0);
    Ahead<std::thread::id> dropped(where, &*none);
    none.reset();
    EXPECT_EQ(dropped.take(), here);
}

// A picture asked for by a scene that has gone by its turn: nobody can take it, so no worker spends time or memory on
// it.
TEST(Decoding, AValueThatNobodyCanTakeAnyMoreIsNotWorkedOut) {
    std::latch busy(1), started(1), reached(1);
    std::atomic<int> worked = 0;
    Workers one(1);
    const Ahead<int> blocker(
        [&] {
            started.count_down();
            busy.wait();
            return 0;
        },
        &one);
    std::optional<Ahead<int>> unwanted(
        std::in_place, [&] { return ++worked; }, &one);
    const Ahead<int> last(
        [&] {
            reached.count_down();
            return 0;
        },
        &one);

    started.wait();
    unwanted.reset();
    busy.count_down();
    reached.wait();
    EXPECT_EQ(worked, 0);
}

// Two dozen noisy pictures, slow enough to decode that some are still queued when the first frame draws them, and
// one more that is never drawn and is still queued as the engine goes. Each has a patch of its own colour at its
// centre.
TEST_F(DecodingAhead, PicturesDecodedAheadShowRightWhetherDrawnBeforeOrAfterTheirTurn) {
    textures().decodeAhead = true;
    std::vector<Color> colours;
    uint32_t noise = 1;
    for (int i = 0; i < 25; ++i) {
        colours.push_back({uint8_t(10 * i), uint8_t(255 - 10 * i), uint8_t(i % 2 * 255)});
        Image picture(300, 300);
        for (Color& pixel : picture.pixels) {
            noise = noise * 1664525 + 1013904223;
            pixel = {uint8_t(noise >> 24), uint8_t(noise >> 16), uint8_t(noise >> 8)};
        }
        for (int y = 120; y < 180; ++y) std::fill_n(&picture.at(120, y), 60, colours.back());
        picture.save(files().fullPath(format("{}.png", i)));
    }
    const auto show = [&](int i) {
        auto* sprite = scene->add(create<Sprite>(format("{}.png", i)));
        sprite->setScale(0.2f);
        sprite->setPosition({32 + 64 * (i % 12), 32 + 64 * (i / 12)});
    };
    const auto seen = [](const Image& shot, int i) { return shot.at(32 + 64 * (i % 12), 1023 - 32 - 64 * (i / 12)); };

    for (int i = 0; i < 12; ++i) show(i);
    const Image first = director().snapshot();
    for (int i = 12; i < 24; ++i) show(i);
    textures().get("24.png");
    const Image both = director().snapshot();

    for (int i = 0; i < 12; ++i) EXPECT_EQ(seen(first, i), colours[i]) << i;
    for (int i = 0; i < 24; ++i) EXPECT_EQ(seen(both, i), colours[i]) << i;
}

TEST_F(DecodingAhead, AnIncomingScenesPicturesReachTheGpuWhileTheTransitionCloses) {
    textures().decodeAhead = true;
    Image(64, 64, Color::white).save(files().fullPath("page.png"));
    Scene* incoming = create<Scene>();
    const Sprite* page = incoming->add(create<Sprite>("page.png"));
    director().replaceScene(create<TransitionFade>(10, incoming));
    step();

    for (int i = 0; i < 200 && !page->texture()->isOpaque(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        step();
    }
    EXPECT_TRUE(page->texture()->isOpaque());
    EXPECT_FALSE(incoming->isVisible());
}

// The old scene runs on, taking no input and no other change, until the new one's first pictures are on the GPU; a kept
// picture outlives the purge that follows. Without decoding ahead the change is made at once.
TEST_F(DecodingAhead, AChangeWithoutATransitionWaitsForTheNewScenesPicturesAndAKeptOneStays) {
    Image(64, 64, Color::white).save(files().fullPath("page.png"));
    Image(8, 8, Color::black).save(files().fullPath("iris.png"));
    for (const bool ahead : {true, false}) {
        textures().decodeAhead = ahead;
        const TexturePtr iris = textures().keep("iris.png");
        const Scene* old = director().runningScene();
        Scene* incoming = create<Scene>();
        const Sprite* page = incoming->add(create<Sprite>("page.png"));
        director().replaceSceneWhenReady(incoming);
        step();
        if (!ahead) {
            EXPECT_EQ(director().runningScene(), incoming);
            continue;
        }
        director().replaceScene(create<Scene>());
        EXPECT_EQ(director().runningScene(), old);
        EXPECT_TRUE(director().inTransition());
        const auto stepWhile = [&](auto&& condition) {
            for (int i = 0; i < 200 && condition(); ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                step();
            }
        };
        stepWhile([&] { return director().runningScene() == old; });
        EXPECT_EQ(director().runningScene(), incoming);
        EXPECT_FALSE(page->texture()->awaitsPixels());
        // The scene waits for its own pictures only: the kept iris comes in its own time, and stays.
        stepWhile([&] { return iris->awaitsPixels(); });
        EXPECT_FALSE(iris->awaitsPixels());
        EXPECT_EQ(textures().get("iris.png"), iris);

        // A scene whose pictures are all there already, as one built ahead may be, comes in the frame that asks.
        Scene* ready = create<Scene>();
        ready->add(create<Sprite>("page.png"));
        director().replaceSceneWhenReady(ready);
        director().endFrame();
        EXPECT_EQ(director().runningScene(), ready);
    }
}

namespace {

// Mono, 16 bits, silent.
std::string wave(int samples) {
    const auto little = [](uint32_t value, int bytes) {
        std::string out;
        for (int i = 0; i < bytes; ++i) out += char(value >> (8 * i) & 0xff);
        return out;
    };
    const uint32_t data = uint32_t(samples) * 2;
    return "RIFF" + little(36 + data, 4) + "WAVEfmt " + little(16, 4) + little(1, 2) + little(1, 2) + little(44100, 4) +
           little(88200, 4) + little(2, 2) + little(16, 2) + "data" + little(data, 4) + std::string(data, '\0');
}

}  // namespace

// Sounds played before they are decoded have one worker, so the voice waits behind the long sound, and it is stopped
// before its turn.
TEST_F(DecodingAhead, SoundsDecodedAheadStartWhenReadyUnlessStoppedAndABrokenOneIsOneLineInTheLog) {
    writeAsset("long.wav", wave(44100 * 20));
    writeAsset("voice.wav", wave(4410));
    writeAsset("garbled.wav", "RIFF and nothing more");
    std::mutex lock;
    std::vector<std::string> mixed;
    const auto game = std::this_thread::get_id();
    bool loggedElsewhere = false;  // by the sound device's thread or a decoder, for a sink that is not theirs
    setLogSink([&](Severity severity, const std::string& line) {
        const std::scoped_lock guard(lock);
        loggedElsewhere |= std::this_thread::get_id() != game;
        if (severity == Severity::problem) problems.push_back(line);
        else if (line.starts_with("sound: ")) mixed.push_back(line.substr(7, line.find(' ', 7) - 7));
    });
    setenv("SDL_AUDIODRIVER", "dummy", true);
    audio().decodeAhead = true;
    ASSERT_TRUE(audio().openDevice());

    playEffect("long.wav");
    stopEffect(playEffect("voice.wav"));
    playEffect("garbled.wav");
    // The log is written on the game's thread, at the end of a frame.
    const auto waitFor = [](auto milliseconds) {
        std::this_thread::sleep_for(milliseconds);
        audio().endFrame();
    };
    for (int i = 0; i < 200 && mixed.empty(); ++i) waitFor(std::chrono::milliseconds(10));
    waitFor(std::chrono::milliseconds(100));
    audio().purgeUnused();
    playEffect("garbled.wav");

    const std::scoped_lock guard(lock);
    EXPECT_THAT(mixed, ElementsAre("long.wav"));
    EXPECT_THAT(problems, ElementsAre(HasSubstr("garbled.wav")));
    EXPECT_FALSE(loggedElsewhere);
}

// The first screen's pictures are decoded as the window opens, before the engine is made. Taken when asked for, one
// shows as if it had been read then, though its file is not read again (here it has gone by then); one that is cut off
// or missing is complained of as ever, when it is asked for; and one that nobody asked for before the first purge is
// forgotten, so that the file is read when it is.
TEST_F(DecodingAhead, APictureDecodedBeforeTheEngineShowsAsIfReadWhenAskedForAndABrokenOneIsComplainedOfAsEver) {
    textures().decodeAhead = true;
    Image picture(64, 64, Color::clear);
    for (int y = 16; y < 48; ++y) std::fill_n(&picture.at(8, y), 40, Color{200, 40, 90});
    picture.save(files().fullPath("early.png"));
    picture.save(files().fullPath("copy.png"));
    const std::string png = *files().read("early.png");
    writeAsset("cut.png", png.substr(0, png.size() / 2));
    Image(8, 8, Color::white).save(files().fullPath("unasked.png"));
    for (const char* name : {"early.png", "cut.png", "gone.png", "unasked.png"}) {
        EarlyPicture picture(name, files().fullPath(name));
        picture.wait();
        textures().adopt(std::move(picture));
    }
    std::filesystem::remove(files().fullPath("early.png"));

    const TexturePtr early = textures().get("early.png"), copy = textures().get("copy.png");
    ASSERT_TRUE(early);
    EXPECT_THAT(problems, IsEmpty());
    EXPECT_EQ(early->size(), copy->size());
    auto* one = scene->add(create<Sprite>(early));
    auto* other = scene->add(create<Sprite>(copy));
    one->setPosition({100, 100});
    other->setPosition({300, 100});
    const Image shot = director().snapshot();
    for (int y = 60; y < 140; ++y)
        for (int x = 60; x < 140; ++x) ASSERT_EQ(shot.at(x, y), shot.at(x + 200, y)) << x << ", " << y;
    EXPECT_EQ(shot.at(100, 1023 - 100), (Color{200, 40, 90}));
    EXPECT_EQ(early->isOpaque(), copy->isOpaque());
    EXPECT_EQ(early->inkedPart(), copy->inkedPart());

    for (const char* broken : {"cut.png", "gone.png"}) {
        EXPECT_TRUE(scene->add(create<Sprite>(broken))->box().isEmpty()) << broken;
        EXPECT_THAT(std::exchange(problems, {}), ElementsAre(HasSubstr(broken)));
    }

    textures().purgeUnused();
    Image(16, 16, Color::white).save(files().fullPath("unasked.png"));
    EXPECT_EQ(textures().get("unasked.png")->size(), (Vec2{16, 16}));
}

// The first screen preloads its sounds as it is built, before the device opens: they are decoded once it is, and what
// was preloaded before two changes of scene is let go, as it would have been with a device.
TEST_F(DecodingAhead, SoundsPreloadedBeforeTheDeviceOpensAreDecodedOnceItIs) {
    for (const char* name : {"gone.wav", "kept.wav", "voice.wav"}) writeAsset(name, wave(4410));
    std::vector<std::string> unready;
    setLogSink([&](Severity, const std::string& line) {
        if (line.ends_with("was played before it was preloaded")) unready.push_back(line);
    });
    audio().decodeAhead = true;
    audio().preload("gone.wav");
    audio().purgeUnused();
    audio().preload("kept.wav");
    audio().purgeUnused();
    audio().preload("voice.wav");
    setenv("SDL_AUDIODRIVER", "dummy", true);
    ASSERT_TRUE(audio().openDevice());

    for (const char* name : {"gone.wav", "kept.wav", "voice.wav"}) playEffect(name);
    EXPECT_THAT(unready, ElementsAre(HasSubstr("gone.wav")));
}

// The device opens after the first frame is on the screen. What was asked for before it opened and still holds, the
// music and a looping effect at the volumes set, is heard once it is open; an effect that was played once is over.
TEST_F(DecodingAhead, ASoundDeviceOpenedLateTakesUpTheMusicAndTheLoopsAskedForBefore) {
    writeAsset("tune.wav", wave(44100 * 5));
    writeAsset("hum.wav", wave(44100));
    writeAsset("once.wav", wave(4410));
    std::mutex lock;
    std::vector<std::string> mixed;
    setLogSink([&](Severity severity, const std::string& line) {
        const std::scoped_lock guard(lock);
        if (severity == Severity::problem) problems.push_back(line);
        else if (line.starts_with("sound: ")) mixed.push_back(line.substr(7, line.find(' ', 7) - 7));
    });
    audio().setMusicVolume(0.5f);
    audio().playMusic("tune.wav");
    node->loopEffect("hum.wav");
    playEffect("once.wav");
    setenv("SDL_AUDIODRIVER", "dummy", true);
    ASSERT_TRUE(audio().openDevice());

    // What reached the mixer is logged at a frame's end.
    for (int i = 0; i < 200 && mixed.empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        audio().endFrame();
    }
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
    const std::scoped_lock guard(lock);
    EXPECT_THAT(mixed, ElementsAre("hum.wav"));
    EXPECT_THAT(problems, IsEmpty());
}
