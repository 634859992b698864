/*
 * Feeds the engine missing, empty and garbled files, sounds that cannot be decoded, an absent
 * device and ill-formed text, and checks that each costs no more than the expected lines in the
 * log. The fixture's `problems` collects those lines, and a test that goes through several cases
 * empties it between them. The sound tests choose SDL's driver by an environment variable, which
 * must be set before `openDevice`.
 */
#include "EngineTest.h"

#include "engine/particles/Particles.h"
#include "engine/scene/Label.h"
#include "engine/skeleton/Skeleton.h"

#include <SDL_mixer.h>
#include <dlfcn.h>

#include <filesystem>

using BadInput = EngineTest;

// The sound library as it is where its mp3 decoder is missing, while this is set.
bool mp3DecoderMissing = false;

extern "C" int Mix_Init(int flags) {
    // This definition is found before the library's, and `RTLD_NEXT` looks up the one after it, so
    // that the real function can still be called.
    static const auto init = reinterpret_cast<decltype(&Mix_Init)>(dlsym(RTLD_NEXT, "Mix_Init"));
    return init(mp3DecoderMissing ? flags & ~MIX_INIT_MP3 : flags);
}

TEST_F(BadInput, ABrokenFileOfAnyKindIsOneLineInTheLogAndASafeEmptyNode) {
    setenv("SDL_AUDIODRIVER", "dummy", true);
    ASSERT_TRUE(audio().openDevice());
    Image(64, 64, Color::white).save(files().fullPath("whole.png"));
    const std::string png = *files().read("whole.png");
    std::string garbled = png;
    // One bit flipped near the end leaves the header and the length as they were, so the fault
    // shows only when the contents are read.
    garbled[garbled.size() - 20] ^= 1;

    const std::pair<const char*, std::function<Node*(const std::string&)>> kinds[] = {
        {"png", [](const auto& file) { return create<Sprite>(file); }},
        {"plist", [](const auto& file) { return create<Particles>(file); }},
        {"ttf", [](const auto& file) { return create<Label>("words", TextStyle{.font = file}); }},
        {"mp3", [](const auto& file) { return playEffect(file), create<Node>(); }},
        {"atlas", [](const auto& file) {
             // The atlas is read first and fails, so `any.json` is never opened and gets no line
             // of its own.
             auto* figure = create<Skeleton>(SkeletonData::load("any.json", file));
             figure->setAnimation(0, "Idle", true);
             return figure;
         }}};
    const std::pair<const char*, std::optional<std::string>> flaws[] = {
        {"missing", std::nullopt}, {"empty", ""}, {"cut", png.substr(0, png.size() / 2)}, {"garbled", garbled}};

    for (const auto& [ending, load] : kinds)
        for (const auto& [flaw, contents] : flaws) {
            const std::string file = format("{}.{}", flaw, ending);
            if (contents) writeAsset(file, *contents);
            // Loaded twice, a flawed file must still have only one line in all.
            for (int time = 0; time < 2; ++time) EXPECT_TRUE(scene->add(load(file))->box().isEmpty()) << file;
            step(2);
            director().snapshot();
            EXPECT_THAT(std::exchange(problems, {}), ElementsAre(HasSubstr(file)));
        }
}

// Every mp3 file would fail to load, each with its line: one says why, and a broken file of another kind is still
// complained of.
TEST_F(BadInput, WithoutAnMp3DecoderOneLineSaysWhyTheMp3FilesAreSilent) {
    for (const char* name : {"one.mp3", "two.mp3", "tune.mp3", "broken.wav"}) writeAsset(name, "not a sound");
    setenv("SDL_AUDIODRIVER", "dummy", true);
    mp3DecoderMissing = true;
    const bool opened = audio().openDevice();
    // Reset before the assertion, which would otherwise leave the test with the flag set for those
    // after it.
    mp3DecoderMissing = false;
    ASSERT_TRUE(opened);

    playEffect("one.mp3");
    node->loopEffect("two.mp3");
    audio().playMusic("tune.mp3");
    playEffect("broken.wav");
    step(2);
    EXPECT_THAT(problems, ElementsAre(HasSubstr("no mp3 decoder"), "broken.wav: not a sound that can be played"));
}

TEST_F(BadInput, AnEmptyNameIsNoComplaintAndOldSoundIdsAreSafeToStop) {
    writeAsset("hum.mp3", "");
    create<Sprite>("");
    const SoundId silence = playEffect(""), hum = node->loopEffect("hum.mp3");
    stopEffect(0);
    stopEffect(silence);
    EXPECT_TRUE(silence != 0 && hum != silence);
    // `hum` is still there after the two stops: neither 0 nor the id of the empty name stands for
    // it.
    EXPECT_EQ(audio().loopingEffects().size(), 1u);
    EXPECT_THAT(problems, IsEmpty());
}

