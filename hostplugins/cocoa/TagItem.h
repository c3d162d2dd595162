#pragma once
// The object handed to the module with a command run without a menu: the
// command's identifier as its tag.

#include <cstdint>

class TagItem {
public:
    std::int64_t tag() const { return monTag; }
    void setTag(std::int64_t t) { monTag = t; }

private:
    std::int64_t monTag = 0;
};
