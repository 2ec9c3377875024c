/*
 * Checks a store of sections, keys and values that is written as INI text and read back. The pure
 * text tests go through set, serialise and parse; the disk tests work in a fresh temporary folder
 * and go through save and load. The central rule is that whatever was set comes back exactly,
 * however odd the text, while damaged input costs only the lines it touches. Saving must either
 * replace the file completely or leave the old one as it was, with no temporary file behind.
 */
#include "platform/settings_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cerrno>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace bw {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// A file that cannot be opened reads as an empty string, so a missing file shows up as a mismatch
// with the expected bytes.
std::string read_bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream is a temporary, so the file is flushed and closed by the end of the statement and can
// be loaded straight after. Existing content is replaced.
void write_bytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

class SettingsFileDisk : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the X's in place, which is why it gets the string's own buffer;
        // afterwards the string holds the real folder name.
        std::string templ = (fs::temp_directory_path() / "settings-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(templ.data()), nullptr);
        dir_ = templ;
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Everything in the folder, so a stray temporary file shows up.
    std::vector<std::string> listing() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_)) {
            names.push_back(entry.path().filename().string());
        }
        // A directory is walked in no particular order, so the names are sorted to compare with a
        // fixed list.
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path dir_;
};

// "v0", "k1": built by appending, as `"v" + std::to_string(i)` trips a false -Wrestrict in GCC 12.
std::string numbered(char prefix, std::size_t i) {
    std::string name(1, prefix);
    name += std::to_string(i);
    return name;
}

// Texts that a naive key=value writer would mangle, or that would let a value pass for
// another key or section.
std::vector<std::string> hostile_texts() {
    std::string long_text;
    // The pattern has 13 characters, hence the modulus. With 1000 steps the text ends at index 11,
    // a tab, so trailing white space is tested on a long text too.
    for (int i = 0; i < 1000; ++i) long_text += "ab =;#\"\\[]\n\t "[i % 13];
    return {
        "",
        "=",
        "a=b",
        "a:b",
        ";",
        "x ; not a comment",
        "#",
        "# x",
        "\"",
        "\"quoted\"",
        "\"half",
        "[save1]",
        "]",
        "\\",
        "\\n and \\x41 as typed",
        "ends in backslash\\",
        "  leading",
        "trailing  ",
        " ",
        "\t",
        "\n",
        "line one\nline two",
        "\r\n",
        "a\rb",
        "\x01\x02\x1b\x1f\x7f",
        "nul\0inside"s,
        "\0"s,
        "Zo\xc3\xab \xe6\x97\xa5\xe6\x9c\xac \xf0\x9f\x8e\xb2",
        "\xc2\xa0nbsp\xc2\xa0",
        "\xff\xfe not utf-8",
        "k=v\n[evil]\nx=y",
        "\n  indented=after a line break",
        long_text,
    };
}

TEST(SettingsFile, HostileTextsRoundTripAsValuesKeysAndSections) {
    const auto texts = hostile_texts();
    SettingsFile store;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // Each text is tried in all three places: as a value, as a key and as a section name. The
        // texts must stay distinct, because a repeated key or section would overwrite the earlier
        // entry.
        store.set_text("values", numbered('v', i), texts[i]);
        store.set_text("keys", texts[i], numbered('k', i));
        store.set_text(texts[i], "s", numbered('s', i));
    }
    const SettingsFile back = SettingsFile::parse(store.serialise());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "text #" << i);
        // The fallback is not one of the texts, so a lost entry cannot pass for a correct one.
        EXPECT_EQ(back.get_text("values", numbered('v', i), "<absent>"), texts[i]);
        EXPECT_EQ(back.get_text("keys", texts[i], "<absent>"), numbered('k', i));
        EXPECT_EQ(back.get_text(texts[i], "s", "<absent>"), numbered('s', i));
    }
    // Nothing leaked into an extra key: writing the read-back store gives the same file.
    EXPECT_EQ(back.serialise(), store.serialise());
}