TEST(Store, KeepsItsValuesSetsAGarbledFileAsideAndOutlivesAFolderThatCannotBeWritten) {
    const drive::ScratchFolder folder;
    Files files(folder.path, folder.path);
    const std::string path = files.writablePath("settings.json");
    files.replace(path, "{\"cut off");

    // Each line makes a `Store` of its own, so a value reaches the next one only through the file.
    Store(path).set("scale", 1.f);
    Store(path).set("name", "lark");
    EXPECT_EQ(files.read(path + ".garbled"), "{\"cut off");
    EXPECT_EQ(Store(path).getFloat("scale"), 1);
    EXPECT_EQ(Store(path).getString("name"), "lark");
    EXPECT_EQ(Store(path).getInt("name"), 0);

    // A folder with something in it, at the name of the temporary file, can neither be opened for
    // writing nor removed as an empty one could.
    std::filesystem::create_directory(path + ".tmp");
    std::filesystem::create_directory(path + ".tmp/in the way");
    Store stuck(path);
    stuck.set("name", "wren");
    EXPECT_FALSE(stuck.flush());
    stuck.set("name", "finch");
    stuck.flushSoon();
    EXPECT_FALSE(stuck.settle()) << "written by a thread of its own, it fails all the same";
    // The store in memory goes on with the new value, while the file keeps the last one that could
    // be written.
    EXPECT_EQ(stuck.getString("name"), "finch");
    EXPECT_THAT(*files.read(path), HasSubstr("lark"));
}

TEST_F(BadInput, BytesThatAreNotUtf8AreEscapedInTheLog) {
    writeAsset("rig.atlas", "{\"pages\": \xff\xfe}");
    SkeletonData::load("rig.json", "rig.atlas");
    ASSERT_THAT(problems, ElementsAre(HasSubstr("rig.atlas")));
    // The parser's message quotes what it read up to the byte at fault, so the closing quote comes
    // right after the escape.
    EXPECT_THAT(problems[0], HasSubstr("\\xff'"));

    // Each line with what the log must make of it: valid UTF-8 passes unchanged, and each byte of
    // an ill-formed sequence becomes an escape.
    const std::pair<std::string, std::string> lines[] = {
        {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x90\xa6", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x90\xa6"},  // kept whole
        {"\xc3", "\\xc3"},                                                                           // cut short
        {"\xe2\x82x", "\\xe2\\x82x"},
        {"\xc0\xaf \xe0\x80\xaf", "\\xc0\\xaf \\xe0\\x80\\xaf"},  // overlong
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},                      // half of a UTF-16 pair
        {"\xf4\x90\x80\x80 \xf5", "\\xf4\\x90\\x80\\x80 \\xf5"},  // beyond U+10FFFF
    };
    for (const auto& [line, written] : lines) {
        problems.clear();
        logProblem("{}", line);
        EXPECT_THAT(problems, ElementsAre(written));
    }
}

// What the sound library and those under it write themselves goes straight to the standard error.
TEST_F(BadInput, NoSoundDeviceIsOneLineOfTheGamesOwn) {
    setenv("SDL_AUDIODRIVER", "alsa", true);
    setenv("AUDIODEV", "hw:99", true);
    // Begun before the device is opened, so that it catches whatever the libraries print while
    // they try.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(audio().openDevice());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_THAT(problems, ElementsAre(HasSubstr("no sound device")));
}

TEST_F(BadInput, ASoundThatCannotBeDecodedIsOneLineOfTheGamesOwn) {
    setenv("SDL_AUDIODRIVER", "dummy", true);
    ASSERT_TRUE(audio().openDevice());
    std::string noise = "ID3\x03";
    // An ID3v2 header is ten bytes long; filled up with zeros, this one announces an empty tag.
    noise.resize(10);
    // The same noise in every run: 0, 138, 25 and so on, repeating after 251 bytes.
    for (int i = 0; i < 5000; ++i) noise += char(i * 7919 % 251);
    writeAsset("noise.mp3", noise);

    testing::internal::CaptureStderr();
    playEffect("noise.mp3");
    audio().playMusic("noise.mp3");
    step(2);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_THAT(problems, ElementsAre("noise.mp3: not a sound that can be played"));
}
