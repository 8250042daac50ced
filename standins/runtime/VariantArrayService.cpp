#include "standins/runtime/Services.h"
#include "standins/runtime/Values.h"

#include <utility>

namespace ovarin::standin {
namespace {

constexpr std::uint32_t kMaxSize = 1'000'000;

class VariantArrayService final : public Service<mzIVariantArrayService> {
public:
    mzStatus create(Handle* out) override
    {
        arrays().create(out);
        return kStatusOk;
    }

    mzStatus copy(Handle source, Handle* out) override
    {
        create(out);
        return assign(*out, source);
    }

    mzStatus destroy(Handle* array) override
    {
        arrays().destroy(std::exchange(*array, {}));
        return kStatusOk;
    }

    mzStatus assign(Handle target, Handle source) override
    {
        arrays()[target] = arrays()[source];
        return kStatusOk;
    }

    mzStatus resize(Handle array, std::uint32_t count) override
    {
        if (count > kMaxSize)
            return kStatusFailed;
        arrays()[array].resize(count);
        return kStatusOk;
    }

    mzStatus get(Handle array, std::uint32_t index, mzVariantHandle* out) override
    {
        const Array& elements = arrays()[array];
        if (index >= elements.size())
            return kStatusFailed;
        variants().create(out) = elements[index];
        return kStatusOk;
    }

    mzStatus set(Handle array, std::uint32_t index, mzVariantHandle value) override
    {
        Array& elements = arrays()[array];
        if (index >= elements.size())
            return kStatusFailed;
        elements[index] = variants()[value];
        return kStatusOk;
    }

    mzStatus size(Handle array, std::int32_t& count) override
    {
        count = static_cast<std::int32_t>(arrays()[array].size());
        return kStatusOk;
    }

    mzStatus append(Handle array, const mzVariantHandle& value) override
    {
        arrays()[array].push_back(variants()[value]);
        return kStatusOk;
    }

    mzStatus removeAt(Handle array, std::uint32_t index) override
    {
        Array& elements = arrays()[array];
        if (index >= elements.size())
            return kStatusFailed;
        elements.erase(elements.begin() + static_cast<std::ptrdiff_t>(index));
        return kStatusOk;
    }
};

} // namespace

mzIVariantArrayService& variantArrayService()
{
    return immortal<VariantArrayService>();
}

} // namespace ovarin::standin
