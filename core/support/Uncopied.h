#pragma once

#include <utility>

/// A smart pointer that stays with its holder: a copy of the holder starts with none, and a holder that is
/// assigned to keeps its own.
template <class Pointer>
class Uncopied : public Pointer {
public:
    Uncopied() = default;
    Uncopied(const Uncopied&) : Pointer() {}
    Uncopied& operator=(const Uncopied&) { return *this; }

    Uncopied& operator=(Pointer&& pointer)
    {
        Pointer::operator=(std::move(pointer));
        return *this;
    }
};
