// Documents that the model cases write as text and load afresh for each iteration.
#pragma once

#include "libs/model/core/metaObjectC.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

namespace ovarin::bench {

std::string repeated(const std::string& text, std::int64_t times);

/// A file in the scratch folder that holds the text.
mzComStringC fileWith(const std::string& text);

/// A case that times `operation` on a freshly loaded document of `state.range(0)` items. Loading and releasing the
/// document are not timed.
template <class Document>
auto on(std::string (*makeDocument)(std::int64_t), void (*operation)(const Document&))
{
    return [=](benchmark::State& state) {
        const mzComStringC file = fileWith(makeDocument(state.range(0)));
        Document document;
        for ([[maybe_unused]] auto iteration : state) {
            state.PauseTiming();
            document.attach({});
            document.attach(metaObjectC::loadFromFile(file).disown(), Ownership::own);
            state.ResumeTiming();
            if (!document.isValid())
                return state.SkipWithError("the document does not load");
            operation(document);
        }
    };
}

} // namespace ovarin::bench
