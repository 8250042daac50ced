#pragma once

#include <cstdint>
#include <deque>
#include <utility>

namespace ovarin {

/// A growable array that lives in pages, so that appending never moves the elements already stored.
template <class T>
class pageMemC : public std::deque<T> {
public:
    using std::deque<T>::deque;

    std::int32_t count() const { return static_cast<std::int32_t>(this->size()); }

    T& append(T element = T()) { return this->emplace_back(std::move(element)); }

    /// `other` may be this array.
    void appendAll(const pageMemC& other)
    {
        for (std::size_t i = 0, size = other.size(); i < size; ++i)
            this->push_back(other[i]);
    }

    /// Does nothing when there is no such element.
    void removeAt(std::size_t index)
    {
        if (index < this->size())
            this->erase(this->begin() + static_cast<std::ptrdiff_t>(index));
    }
};

} // namespace ovarin
