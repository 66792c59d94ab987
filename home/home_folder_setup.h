#pragma once

#include <string>

namespace zv {

// Makes sure the home folder exists and holds every item of the shipped data: each file or
// folder of shippedData that the home folder lacks is copied in, folders recursively. Nothing
// that already exists is ever replaced (the word database there holds the user's wordbooks).
// Returns false when the home folder itself cannot be created.
bool setUpHomeFolder(const std::string& home, const std::string& shippedData);

} // namespace zv
