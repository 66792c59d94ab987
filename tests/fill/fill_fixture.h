#pragma once

#include "support/recording_dialogs.h"
#include "support/scratch_folder.h"
#include "support/word_database_copy.h"

#include "db/word_database.h"
#include "engine/random_generator.h"
#include "fill/fill_target.h"
#include "render/memory_text_area.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace zv::test {

// A copy of the real word database in a scratch folder of the test's own, and a text area
// holding "old text" to pour into.
class FillFixture : public ::testing::Test {
  protected:
    FillFixture() {
        copyRealWordDatabase(databasePath);
        area.setPlainText("old text");
        oldRtf = area.rtf();
    }

    FillTarget target(LookupErrors errors = LookupErrors::Silent) {
        return FillTarget{area, dialogs, databasePath, errors};
    }
    // Runs statements on the copy, as a test's own preparation.
    void run(const std::string& sql, const std::vector<std::string>& values = {}) {
        WordDatabase database;
        database.open(databasePath);
        database.runStatement(sql, values);
    }
    std::string firstField(const std::string& sql, const std::vector<std::string>& values = {}) {
        WordDatabase database;
        database.open(databasePath);
        const WordQuery row = database.runQuery(sql, values);
        return row.atEnd() ? std::string() : row.textField(0);
    }
    bool areaUnchanged() const { return area.rtf() == oldRtf && area.undoCopy().empty(); }

    ScratchFolder folder;
    std::string databasePath = folder.file("words54.db");
    MemoryTextArea area;
    std::string oldRtf;
    RecordingDialogs dialogs;
    RandomGenerator generator;
};

// The program's generator written out plainly, for expected values.
class PlainGenerator {
  public:
    explicit PlainGenerator(unsigned seed) : state_(seed) {}
    int rand() {
        state_ = state_ * 214013u + 2531011u;
        return int((state_ >> 16) & 0x7FFF);
    }
    // A draw reduced by subtraction, exactly as written: while above n, take n away.
    int reduced(int n) {
        int r = rand();
        while (r > n)
            r -= n;
        return r;
    }

  private:
    unsigned state_;
};

// The first seed from `from` on whose draw number `position` (from 0) is `value`.
inline unsigned seedWithDraw(int position, int value, unsigned from = 1) {
    for (unsigned seed = from;; ++seed) {
        PlainGenerator generator(seed);
        for (int i = 0; i < position; ++i)
            generator.rand();
        if (generator.rand() == value)
            return seed;
    }
}

} // namespace zv::test
