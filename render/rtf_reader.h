#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zv {

// How a read of an RTF text ended; every value but `ok` is a failure.
enum class RtfReadStatus {
    Ok,
    StackUnderflow, // a "}" without its "{"
    UnmatchedBrace, // a "{" still open at the end
    InvalidHex,     // a \' not followed by two hexadecimal digits
    EndOfFile,      // the text ends right after a backslash
};

struct RtfReadResult {
    RtfReadStatus status = RtfReadStatus::Ok;
    std::string text; // empty unless the read succeeded
    // Where a failed read stopped: the offset of the byte at fault, or the length of the text
    // when it ended with a group open.
    std::size_t stoppedAt = 0;
};

// The characters of the document body as plain UTF-8 text: paragraph marks and line breaks
// become line feeds, tabs stay tabs; font and colour tables, style sheets, document
// information, pictures, headers, footers and similar groups are left out.
RtfReadResult readRtf(std::string_view rtf);

// Why a read failed, in words for the person who gave the text; empty for a success.
std::string rtfReadFailure(const RtfReadResult& result);

// The plain text of an RTF document, or nothing when the document is malformed.
std::optional<std::string> rtfToText(std::string_view rtf);

} // namespace zv
