#include "db/flat_hash_map.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>

namespace zv {
namespace {

// Random words asked and added in turn, as a lookup cache does, against an ordered map; the
// words are few enough to repeat often and many enough to make the table grow many times.
TEST(FlatHashMap, FindsWhatAnOrderedMapFinds) {
    std::mt19937 random(17);
    FlatHashMap<std::string, std::string> flat;
    std::map<std::string, std::string> reference;
    std::vector<const std::string*> firstValues;
    for (int i = 0; i < 200000; ++i) {
        std::string key(1 + random() % 12, 'a');
        for (char& c : key)
            c = char('a' + random() % 4);
        const std::string* found = flat.find(key);
        const auto expected = reference.find(key);
        ASSERT_EQ(found != nullptr, expected != reference.end()) << key;
        if (found) {
            ASSERT_EQ(*found, expected->second);
        } else {
            const std::string value = key + "=" + std::to_string(i);
            EXPECT_EQ(flat.insert(key, value), value);
            reference.emplace(key, value);
            firstValues.push_back(flat.find(key));
        }
    }
    EXPECT_EQ(flat.size(), reference.size());
    // Values handed out stay where they were while the table grew.
    for (const std::string* value : firstValues)
        EXPECT_EQ(*flat.find(value->substr(0, value->find('='))), *value);
}

TEST(FlatHashMap, KeysWhoseHashesCollideStayApart) {
    struct SameHash {
        std::size_t operator()(int) const { return 7; }
    };
    FlatHashMap<int, int, SameHash> map;
    for (int key = 0; key < 300; ++key)
        map.insert(key, -key);
    for (int key = 0; key < 300; ++key)
        ASSERT_EQ(*map.find(key), -key);
    EXPECT_EQ(map.find(300), nullptr);
}

} // namespace
} // namespace zv
