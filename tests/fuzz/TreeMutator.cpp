/*
 * Changes documents as trees rather than as bytes, so that most results still parse and reach the
 * code behind the parser. Each call reads the text into nodes, changes them and writes them back.
 * learn must have seen a document that is not empty before mutate is called, because new children
 * and keys are drawn from what it stored. The generator is seeded on each call, so the same input,
 * seed and learned documents give the same result.
 */
#include "tests/fuzz/TreeMutator.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>

namespace ovarin::test {
namespace {

using Node = TreeMutator::Node;

constexpr std::string_view kBlanks = " \t\r\n";
constexpr std::string_view kEndsOfWord = " \t\r\n()\"";
/// More than the tree library accepts.
constexpr int kDeepestNesting = 250;

// Among them are edges of the number types: the square of 1e160 overflows a double, 5e-324 is the
// smallest positive one, and 2147483648 is one past the largest 32-bit signed integer.
constexpr std::array kOddNumbers{
    "0",     "-0",     "1",     "-1",     "2",      "3",          "90",         "180",         "360",
    "-360",  "1e-7",   "1e-12", "1e-160", "5e-324", "1e10",       "-1e10",      "1e17",        "1e160",
    "1e308", "-1e308", "inf",   "-inf",   "nan",    "2147483647", "2147483648", "-2147483648", "4294967295",
};

// Quotes and escapes belong to the word, since a word is written out just as it stands.
constexpr std::array kOddTexts{
    R"("")",
    R"(" ")",
    R"("0")",
    R"("1")",
    R"("-1")",
    R"("4")",
    R"("nan")",
    R"("inf")",
    R"("1e308")",
    R"("-1e308")",
    R"("1e-320")",
    R"("2147483648")",
    R"("a\nb")",
    R"("\u0000")",
    R"("\ud800")",
    R"("\u00df\u20ac")",
    R"("%1%2%s")",
    R"("$TEMP")",
    R"("../up")",
    R"("<>:;?*|,=`")",
    R"("*Model_Space")",
    R"text("\"(erase)")text",
    R"("TROV")",
    R"("_")",
};

// The word of a keyed node includes the bracket: "(POINT 0 0)" has the word "(POINT" and two
// children "0". The closing bracket is not stored.
bool isKeyed(const Node& node)
{
    return node.word.starts_with('(');
}

bool isText(const Node& node)
{
    return node.word.starts_with('"');
}

// Needs a text that is not empty and does not begin with a blank. The search starts at 1, so
// "(POINT 0" gives 6, and each word has at least one character, without which readChildren would
// never end.
std::size_t lengthOfWord(std::string_view text)
{
    if (!text.starts_with('"'))
        return std::min(text.find_first_of(kEndsOfWord, 1), text.size());
    // A backslash takes the next character with it, so an escaped quote does not end the text. A
    // text that is cut off reaches to the end of the input; the minimum is needed because `end`
    // may then lie past it.
    std::size_t end = 1;
    while (end < text.size() && text[end] != '"')
        end += text[end] == '\\' ? 2 : 1;
    return std::min(end + 1, text.size());
}

/// Reads up to and including the bracket that closes `parent`.
void readChildren(std::string_view& text, Node& parent, int depth)
{
    while (true) {
        text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
        if (text.empty())
            return;
        // This holds at the top as well: of "1) 2" only the 1 is read.
        if (text.starts_with(')'))
            return text.remove_prefix(1);

        Node& child = parent.children.emplace_back(Node{std::string(text.substr(0, lengthOfWord(text)))});
        text.remove_prefix(child.word.size());
        // At the limit a keyed node stays without children and its content lands beside it, which
        // bounds the recursion for hostile nesting.
        if (isKeyed(child) && depth < kDeepestNesting)
            readChildren(text, child, depth + 1);
    }
}

/// The nodes at the top are the children of a root that is not written.
Node read(std::string_view text)
{
    Node root{"("};
    readChildren(text, root, 0);
    return root;
}

// Brackets that were left open are closed on the way: "(A (B 1" comes back as "(A (B 1))".
void writeChildren(const Node& parent, std::string& text)
{
    for (const Node& child : parent.children) {
        text += text.empty() ? child.word : ' ' + child.word;
        writeChildren(child, text);
        if (isKeyed(child))
            text += ')';
    }
}

std::string write(const Node& root)
{
    std::string text;
    writeChildren(root, text);
    return text;
}

struct Place {
    Node* parent;
    Node* node;
};

void collect(Node& parent, std::vector<Place>& places)
{
    for (Node& child : parent.children) {
        places.push_back({&parent, &child});
        collect(child, places);
    }
}

/// Every node below the root. Any change to a list of children voids them.
std::vector<Place> placesIn(Node& root)
{
    std::vector<Place> places;
    collect(root, places);
    return places;
}

} // namespace

void TreeMutator::learn(std::string_view document)
{
    Node root = read(document);
    for (const Place& place : placesIn(root)) {
        // Nodes at the top are filed under "(", the word of the root. Repeated children are kept,
        // so common ones are drawn more often, while a key is listed once.
        childrenByKey_[place.parent->word].push_back(*place.node);
        if (isKeyed(*place.node) && std::ranges::count(keys_, place.node->word) == 0)
            keys_.push_back(place.node->word);
    }
}

std::string TreeMutator::mutate(std::string_view document, unsigned seed)
{
    random_.seed(seed);
    Node root = read(document);
    // One to three changes. Each collects the places anew, since the one before may have moved the
    // nodes.
    for (std::size_t changes = 1 + below(3); changes > 0; --changes)
        change(root);
    return write(root);
}

std::string TreeMutator::graft(std::string_view document, std::string_view donor, unsigned seed)
{
    random_.seed(seed);
    Node root = read(document);
    Node donorRoot = read(donor);
    // These point into donorRoot, which must therefore live until the gift has been copied.
    const std::vector<Place> gifts = placesIn(donorRoot);
    if (gifts.empty())
        return write(root);
    const Place gift = oneOf(gifts);

    std::vector<Place> homes = placesIn(root);
    // A gift goes below a node with the same key as its old parent: what stood in a LINE lands in
    // a LINE. If there is none, it goes to the top.
    std::erase_if(homes, [&](const Place& place) { return place.node->word != gift.parent->word; });
    std::vector<Node>& children = homes.empty() ? root.children : oneOf(homes).node->children;
    // The + 1 allows the place after the last child, and makes an empty list work.
    children.insert(children.begin() + static_cast<std::ptrdiff_t>(below(children.size() + 1)), *gift.node);
    return write(root);
}

void TreeMutator::change(Node& root)
{
    const std::vector<Place> places = placesIn(root);
    if (places.empty()) {
        root.children.push_back(childFor(root));
        return;
    }
    const Place place = oneOf(places);
    if (isKeyed(*place.node))
        changeChildren(*place.node, root);
    else
        changeValue(*place.node, *place.parent, root);
}

void TreeMutator::changeValue(Node& value, const Node& parent, Node& root)
{
    // Out of eight draws, one takes a known child of this parent, one switches between text and
    // number, one copies another node, two alter the value and three pick an odd value of its own
    // kind.
    switch (below(8)) {
    case 0: value = childFor(parent); break;
    case 1: value.word = isText(value) ? oneOf(kOddNumbers) : oneOf(kOddTexts); break;
    // Equal values make points coincide and names collide.
    case 2: {
        const std::vector<Place> places = placesIn(root);
        // Copied first, since the chosen node may be an ancestor that contains `value` itself.
        value = Node(*oneOf(places).node);
        break;
    }
    // The inner quotes drop out: "Pin" becomes "PinPin". An empty node "_" counts as the number 0.
    case 3:
    case 4:
        // A text doubles, so that names and identifiers come to pass their limits.
        value.word = isText(value) ? value.word.substr(0, value.word.size() - 1) + value.word.substr(1)
                                   : nearbyNumber(value.word);
        break;
    default: value.word = isText(value) ? oneOf(kOddTexts) : oneOf(kOddNumbers); break;
    }
}

void TreeMutator::changeChildren(Node& parent, Node& root)
{
    std::vector<Node>& children = parent.children;
    // Must not be called on an empty list; the switch below sends that case to 0, which only
    // inserts.
    const auto somewhere = [&] { return children.begin() + static_cast<std::ptrdiff_t>(below(children.size())); };
    // Takes the node by value, because the source may lie in this very list, which moves its
    // elements when it grows.
    const auto insert = [&](Node node) {
        children.insert(children.begin() + static_cast<std::ptrdiff_t>(below(children.size() + 1)), std::move(node));
    };

    switch (children.empty() ? 0 : below(12)) {
    case 0:
    case 1: insert(childFor(parent)); break;
    // Brings in a child that belongs to some other key, where case 0 takes one that suits the
    // parent.
    case 2: insert(childFor(Node{oneOf(keys_)})); break;
    case 3: insert(Node{"_"}); break;
    case 4: insert(*somewhere()); break;
    case 5: {
        // It may be an ancestor, which nests the document in itself.
        const std::vector<Place> places = placesIn(root);
        insert(*oneOf(places).node);
        break;
    }
    // Only the key changes; the children stay and are now read under another meaning.
    case 6: parent.word = oneOf(keys_); break;
    case 7: std::iter_swap(children.begin(), somewhere()); break;
    case 8: children.erase(somewhere(), children.end()); break;
    case 9: *somewhere() = childFor(parent); break;
    default: children.erase(somewhere()); break;
    }
}

std::string TreeMutator::nearbyNumber(const std::string& number)
{
    // The repeated neutral entries make small changes likelier: 90 with the factor 0.5 and the
    // offset 7 becomes 52, with 1.0 and 1e-3 it becomes 90.001.
    constexpr std::array kFactors{1.0, 1.0, 1.0, -1.0, 0.5, 10.0, 1e-3, 1e6};
    constexpr std::array kOffsets{0.0, 0.0, 1.0, -1.0, 7.0, 1e-3, 1e-9};

    const double factor = oneOf(kFactors);
    const double value = std::strtod(number.c_str(), nullptr) * factor + oneOf(kOffsets);
    // The shortest form that reads back exactly takes at most 24 characters for a double, so 32
    // suffice. An overflow is written as "inf".
    std::array<char, 32> digits{};
    return {digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr};
}

/// Something that has stood below such a node; a whole document when nothing has.
const Node& TreeMutator::childFor(const Node& parent)
{
    // The result refers to the learned nodes and stays valid until learn is called again. If
    // nothing has been learned, at("(") throws.
    const auto known = childrenByKey_.find(parent.word);
    return oneOf(known != childrenByKey_.end() ? known->second : childrenByKey_.at("("));
}

} // namespace ovarin::test