TEST_F(SettingsFileDisk, HostileTextsSurviveSaveAndLoad) {
    const auto texts = hostile_texts();
    SettingsFile store;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        store.set_text("save1", numbered('v', i), texts[i]);
    }
    const fs::path path = dir_ / "savegame.ini";
    ASSERT_TRUE(store.save(path.string()));
    const SettingsFile back = SettingsFile::load(path.string());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(back.get_text("save1", numbered('v', i), "<absent>"), texts[i]) << "text #" << i;
    }
    // Saving may use a temporary file on the way, but only the target may remain.
    EXPECT_EQ(listing(), std::vector<std::string>{"savegame.ini"});
}

TEST(SettingsFile, SafeValuesAreWrittenPlainInInsertionOrder) {
    SettingsFile store;
    store.set_text("save1", "player_name", "Alex");
    store.set_number("save1", "gpa", 3.5);
    // This section is first used between two calls for the other one, yet each section is written
    // as one block, in the order of first use.
    store.set_text("ads", "unit_id", "http://example.com/a?b=c");
    store.set_number("save1", "current_chapter", 7);
    store.set_text("save1", "player_name", "Sam");  // replaced in place
    // Outer spaces would be trimmed on reading, so this value needs quotes. The address above has
    // an equals sign and still goes out plain, since only the first one on a line separates.
    store.set_text("ads", "note", " padded ");
    EXPECT_EQ(store.serialise(),
              "[save1]\n"
              "player_name=Sam\n"
              "gpa=3.5\n"
              "current_chapter=7\n"
              "\n"
              "[ads]\n"
              "unit_id=http://example.com/a?b=c\n"
              "note=\" padded \"\n");
}

TEST(SettingsFile, HandEditedFileReadsAsItLooks) {
    const SettingsFile store = SettingsFile::parse(
        "; written by hand\r\n"
        "top=level\r\n"
        "[save1]\r\n"
        "player_name = Alex   ; the name\r\n"
        "gpa=3.5\n"
        "# another comment\n"
        "dating=\"Chris\"\n"
        "followers=10\n"
        "followers=12\n"
        "   indented=kept\n"
        "colon: form\n"
        "[ spaced ]\n"
        "k=v\n"
        "[save1]\n"
        "fitness=4\n");
    // A key above any header belongs to the section with the empty name, which is written back
    // under an explicit [] header.
    EXPECT_EQ(store.get_text("", "top", "?"), "level");
    // The spaces around the equals sign, the comment after the value and the carriage return are
    // all dropped.
    EXPECT_EQ(store.get_text("save1", "player_name", "?"), "Alex");
    EXPECT_EQ(store.get_number("save1", "gpa", 0), 3.5);
    EXPECT_EQ(store.get_text("save1", "dating", "?"), "Chris");
    EXPECT_EQ(store.get_number("save1", "followers", 0), 12);
    // An indented line is a key of its own, not a continuation of the value above it.
    EXPECT_EQ(store.get_text("save1", "indented", "?"), "kept");
    EXPECT_EQ(store.get_text("save1", "colon", "?"), "form");
    EXPECT_EQ(store.get_text("spaced", "k", "?"), "v");
    // The second [save1] header reopens the first section, so this key joins the earlier ones.
    EXPECT_EQ(store.get_number("save1", "fitness", 0), 4);
    // A later duplicate keeps the place of the first.
    EXPECT_EQ(store.serialise(),
              "[]\ntop=level\n\n"
              "[save1]\nplayer_name=Alex\ngpa=3.5\ndating=Chris\nfollowers=12\nindented=kept\n"
              "colon=form\nfitness=4\n\n"
              "[spaced]\nk=v\n");
}

