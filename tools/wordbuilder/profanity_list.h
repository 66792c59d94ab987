#pragma once

#include <string>
#include <unordered_map>

namespace zv::wordbuilder {

// How sure a profanity list is that a word is used as profanity or a slur rather than as clean
// text: 0 hardly, 1 maybe, 2 surely.
using ProfanityRatings = std::unordered_map<std::string, int>;

// The English list of the npm package cuss (index.js): one JavaScript object, an entry a line,
//   abbo: 1,
//   'alligator bait': 2,
// Only entries of the letters a to z are kept (phrases cannot be database words).
ProfanityRatings readProfanityList(const std::string& path);

} // namespace zv::wordbuilder
