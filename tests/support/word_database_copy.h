#pragma once

#include <filesystem>

namespace zv::test {

// Puts at `to` a copy of the word database the build made from the real data, for a test
// that changes it (a wordbook made, renamed or deleted): readable and writable by its owner
// whatever the build left on the original.
void copyRealWordDatabase(const std::filesystem::path& to);

} // namespace zv::test
