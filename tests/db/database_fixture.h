#pragma once

#include "db/database_error.h"
#include "db/word_database.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <string>

namespace zv::test {

// An open scratch database with the table words(ID, WORD, CLASSNUM): three rows, the third
// with a NULL class.
class DatabaseFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        database.open(folder.file("words54.db"), WordDatabase::OpenMode::CreateIfMissing);
        database.runStatement(
            "CREATE TABLE words(ID integer primary key,WORD text,CLASSNUM integer)");
        database.runStatement(
            "INSERT INTO words(WORD,CLASSNUM) VALUES('cat',0),('dog',1),(NULL,NULL)");
    }

    // True when no statement holds the table: SQLite refuses to drop a table being read.
    bool tableIsFree() {
        try {
            database.runStatement("DROP TABLE words");
            return true;
        } catch (const DatabaseError&) {
            return false;
        }
    }

    ScratchFolder folder;
    WordDatabase database;
};

} // namespace zv::test