TEST(SettingsFile, NumbersUseTheShortestExactForm) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {37, "37"},         {3.5, "3.5"},
        {3.53, "3.53"},     {-1, "-1"},
        {0.1, "0.1"},       {1e300, "1e+300"},
        {-0.0, "-0"},       {1.0 / 3, "0.3333333333333333"},
        {5e-324, "5e-324"}, {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
    };
    for (const auto& c : cases) {
        SettingsFile store;
        store.set_number("s", "n", c.value);
        // The stored text is the shortest one that reads back as the same double, so 3.53 does not
        // turn into a long row of digits.
        EXPECT_EQ(store.get_text("s", "n", "?"), c.text);
        const double back = SettingsFile::parse(store.serialise()).get_number("s", "n", 99);
        EXPECT_EQ(back, c.value) << c.text;
        // -0.0 and 0.0 compare equal, so the sign needs a check of its own.
        EXPECT_EQ(std::signbit(back), std::signbit(c.value)) << c.text;
    }
}

TEST(SettingsFile, OnlyAWholeFiniteNumberReadsAsANumber) {
    // White space around a number is allowed, anything else beside it is not. 1e400 is beyond the
    // range of a double and counts as no number. The last text is split because "\x014" would be
    // read as a single hex escape.
    const struct {
        const char* text;
        double expected;  // 99 is the fallback
    } cases[] = {
        {"42", 42},
        {" 42 ", 42},
        {"+5", 5},
        {"-0.25", -0.25},
        {"1e3", 1000},
        {".5", 0.5},
        {"nan", 99},
        {"NaN", 99},
        {"inf", 99},
        {"-inf", 99},
        {"infinity", 99},
        {"1e400", 99},
        {"", 99},
        {" ", 99},
        {"abc", 99},
        {"3.5x", 99},
        {"3.5 4", 99},
        {"1,5", 99},
        {"0x10", 99},
        {"--1", 99},
        {"+-1", 99},
        {"++1", 99},
        {"+", 99},
        {"1e", 99},
        {"e5", 99},
        {".", 99},
        {"4\n", 4},
        {"\x01"
         "4",
         99},
    };
    for (const auto& c : cases) {
        SettingsFile store;
        store.set_text("s", "n", c.text);
        EXPECT_EQ(store.get_number("s", "n", 99), c.expected) << '"' << c.text << '"';
        // The second check goes through the file form, where quoting or escaping must not turn a
        // rejected text into a number or the reverse.
        EXPECT_EQ(SettingsFile::parse(store.serialise()).get_number("s", "n", 99), c.expected)
            << '"' << c.text << '"';
    }
    SettingsFile store;
    EXPECT_EQ(store.get_number("s", "absent", 7), 7);
}

TEST_F(SettingsFileDisk, MissingOrUnreadableFileGivesAnEmptyStore) {
    // The three paths are a missing file, a file in a missing folder, and the folder itself, which
    // exists but is not a file.
    for (const fs::path& path : {dir_ / "absent.ini", dir_ / "no-such-folder" / "a.ini", dir_}) {
        const SettingsFile store = SettingsFile::load(path.string());
        EXPECT_FALSE(store.has("save1", "player_name")) << path;
        EXPECT_EQ(store.get_text("save1", "player_name", "Alex"), "Alex");
        EXPECT_EQ(store.get_number("save1", "gpa", 2.5), 2.5);
        // Asking for absent keys must not create them, so the store is still empty after the reads
        // above.
        EXPECT_EQ(store.serialise(), "");
    }
}

