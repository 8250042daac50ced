// What libFuzzer calls.

#include "tests/fuzz/Seeds.h"
#include "tests/fuzz/Subject.h"
#include "tests/fuzz/TreeMutator.h"
#include "tests/support/Scratch.h"

#include <cstdint>

using namespace ovarin::test;

namespace {

TreeMutator mutator;

std::string textOf(const std::uint8_t* data, std::size_t size)
{
    return {data, data + size};
}

/// A text that does not fit gives 0, upon which libFuzzer tries again.
std::size_t handOver(const std::string& text, std::uint8_t* data, std::size_t capacity)
{
    return text.size() <= capacity ? text.copy(reinterpret_cast<char*>(data), capacity) : 0;
}

} // namespace

extern "C" {

/// Teaches the seeds to the mutator, and adds them to the command line.
int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    std::string files;
    for (const std::filesystem::path& file : seedFiles()) {
        mutator.learn(readFile(file));
        files += (files.empty() ? "" : ",") + file.string();
    }
    static std::string option = "-seed_inputs=" + files;
    static std::vector<char*> arguments(*argv, *argv + *argc);
    arguments.push_back(option.data());
    *argc = static_cast<int>(arguments.size());
    *argv = arguments.data();

    // This loads the libraries, whose counters libFuzzer must know before it begins.
    exercise("", 0);
    return 0;
}

/// The length chooses the variant, so that an input is nothing but a document.
int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    exercise(textOf(data, size), size % variantCount());
    return 0;
}

std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t capacity, unsigned seed)
{
    return handOver(mutator.mutate(textOf(data, size), seed), data, capacity);
}

std::size_t LLVMFuzzerCustomCrossOver(const std::uint8_t* data, std::size_t size, const std::uint8_t* donor,
                                      std::size_t donorSize, std::uint8_t* out, std::size_t capacity, unsigned seed)
{
    return handOver(mutator.graft(textOf(data, size), textOf(donor, donorSize), seed), out, capacity);
}

} // extern "C"
