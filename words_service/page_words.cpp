#include "words_service/page_words.h"

#include "words_service/page_decoding.h"

#include <gumbo.h>

#include <chrono>
#include <csetjmp>
#include <cstddef>
#include <memory>
#include <new>
#include <vector>

namespace zv {
namespace {

// Gathers words, joining them with single spaces.
class WordCollector {
  public:
    explicit WordCollector(std::size_t expectedSize) { words_.reserve(expectedSize); }

    // Ends the current word; the next character starts a new one.
    void separate() { separated_ = true; }

    void addText(std::string_view text) {
        std::size_t position = 0;
        while (position < text.size()) {
            const std::size_t separatorLength = separatorAt(text, position);
            if (separatorLength > 0) {
                separated_ = true;
                position += separatorLength;
                continue;
            }
            if (separated_ && !words_.empty())
                words_ += ' ';
            separated_ = false;
            // The word's bytes up to the next separator go over in one piece.
            const std::size_t start = position;
            do
                ++position;
            while (position < text.size() && separatorAt(text, position) == 0);
            words_.append(text, start, position - start);
        }
    }

    std::string take() { return std::move(words_); }

  private:
    // The length of the separator at text[position], or 0 when a word character is there.
    static std::size_t separatorAt(std::string_view text, std::size_t position) {
        const auto byte = [&](std::size_t offset) {
            return position + offset < text.size()
                       ? static_cast<unsigned char>(text[position + offset])
                       : 0u;
        };
        const unsigned first = byte(0);
        if (first < 0x80)
            return first <= 0x20 || first == 0x7F || first == '<' || first == '>' || first == '&'
                       ? 1
                       : 0;
        if (first == 0xC2) // C1 controls and the no-break space
            return byte(1) >= 0x80 && (byte(1) <= 0x9F || byte(1) == 0xA0) ? 2 : 0;
        if (first == 0xE1) // U+1680 ogham space mark
            return byte(1) == 0x9A && byte(2) == 0x80 ? 3 : 0;
        if (first == 0xE2) {
            const unsigned second = byte(1), third = byte(2);
            if (second == 0x80) // U+2000 to U+200B, U+2028, U+2029, U+202F
                return (third >= 0x80 && third <= 0x8B) || third == 0xA8 || third == 0xA9 ||
                               third == 0xAF
                           ? 3
                           : 0;
            return second == 0x81 && third == 0x9F ? 3 : 0; // U+205F
        }
        if (first == 0xE3) // U+3000 ideographic space
            return byte(1) == 0x80 && byte(2) == 0x80 ? 3 : 0;
        if (first == 0xEF) // U+FEFF zero-width no-break space
            return byte(1) == 0xBB && byte(2) == 0xBF ? 3 : 0;
        return 0;
    }

    std::string words_;
    bool separated_ = false;
};

// The elements whose content a reader never sees as text.
bool isHiddenElement(const GumboNode& node) {
    switch (node.v.element.tag) {
    case GUMBO_TAG_SCRIPT:
    case GUMBO_TAG_STYLE:
    case GUMBO_TAG_NOSCRIPT:
    case GUMBO_TAG_TEMPLATE:
    case GUMBO_TAG_SVG:
    case GUMBO_TAG_IFRAME:
    case GUMBO_TAG_NOEMBED:
    case GUMBO_TAG_NOFRAMES:
        return true;
    default:
        return gumbo_get_attribute(&node.v.element.attributes, "hidden") != nullptr;
    }
}

// The elements inside a line of text; every other element starts and ends a block.
bool isInlineElement(GumboTag tag) {
    switch (tag) {
    case GUMBO_TAG_A:
    case GUMBO_TAG_ABBR:
    case GUMBO_TAG_ACRONYM:
    case GUMBO_TAG_B:
    case GUMBO_TAG_BDI:
    case GUMBO_TAG_BDO:
    case GUMBO_TAG_BIG:
    case GUMBO_TAG_CITE:
    case GUMBO_TAG_CODE:
    case GUMBO_TAG_DATA:
    case GUMBO_TAG_DEL:
    case GUMBO_TAG_DFN:
    case GUMBO_TAG_EM:
    case GUMBO_TAG_FONT:
    case GUMBO_TAG_I:
    case GUMBO_TAG_INS:
    case GUMBO_TAG_KBD:
    case GUMBO_TAG_LABEL:
    case GUMBO_TAG_MARK:
    case GUMBO_TAG_NOBR:
    case GUMBO_TAG_Q:
    case GUMBO_TAG_S:
    case GUMBO_TAG_SAMP:
    case GUMBO_TAG_SMALL:
    case GUMBO_TAG_SPAN:
    case GUMBO_TAG_STRIKE:
    case GUMBO_TAG_STRONG:
    case GUMBO_TAG_SUB:
    case GUMBO_TAG_SUP:
    case GUMBO_TAG_TIME:
    case GUMBO_TAG_TT:
    case GUMBO_TAG_U:
    case GUMBO_TAG_VAR:
    case GUMBO_TAG_WBR:
        return true;
    default:
        return false;
    }
}

// Walks the tree with a stack of its own, so a deeply nested page cannot exhaust the thread's
// stack.
void collectVisibleText(const GumboNode& document, WordCollector& words) {
    struct Open {
        const GumboVector* children;
        unsigned next;
        bool block;
    };
    std::vector<Open> open{{&document.v.document.children, 0, false}};
    while (!open.empty()) {
        Open& top = open.back();
        if (top.next == top.children->length) {
            if (top.block)
                words.separate();
            open.pop_back();
            continue;
        }
        const auto& node = *static_cast<const GumboNode*>(top.children->data[top.next++]);
        switch (node.type) {
        case GUMBO_NODE_TEXT:
        case GUMBO_NODE_CDATA:
        case GUMBO_NODE_WHITESPACE:
            words.addText(node.v.text.text);
            break;
        case GUMBO_NODE_ELEMENT:
            if (!isHiddenElement(node)) {
                const bool block = !isInlineElement(node.v.element.tag);
                if (block)
                    words.separate();
                open.push_back({&node.v.element.children, 0, block});
            }
            break;
        default: // comments, templates and the document's own node
            break;
        }
    }
}

// Gumbo's memory for one parse, within the parse's budget, freed as a whole afterwards: the
// parse makes many small allocations, and the tree is then dropped at once instead of node by
// node. The allocations are also where a parse that runs over its budget is stopped: the
// parser is C and holds nothing outside this arena, so leaving it by longjmp loses nothing.
class ParseArena {
  public:
    ParseArena(std::size_t pageSize, const ParseBudget& budget)
        : maxBytes_(pageSize * budget.bytesPerPageByte + budget.extraBytes),
          deadline_(std::chrono::steady_clock::now() + budget.time) {}