TEST(SettingsFile, FileCutAtAnyByteKeepsEveryCompleteLine) {
    SettingsFile full;
    // The values include quotes, a semicolon and a line break, which need escaping, and a
    // backslash text that looks like the start of an escape but has to come back as typed.
    const std::vector<std::pair<std::string, std::string>> keys = {
        {"player_name", "Alexandra"}, {"dating", " a;b \"c\"\n"}, {"gpa", "3.53"},
        {"followers", "1200"},        {"note", "\\x4"},
    };
    for (const auto& [key, value] : keys) full.set_text("save1", key, value);
    full.set_text("other", "unit_id", "3f9a1c7e");
    const std::string file = full.serialise();

    // The end is included, so the last round parses the complete file.
    for (std::size_t cut = 0; cut <= file.size(); ++cut) {
        const std::string text = file.substr(0, cut);
        const SettingsFile part = SettingsFile::parse(text);
        for (const auto& [key, value] : keys) {
            // A key whose whole line survived the cut reads exactly.
            const std::size_t at = text.find("\n" + key + "=");
            const bool whole =
                at != std::string::npos && text.find('\n', at + 1) != std::string::npos;
            // A line cut inside its value is left unchecked by both branches, as the key may then
            // hold a partial value. Before the equals sign has arrived there must be no key at
            // all.
            if (whole) {
                EXPECT_EQ(part.get_text("save1", key, "?"), value) << "cut " << cut << " " << key;
            } else if (at == std::string::npos) {
                EXPECT_FALSE(part.has("save1", key)) << "cut " << cut;
            }
        }
        // Here only presence counts: once the equals sign is in the text, the key exists even if
        // its value is cut short.
        EXPECT_EQ(part.has("other", "unit_id"), text.find("unit_id=") != std::string::npos)
            << "cut " << cut;
    }
}

TEST(SettingsFile, GarbageGivesWhateverKeysParse) {
    // Broken lines around good ones: the good ones still read.
    const SettingsFile store = SettingsFile::parse(
        "[\n[[[\n]]]\n==\n;;;\nno separator\n\"\n\x01\x02\x03\n"
        "[save1]\nbad\0line=1\n"s
        "gpa=3.5\n"
        "[broken\n"
        "followers=9\n"
        "trailing=no line break");
    EXPECT_EQ(store.get_number("save1", "gpa", 0), 3.5);
    // The header without a closing bracket opens no section, so this key still belongs to [save1].
    EXPECT_EQ(store.get_number("save1", "followers", 0), 9);
    // The line holds a NUL after "bad"; handling it as a C string would cut the name there and
    // produce this key.
    EXPECT_FALSE(store.has("save1", "bad"));
    EXPECT_EQ(store.get_text("save1", "trailing", ""), "no line break");

    // Random binary junk: no crash, and writing what was read gives a file that reads back the
    // same.
    std::mt19937 random(12345);
    // The generator has a fixed seed, so the same 200 inputs of 1 to 600 bytes come up in every
    // run.
    for (int round = 0; round < 200; ++round) {
        std::string junk(1 + random() % 600, '\0');
        for (char& c : junk) {
            const unsigned r = random() % 16;
            // Six of the sixteen values pick a character of the file syntax, so headers,
            // separators and quotes turn up far more often than in evenly spread bytes.
            c = r < 6 ? "[]=;\n\""[r] : static_cast<char>(random() % 256);
        }
        const SettingsFile parsed = SettingsFile::parse(junk);
        // Junk itself need not survive. The comparison starts from what was understood of it,
        // which must be stable from the first writing on.
        EXPECT_EQ(SettingsFile::parse(parsed.serialise()).serialise(), parsed.serialise());
    }
}

TEST(SettingsFile, VeryLongLinesAreReadWholeOrNotAtAll) {
    // Long enough that inih's own line buffer has to grow many times.
    const std::string long_value(1 << 20, 'x');
    // The value is a mebibyte long and ends in a second equals sign and a word, so both a
    // truncated line and a split at the wrong separator would show.
    const SettingsFile store = SettingsFile::parse("[s]\nlong=" + long_value + "=tail\nafter=1\n");
    EXPECT_EQ(store.get_text("s", "long", ""), long_value + "=tail");
    EXPECT_EQ(store.get_number("s", "after", 0), 1);

    // Past the line limit the line is dropped, and no piece of it passes for a key.
    const std::string huge(17 << 20, 'y');
    const SettingsFile dropped = SettingsFile::parse("[s]\nhuge=" + huge + "=z\n[evil]\nnext=2\n");
    EXPECT_FALSE(dropped.has("s", "huge"));
    // Reading picks up again at the next line, so the header and key after the dropped line work
    // as usual.
    EXPECT_EQ(dropped.get_number("evil", "next", 0), 2);
    // Section s does not appear, since its only key was dropped.
    EXPECT_EQ(dropped.serialise(), "[evil]\nnext=2\n");
}

