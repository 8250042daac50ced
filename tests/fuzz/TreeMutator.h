#pragma once

#include <map>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace ovarin::test {

/// Changes the text of a tree so that it is still a tree. Changing bytes at random would test little but the parser.
class TreeMutator {
public:
    /// Takes in the keys, values and subtrees of a document, as material for others. Call it at least once.
    void learn(std::string_view document);

    /// One to three changes, which depend on `seed` alone. A text that is no tree is mended as far as it goes.
    std::string mutate(std::string_view document, unsigned seed);

    /// Puts a subtree of `donor` into `document`, below a node of the kind that it stood in if there is one.
    std::string graft(std::string_view document, std::string_view donor, unsigned seed);

    /// A value as it is written, or "(KEY" with children.
    struct Node {
        std::string word;
        std::vector<Node> children = {};
    };

private:
    void change(Node& root);
    void changeValue(Node& value, const Node& parent, Node& root);
    void changeChildren(Node& parent, Node& root);
    std::string nearbyNumber(const std::string& number);
    const Node& childFor(const Node& parent);

    std::size_t below(std::size_t limit) { return random_() % limit; }
    template <class List>
    auto& oneOf(List& list)
    {
        return list[below(std::size(list))];
    }

    std::minstd_rand random_;
    std::vector<std::string> keys_;
    /// What has been seen below each key.
    std::map<std::string, std::vector<Node>> childrenByKey_;
};

} // namespace ovarin::test
