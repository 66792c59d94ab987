#pragma once

#include "db/database_error.h"
#include "db/transaction.h"
#include "db/word_database.h"
#include "db/word_schema.h"
#include "poems/poem_context.h"
#include "support/recording_dialogs.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zv::test {

// A small word database made through the program's schema. Every word sits above ID 40000, out
// of reach of the random lower bound of the random-word queries (at most 32767), so those
// queries always find the lowest matching ID. The sample tables hold the same entry at every ID
// a draw can give, so the samples do not depend on the draws either.
class PoemDatabaseTest : public ::testing::Test {
  protected:
    struct Word {
        int id;
        const char* word;
        int syllables;
        int rhymeGroup;
    };

    // In ID order: the first word of each syllable count with a rhyme group is the one a line
    // ends on; the first word of each rhyme group is the one a rhyming line ends on.
    static constexpr Word WORDS[] = {
        {40001, "attack", 2, 1},        {40002, "cat", 1, 1},
        {40003, "hat", 1, 1},           {40004, "table", 2, 2},
        {40005, "banana", 3, 3},        {40006, "love", 1, 4},
        {40007, "dove", 1, 4},          {40008, "hi", 1, 5},
        {40009, "sky", 1, 5},           {40010, "alone", 2, 6},
        {40011, "nothing", 2, 0},       {40012, "everybody", 4, 8},
        {40013, "inconceivable", 5, 9}, {40014, "unbelievable", 5, 9},
        {40015, "scat", 1, 0},          {40016, "responsibility", 6, 10},
        {40017, "originality", 6, 10},
    };

    void SetUp() override {
        context.databasePath = folder.file("words54.db");
        database.open(context.databasePath, WordDatabase::OpenMode::CreateIfMissing);
        Transaction transaction(database);
        createWordSchema(database);
        for (const Word& w : WORDS) {
            const std::string id = std::to_string(w.id);
            database.runStatement("INSERT INTO wordlist(ID,WORD,RHYMEGROUP) VALUES(" + id + ",'" +
                                  w.word + "'," + std::to_string(w.rhymeGroup) + ")");
            database.runStatement("INSERT INTO syllcounts VALUES(" + id + ",'" + w.word + "'," +
                                  std::to_string(w.syllables) + ")");
        }
        fillEveryId("authortext", 32767, "quill ink");
        fillEveryId("nonsensewords1", 2010, "zork");
        fillEveryId("zadazovazphrases2", 641, "thee olde");
        transaction.commit();
        database.close();
    }

    void fillEveryId(const std::string& table, int lastId, const std::string& entry) {
        database.runStatement("WITH RECURSIVE ids(id) AS (SELECT 0 UNION ALL SELECT id + 1 FROM "
                              "ids WHERE id < " +
                              std::to_string(lastId) + ") INSERT INTO " + table + " SELECT id,'" +
                              entry + "' FROM ids");
    }

    // The generator as it stands after `draws` draws from the seed.
    static RandomGenerator afterDraws(std::uint32_t seed, int draws) {
        RandomGenerator generator;
        generator.srand(seed);
        for (int i = 0; i < draws; ++i)
            generator.rand();
        return generator;
    }

    ScratchFolder folder;
    WordDatabase database;
    RandomGenerator generator;
    PoemState state;
    RecordingDialogs dialogs;
    PoemContext context{database, "", generator, state, dialogs};
};

} // namespace zv::test
