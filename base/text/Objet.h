#pragma once
// Root of the base library's object hierarchy.

#include <cstdint>

namespace bdx {

class Objet {
public:
    Objet() = default;
    Objet(const Objet&) = default;
    Objet& operator=(const Objet&) = default;
    virtual ~Objet() = default;

    // Empties the object's contents. Nothing to do for a plain object; the
    // containers that own their elements override it.
    virtual void EnleveTout() {}

    // Hash value of the object: by default its own address, so two distinct
    // objects differ.
    virtual std::uint64_t hash() const { return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(this)); }
};

}  // namespace bdx
