/*
 * Checks a name against the wordbook catalogue and reports an absent name in the log.
 */
#include "cli/wordbook_lookup.h"

#include "fill/wordbook_catalogue.h"

#include <algorithm>

namespace zv::cli {

bool findWordbook(const std::string& databasePath, MessageLog& messages, const std::string& name) {
    const std::vector<std::string> names = listWordbooks(databasePath, messages);
    if (std::find(names.begin(), names.end(), name) != names.end())
        return true;
    // A message that listWordbooks left, such as a database failure, is kept in place of this one.
    if (messages.text().empty())
        messages.showMessage("no wordbook is named " + name, "");
    return false;
}

} // namespace zv::cli
