#include "tools/wordbuilder/poslex_reader.h"

#include "tools/wordbuilder/source_files.h"
#include "tools/wordbuilder/text_words.h"

namespace zv::wordbuilder {

PosLexicon::PosLexicon(const std::string& path) {
    forEachLine(readFile(path), [&](std::string_view line) {
        if (line.size() < 4 || line[0] != '(' || line[1] != '"') {
            return;
        }
        const std::size_t quote = line.find('"', 2);
        if (quote == std::string_view::npos) {
            return;
        }
        const std::string word(line.substr(2, quote - 2));
        if (!isLowerWord(word)) {
            return;
        }
        auto& tags = tags_[word];
        // Each tag follows an opening parenthesis and precedes its log probability.
        for (std::size_t open = line.find('(', quote); open != std::string_view::npos;
             open = line.find('(', open + 1)) {
            const std::size_t space = line.find(' ', open);
            if (space == std::string_view::npos || space == open + 1) {
                continue;
            }
            const std::string_view tag = line.substr(open + 1, space - open - 1);
            if (tag.find('(') == std::string_view::npos && isLowerWord(tag.substr(0, 1))) {
                tags.insert(std::string(tag));
            }
        }
    });
}

bool PosLexicon::hasTag(const std::string& word, const std::string& tag) const {
    const auto found = tags_.find(word);
    return found != tags_.end() && found->second.count(tag) > 0;
}

} // namespace zv::wordbuilder
