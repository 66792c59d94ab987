/*
 * Gathers into one set every line of every listed file that passes isLowerWord, so a word found in
 * several lists appears once; an unreadable file throws from readFile.
 */
#include "tools/wordbuilder/spelling_lists.h"

#include "tools/wordbuilder/source_files.h"
#include "tools/wordbuilder/text_words.h"

namespace zv::wordbuilder {

std::unordered_set<std::string> readSpellingLists(const std::vector<std::string>& paths) {
    std::unordered_set<std::string> words;
    for (const std::string& path : paths) {
        forEachLine(readFile(path), [&](std::string_view line) {
            if (isLowerWord(line)) {
                words.emplace(line);
            }
        });
    }
    return words;
}

} // namespace zv::wordbuilder