    // The parse of `html`, or nullptr when it ran over the budget.
    const GumboOutput* parse(std::string_view html) {
        GumboOptions options = kGumboDefaultOptions;
        options.allocator = &ParseArena::allocate;
        options.deallocator = &ParseArena::release;
        options.userdata = this;
        options.max_errors = 0; // the parse errors are of no use here and cost time
        if (setjmp(overBudget_) != 0)
            return nullptr;
        return gumbo_parse_with_options(&options, html.data(), html.size());
    }

  private:
    static void* allocate(void* arena, std::size_t size) {
        auto& self = *static_cast<ParseArena*>(arena);
        void* memory = self.allocate(size);
        if (!memory)
            std::longjmp(self.overBudget_, 1);
        return memory;
    }
    static void release(void*, void*) {}

    void* allocate(std::size_t size) noexcept {
        size = (size + alignof(std::max_align_t) - 1) & ~(alignof(std::max_align_t) - 1);
        if (++allocations_ % CLOCK_EVERY == 0 && std::chrono::steady_clock::now() > deadline_)
            return nullptr;
        if (size > left_) {
            const std::size_t blockSize = size > BLOCK_SIZE ? size : BLOCK_SIZE;
            used_ += blockSize;
            if (used_ > maxBytes_)
                return nullptr;
            auto* block =
                new (std::nothrow) std::max_align_t[(blockSize + sizeof(std::max_align_t) - 1) /
                                                    sizeof(std::max_align_t)];
            if (!block)
                return nullptr;
            blocks_.emplace_back(block);
            next_ = reinterpret_cast<char*>(block);
            left_ = blockSize;
        }
        void* memory = next_;
        next_ += size;
        left_ -= size;
        return memory;
    }

    static constexpr std::size_t BLOCK_SIZE = 256 * 1024;
    static constexpr unsigned CLOCK_EVERY = 256;
    const std::size_t maxBytes_;
    const std::chrono::steady_clock::time_point deadline_;
    std::jmp_buf overBudget_;
    std::vector<std::unique_ptr<std::max_align_t[]>> blocks_;
    char* next_ = nullptr;
    std::size_t left_ = 0;
    std::size_t used_ = 0;
    unsigned allocations_ = 0;
};

} // namespace

std::optional<std::string> pageWords(std::string_view html, const ParseBudget& budget) {
    ParseArena arena(html.size(), budget);
    const GumboOutput* output = arena.parse(html);
    if (!output)
        return std::nullopt;
    WordCollector words(html.size() / 4);
    collectVisibleText(*output->document, words);
    // The parser turns some numeric character references (&#x2F6cccccc;) into broken UTF-8.
    return repairedUtf8(words.take());
}

std::string textWords(std::string_view text) {
    WordCollector words(text.size());
    words.addText(text);
    return words.take();
}

} // namespace zv
