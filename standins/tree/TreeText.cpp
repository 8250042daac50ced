#include "standins/tree/TreeText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace ovarin::standin {
namespace {

using Kind = TreeNode::Kind;

constexpr std::u16string_view kBlanks = u" \t\r\n";
constexpr std::u16string_view kEndsOfWord = u" \t\r\n()\"";

/// A character and, at the same position, the letter that stands for it behind a backslash.
constexpr std::u16string_view kEscapedCharacters = u"\"\\\b\f\n\r\t";
constexpr std::u16string_view kEscapeLetters = u"\"\\bfnrt";
constexpr std::size_t kHexDigits = 4;

bool isPlainWord(std::u16string_view word)
{
    const auto isPlain = [](char16_t c) {
        return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'_';
    };
    return !word.empty() && std::all_of(word.begin(), word.end(), isPlain);
}

struct Malformed {};

void expect(bool condition)
{
    if (!condition)
        throw Malformed();
}

/// Converts the whole word with std::from_chars.
template <class Number, class... Options>
Number toNumber(std::u16string_view word, Options... options)
{
    expect(std::all_of(word.begin(), word.end(), [](char16_t c) { return c < 0x80; }));
    const std::string ascii(word.begin(), word.end());
    Number number{};
    const auto result = std::from_chars(ascii.data(), ascii.data() + ascii.size(), number, options...);
    expect(result.ec == std::errc() && result.ptr == ascii.data() + ascii.size());
    return number;
}

class Parser {
public:
    explicit Parser(std::u16string_view text) : rest_(text) {}

    OwnedChain document()
    {
        OwnedChain nodes = siblings(0);
        expect(rest_.empty());
        return nodes;
    }

private:
    OwnedChain siblings(int depth)
    {
        ChainBuilder nodes;
        for (skipBlanks(); !rest_.empty() && rest_.front() != u')'; skipBlanks())
            nodes.add(node(depth));
        return nodes.take();
    }

    OwnedChain node(int depth)
    {
        if (accept(u'('))
            return keyedNode(depth + 1);
        if (accept(u'"'))
            return makeNode(Kind::text, quotedText());
        const std::u16string_view value = word();
        return value == u"_" ? makeNode(Kind::empty) : makeNode(Kind::number, {}, toNumber<double>(value));
    }

    OwnedChain keyedNode(int depth)
    {
        expect(depth <= kDeepestNesting);
        OwnedChain keyed = makeNode(Kind::keyed, key());
        attachChain(*keyed, nullptr, siblings(depth));
        expect(accept(u')'));
        return keyed;
    }

    std::u16string key()
    {
        skipBlanks();
        if (accept(u'"'))
            return quotedText();
        const std::u16string_view plain = word();
        expect(isPlainWord(plain));
        return std::u16string(plain);
    }

    std::u16string quotedText()
    {
        std::u16string text;
        while (!accept(u'"'))
            text += accept(u'\\') ? escapedCharacter() : take(1).front();
        return text;
    }

    char16_t escapedCharacter()
    {
        if (accept(u'u'))
            return toNumber<std::uint16_t>(take(kHexDigits), 16);
        if (accept(u'/'))
            return u'/';
        const std::size_t position = kEscapeLetters.find(take(1));
        expect(position != kEscapeLetters.npos);
        return kEscapedCharacters[position];
    }

    std::u16string_view word() { return take(std::min(rest_.find_first_of(kEndsOfWord), rest_.size())); }
    void skipBlanks() { take(std::min(rest_.find_first_not_of(kBlanks), rest_.size())); }

    bool accept(char16_t character)
    {
        const bool found = rest_.starts_with(character);
        take(found ? 1 : 0);
        return found;
    }

    std::u16string_view take(std::size_t count)
    {
        expect(count <= rest_.size());
        const std::u16string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return taken;
    }

    std::u16string_view rest_;
};

class Printer {
public:
    explicit Printer(TreeLayout layout) : layout_(layout) {}

    std::u16string document(const TreeNode& first, TreeScope scope)
    {
        node(first, 0);
        for (const TreeNode* next = first.next; next && scope == TreeScope::withSiblings; next = next->next) {
            separator(*next, 0);
            node(*next, 0);
        }
        if (layout_ == TreeLayout::indented)
            text_ += u'\n';
        return std::move(text_);
    }

private:
    void node(const TreeNode& node, std::size_t depth)
    {
        switch (node.kind) {
        case Kind::empty: text_ += u'_'; break;
        case Kind::keyed: keyedNode(node, depth); break;
        case Kind::text: quotedText(node.characters); break;
        case Kind::number: number(node.number); break;
        }
    }

    void keyedNode(const TreeNode& keyed, std::size_t depth)
    {
        text_ += u'(';
        if (isPlainWord(keyed.characters))
            text_ += keyed.characters;
        else
            quotedText(keyed.characters);
        for (const TreeNode* child = keyed.firstChild; child; child = child->next) {
            separator(*child, depth + 1);
            node(*child, depth + 1);
        }
        text_ += u')';
    }

    void separator(const TreeNode& following, std::size_t depth)
    {
        if (layout_ == TreeLayout::indented && following.kind == Kind::keyed)
            text_.append(u"\n").append(2 * depth, u' ');
        else
            text_ += u' ';
    }

    void quotedText(std::u16string_view text)
    {
        text_ += u'"';
        for (const char16_t character : text) {
            // UTF-8 has no form for half a surrogate pair.
            const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
            if (const std::size_t position = kEscapedCharacters.find(character); position != kEscapedCharacters.npos)
                text_ += {u'\\', kEscapeLetters[position]};
            else if (character < u' ' || isSurrogate)
                codeUnit(character);
            else
                text_ += character;
        }
        text_ += u'"';
    }

    void codeUnit(char16_t unit)
    {
        text_ += u"\\u";
        for (int shift = 12; shift >= 0; shift -= 4)
            text_ += u"0123456789abcdef"[(unit >> shift) & 0xF];
    }

    /// Numbers of everyday size get no exponent, though it may be shorter.
    void number(double value)
    {
        const bool isEveryday = value == 0.0 || (std::abs(value) >= 1e-6 && std::abs(value) < 1e15);
        const auto format = isEveryday ? std::chars_format::fixed : std::chars_format::scientific;
        std::array<char, 40> digits{};
        text_.append(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), value, format).ptr);
    }

    TreeLayout layout_;
    std::u16string text_;
};

} // namespace

OwnedChain parseTree(std::u16string_view text)
{
    try {
        return Parser(text).document();
    } catch (const Malformed&) {
        return nullptr;
    }
}

std::u16string printTree(const TreeNode& node, TreeScope scope, TreeLayout layout)
{
    return Printer(layout).document(node, scope);
}

} // namespace ovarin::standin