TEST_F(SettingsFileDisk, SaveReplacesTheFileAndLeavesNothingElse) {
    const fs::path path = dir_ / "savegame.ini";
    // The old file has a key that the store lacks. It must be gone afterwards, because saving
    // replaces the content and does not merge.
    write_bytes(path, "[save1]\nplayer_name=Old\nstale=1\n");
    SettingsFile store;
    store.set_text("save1", "player_name", "New");
    ASSERT_TRUE(store.save(path.string()));
    EXPECT_EQ(read_bytes(path), store.serialise());
    EXPECT_EQ(listing(), std::vector<std::string>{"savegame.ini"});
}

TEST_F(SettingsFileDisk, FailedSaveReturnsFalseAndLeavesNoTrace) {
    SettingsFile store;
    store.set_text("save1", "player_name", "Alex");

    // The folder does not exist: saving does not create it.
    EXPECT_FALSE(store.save((dir_ / "missing" / "savegame.ini").string()));
    EXPECT_FALSE(fs::exists(dir_ / "missing"));

    // The path is a folder that holds a file: the rename fails, the folder stays as it was.
    const fs::path folder = dir_ / "savegame.ini";
    fs::create_directory(folder);
    write_bytes(folder / "inside", "keep");
    EXPECT_FALSE(store.save(folder.string()));
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_EQ(read_bytes(folder / "inside"), "keep");

    // Only the top folder is listed, so the one name is the directory made above. A temporary file
    // left by the failed rename would stand next to it.
    EXPECT_EQ(listing(), std::vector<std::string>{"savegame.ini"});
}

TEST_F(SettingsFileDisk, WriteFailureLeavesTheOldFileByteIdentical) {
    const fs::path path = dir_ / "savegame.ini";
    // The carriage return and the comment would be lost if the old file were parsed and written
    // again, so equal bytes prove that it was not touched.
    const std::string old = "[save1]\nplayer_name=Old\r\n; a comment the writer would drop\n";
    write_bytes(path, old);

    SettingsFile store;
    store.set_text("save1", "player_name", std::string(64 << 10, 'n'));

    // A file-size limit makes the write fail part way, even for root.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default this signal ends the process when the limit is passed. Ignored, it lets the write
    // return an error that save can report.
    const auto old_handler = signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered, and 4096 bytes is far below the 65536 of the value. The hard
    // limit stays, so the old soft limit can be restored without privileges.
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // The result is kept and the limit lifted before any check runs, since a failure message
    // written to a log file would fall under the same limit.
    const bool saved_ok = store.save(path.string());
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, old_handler);

    EXPECT_FALSE(saved_ok);
    EXPECT_EQ(read_bytes(path), old);
    EXPECT_EQ(listing(), std::vector<std::string>{"savegame.ini"});
}

// Every section, key and value as a list, to compare two stores whole.
std::vector<std::string> contents_of(const SettingsFile& store) {
    std::vector<std::string> out;
    for (const auto& section : store.sections()) {
        for (const auto& entry : section.entries) {
            // The separator keeps the boundaries visible: without it, name "ab" with key "c" would
            // equal name "a" with key "bc". The list follows the stored order, so a changed order
            // counts as a difference too.
            out.push_back(section.name + '\x1f' + entry.key + '\x1f' + entry.raw);
        }
    }
    return out;
}

