#pragma once

#include <string>

namespace zv {

// How setting up the home folder went: true when it is ready, else what went wrong, in words
// for the person at the screen, naming the folder.
struct HomeFolderSetUp {
    std::string problem; // empty when the folder is ready

    explicit operator bool() const { return problem.empty(); }
};

// Makes sure the home folder exists and holds every item of the shipped data: each file or
// folder of shippedData that the home folder lacks is copied in, folders recursively. Nothing
// that already exists is ever replaced or written through, a link included, even one that
// points nowhere (the word database there holds the user's wordbooks): each copy is written to
// a file of its own, created afresh, and moved into place only while the place is still free.
// The program's own pictures and icons stay in the shipped data. Reports a home folder that is
// not known (empty), cannot be made or cannot be written, and the first item that could not be
// copied.
HomeFolderSetUp setUpHomeFolder(const std::string& home, const std::string& shippedData);

} // namespace zv
