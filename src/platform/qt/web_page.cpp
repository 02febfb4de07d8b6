/*
 * Turns HTML into a flat list of headings, paragraphs and links. Parse lets QTextDocument read the
 * markup and passes each of its paragraphs to AppendParagraph, which adds the text first and then
 * the links found in it.
 */
#include "platform/qt/web_page.h"

#include "engine/core/strings.h"

#include <QTextBlock>
#include <QTextDocument>

namespace Platform {
namespace {

using Block = WebPage::Block;

std::string Readable(QString text) {
    // Qt puts an object replacement character where an image stands and a line separator where the
    // page has a line break.
    return text.remove(QChar::ObjectReplacementCharacter).replace(QChar::LineSeparator, '\n').toStdString();
}

void AppendParagraph(const QTextBlock& paragraph, std::vector<Block>& blocks) {
    // Links are gathered apart so that they can follow their paragraph's text. "See " and a bold
    // "all" under one target join into "See all".
    std::vector<Block> links;
    bool hasOwnText = false;
    bool inLink = false;
    for (auto piece = paragraph.begin(); !piece.atEnd(); ++piece) {
        const std::string text = Readable(piece.fragment().text());
        const std::string target = piece.fragment().charFormat().anchorHref().toStdString();
        // A link comes in several pieces when its style changes along the way.
        if (target.empty())
            hasOwnText |= !Engine::Trim(text).empty();
        else if (inLink && links.back().target == target)
            links.back().text += text;
        else
            links.push_back({Block::Kind::Link, text, target});
        // Plain text between two links to the same target keeps them apart. While this is true,
        // links is not empty, which makes back() valid above.
        inLink = !target.empty();
    }
    // A paragraph made of links alone gives only its links. One with text of its own keeps the
    // link words in that text as well.
    if (hasOwnText) {
        const bool isHeading = paragraph.blockFormat().headingLevel() > 0;
        blocks.push_back({isHeading ? Block::Kind::Heading : Block::Kind::Paragraph, Readable(paragraph.text())});
    }
    blocks.insert(blocks.end(), links.begin(), links.end());
}

} // namespace

WebPage WebPage::Parse(const std::string& html) {
    QTextDocument document;
    // Only the text is read, so laying it out would be wasted work.
    document.setLayoutEnabled(false);
    document.setHtml(QString::fromStdString(html));
    WebPage page{document.metaInformation(QTextDocument::DocumentTitle).toStdString()};
    for (QTextBlock paragraph = document.begin(); paragraph.isValid(); paragraph = paragraph.next())
        AppendParagraph(paragraph, page.blocks);
    return page;
}

} // namespace Platform