TEST(SettingsFile, AByteOrderMarkRoundTripsInANameAndIsSkippedAtTheStartOfAFile) {
    const std::string bom = "\xef\xbb\xbf";
    // The first key line of a file, in the unnamed section and in a named one.
    for (const std::string section : {"", "save1"}) {
        // The mark stands alone, in front and at the end of a key. As the first key line it sits
        // where a reader might take it for the mark of the file and drop it.
        for (const std::string& key : {bom, bom + "key", "k" + bom}) {
            SettingsFile store;
            store.set_text(section, key, bom + "value");
            // A second section uses the mark as its name, key and value all at once.
            store.set_text(bom, bom, bom);
            const SettingsFile back = SettingsFile::parse(store.serialise());
            EXPECT_EQ(contents_of(back), contents_of(store)) << '[' << section << "] " << key;
        }
    }
    // A file that was found by fuzzing the round trip.
    const SettingsFile found = SettingsFile::parse(
        "\0[save1]\npy\xec"
        "4\n\xef\xbb\xbf=6.25rn\xb6"
        "dbr["s);
    // The NUL in front of the bracket stops the first line from being a header, so the key lands
    // in the unnamed section.
    EXPECT_EQ(found.get_text("", bom, "?"),
              "6.25rn\xb6"
              "dbr[");
    EXPECT_EQ(contents_of(SettingsFile::parse(found.serialise())), contents_of(found));

    // At the start of the file it is the editor's mark, not part of anything.
    EXPECT_EQ(SettingsFile::parse(bom + "[save1]\ngpa=3.5\n").get_number("save1", "gpa", 0), 3.5);
    EXPECT_EQ(SettingsFile::parse(bom + "top=1\n").get_number("", "top", 0), 1);
}

TEST(SettingsFile, ManyKeysReadWholeInOrder) {
    // 200,000 keys over a few sections, each set twice: a lookup per line that walks every key
    // would take minutes here.
    std::string file;
    const int count = 200'000;
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < count; ++i) {
            // A header comes before every 50,000 keys, which gives s0 to s3. The second pass opens
            // the same four sections again.
            if (i % 50'000 == 0) file += "[s" + std::to_string(i / 50'000) + "]\n";
            // The pass is part of the value: k5 is first 5 and then 200005, so it is clear which
            // of the two was kept.
            file += numbered('k', i) + '=' + std::to_string(pass * count + i) + '\n';
        }
    }
    const SettingsFile store = SettingsFile::parse(file);
    ASSERT_EQ(store.sections().size(), 4u);
    for (std::size_t s = 0; s < 4; ++s) {
        const auto& section = store.sections()[s];
        EXPECT_EQ(section.name, numbered('s', s));
        // Each section was given 100,000 lines, but the second half replaces values in place, so
        // 50,000 entries remain.
        ASSERT_EQ(section.entries.size(), 50'000u);
        // Checking every 997th entry is enough to catch a shifted order and keeps the number of
        // checks at 51 per section.
        for (std::size_t i = 0; i < section.entries.size(); i += 997) {
            const std::size_t n = s * 50'000 + i;
            EXPECT_EQ(section.entries[i].key, numbered('k', n));
            EXPECT_EQ(section.entries[i].raw, std::to_string(count + n));  // the later value
        }
    }
    // The last key gets 200000 + 199999 = 399999 in the second pass.
    EXPECT_EQ(store.get_number("s3", "k199999", 0), 2 * count - 1);
    EXPECT_FALSE(store.has("s0", "k199999"));
}

