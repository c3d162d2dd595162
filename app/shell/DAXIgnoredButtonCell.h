#pragma once
// The drawing part of a decorative button, which accessibility clients skip
// too (a back end that exposes cells asks it).

class DAXIgnoredButtonCell {
public:
    bool AccessibilityIsIgnored() const { return true; }
};
