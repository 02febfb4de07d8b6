#pragma once

#include <string>
#include <vector>

namespace Platform {

/// An HTML page, reduced to what can be read and pressed.
struct WebPage {
    struct Block {
        enum class Kind { Heading, Paragraph, Link };

        Kind kind = Kind::Paragraph;
        std::string text;
        /// Of a link, as written in the page.
        std::string target;
    };

    static WebPage Parse(const std::string& html);

    std::string title;
    /// A paragraph's links follow it.
    std::vector<Block> blocks;
};

} // namespace Platform