TEST_F(SettingsFileDisk, OnlySmallRegularFilesAreRead) {
    const std::string small = "[save1]\ngpa=3.5\n";
    // Two characters in front and the line break behind make three, so the padding is exactly as
    // long as the limit.
    const std::string padding = "; " + std::string(SettingsFile::kMaxFileSize - 3, 'x') + '\n';
    const struct {
        const char* what;
        std::function<void(const fs::path&)> make;
        bool reads;
    } cases[] = {
        {"a small file", [&](const fs::path& p) { write_bytes(p, small); }, true},
        {"exactly the limit",
         [&](const fs::path& p) {
             // The padding loses as many characters as the small text has, 16, so the total stays
             // at the limit. The remainder is one line without a separator and adds no key.
             write_bytes(p, small + padding.substr(small.size()));
             ASSERT_EQ(fs::file_size(p), SettingsFile::kMaxFileSize);
         },
         true},
        {"one byte past the limit",
         [&](const fs::path& p) { write_bytes(p, small + padding.substr(small.size()) + "\n"); },
         false},
        {"a link to a small file",
         [&](const fs::path& p) {
             write_bytes(dir_ / "real.ini", small);
             fs::create_symlink(dir_ / "real.ini", p);
         },
         true},
        {"a FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, false},
        {"a folder", [](const fs::path& p) { fs::create_directory(p); }, false},
        {"/dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, false},
        {"/dev/null", [](const fs::path& p) { fs::create_symlink("/dev/null", p); }, false},
        {"a dangling link", [&](const fs::path& p) { fs::create_symlink(dir_ / "gone", p); },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path path = dir_ / "savegame.ini";
        c.make(path);
        // A FIFO with no writer would block a plain open for good.
        const SettingsFile store = SettingsFile::load(path.string());
        // The fallback is 0, so a file that was refused and one without the key look alike; only a
        // real read gives 3.5.
        EXPECT_EQ(store.get_number("save1", "gpa", 0), c.reads ? 3.5 : 0);
        // This removes the entry itself, whether file, folder or FIFO, and for a link not its
        // target. The target of the link case is therefore removed separately, which does nothing
        // in the other cases.
        fs::remove_all(path);
        fs::remove(dir_ / "real.ini");
    }
}

TEST_F(SettingsFileDisk, SaveSaysWhyItFailed) {
    SettingsFile store;
    store.set_text("save1", "player_name", "Alex");
    int error = 0;
    // The error number comes back through the optional pointer; the other tests leave it out and
    // use only the result.
    EXPECT_FALSE(store.save((dir_ / "missing" / "savegame.ini").string(), &error));
    EXPECT_EQ(error, ENOENT);
    fs::create_directory(dir_ / "savegame.ini");
    EXPECT_FALSE(store.save((dir_ / "savegame.ini").string(), &error));
    // The variable still held the first error, so this also shows that a later failure overwrites
    // it.
    EXPECT_EQ(error, EISDIR);
}

// What load() would refuse is never written: the old file stays, and the caller learns why.
TEST_F(SettingsFileDisk, AStoreTooLargeToReadBackIsNotWritten) {
    const fs::path path = dir_ / "savegame.ini";
    const std::string head = "[save1]\nplayer_name=";
    // The limit itself must still be written and read back; one byte more must be refused.
    for (const std::size_t size : {SettingsFile::kMaxFileSize, SettingsFile::kMaxFileSize + 1}) {
        SCOPED_TRACE(size);
        // Written anew in each round, because the first round succeeds and replaces the old file.
        write_bytes(path, "[save1]\nplayer_name=Old\n");
        SettingsFile store;
        // The fixed start of the file and one line break are taken off, leaving the length of the
        // value. The check below confirms that the text then has exactly the wanted size, without
        // added quotes or escapes.
        store.set_text("save1", "player_name", std::string(size - head.size() - 1, 'n'));
        ASSERT_EQ(store.serialise().size(), size);
        int error = 0;
        const bool fits = size <= SettingsFile::kMaxFileSize;
        EXPECT_EQ(store.save(path.string(), &error), fits);
        if (fits) {
            EXPECT_EQ(contents_of(SettingsFile::load(path.string())), contents_of(store));
        } else {
            EXPECT_EQ(error, EFBIG);
            EXPECT_EQ(read_bytes(path), "[save1]\nplayer_name=Old\n");
        }
        // Holds for both outcomes: a refused save leaves no temporary file either.
        EXPECT_EQ(listing(), std::vector<std::string>{"savegame.ini"});
    }
}

}  // namespace
}  // namespace bw
