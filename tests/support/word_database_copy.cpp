/*
 * Copies the build's word database to a given path and leaves the copy readable and writable by
 * its owner only.
 */
#include "support/word_database_copy.h"

namespace zv::test {

void copyRealWordDatabase(const std::filesystem::path& to) {
    namespace fs = std::filesystem;
    fs::copy_file(ZV_WORDS_DB, to);
    fs::permissions(to, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
}

} // namespace zv::test
