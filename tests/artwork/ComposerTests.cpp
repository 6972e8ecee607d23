/*
 * Feeds small SVG sheets to the Composer and checks the composed picture, or the message of the
 * exception that a faulty sheet causes.
 */
#include <gmock/gmock.h>

#include "artwork/Composer.h"

namespace tavik::artwork {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

// Wraps the pieces and one picture named p into a sheet. The pieces start on its first line, so
// line numbers in messages count from there.
std::string Compose(const std::string& pieces, const std::string& picture) {
    Composer composer;
    composer.AddSheet("<svg>" + pieces + R"(<svg data-picture="p" width="20" height="10">)" + picture + "</svg></svg>");
    return composer.Compose(composer.Pictures().at("p"));
}

TEST(Composer, EachUseOfAPieceGetsItsOwnVariablesAndOnlyNeededDefinitionsAreKept) {
    const std::string svg = Compose(R"svg(
        <style>.a, .b { --paint: red } .a.b { --paint: url(#used) }</style>
        <!-- a comment -->
        <circle id="dot" fill="var(--paint)"/>
        <linearGradient id="used"/>
        <linearGradient id="unused"/>)svg",
                                    R"(<use href="#dot" class="b a"/><use href="#dot" class="b"/>)");

    // The first use has both classes, in either order, so the rule for .a.b gives it url(#used);
    // the second has only b and gets red. The gradient is kept because that resolved value names
    // it.
    EXPECT_THAT(svg, HasSubstr(R"svg(<circle fill="url(#used)"/>)svg"));
    EXPECT_THAT(svg, HasSubstr(R"(<circle fill="red"/>)"));
    EXPECT_THAT(svg, HasSubstr(R"(<linearGradient id="used"/>)"));
    EXPECT_THAT(svg, Not(HasSubstr("unused")));
}

TEST(Composer, AMistakeInASheetIsNamed) {
    const struct {
        const char *Pieces, *Picture, *Message;
    } cases[] = {
        {"", R"(<use href="#gone"/>)", "no piece #gone"},
        {"", R"svg(<g fill="var(--robe)"/>)svg", "no value for --robe"},
        {"", R"svg(<g style="--a: var(--a)" fill="var(--a)"/>)svg", "refers to itself"},
        {R"(<use id="a" href="#a"/>)", R"(<use href="#a"/>)", "uses itself"},
        {R"(<g id="a"/><g id="a"/>)", "", "#a is drawn twice"},
        {"\n\n<g id=\"a\">", "", "line 3: expected g>"},
    };
    for (const auto& mistake : cases) {
        EXPECT_THAT([&] { Compose(mistake.Pieces, mistake.Picture); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(mistake.Message)));
    }
}

}  // namespace
}  // namespace tavik::artwork
